#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rv {

class Engine;
class WorldPainter;

/// Something drawn in the world each frame (sprites, texts, particles, trails), in ascending
/// sorting order, ties in creation order. A drawable is listed while its component is
/// active and enabled: the component calls Show from OnEnable and Hide from OnDisable, so the
/// renderer never scans the scene.
class WorldDrawable {
 public:
  WorldDrawable(const WorldDrawable&) = delete;
  WorldDrawable& operator=(const WorldDrawable&) = delete;
  virtual ~WorldDrawable();

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  /// Creation rank: breaks ties between equal sorting orders.
  uint64_t drawSequence() const { return sequence_; }
  Engine* drawEngine() const { return engine_; }

  virtual void DrawWorld(WorldPainter& painter) = 0;

  /// Every listed drawable (of every engine), in drawing order. Valid until the next
  /// Show, Hide or SetSortingOrder.
  static const std::vector<WorldDrawable*>& Listed();
  static size_t ListedCount();

 protected:
  WorldDrawable();
  void Show(Engine& engine);
  void Hide();

 private:
  int sortingOrder_ = 0;
  uint64_t sequence_;
  Engine* engine_ = nullptr;
  bool listed_ = false;
};

}  // namespace rv
