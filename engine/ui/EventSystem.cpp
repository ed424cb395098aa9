/*
 * Passes the input's pointer raycasts on to the enabled canvases. Enabling a system makes it both
 * the run's current one and the input's raycaster, displacing an earlier one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastTargets.h"
#include "engine/ui/StandaloneInputModule.h"

namespace rv {

namespace {
// The current event system of an Engine's run.
struct Current {
  EventSystem* system = nullptr;
};
}  // namespace

EventSystem* EventSystem::current() {
  Engine* running = Engine::TryGet();
  return running ? running->RunState<Current>().system : nullptr;
}

void EventSystem::OnEnable() {
  engine().RunState<Current>().system = this;
  engine().input().SetRaycaster(this);
  // Picks up a module that was enabled before this system; one already set is kept.
  if (!module_) {
    auto* m = gameObject()->GetComponent<StandaloneInputModule>();
    if (m && m->IsActiveAndEnabled()) module_ = m;
  }
}

void EventSystem::OnDisable() {
  // Another system may have taken over since, so each place is cleared only if this one still
  // holds it.
  if (Current& c = engine().RunState<Current>(); c.system == this) c.system = nullptr;
  if (engine().input().raycaster() == this) engine().input().SetRaycaster(nullptr);
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
  // Collected once here and shared by all canvases in the search.
  RaycastTargets::CollectPaths(paths_);
  if (paths_.empty()) return nullptr;
  const auto& canvases = Canvas::Enabled();
  for (size_t i = canvases.size(); i-- > 0;)
    if (GameObject* hit = canvases[i]->Raycast(screen, paths_)) return hit;
  return nullptr;
}

}  // namespace rv
