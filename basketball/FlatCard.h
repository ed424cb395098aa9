#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PoseWatch.h"

namespace rv {
class SpriteRenderer;
}

/// A flat picture standing for a 3D part (the backboard seen from the side): while its object
/// is turned edge-on to the camera (its x axis along the view direction) its sprites are not
/// drawn. The sprites are those below the object at creation; not owned.
class FlatCard : public rv::Component {
 public:
  /// |world x axis in the screen plane| below this counts as edge-on.
  static constexpr float kEdgeOn = 0.2f;

  void Awake() override;
  void LateUpdate() override;
  bool shown() const { return shown_; }

 private:
  std::vector<rv::SpriteRenderer*> sprites_;
  rv::PoseWatch watch_{rv::PoseWatch::Follow::Frame};  // the world rotation, looked at again only after a turn above
  rv::Quat turn_{0, 0, 0, 0};  // the rotation shown_ was decided for (none yet)
  bool shown_ = true;
};
