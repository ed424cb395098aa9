#pragma once
#include "arcade/ModeStateLevel.h"
#include "shell/FDGamesceneInstance.h"

namespace rv {
class GameObject;
}
class LevelCourse;

/// Flap-and-land: the flappy run's character moves right at a fixed speed and is flapped by
/// each press (its flight profile turns it as it flaps); landing on a pad upright scores, so
/// does a pole's gap; the water, a pipe, or a pad touched with the body loses the run. The
/// camera follows the character along x at a fixed height and depth. Reports through
/// report(). Every pointer field is scene data, not owned.
class FDGamesceneLevel : public FDGamesceneInstance {
 public:
  static constexpr float kForwardSpeed = 40.f;  ///< units/s, replaces the x velocity every frame
  static constexpr float kCameraOffsetX = -5.f, kCameraY = 35.1f, kCameraZ = -90.f;

  MODE_STATE_LEVEL m_eModeState = MODE_STATE_LEVEL::IDLE;

  // This game's own scene data.
  LevelCourse* m_course = nullptr;
  rv::GameObject* m_followers = nullptr;  ///< backdrop and water: kept under the camera in x
  rv::GameObject* m_hint = nullptr;       ///< how to play, shown until a first run's first press
  float m_worldGravity = 100.f;           ///< units/s², set at each set-up (a level of the table mode sets its own)

  static constexpr int32_t kPoolPoles = 8;

  void Awake() override;
  void Start() override;
  void Gamescene_Update() override;
  void Gamescene_ButtonDown() override;
  void Gamescene_Die() override;
  void Gamescene_Score() override;
  void Gamescene_Setuplevel(bool hardreset) override;
  /// The mode shows its own hint.
  bool UsesShotTutorial() const override { return false; }
  void Gamescene_Unloadlevel() override;

 private:
  void PlaceCamera();
};
