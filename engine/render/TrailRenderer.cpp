/*
 * Records a moving object's path as timestamped points in a ring and draws them as a ribbon.
 * LateUpdate first expires old points, then may append one; DrawWorld only reads the ring and
 * refills the scratch strip.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace rv {

TrailRenderer::TrailRenderer(int capacity, int sortingOrder) {
  ring_.resize(static_cast<size_t>(std::max(2, capacity)));
  // One slot more than the ring, for the live head point that DrawWorld adds.
  strip_.resize(ring_.size() + 1);
  SetSortingOrder(sortingOrder);
}

void TrailRenderer::OnEnable() {
  Show(engine());
  Clear();
}

void TrailRenderer::LateUpdate() {
  const double now = engine().time().time;
  // Drop points that have lived their time.
  while (count_ > 0 && now - At(0).time > time) {
    head_ = (head_ + 1) % static_cast<int>(ring_.size());
    --count_;
  }
  // Checked after expiry, so a trail that stops emitting still shrinks away.
  if (!emitting) return;
  const Vec2 p = transform().position().xy();
  if (count_ > 0) {
    const Vec2 last = At(count_ - 1).position;
    if ((p - last).Length() < minVertexDistance) return;
  }
  if (count_ == static_cast<int>(ring_.size())) {  // full: forget the oldest
    head_ = (head_ + 1) % static_cast<int>(ring_.size());
    --count_;
  }
  // With 64 slots, head_ 60 and count_ 10, the new point goes to slot 70 % 64 = 6.
  ring_[static_cast<size_t>(head_ + count_) % ring_.size()] = {p, now};
  ++count_;
}

void TrailRenderer::DrawWorld(WorldPainter& painter) {
  if (count_ == 0 || time <= 0.f) return;
  const double now = engine().time().time;
  int n = 0;
  auto put = [&](Vec2 pos, double t) {
    const float f = math::Clamp01(static_cast<float>((now - t) / time));  // 0 at the object
    strip_[static_cast<size_t>(n++)] = {pos, math::Lerp(startWidth, endWidth, f), math::Lerp(startColor, endColor, f)};
  };
  for (int i = 0; i < count_; ++i) put(At(i).position, At(i).time);
  if (emitting) {
    const Vec2 head = transform().position().xy();
    // Joins the ribbon to the object between recorded points, skipping a near zero-length segment.
    if ((head - At(count_ - 1).position).Length() > 0.01f) put(head, now);
  }
  if (n >= 2) painter.DrawStrip(strip_.data(), n, blend);
}

}  // namespace rv
