/*
 * Fills the instance slot before the base wakes; empties only its own.
 */
#include "basketball/modes/FDShootOut.h"

void FDShootOut::Awake() {
  instance = this;
  TimedShootOut::Awake();
}

void FDShootOut::OnDestroy() {
  if (instance == this) instance = nullptr;
  TimedShootOut::OnDestroy();
}
