/*
 * Runs a private clock that OnEnable seeds at random and Update moves forwards or backwards; Apply
 * sets the scale afresh from it each time, so no error builds up.
 */
#include "ui/animators/ScaleEaseInOut.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void ScaleEaseInOut::OnEnable() {
  rv::Transform& t = gameObject()->transform();
  // Captured on the first enable only, because a later one may find the object in mid-pulse.
  if (!m_isInit) m_NormalScale = t.localScale().x;
  m_isInit = true;
  t.SetLocalScale({m_NormalScale, m_NormalScale, 1.f});
  rv::Random& random = engine().random();
  m_currentTime = random.Range(-kPhaseRange, kPhaseRange);
  m_toInverse = random.Range(0.f, 100.f) > 50.f;
  m_Amplitude = random.Range(m_RandomAmplitude.x, m_RandomAmplitude.y);
  m_Magnitude = random.Range(m_RandomMagnitude.x, m_RandomMagnitude.y);
  Apply();
}

void ScaleEaseInOut::Update() {
  m_currentTime += engine().time().unscaledDeltaTime * (m_toInverse ? -1.f : 1.f);
  Apply();
}

void ScaleEaseInOut::Apply() {
  // With a normal scale of 1 and a magnitude of 0.1, a sine of -1 gives 0.9, or 1.1 when only
  // positive.
  float s = std::sin(m_currentTime * m_Amplitude) * m_Magnitude;
  if (m_onlyPositive) s = std::fabs(s);
  gameObject()->transform().SetLocalScale({m_NormalScale + s, m_NormalScale + s, 1.f});
}
