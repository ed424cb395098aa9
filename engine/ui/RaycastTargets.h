#pragma once
#include <algorithm>
#include <vector>

namespace rv {

class GameObject;
class Graphic;

/// The enabled graphics of the running engine (not owned), kept by Graphic between its
/// OnEnable and OnDisable, so that the pointer's walk over an interface visits only the
/// objects that can take a hit instead of every element under the canvases.
class RaycastTargets {
 public:
  static void Add(Graphic* g);
  static void Remove(Graphic* g);

  /// Fills `out` with every object that holds an enabled graphic with raycastTarget set,
  /// with all its ancestors, sorted by address (for Holds). Whether they are active, under a
  /// shown canvas or clipped is left to the walk.
  static void CollectPaths(std::vector<const GameObject*>& out);
  /// `g` is one of the objects CollectPaths put into `paths` (asked for every child the walk
  /// passes, so inline).
  static bool Holds(const std::vector<const GameObject*>& paths, const GameObject* g) {
    return std::binary_search(paths.begin(), paths.end(), g);
  }
};

}  // namespace rv
