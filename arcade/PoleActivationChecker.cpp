/*
 * Passes the player's entry into this trigger on to the pole, which ignores repeats.
 */
#include "arcade/PoleActivationChecker.h"

#include "arcade/PoleObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void PoleActivationChecker::OnTriggerEnter2D(rv::Collider2D& other) {
  if (m_scriptPole && other.gameObject()->CompareTag("Player")) m_scriptPole->Activate();
}
