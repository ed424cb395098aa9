#include "arcade/LandingPads.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Half the height of a pad's collider (its top stands this far above its origin).
float HalfHeight(const rv::GameObject* pad) {
  const auto* box = pad->GetComponent<rv::BoxCollider2D>();
  return box ? box->size().y * 0.5f * pad->transform().lossyScale().y : 0.f;
}
}  // namespace

void LandingPads::Reset(rv::Vec2 launch) {
  target_ = 1;
  Place(0, launch);
  Dress(0, false);
  Place(1, RandomSpot(launch.x));
  Dress(1, true);
}

void LandingPads::NextPad() {
  const rv::Vec2 landed = TargetTop();
  target_ = 1 - target_;
  Dress(1 - target_, false);
  Place(target_, RandomSpot(landed.x));
  Dress(target_, true);
}

rv::Vec2 LandingPads::TargetTop() const {
  const rv::GameObject* pad = target();
  if (!pad) return {};
  const rv::Vec3 p = pad->transform().position();
  return {p.x, p.y + HalfHeight(pad)};
}

void LandingPads::Dress(int index, bool isTarget) {
  rv::GameObject* pad = m_pads[static_cast<size_t>(index)];
  if (!pad) return;
  pad->SetTag(isTarget ? kTargetTag : kRestTag);
  // The pad's own strip carries the colour; its legs and beacons (children) keep theirs.
  if (auto* look = pad->GetComponent<rv::SpriteRenderer>()) look->color = isTarget ? m_colorTarget : m_colorRest;
}

void LandingPads::Place(int index, rv::Vec2 top) {
  rv::GameObject* pad = m_pads[static_cast<size_t>(index)];
  if (!pad) return;
  const rv::Vec3 now = pad->transform().position();
  pad->transform().SetPosition({top.x, top.y - HalfHeight(pad), now.z});
}

rv::Vec2 LandingPads::RandomSpot(float awayFromX) {
  rv::Random& random = engine().random();
  const float y = random.Range(m_areaMin.y, m_areaMax.y);
  // Draw x on the span left once the band around the other pad is cut out, so every draw
  // lands and a run's pads depend on the seed alone.
  const float lo = std::fmax(m_areaMin.x, awayFromX - m_minHop);
  const float hi = std::fmin(m_areaMax.x, awayFromX + m_minHop);
  const float left = std::fmax(0.f, lo - m_areaMin.x);
  const float right = std::fmax(0.f, m_areaMax.x - hi);
  if (left + right <= 0.f) return {random.Range(m_areaMin.x, m_areaMax.x), y};
  const float u = random.Range(0.f, left + right);
  const float x = u < left ? m_areaMin.x + u : hi + (u - left);
  return {x, y};
}
