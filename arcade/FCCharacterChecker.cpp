/*
 * Lands the character when this sensor touches the floor while the character's own tilt is small.
 */
#include "arcade/FCCharacterChecker.h"

#include <cmath>

#include "arcade/FDCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

bool FCCharacterChecker::IsUpright(float zDegrees) {
  // The signed tilt in (-180, 180]: 355 is 5 degrees back, not 355 forward.
  float a = std::fmod(zDegrees, 360.f);
  // fmod keeps the sign: 355 becomes -5 here, and -355 becomes 5 below.
  if (a > 180.f) a -= 360.f;
  if (a <= -180.f) a += 360.f;
  return a > -kUprightDegrees && a < kUprightDegrees;
}

void FCCharacterChecker::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (!c.CompareTag("Floor") || !m_scriptCharacter) return;
  if (IsUpright(m_scriptCharacter->transform().localEulerAngles().z)) m_scriptCharacter->Land();
}
