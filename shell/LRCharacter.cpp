#include "shell/LRCharacter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "shell/RunReport.h"

LRCharacter::Touch LRCharacter::Judge(std::string_view tag, float velocityY, float angleDegrees) const {
  if (tag == "Die") return Touch::Crash;
  if (tag != "Safe") return Touch::None;
  if (velocityY < kHardLanding) return Touch::Crash;
  // The angle as far from upright either way: 355 is 5 off, like 5.
  const float tilt = std::fabs(std::remainder(angleDegrees, 360.f));
  return tilt > m_maxLandingTilt ? Touch::Crash : Touch::Land;
}

void LRCharacter::OnCollisionEnter2D(const rv::Collision2D& c) {
  // Only a run that is set up or being played is judged: not one that is over, nor a touch
  // behind the title or the shop.
  RunReport* run = RunReport::Current();
  if (!run || (run->State() != GAME_STATE::IDLE && run->State() != GAME_STATE::SHOOT)) return;
  // The bodies' velocities are already the ones after the contact stopped the character; how
  // hard it came down is the velocity it met the other side with.
  const float velocityY = -c.relativeVelocity.y;
  switch (Judge(c.tag(), velocityY, transform().eulerAngles().z)) {
    case Touch::Crash:
      run->Die();
      break;
    case Touch::Land:
      run->Score(1, true);
      break;
    case Touch::None:
      break;
  }
}
