#pragma once
#include <string_view>

#include "engine/core/Component.h"

/// A character that must land softly on an object tagged "Safe": placed on the object that
/// carries its Rigidbody2D and colliders (owned by that object), it judges each solid contact
/// as it begins and reports to the run registered for the scene (RunReport::Current): a touch
/// of "Die" loses the run; a touch of "Safe" faster than kHardLanding downwards (or, when a
/// tilt limit is set, too far from upright) loses it too; any other touch of "Safe" is a
/// point. Contacts are judged only while a run is set up or played (state IDLE or SHOOT): a
/// wreck that tumbles onto a pad scores nothing, and nothing behind the title counts.
class LRCharacter : public rv::Component {
 public:
  /// Units/s: a touch of "Safe" with a y velocity below this is a crash.
  static constexpr float kHardLanding = -31.f;

  /// Degrees from upright a "Safe" touch may be tilted and still land; 180 (the default)
  /// accepts any tilt. Scene data.
  float m_maxLandingTilt = 180.f;

  enum class Touch { None, Land, Crash };
  /// What a touch of an object tagged `tag` means at the character's y velocity `velocityY`
  /// (units/s, before the contact stopped it) and its z angle `angleDegrees` (any range).
  Touch Judge(std::string_view tag, float velocityY, float angleDegrees) const;

  void OnCollisionEnter2D(const rv::Collision2D& c) override;
};
