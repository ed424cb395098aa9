#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class GameObject;
class Text;
}  // namespace rv

/// The wind indicator of the bottle course: it follows the camera in x and turns its
/// intensity into the per-cent figure it shows. The referenced objects are scene data owned by
/// the engine.
class WindManager : public rv::Component {
 public:
  static constexpr float RIGHT_ROT = 10.f;   ///< degrees: the icon pointing right
  static constexpr float LEFT_ROT = 170.f;   ///< degrees: the icon pointing left

  rv::GameObject* m_windZone = nullptr;
  rv::GameObject* m_objectWind = nullptr;
  rv::GameObject* m_objectLeaves = nullptr;
  rv::GameObject* m_objectRightPos = nullptr;
  rv::GameObject* m_objectLeftPos = nullptr;
  rv::GameObject* m_objectDirectionIcon = nullptr;
  rv::Text* m_textIntensity = nullptr;

  /// The indicator registered for the loaded scene, or nullptr.
  static WindManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  /// Local position becomes (camera x, own y, own z), `p_cameraPos` in the same parent's frame.
  void SetPos(rv::Vec3 p_cameraPos);
  /// The intensity in per cent of 5.
  static float GetIntensity(float p_intensity) { return p_intensity / 5.f * 100.f; }
  /// Maps `p_value` linearly from [p_from1, p_to1] onto [p_from2, p_to2] (not clamped).
  static float remapValue(float p_value, float p_from1, float p_to1, float p_from2, float p_to2);
};
