/*
 * Finds where on the screen an object can be pressed, or that it cannot be. The tests of state,
 * canvases, groups and graphics come first; only then are the layouts run and the rect cut by the
 * enabled masks above and by the screen. The lookup by name repeats this for each match until one
 * yields a rect.
 */
#include "engine/ui/ScreenRectOf.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace rv::ui {

namespace {

bool HasRaycastTarget(const GameObject& g) {
  if (!g.activeSelf() || g.destroyed()) return false;
  for (auto& c : g.components())
    if (auto* gr = dynamic_cast<const Graphic*>(c.get()); gr && gr->enabled() && gr->raycastTarget)
      return true;
  // A child with a Canvas of its own is not searched, nor is anything below it.
  for (const GameObject* ch : g.children())
    if (!ch->GetComponent<Canvas>() && HasRaycastTarget(*ch)) return true;
  return false;
}

}  // namespace

std::optional<Rect> ScreenRectOf(const GameObject& g) {
  if (g.destroyed() || !g.activeInHierarchy()) return std::nullopt;
  const RectTransform* rt = g.GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  bool underCanvas = false;
  // One disabled canvas anywhere above rejects the object, so the walk goes on to the root.
  for (const GameObject* o = &g; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) {
      if (!c->enabled()) return std::nullopt;
      underCanvas = true;
    }
  if (!underCanvas || !CanvasGroup::BlocksRaycastsAt(g) || !HasRaycastTarget(g))
    return std::nullopt;

  Canvas::ForceUpdateCanvases();
  Rect r = rt->ScreenRect();
  // Starts at the parent, since a mask does not clip its own element.
  for (const GameObject* o = g.parent(); o; o = o->parent())
    if (auto* m = o->GetComponent<RectMask>(); m && m->enabled())
      if (auto* mrt = o->GetComponent<RectTransform>()) r = IntersectRects(r, mrt->ScreenRect());
  const Screen& s = g.engine().screen();
  r = IntersectRects(r, Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
  if (r.w <= 0 || r.h <= 0) return std::nullopt;
  return r;
}

std::optional<Rect> ScreenRectOfNamed(Engine& engine, std::string_view name) {
  std::vector<RectTransform*> all;
  engine.FindObjectsOfType<RectTransform>(all);
  for (RectTransform* rt : all)
    if (rt->gameObject()->name() == name)
      if (auto r = ScreenRectOf(*rt->gameObject())) return r;
  return std::nullopt;
}

}  // namespace rv::ui
