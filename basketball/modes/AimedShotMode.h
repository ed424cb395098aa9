#pragma once
#include <string>
#include <vector>

#include "basketball/modes/CSVReaderPlus.h"
#include "basketball/modes/FDZaviraEnum.h"
#include "engine/core/Math.h"
#include "basketball/modes/KeptPress.h"
#include "shell/FDGamesceneInstance.h"

namespace rv {
class GameObject;
}
class SBBall;

/// What the two level-table modes share: a row of a table places the hoop and the spot and
/// sets the throw's sensitivity and angle, which an aiming arrow at the ball shows (its turn
/// the angle, its colour the sensitivity). Placed in the scene; every pointer field is scene
/// data held without ownership.
class AimedShotMode : public FDGamesceneInstance {
 public:
  CSVReaderPlus::Rows m_data;  ///< the table, read once
  FDZaviraEnum m_eState = FDZaviraEnum::IDLE;
  rv::GameObject* m_spawnPoint = nullptr;
  rv::GameObject* m_objArrowChild = nullptr;   ///< the arrow's sprite (coloured by sensitivity)
  rv::GameObject* m_objArrowParent = nullptr;  ///< the arrow's pivot (turned by angle)
  std::vector<rv::Vec2> m_listOfShotAngle;     ///< strength per angle index
  SBBall* m_curBall = nullptr;
  std::string m_templateBallName;
  double m_currentDeltaTime = 0;
  float m_animMovementSpeed = 0;     ///< the row's seconds per glide leg
  float m_currentSensitivity = 1;
  rv::Vec2 m_currentShotStrength{1, 1};
  /// One framing per table row, made by the scene from that row's spot, hoop and throw; a row
  /// without one (or an empty list) keeps the mode's shared framing.
  std::vector<::CameraStats> m_listOfRowCameras;

  static constexpr rv::Vec2 kForceScale{45000.f, 160000.f};  ///< force per second at sensitivity and strength 1
  static constexpr rv::Color kArrowSlow{1.f, 0.23f, 0.19f};  ///< sensitivity below 1
  static constexpr rv::Color kArrowNormal{1.f, 0.85f, 0.1f}; ///< exactly 1
  static constexpr rv::Color kArrowFast{0.24f, 0.86f, 0.34f};///< above 1

  /// m_currentSensitivity = p; the arrow is red below 1, yellow at 1, green above.
  void SetArrowSensitivityIndicator(float p_sensitivity);
  /// Arrow turn and shot strength of the aim table; any other text changes nothing.
  void SetArrowAngle(const std::string& p_angle);
  /// The throw force for `holdSeconds` with the current row.
  rv::Vec2 ForceFor(float holdSeconds) const;
  void GetNewBall();
  void Controls();

 protected:
  AimedShotMode();
  modes::KeptPress press_;  ///< cleared by the modes' set-up
  void ShowArrow(bool on);
  /// Puts the arrow pivot at the held ball.
  void ArrowToBall();
  /// Moves the camera to row `row`'s own framing; false (nothing moved) when it has none.
  bool FrameRow(int32_t row);
};
