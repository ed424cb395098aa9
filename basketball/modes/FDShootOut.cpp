#include "basketball/modes/FDShootOut.h"

FDShootOut* FDShootOut::instance = nullptr;

void FDShootOut::Awake() {
  instance = this;
  TimedShootOut::Awake();
}

void FDShootOut::OnDestroy() {
  if (instance == this) instance = nullptr;
  TimedShootOut::OnDestroy();
}
