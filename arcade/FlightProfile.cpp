/*
 * Keeps a fixed table of flight profiles and picks one by number. Each profile is built once, on
 * the first call of Of, which hands out references to those same objects from then on.
 * BodyGravityScale turns a profile's tuned gravity into the scale a body needs in the current
 * world.
 */
#include "arcade/FlightProfile.h"

#include <cmath>

namespace FlightProfiles {

namespace {
using FV = FlightProfile::FlapVelocity;
using rv::Ease;

FlightProfile Make(bool setsForward, float forward, FV flap, rv::Vec2 v, bool turns, float turn, float seconds, Ease ease,
                   bool setsGravity, float gravity) {
  FlightProfile p;
  p.setsForward = setsForward;
  p.forwardSpeed = forward;
  p.flap = flap;
  p.flapVelocity = v;
  p.turns = turns;
  p.turnDegrees = turn;
  p.turnSeconds = seconds;
  p.turnEase = ease;
  p.setsGravity = setsGravity;
  p.gravityScale = gravity;
  return p;
}
}  // namespace

const FlightProfile& Of(int32_t birdType) {
  static const FlightProfile p0 = Make(true, 63.f, FV::Set, {0, 220}, true, 60.f, 0.2f, Ease::OutQuad, false, 0);
  static const FlightProfile p1 = Make(false, 0, FV::Set, {100, 250}, true, 120.f, 0.3f, Ease::OutCubic, false, 0);
  static const FlightProfile p2 = Make(true, 63.f, FV::Set, {0, 170}, true, 150.f, 0.3f, Ease::OutCubic, true, 90.f);
  static const FlightProfile p3 = Make(true, 95.f, FV::KeepX, {0, 200}, false, 0, 0, Ease::Linear, true, 95.f);
  static const FlightProfile p4 = Make(false, 0, FV::Set, {50, 150}, true, 150.f, 0.3f, Ease::OutCubic, false, 0);
  // The float just above 114, as the profile was tuned.
  static const FlightProfile p10 =
      Make(true, std::nextafter(114.f, 200.f), FV::KeepX, {0, 227}, false, 0, 0, Ease::Linear, true, 74.f);
  static const FlightProfile none{};
  switch (birdType) {
    case 0: return p0;
    case 1: return p1;
    case 2: return p2;
    case 3: return p3;
    case 4: return p4;
    case 10: return p10;
    default: return none;
  }
}

float BodyGravityScale(const FlightProfile& profile, float worldGravity) {
  // Without a positive world gravity there is nothing to divide by, so the tuned scale goes out
  // unconverted. Otherwise a scale of 90 in a world of 981 units/s² gives 90 * 9.81 / 981 = 0.9.
  if (worldGravity <= 0.f) return profile.gravityScale;
  return profile.gravityScale * kProfileGravityUnit / worldGravity;
}

}  // namespace FlightProfiles
