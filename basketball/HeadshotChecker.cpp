/*
 * Logs each trigger entry without looking at what entered.
 */
#include "basketball/HeadshotChecker.h"

#include "engine/core/Log.h"

void HeadshotChecker::OnTriggerEnter2D(rv::Collider2D& other) {
  (void)other;
  rv::log::Error("Trigger Enter");
}
