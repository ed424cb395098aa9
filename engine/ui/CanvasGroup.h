#pragma once
#include "engine/core/Component.h"

namespace rv {

class GameObject;

/// Fades and gates a whole subtree: alpha multiplies every graphic below; interactable false
/// makes every button and toggle below unresponsive (shown disabled); blocksRaycasts false
/// lets the pointer pass through every element below.
class CanvasGroup : public Component {
 public:
  static constexpr uint32_t kKind = kKindCanvasGroup;
  using KindClass = CanvasGroup;  ///< the class that sets the bit
  CanvasGroup() { AddKind(kKind); }
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// Whether every enabled group on `g` and its ancestors is interactable.
  static bool InteractableAt(const GameObject& g);
  /// Whether every enabled group on `g` and its ancestors blocks raycasts.
  static bool BlocksRaycastsAt(const GameObject& g);
  /// The product of the alphas of every enabled group on `g` and its ancestors (0: unseen).
  static float AlphaAt(const GameObject& g);
};

}  // namespace rv
