/*
 * Turns drags, wheel steps and set positions into moves of the content's anchored position. Both
 * rects are read as canvas-space bounds, a correction is worked out from them, and the move is
 * divided by the parent's scale before it is applied. Dragging also measures a speed, which
 * LateUpdate uses for the glide once the drag has ended. The dragging flag keeps the wheel, the
 * glide and the late clamp away while the pointer holds the content.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace rv {

namespace {
constexpr float kStopSpeed = 1.f;  // canvas units per second; slower glides stop

// Without a canvas only y is flipped: on a screen 600 high, y 100 becomes 500.
Vec2 PointerInCanvas(const GameObject& g, Vec2 screen) {
  if (auto* c = g.GetComponentInParent<Canvas>()) return c->ScreenToCanvas(screen);
  return {screen.x, static_cast<float>(g.engine().screen().height) - screen.y};
}

RectMask* EnsureMask(GameObject* g) {
  auto* m = g->GetComponent<RectMask>();
  if (!m) m = g->AddComponent<RectMask>();
  m->SetEnabled(true);
  return m;
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
  return viewport_ ? viewport_ : gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::Awake() {
  // A viewport set before this runs leaves the element without a mask of its own.
  if (!viewport_ && !ownMask_) ownMask_ = EnsureMask(gameObject());
}

void ScrollRect::SetViewport(RectTransform* v) {
  viewport_ = v;
  if (v && v->gameObject() != gameObject()) {
    // The own mask is disabled rather than removed, so a later return to the default viewport can
    // enable it again.
    if (ownMask_) ownMask_->SetEnabled(false);
    EnsureMask(v->gameObject());
  } else if (!ownMask_ || !ownMask_->enabled()) {
    ownMask_ = EnsureMask(gameObject());
  }
}

// The drag is dropped too, so later OnDrag calls do nothing until a new OnBeginDrag.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

bool ScrollRect::GetBounds(Bounds& b) const {
  RectTransform* v = viewport();
  if (!content_ || !v) return false;
  const UiFrame vf = v->Frame(), cf = content_->Frame();
  b.viewMin = vf.CanvasMin();
  b.viewSize = vf.CanvasSize();
  b.contentMin = cf.CanvasMin();
  b.contentSize = cf.CanvasSize();
  return true;
}

Vec2 ScrollRect::ClampOffset(const Bounds& b) const {
  Vec2 off{};
  if (movementType != ScrollMovement::Clamped) return off;
  const Vec2 vMax = b.viewMin + b.viewSize, cMax = b.contentMin + b.contentSize;
  // At most one correction applies per axis. Content that fits is pinned to the left; larger
  // content may leave no gap at either edge.
  if (horizontal) {
    if (b.contentSize.x <= b.viewSize.x)
      off.x = b.viewMin.x - b.contentMin.x;  // left-aligned
    else if (b.contentMin.x > b.viewMin.x)
      off.x = b.viewMin.x - b.contentMin.x;
    else if (cMax.x < vMax.x)
      off.x = vMax.x - cMax.x;
  }
  // As for x, but pinned to the top. With a view from 0 to 300 and content from -500 to 250, the
  // top falls short and the offset is 50; content from 20 to 620 gets -20.
  if (vertical) {
    if (b.contentSize.y <= b.viewSize.y)
      off.y = vMax.y - cMax.y;  // top-aligned
    else if (cMax.y < vMax.y)
      off.y = vMax.y - cMax.y;
    else if (b.contentMin.y > b.viewMin.y)
      off.y = b.viewMin.y - b.contentMin.y;
  }
  return off;
}

Vec2 ScrollRect::ParentScale() const {
  const GameObject* p = content_ ? content_->gameObject()->parent() : nullptr;
  if (!p) return {1, 1};
  const Vec2 s = RectTransform::FrameOf(*p).scale;
  return {s.x == 0.f ? 1.f : s.x, s.y == 0.f ? 1.f : s.y};
}

void ScrollRect::MoveContent(Vec2 d) {
  if (!content_ || (d.x == 0.f && d.y == 0.f)) return;
  const Vec2 s = ParentScale();
  content_->SetAnchoredPosition(content_->anchoredPosition() + Vec2{d.x / s.x, d.y / s.y});
}

// Reads how far the view's corner lies into the hidden length. With view 0 to 300 and content -200
// to 600, 500 units are hidden and y is 200 / 500 = 0.4. The result is not clamped, so
// unrestricted content can read outside 0 to 1.
Vec2 ScrollRect::normalizedPosition() const {
  Bounds b;
  if (!GetBounds(b)) return {0, 0};
  Vec2 n{0, 1};
  const float hx = b.contentSize.x - b.viewSize.x, hy = b.contentSize.y - b.viewSize.y;
  if (hx > 0) n.x = (b.viewMin.x - b.contentMin.x) / hx;
  if (hy > 0) n.y = (b.viewMin.y - b.contentMin.y) / hy;
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  Bounds b;
  if (!GetBounds(b)) return;
  velocity_ = {};
  Vec2 d{};
  const float hx = b.contentSize.x - b.viewSize.x, hy = b.contentSize.y - b.viewSize.y;
  // The wanted content corner minus the present one. In the example above, y = 1 wants the corner
  // at -500, so d.y is -300 and the content's top meets the view's top at 300.
  if (hx > 0) d.x = (b.viewMin.x - math::Clamp01(p.x) * hx) - b.contentMin.x;
  if (hy > 0) d.y = (b.viewMin.y - math::Clamp01(p.y) * hy) - b.contentMin.y;
  MoveContent(d);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetNormalizedPosition({normalizedPosition().x, v});
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  SetNormalizedPosition({v, normalizedPosition().y});
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!content_ || !IsActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {};
  dragStartPointer_ = PointerInCanvas(*gameObject(), e.position);
  dragStartContent_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !content_) return;
  const Vec2 before = content_->anchoredPosition();
  const Vec2 moved = PointerInCanvas(*gameObject(), e.position) - dragStartPointer_;
  const Vec2 s = ParentScale();
  // Built from the drag's start, not from the last position: a pointer that overshot the clamped
  // edge must come back over that distance before the content follows.
  Vec2 target = dragStartContent_;
  if (horizontal) target.x += moved.x / s.x;
  if (vertical) target.y += moved.y / s.y;
  content_->SetAnchoredPosition(target);
  Bounds b;
  if (GetBounds(b)) MoveContent(ClampOffset(b));
  const float dt = engine().time().unscaledDeltaTime;
  if (dt > 0) {
    // Measured after the clamp, so pushing against an edge adds no speed.
    const Vec2 now = content_->anchoredPosition();
    const Vec2 v{(now.x - before.x) / dt, (now.y - before.y) / dt};
    // Blends in a share of the new speed that grows with the frame time: 0.16 at 0.016 s, and all
    // of it from 0.1 s on. This evens out jerky pointer steps.
    const float t = math::Clamp01(dt * 10.f);
    velocity_ = {math::Lerp(velocity_.x, v.x, t), math::Lerp(velocity_.y, v.y, t)};
  }
}

// The velocity is kept, for LateUpdate to glide on.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
  if (!content_ || !IsActiveAndEnabled() || dragging_) return;
  velocity_ = {};
  // Content y grows upwards: turning the wheel down lifts the content to show what is below;
  // a wheel turned right moves it left to show what is on the right.
  Vec2 d{};
  if (horizontal) d.x = -e.scrollDelta.x * scrollSensitivity;
  if (vertical) d.y = -e.scrollDelta.y * scrollSensitivity;
  MoveContent(d);
  Bounds b;
  if (GetBounds(b)) MoveContent(ClampOffset(b));
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  Canvas::ForceUpdateCanvases();  // the content's size may come from a layout
  const float dt = engine().time().unscaledDeltaTime;
  if (!dragging_ && inertia && (velocity_.x != 0.f || velocity_.y != 0.f) && dt > 0) {
    // The power makes the slowdown independent of the frame rate: at 0.135, half a second leaves
    // about 0.37 of the speed, however many frames it took.
    const float k = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * k;
    if (std::fabs(velocity_.x) < kStopSpeed) velocity_.x = 0;
    if (std::fabs(velocity_.y) < kStopSpeed) velocity_.y = 0;
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    content_->SetAnchoredPosition(content_->anchoredPosition() + velocity_ * dt);
  } else if (!inertia) {
    velocity_ = {};
  }
  Bounds b;
  if (!dragging_ && GetBounds(b)) {
    // Also runs with no glide, so content or a viewport that changed size is brought back within
    // bounds. An axis that hit its edge loses its speed.
    const Vec2 off = ClampOffset(b);
    if (off.x != 0.f) velocity_.x = 0;
    if (off.y != 0.f) velocity_.y = 0;
    MoveContent(off);
  }
}

}  // namespace rv
