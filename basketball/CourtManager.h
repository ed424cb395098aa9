#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "basketball/CourtData.h"
#include "engine/render/Sprite.h"
#include "foundation/ZSingleton.h"
#include "shell/CourtDirector.h"

namespace rv {
class ColorTarget;
class GameObject;
class Image;
}  // namespace rv

/// Dresses the court per mode position (floor, background, mode-name colour, crowd frames,
/// title art) and runs the two-frame crowd loop, which flips faster when a basket is cheered.
/// Placed in the scene once, never created by code; owned by its object. Every pointer field is
/// scene data held without ownership.
class CourtManager : public ZSingleton<CourtManager>, public CourtDirector {
 public:
  // ---- scene data, in declaration order -------------------------------------------------------
  std::vector<CourtData> m_listOfCourtData;  ///< indexed by mode position
  rv::GameObject* m_objCourt = nullptr;      ///< the floor; its SpriteRenderer's sprite is replaced
  rv::ColorTarget* m_textModeIndicator = nullptr;  ///< the mode-name text
  std::vector<rv::GameObject*> m_objCrowd;   ///< the first two are animated (same frame)
  std::vector<rv::Image*> m_titleScreen;     ///< title images
  rv::Sprite m_crowdTex1, m_crowdTex2;       ///< the current court's frames
  float m_crowdAnimSpeed = 1.f;              ///< seconds per crowd frame; 1 at rest
  /// Scene hook run by SetupCourt after its own steps (re-dresses the arena's other parts).
  std::function<void(int32_t)> m_onDress;

  static constexpr float kRestSpeed = 1.f;

  /// Dresses the court of mode position `p_courtIdx` (ignored outside the list) and restarts
  /// the crowd at rest pace.
  void SetupCourt(int32_t p_courtIdx) override;
  /// m_crowdAnimSpeed = p_animSpeed; restarts the crowd loop.
  void AnimateCrowd(float p_animSpeed) override;
  /// Shows frame 2, waits m_crowdAnimSpeed, then AnimCrowdIdle2.
  void AnimCrowdIdle1();
  /// Shows frame 1, waits m_crowdAnimSpeed, then AnimCrowdIdle1.
  void AnimCrowdIdle2();

  void Awake() override;  ///< rest pace; the loop starts
};
