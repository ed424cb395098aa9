#pragma once
#include "engine/core/Component.h"

class FDCharacter;

/// The character's landing sensor: touching a "Floor" object while upright lands it (a point).
/// Upright means tilted less than kUprightDegrees either way; the angle is read in [0, 360),
/// so a character tilted back by 5 degrees reads 355 and is upright too.
class FCCharacterChecker : public rv::Component {
 public:
  FDCharacter* m_scriptCharacter = nullptr;  ///< scene data, not owned

  static constexpr float kUprightDegrees = 10.f;

  /// Whether a local z angle in degrees (any range) counts as upright.
  static bool IsUpright(float zDegrees);

  void OnCollisionEnter2D(const rv::Collision2D& c) override;
};
