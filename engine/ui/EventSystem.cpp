#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StandaloneInputModule.h"

namespace rv {

namespace {
struct Current {
  uint64_t generation = 0;
  EventSystem* system = nullptr;
};
Current g_current;
}  // namespace

EventSystem* EventSystem::current() {
  return g_current.generation == Engine::Generation() ? g_current.system : nullptr;
}

void EventSystem::OnEnable() {
  g_current = {Engine::Generation(), this};
  engine().input().SetRaycaster(this);
  if (!module_) {
    auto* m = gameObject()->GetComponent<StandaloneInputModule>();
    if (m && m->IsActiveAndEnabled()) module_ = m;
  }
}

void EventSystem::OnDisable() {
  if (current() == this) g_current.system = nullptr;
  if (engine().input().raycaster() == this) engine().input().SetRaycaster(nullptr);
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
  const auto& canvases = Canvas::Enabled();
  for (size_t i = canvases.size(); i-- > 0;)
    if (GameObject* hit = canvases[i]->Raycast(screen)) return hit;
  return nullptr;
}

}  // namespace rv
