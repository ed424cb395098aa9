/*
 * Keeps a list of the enabled lights, which OnEnable and OnDisable maintain, and derives the
 * world's tint from the running engine's light with the lowest object id.
 */
#include "engine/render/Light2D.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace rv {

namespace {
std::vector<Light2D*>& Enabled() {
  static std::vector<Light2D*> list;
  return list;
}
}  // namespace

Color Light2D::GlobalTint() {
  Engine* e = Engine::TryGet();
  const Light2D* best = nullptr;
  for (Light2D* l : Enabled())
    if (&l->engine() == e && (!best || l->gameObject()->id() < best->gameObject()->id())) best = l;
  if (!best) return Color::White();
  const float k = std::max(0.f, best->intensity);
  // Intensity 1.5 turns a channel of 0.5 into 0.75 and one of 0.8 into 1, not 1.2.
  return {math::Clamp01(best->color.r * k), math::Clamp01(best->color.g * k), math::Clamp01(best->color.b * k), 1.f};
}

void Light2D::OnEnable() {
  auto& l = Enabled();
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Light2D::OnDisable() {
  auto& l = Enabled();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Light2D::~Light2D() { OnDisable(); }

}  // namespace rv
