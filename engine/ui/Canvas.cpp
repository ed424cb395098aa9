/*
 * Draws and hit-tests trees of interface objects. DrawOverlay and Raycast both start from the
 * frame DrawFrame gives, derive each child's frame from its parent's and turn it into a screen
 * rectangle on the way down. Drawing handles a parent before its children, hit testing goes
 * through the children backwards and then the parent, so the hit is the element painted last.
 * Enabled canvases and registered layouts sit in a registry tied to the engine's run, as raw
 * pointers that must be removed on disable. DrawOverlay runs the layouts before it reads frames;
 * Raycast does not run them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RaycastTargets.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace rv {

namespace {

// The class-wide lists belong to the current Engine's run.
struct Registry {
  // Kept in ascending sort order; Insert's binary search depends on it.
  std::vector<Canvas*> canvases;
  std::vector<LayoutController*> layouts;
  std::vector<const GameObject*> paths;  // scratch of Raycast(Vec2)
  // -1 differs from a frame count of zero or more, so the first draw runs the layouts.
  int64_t drawLayoutFrame = -1;
};

Registry& Reg() { return Engine::Get().RunState<Registry>(); }

// upper_bound lands after equal orders: with 0, 0, 5 listed, another 0 goes to index 2, behind the
// earlier ones.
void Insert(std::vector<Canvas*>& list, Canvas* c) {
  auto it = std::upper_bound(list.begin(), list.end(), c, [](const Canvas* a, const Canvas* b) {
    return a->sortOrder() < b->sortOrder();
  });
  list.insert(it, c);
}

// The object's combined kind bits rule out most of the work before the loop. The static_cast
// relies on the component's own bit having been tested.
bool HasRaycastGraphic(const GameObject& g) {
  if (!(g.componentKinds() & Graphic::kKind)) return false;
  for (auto& c : g.components())
    if (c->kinds() & Graphic::kKind)
      if (auto* gr = static_cast<const Graphic*>(c.get()); gr->enabled() && gr->raycastTarget) return true;
  return false;
}

bool HasEnabledMask(const GameObject& g) {
  if (!(g.componentKinds() & RectMask::kKind)) return false;
  for (auto& c : g.components())
    if (c->enabled() && (c->kinds() & RectMask::kKind)) return true;
  return false;
}

// Children that belong to this walk: active, alive and not the root of another canvas.
bool Walkable(const GameObject& g) {
  return g.activeSelf() && !g.destroyed() && !g.GetComponent<Canvas>();
}

// A child without a RectTransform passes its parent's frame on, so its own children lay out as if
// it were not there.
UiFrame FrameBelow(const GameObject& child, const UiFrame& parent) {
  if (auto* rt = child.GetComponent<RectTransform>()) return rt->ChildFrame(parent);
  return parent;
}

// Canvas space to screen pixels with the root canvas's scale and height, found once per walk
// instead of once per node.
struct ScreenMap {
  float k, h;
  Rect operator()(const UiFrame& f) const {
    const Vec2 m = f.CanvasMin(), s = f.CanvasSize();
    // Flips y: with height 1280 and k 0.5, a frame from y 1000 to 1100 gets its top edge at (1280
    // - 1100) * 0.5 = 90.
    return {m.x * k, (h - (m.y + s.y)) * k, s.x * k, s.y * k};
  }
};

ScreenMap ScreenMapOf(const Canvas& root) { return {root.scaleFactor(), root.size().y}; }

void DrawNode(const ScreenMap& toScreen, const GameObject& g, const UiFrame& f, UiPainter& p,
              float alpha) {
  if (auto* cg = g.GetComponent<CanvasGroup>(); cg && cg->enabled()) alpha *= cg->alpha;
  // Alpha is a product, so nothing below could become visible again. Hit testing ignores alpha, so
  // a faded element can still be hit.
  if (alpha <= 0.f) return;
  const Rect screen = toScreen(f);
  if (g.componentKinds() & Graphic::kKind)
    for (auto& c : g.components())
      if (c->kinds() & Graphic::kKind)
        if (auto* gr = static_cast<const Graphic*>(c.get()); gr->enabled()) gr->Draw(p, screen, f, alpha);
  // The clip is pushed after the object's own graphics are drawn, so a mask cuts its children and
  // not itself.
  const bool mask = HasEnabledMask(g);
  UiPainter::Clip prev;
  if (mask) prev = p.PushClip(screen);
  for (GameObject* ch : g.children())
    if (Walkable(*ch)) DrawNode(toScreen, *ch, FrameBelow(*ch, f), p, alpha);
  if (mask) p.Restore(prev);
}

// `paths` holds every object that can be hit and its ancestors: the subtrees of other
// children hold no raycast target and are not walked.
GameObject* RaycastNode(const ScreenMap& toScreen, GameObject& g, const UiFrame& f, Vec2 point,
                        const UiPainter::Clip& clip, const std::vector<const GameObject*>& paths) {
  // A group that does not block ends the search for its whole subtree; a blocking group further
  // down cannot undo it.
  if (auto* cg = g.GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->blocksRaycasts)
    return nullptr;
  const Rect screen = toScreen(f);
  UiPainter::Clip inner = clip;
  if (HasEnabledMask(g)) {
    inner.rect = clip.on ? IntersectRects(clip.rect, screen) : screen;
    inner.on = true;
  }
  // Outside the mask no child can be hit, but the object itself is still tested below.
  if (!inner.on || inner.rect.Contains(point)) {
    const auto& kids = g.children();
    // The test comes before the decrement, so three children give 2, 1, 0 and an empty list never
    // enters the loop with the unsigned index.
    for (size_t i = kids.size(); i-- > 0;) {
      GameObject* ch = kids[i];
      if (!RaycastTargets::Holds(paths, ch) || !Walkable(*ch)) continue;
      if (GameObject* hit = RaycastNode(toScreen, *ch, FrameBelow(*ch, f), point, inner, paths)) return hit;
    }
  }
  // Uses the clip from above, not `inner`, to match drawing, where an object's mask leaves its own
  // graphics alone.
  if ((!clip.on || clip.rect.Contains(point)) && screen.Contains(point) && HasRaycastGraphic(g))
    return &g;
  return nullptr;
}

}  // namespace

void Canvas::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  Insert(Reg().canvases, this);
  engine().AddOverlay(this);
}

void Canvas::OnDisable() {
  auto& list = Reg().canvases;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  engine().RemoveOverlay(this);
}

// The canvas leaves the lists under its old order and returns under the new one; changing the
// value in place would break the sorting. It lands behind canvases that already have that order.
void Canvas::SetSortOrder(int order) {
  if (order == sortOrder_) return;
  const bool listed = IsActiveAndEnabled();
  if (listed) OnDisable();
  sortOrder_ = order;
  if (listed) OnEnable();
}

const std::vector<Canvas*>& Canvas::Enabled() { return Reg().canvases; }

void Canvas::RegisterLayout(LayoutController* l) {
  auto& v = Reg().layouts;
  // A second registration is ignored, so a layout runs once per pass.
  if (std::find(v.begin(), v.end(), l) == v.end()) v.push_back(l);
}

void Canvas::UnregisterLayout(LayoutController* l) {
  auto& v = Reg().layouts;
  v.erase(std::remove(v.begin(), v.end(), l), v.end());
}

void Canvas::ForceUpdateCanvases() {
  auto& v = Reg().layouts;
  // By index: a layout may enable or disable another.
  for (size_t i = 0; i < v.size(); ++i) v[i]->ApplyLayout();
}

float Canvas::scaleFactor() const {
  const Screen& s = engine().screen();
  ScaleMemo& m = scaleMemo_;
  if (m.width == s.width && m.height == s.height && m.reference == referenceResolution &&
      m.match == matchWidthOrHeight)
    return m.k;
  // The memo is filled with scale 1 before the size check, so a zero or negative size yields 1 and
  // never reaches the logarithms.
  m = {s.width, s.height, referenceResolution, matchWidthOrHeight, 1.f};
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.width <= 0 || s.height <= 0)
    return m.k;
  const float lw = std::log2(static_cast<float>(s.width) / referenceResolution.x);
  const float lh = std::log2(static_cast<float>(s.height) / referenceResolution.y);
  // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
  // match 0.5 give 1, where a plain average would give 1.25.
  m.k = std::exp2(math::Lerp(lw, lh, math::Clamp01(matchWidthOrHeight)));
  return m.k;
}

Vec2 Canvas::size() const {
  const Screen& s = engine().screen();
  const float k = scaleFactor();
  return {static_cast<float>(s.width) / k, static_cast<float>(s.height) / k};
}

// Climbs to the top without stopping, so the outermost canvas wins, whether it is enabled or not.
const Canvas* Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::isRootCanvas() const { return RootCanvas() == this; }

bool Canvas::isShown() const {
  if (!IsActiveAndEnabled()) return false;
  for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && !c->enabled()) return false;
  return true;
}

UiFrame Canvas::RootFrame() const {
  UiFrame f;
  f.size = size();
  // Set before the width is changed, so a wider frame stays centred on the interface. At scale 1
  // with a 720 wide screen and a 1600 wide frame, the origin stays at 360 and the rect starts 800
  // to its left.
  f.origin = f.size * 0.5f;
  const Screen& s = engine().screen();
  if (spanFrame && s.frameWidth > s.width) f.size.x = static_cast<float>(s.frameWidth) / scaleFactor();
  f.rectMin = f.size * -0.5f;
  return f;
}

Rect Canvas::ToScreen(const UiFrame& f) const { return ScreenMapOf(*RootCanvas())(f); }

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  const Canvas* root = RootCanvas();
  const float k = root->scaleFactor();
  // Inverse of the flip in ScreenMap: with k 0.5 and height 1280, screen y 90 becomes 1280 - 180 =
  // 1100.
  return {screen.x / k, root->size().y - screen.y / k};
}

// A nested canvas starts its walk partway down the tree, so the alphas above it are gathered here.
// Its own group is left out because DrawNode applies it; including it would fade the canvas twice.
UiFrame Canvas::DrawFrame(float& alpha) const {
  alpha = 1.f;
  if (isRootCanvas()) return RootFrame();
  for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (auto* cg = o->GetComponent<CanvasGroup>(); cg && cg->enabled()) alpha *= cg->alpha;
  return RectTransform::FrameOf(*gameObject());
}

void Canvas::DrawOverlay(DrawContext& ctx) {
  if (!isShown()) return;
  Registry& r = Reg();
  const int64_t frame = engine().time().frameCount;
  // The first shown canvas to draw in a frame runs the layouts for all of them.
  if (r.drawLayoutFrame != frame) {
    r.drawLayoutFrame = frame;
    ForceUpdateCanvases();
  }
  float alpha;
  const UiFrame f = DrawFrame(alpha);
  const Canvas* root = RootCanvas();
  UiPainter p(ctx, root->scaleFactor());
  DrawNode(ScreenMapOf(*root), *gameObject(), f, p, alpha);
}

GameObject* Canvas::Raycast(Vec2 screen) const {
  std::vector<const GameObject*>& paths = Reg().paths;
  RaycastTargets::CollectPaths(paths);
  return Raycast(screen, paths);
}

GameObject* Canvas::Raycast(Vec2 screen, const std::vector<const GameObject*>& paths) const {
  if (!RaycastTargets::Holds(paths, gameObject()) || !isShown()) return nullptr;
  // The walk starts at this object and would miss groups above a nested canvas, so those are
  // checked first.
  if (!isRootCanvas() && !CanvasGroup::BlocksRaycastsAt(*gameObject())) return nullptr;
  float alpha;
  const UiFrame f = DrawFrame(alpha);
  return RaycastNode(ScreenMapOf(*RootCanvas()), *gameObject(), f, screen, UiPainter::Clip{}, paths);
}

}  // namespace rv
