/*
 * Scales a wing's height along a cosine every frame, always from the rest height taken in Start,
 * so the shrinking never accumulates.
 */
#include "minigames/arrows/WingFlap.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void WingFlap::Start() {
  if (started_) return;
  restY_ = transform().localScale().y;
  started_ = true;
}

void WingFlap::Update() {
  m_phase += engine().time().deltaTime;
  const float beat = 0.5f + 0.5f * std::cos(m_phase * kBeatsPerSecond * 6.2831853f);
  rv::Vec3 s = transform().localScale();
  s.y = restY_ * (kLowest + (1.f - kLowest) * beat);
  transform().SetLocalScale(s);
}
