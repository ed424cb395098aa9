#pragma once
#include "engine/core/InstanceSlot.h"
#include <vector>

#include "arcade/ObjBounds.h"
#include "engine/core/Component.h"

namespace rv {
class GameObject;
}

/// Recycles background strips along x under a followed position: one current strip, the next
/// one prepared to its right once the position passes the current strip's first quarter, the
/// current one retired (deactivated, free again) once the position is half a strip past its
/// right edge. Registers itself in `instance` at creation. The strips are scene data (each
/// with a BoxCollider2D whose width gives the strip's), owned by the engine.
class ParallaxBg : public rv::Component {
 public:
  static inline rv::InstanceSlot<ParallaxBg> instance;

  std::vector<rv::GameObject*> m_cityModels;
  rv::GameObject* m_currentCity = nullptr;
  rv::GameObject* m_nextCity = nullptr;
  rv::GameObject* m_prevCity = nullptr;

  /// Takes the first free strip under x when none is current.
  void InitBackground(float p_bottlePosX);
  /// Advances the strips for x; call every frame after InitBackground.
  void UpdateBackground(float p_bottlePosX);
  /// Activates every strip.
  void RestObj();
  /// Forgets the current, next and previous strips and frees them all (a new run starts over).
  void Clear();
  ObjBounds GetObjectBounds(const rv::GameObject* p_obj) const;
  /// The first inactive strip in list order, or nullptr.
  rv::GameObject* GetUnusedObj() const;
  /// Maps p_value linearly from [p_from1, p_to1] to [p_from2, p_to2] (p_from1 != p_to1).
  static float remapValue(float p_value, float p_from1, float p_to1, float p_from2, float p_to2);

  void Awake() override;
  void OnDestroy() override;
};
