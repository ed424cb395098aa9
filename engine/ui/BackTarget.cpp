#include "engine/ui/BackTarget.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace rv {
namespace {

// Where `obj` is drawn: its canvas's sort order, then its depth-first position under the
// canvas (later siblings are drawn over earlier ones).
struct DrawPlace {
  int sortOrder = 0;
  std::vector<size_t> path;  // child indices from the canvas down, reversed
  bool Above(const DrawPlace& o) const {
    if (sortOrder != o.sortOrder) return sortOrder > o.sortOrder;
    size_t n = std::min(path.size(), o.path.size());
    for (size_t i = 0; i < n; ++i) {
      size_t a = path[path.size() - 1 - i], b = o.path[o.path.size() - 1 - i];
      if (a != b) return a > b;
    }
    return path.size() > o.path.size();  // a child is drawn over its parent
  }
};

DrawPlace PlaceOf(const GameObject* obj) {
  DrawPlace p;
  for (const GameObject* g = obj; g; g = g->parent()) {
    if (const Canvas* c = g->GetComponent<Canvas>()) {
      p.sortOrder = c->sortOrder();
      break;
    }
    const GameObject* up = g->parent();
    if (!up) break;
    const auto& siblings = up->children();
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i] == g) p.path.push_back(i);
  }
  return p;
}

}  // namespace

BackTarget* BackTarget::OnPanel(GameObject* panel, Button* button) {
  return panel->AddComponent<BackTarget>([button] {
    if (button && button->IsActiveAndEnabled() && button->IsInteractable()) button->onClick.Invoke();
  });
}

BackTarget* BackTarget::TopMost(const Engine& engine) {
  std::vector<BackTarget*> open;
  engine.FindObjectsOfType<BackTarget>(open);
  BackTarget* top = nullptr;
  DrawPlace topPlace;
  for (BackTarget* t : open) {
    if (!t->enabled()) continue;
    DrawPlace p = PlaceOf(t->gameObject());
    if (!top || p.Above(topPlace)) {
      top = t;
      topPlace = std::move(p);
    }
  }
  return top;
}

bool BackTarget::CloseTopMost(const Engine& engine) {
  BackTarget* top = TopMost(engine);
  if (!top) return false;
  top->Close();
  return true;
}

}  // namespace rv
