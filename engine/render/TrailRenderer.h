#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/WorldPainter.h"

namespace rv {

/// A ribbon behind a moving object: its world positions of the last `time` seconds (scaled
/// time) in a fixed ring of points, wide and `startColor` at the object, narrowing to
/// `endWidth` and `endColor` at the oldest point.
class TrailRenderer : public Component, public WorldDrawable {
 public:
  explicit TrailRenderer(int capacity = 64, int sortingOrder = 0);

  float time = 0.3f;          ///< seconds a point lives
  float startWidth = 20.f;    ///< scene units, at the object
  float endWidth = 0.f;       ///< scene units, at the oldest point
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  float minVertexDistance = 4.f;  ///< scene units between recorded points
  bool emitting = true;       ///< false: no new points; the trail shrinks away
  BlendMode blend = BlendMode::Alpha;

  /// Forgets every point (call after teleporting the object).
  void Clear() { count_ = 0; }
  int pointCount() const { return count_; }

  void OnEnable() override;
  void OnDisable() override { Hide(); }
  void LateUpdate() override;
  void DrawWorld(WorldPainter& painter) override;

 private:
  struct Point {
    Vec2 position;
    double time;
  };
  const Point& At(int i) const { return ring_[static_cast<size_t>(head_ + i) % ring_.size()]; }  // 0: oldest

  std::vector<Point> ring_;
  int head_ = 0;  // index of the oldest point
  int count_ = 0;
  std::vector<StripPoint> strip_;
};

}  // namespace rv
