/*
 * Fills the instance slot before the base wakes; empties it only if still its own.
 */
#include "basketball/modes/FD3ptShootOut.h"

void FD3ptShootOut::Awake() {
  instance = this;
  TimedShootOut::Awake();
}

void FD3ptShootOut::OnDestroy() {
  if (instance == this) instance = nullptr;
  TimedShootOut::OnDestroy();
}
