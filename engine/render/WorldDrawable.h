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
/// renderer never scans the scene. Each engine keeps its own list (in its run state), so two
/// engines in one process never see each other's drawables.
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

  /// Every drawable listed with `engine`, in drawing order. Valid until the next Show, Hide
  /// or SetSortingOrder of one of them.
  static const std::vector<WorldDrawable*>& Listed(Engine& engine);
  static size_t ListedCount(Engine& engine);

 protected:
  WorldDrawable();
  /// Lists it with `engine` (once; a drawable stays with the first engine it was shown in).
  void Show(Engine& engine);
  /// Takes it off its engine's list; the engine must still be alive.
  void Hide();

 private:
  int sortingOrder_ = 0;
  uint64_t sequence_;
  Engine* engine_ = nullptr;
  bool listed_ = false;
};

}  // namespace rv
