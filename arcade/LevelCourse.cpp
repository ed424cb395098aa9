/*
 * Lays a course of pads with a pole between neighbours, ahead of a moving character. Reset puts
 * down the first pad and Extend adds segments from there, with lastPadX_ and lastPadTop_ carrying
 * the end of the course from one segment to the next. The pads form a ring reused in list order. A
 * pad's tag tells whether it can still be landed on: MarkLanded changes it and NextPad reads it.
 */
#include "arcade/LevelCourse.h"

#include <algorithm>
#include <cmath>

#include "arcade/PoleObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZObjectMgr.h"

namespace {
float HalfHeight(const rv::GameObject* pad) {
  const auto* box = pad->GetComponent<rv::BoxCollider2D>();
  return box ? box->size().y * 0.5f * pad->transform().lossyScale().y : 0.f;
}
}  // namespace

void LevelCourse::Reset(rv::Vec2 firstPadTop, float characterX) {
  nextPad_ = 0;
  poles_ = 0;
  for (rv::GameObject* pad : m_pads)
    if (pad) pad->SetActive(false);
  // The first pad has to be down before Extend runs, because it overwrites the course end left by
  // the previous run.
  PlacePad(firstPadTop);
  Extend(characterX);
}

void LevelCourse::Extend(float characterX) {
  while (lastPadX_ < characterX + m_aheadDistance) LaySegment();
}

void LevelCourse::LaySegment() {
  rv::Random& r = engine().random();
  const float spacing = r.Range(m_padSpacing.x, m_padSpacing.y);
  // The pole comes before the pad, since PlacePad moves lastPadX_ on to the new pad.
  PlacePole(lastPadX_ + spacing * 0.5f);
  // The next pad at most 40 higher than the last, so a few flaps always reach it.
  const float top = std::min(r.Range(m_padTop.x, m_padTop.y), lastPadTop_ + 40.f);
  PlacePad({lastPadX_ + spacing, top});
}

void LevelCourse::PlacePad(rv::Vec2 top) {
  if (m_pads.empty()) return;
  rv::GameObject* pad = m_pads[nextPad_];
  // The pad placed longest ago is taken without a check that it is out of use, so the list must be
  // long enough for the stretch still being played.
  nextPad_ = (nextPad_ + 1) % m_pads.size();
  if (!pad) return;
  pad->SetTag(kPadTag);
  pad->transform().SetPosition({top.x, top.y - HalfHeight(pad), pad->transform().position().z});
  pad->SetActive(true);
  lastPadX_ = top.x;
  lastPadTop_ = top.y;
}

void LevelCourse::PlacePole(float x) {
  ZObjectMgr* pool = ZObjectMgr::Instance();
  if (!m_poleTemplate || !pool) return;
  rv::Random& r = engine().random();
  // The offset is negative: a gap middle of 50 puts the origin at 50 + 53.2 = 103.2.
  const float height = r.Range(m_gapY.x, m_gapY.y) - m_gapOffset;
  rv::GameObject* obj = pool->Spawn2D(m_poleTemplate, {x, height});
  PoleObject* pole = obj ? obj->GetComponent<PoleObject>() : nullptr;
  if (!pole) return;
  const int32_t i = poles_++;
  // A reused pole may still carry tweens from its last use, which would go on moving it.
  engine().tweens().CancelAll(obj);
  pole->Reset();
  pole->SetPipeColor(std::min(i / 10, 2));
  pole->Spawn(2, i);
  obj->transform().SetPosition({x, height, obj->transform().position().z});
  // Still poles first, then the moving kinds in turn.
  switch (i < 3 ? 0 : i % 4) {
    // Poles 0 to 2 are fixed, 3 closes, 4 is fixed, 5 bobs, 6 slides, 7 closes again.
    case 0: pole->Behavior_GapFixed(); break;
    case 1: pole->Behavior_GapFixedAnim(); break;
    case 2: pole->Behavior_GapMoving(); break;
    default: pole->Behavior_GapClosing(); break;
  }
  pole->Tuning_SetGapDistance(m_gapDistance);
}

float LevelCourse::PadTop(const rv::GameObject* pad) const {
  return pad ? pad->transform().position().y + HalfHeight(pad) : 0.f;
}

rv::GameObject* LevelCourse::PadAt(float x) const {
  for (rv::GameObject* pad : m_pads)
    if (pad && pad->activeSelf() && std::fabs(pad->transform().position().x - x) <= m_padWidth * 0.5f + 2.f) return pad;
  return nullptr;
}

void LevelCourse::MarkLanded(float x) {
  if (rv::GameObject* pad = PadAt(x)) pad->SetTag(kLandedTag);
}

rv::GameObject* LevelCourse::NextPad(float x) const {
  rv::GameObject* best = nullptr;
  for (rv::GameObject* pad : m_pads) {
    if (!pad || !pad->activeSelf() || !pad->CompareTag(kPadTag)) continue;
    const float px = pad->transform().position().x;
    // A pad counts as ahead until its right edge is behind x, so the one under x can be returned
    // too.
    if (px + m_padWidth * 0.5f < x) continue;
    if (!best || px < best->transform().position().x) best = pad;
  }
  return best;
}
