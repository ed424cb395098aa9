/*
 * Gives displays that name no looks one shared empty list, static so the returned reference stays
 * valid.
 */
#include "shell/BallDisplay.h"

const std::vector<BallType>& BallDisplay::BallTypes() const {
  static const std::vector<BallType> kNone;
  return kNone;
}
