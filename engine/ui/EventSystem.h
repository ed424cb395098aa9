#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace rv {

class StandaloneInputModule;

/// One per scene: answers the engine's pointer raycasts from the enabled canvases and knows
/// the scene's input module. Registers itself as the Input's raycaster while enabled.
///
/// A raycast hits the topmost element under the point whose Graphic has raycastTarget:
/// canvases are searched from the last drawn to the first, and within a canvas later
/// siblings and children before their parents. Inactive elements, disabled graphics,
/// elements under a CanvasGroup that does not block raycasts and parts clipped away by a
/// RectMask never hit. The walk goes only down to the objects that hold an enabled raycast
/// target (RaycastTargets); the rects of other elements are laid out when drawn.
class EventSystem : public Component, public Raycaster {
 public:
  /// Pixels the pointer must move from the press before a drag starts.
  static constexpr float kDragThresholdPx = 10.f;

  /// The enabled event system of the running engine, or nullptr.
  static EventSystem* current();

  GameObject* Raycast(Vec2 screen) const override;

  /// The module that processes the pointer (not owned), or nullptr.
  StandaloneInputModule* currentInputModule() const { return module_; }
  /// Called by modules as they are enabled and disabled.
  void SetCurrentInputModule(StandaloneInputModule* m) { module_ = m; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  StandaloneInputModule* module_ = nullptr;
  mutable std::vector<const GameObject*> paths_;  // scratch of Raycast, kept for its capacity
};

}  // namespace rv
