/*
 * Tracks enabled cameras in one list shared by the process and converts between world and screen
 * points. OnEnable and OnDisable maintain the list that main() searches. Conversions build their
 * mapping afresh from the transform and screen size, so moves and resizes need no update call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace rv {

namespace {
// Enabled cameras in the order they were enabled first; the first of the running engine is
// the main one.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> list;
  return list;
}
}  // namespace

Camera* Camera::main() {
  Engine* e = Engine::TryGet();
  if (!e) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : Enabled()) {
    if (&c->engine() != e) continue;
    // The lowest object id wins, even if that camera was enabled later.
    if (!best || c->gameObject()->id() < best->gameObject()->id()) best = c;
  }
  return best;
}

void Camera::OnEnable() {
  auto& l = Enabled();
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Camera::OnDisable() {
  auto& l = Enabled();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// Keeps a destroyed camera from leaving a dangling pointer in the list; removing it twice is
// harmless.
Camera::~Camera() { OnDisable(); }

ViewMapping Camera::Mapping(float screenW, float screenH) const {
  const Transform& t = transform();
  return ViewMapping::Make(t.position().xy(), PlanarAngle(t.rotation()), orthographicSize, screenW, screenH);
}

ViewMapping Camera::Mapping() const {
  const Screen& s = engine().screen();
  return Mapping(static_cast<float>(s.width), static_cast<float>(s.height));
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return Mapping().WorldToScreen(world.xy()); }

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float z) const {
  Vec2 w = Mapping().ScreenToWorld(screen);
  return {w.x, w.y, z};
}

float Camera::viewWidth() const {
  const Screen& s = engine().screen();
  // Avoids dividing by a zero height by reporting a square view.
  return s.height > 0 ? viewHeight() * static_cast<float>(s.width) / static_cast<float>(s.height) : viewHeight();
}

}  // namespace rv
