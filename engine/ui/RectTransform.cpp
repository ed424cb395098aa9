#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace rv {

namespace {

const Canvas* RootCanvasOf(const GameObject& g) {
  const Canvas* found = nullptr;
  for (const GameObject* o = &g; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

UiFrame ScreenFrame(const GameObject& g) {
  const Screen& s = g.engine().screen();
  UiFrame f;
  f.size = {static_cast<float>(s.width), static_cast<float>(s.height)};
  f.origin = f.size * 0.5f;
  f.rectMin = f.size * -0.5f;
  return f;
}

}  // namespace

UiFrame RectTransform::FrameOf(const GameObject& g) {
  if (auto* c = g.GetComponent<Canvas>(); c && c->isRootCanvas()) return c->RootFrame();
  if (!g.parent()) return ScreenFrame(g);
  UiFrame parent = FrameOf(*g.parent());
  if (auto* rt = g.GetComponent<RectTransform>()) return rt->ChildFrame(parent);
  return parent;
}

Rect RectTransform::ToScreen(const GameObject& g, const UiFrame& f) {
  if (const Canvas* c = RootCanvasOf(g)) return c->ToScreen(f);
  Vec2 m = f.CanvasMin(), s = f.CanvasSize();
  return {m.x, static_cast<float>(g.engine().screen().height) - (m.y + s.y), s.x, s.y};
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent) const {
  const Vec2 pMin = parent.rectMin, pSize = parent.size;
  const Vec2 aMin{pMin.x + anchorMin.x * pSize.x, pMin.y + anchorMin.y * pSize.y};
  const Vec2 aMax{pMin.x + anchorMax.x * pSize.x, pMin.y + anchorMax.y * pSize.y};
  const Vec2 size{(anchorMax.x - anchorMin.x) * pSize.x + sizeDelta.x,
                  (anchorMax.y - anchorMin.y) * pSize.y + sizeDelta.y};
  const Vec2 ref{math::Lerp(aMin.x, aMax.x, pivot.x), math::Lerp(aMin.y, aMax.y, pivot.y)};

  // Adopt a move made through the Transform since the last layout, then mirror the result.
  Transform& t = transform();
  const Vec3 lp = t.localPosition();
  if (lp.x != synced_.x || lp.y != synced_.y) anchoredPosition_ = Vec2{lp.x, lp.y} - ref;
  const Vec2 local = ref + anchoredPosition_;
  if (local.x != lp.x || local.y != lp.y) t.SetLocalPosition({local.x, local.y, lp.z});
  synced_ = local;

  const Vec3 ls = t.localScale();
  UiFrame f;
  f.origin = {parent.origin.x + parent.scale.x * local.x, parent.origin.y + parent.scale.y * local.y};
  f.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
  f.size = size;
  f.rectMin = {-pivot.x * size.x, -pivot.y * size.y};
  float z = t.localEulerAngles().z;
  if (z > 180.f) z -= 360.f;
  f.angle = parent.angle + z;
  return f;
}

UiFrame RectTransform::Frame() const { return FrameOf(*gameObject()); }

Rect RectTransform::ScreenRect() const { return ToScreen(*gameObject(), Frame()); }

Vec2 RectTransform::anchoredPosition() const {
  if (gameObject()->parent()) (void)Frame();  // picks up outside moves
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  const Vec3 lp = transform().localPosition();
  // Buttons hold their place every frame: with no change and no outside move since the last
  // layout there is nothing to place (a parent's new size is met by the next layout anyway),
  // and walking the frames up to the canvas is most of a frame's cost.
  if (p == anchoredPosition_ && Vec2{lp.x, lp.y} == synced_) return;
  Place(p);
}

void RectTransform::Place(Vec2 p) {
  anchoredPosition_ = p;
  // Keep synced_ so the next layout does not mistake the old local position for a move.
  const Vec3 lp = transform().localPosition();
  synced_ = {lp.x, lp.y};
  if (gameObject()->parent()) (void)Frame();
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  Place({0, 0});
}

void RectTransform::Place(Vec2 a, Vec2 anchoredPos, Vec2 size) {
  anchorMin = anchorMax = pivot = a;
  sizeDelta = size;
  Place(anchoredPos);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const GameObject* p = gameObject()->parent();
  const Vec2 parentSize = p ? FrameOf(*p).size : Vec2{};
  if (axis == RectAxis::Horizontal)
    sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

}  // namespace rv
