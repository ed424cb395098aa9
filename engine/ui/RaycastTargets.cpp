/*
 * Keeps the graphics of one engine's run state in an unordered list where each graphic stores its
 * own index, and flattens that list into the sorted set of objects that lead to a possible hit.
 */
#include "engine/ui/RaycastTargets.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace rv {

namespace {
struct Registry {
  std::vector<Graphic*> graphics;  // a graphic's raycastSlot_ is its index here
};

Registry& Reg() { return Engine::Get().RunState<Registry>(); }
}  // namespace

void RaycastTargets::Add(Graphic* g) {
  if (g->raycastSlot_ >= 0) return;
  auto& v = Reg().graphics;
  g->raycastSlot_ = static_cast<int>(v.size());
  v.push_back(g);
}

void RaycastTargets::Remove(Graphic* g) {
  if (g->raycastSlot_ < 0) return;
  auto& v = Reg().graphics;
  Graphic* last = v.back();
  // The last graphic fills the hole, so nothing shifts: removing B from A, B, C leaves A, C with
  // C's slot now 1.
  v[static_cast<size_t>(g->raycastSlot_)] = last;
  last->raycastSlot_ = g->raycastSlot_;
  v.pop_back();
  // Must come last, as g may itself be the graphic just moved.
  g->raycastSlot_ = -1;
}

void RaycastTargets::CollectPaths(std::vector<const GameObject*>& out) {
  out.clear();
  for (const Graphic* g : Reg().graphics) {
    if (!g->raycastTarget) continue;
    for (const GameObject* o = g->gameObject(); o; o = o->parent()) {
      if (std::find(out.begin(), out.end(), o) != out.end()) break;  // the rest is in already
      out.push_back(o);
    }
  }
  std::sort(out.begin(), out.end());
}

}  // namespace rv
