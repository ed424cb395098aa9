/*
 * Keeps background strips under a position moving right by switching a set of strips on and off.
 * The active flag doubles as the free mark: GetUnusedObj takes an inactive strip, and
 * UpdateBackground frees the current one by deactivating it. InitBackground has to find a first
 * strip before UpdateBackground does anything, and it leaves an existing current strip alone, so a
 * new start needs Clear first.
 */
#include "arcade/ParallaxBg.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

void ParallaxBg::Awake() { instance = this; }

void ParallaxBg::OnDestroy() {
  // The slot is emptied only if it still points here, so a newer instance keeps its registration.
  if (instance == this) instance = nullptr;
}

void ParallaxBg::InitBackground(float p_bottlePosX) {
  if (m_currentCity) return;
  m_currentCity = GetUnusedObj();
  if (!m_currentCity) return;
  m_currentCity->SetActive(true);
  rv::Transform& t = m_currentCity->transform();
  const rv::Vec3 p = t.position();
  t.SetPosition({p_bottlePosX, p.y, p.z});
}

void ParallaxBg::UpdateBackground(float p_bottlePosX) {
  if (!m_currentCity) return;
  const ObjBounds b = GetObjectBounds(m_currentCity);
  // For a strip at 0 with e = 100, the next is laid at 200 once the position passes -50, and this
  // one retires past 200.
  if (p_bottlePosX > b.extends + b.fullMaxX) {
    m_prevCity = m_currentCity;
    m_prevCity->SetActive(false);
    m_currentCity = m_nextCity;
    m_nextCity = nullptr;
  } else if (p_bottlePosX > b.halfMinX && !m_nextCity) {
    m_nextCity = GetUnusedObj();
    if (!m_nextCity) return;
    m_nextCity->SetActive(true);
    rv::Transform& t = m_nextCity->transform();
    const rv::Vec3 p = t.position();
    t.SetLocalPosition({b.fullMaxX + b.extends, p.y, p.z});
  }
}

void ParallaxBg::RestObj() {
  for (rv::GameObject* g : m_cityModels)
    if (g) g->SetActive(true);
}

void ParallaxBg::Clear() {
  for (rv::GameObject* g : m_cityModels)
    if (g) g->SetActive(false);
  m_currentCity = m_nextCity = m_prevCity = nullptr;
}

ObjBounds ParallaxBg::GetObjectBounds(const rv::GameObject* p_obj) const {
  ObjBounds b;
  if (!p_obj) return b;
  const auto* box = p_obj->GetComponent<rv::BoxCollider2D>();
  const float e = box ? box->Bounds().size().x * 0.5f : 0.f;
  const float x = p_obj->transform().localPosition().x;
  b.halfMinX = x - e / 2;
  b.halfMaxX = x + e / 2;
  b.fullMinX = x - e;
  b.fullMaxX = x + e;
  b.extends = e;
  return b;
}

rv::GameObject* ParallaxBg::GetUnusedObj() const {
  for (rv::GameObject* g : m_cityModels)
    if (g && !g->activeSelf()) return g;
  return nullptr;
}

float ParallaxBg::remapValue(float p_value, float p_from1, float p_to1, float p_from2, float p_to2) {
  return (p_value - p_from1) / (p_to1 - p_from1) * (p_to2 - p_from2) + p_from2;
}
