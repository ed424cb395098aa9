#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "basketball/modes/KeptPress.h"
#include "shell/FDGamesceneInstance.h"

namespace rv {
class GameObject;
class Text;
}  // namespace rv
class SBBall;

/// What the half-court and full-court modes share: the shared hoop placed by the mode, one
/// spot, a ball held until the finger is lifted, the next ball only after a basket, and the
/// first miss ending the run (the ball reports it). They differ in hoop, force and spot.
/// Placed in the scene; every pointer field is scene data held without ownership.
class CourtShotMode : public FDGamesceneInstance {
 public:
  static constexpr int32_t kWaiting = 2;
  static constexpr int32_t kCharging = 3;

  int32_t m_eState = kWaiting;
  rv::GameObject* m_spawnPoint = nullptr;
  rv::Text* m_textScoreBanner = nullptr;
  SBBall* m_curBall = nullptr;   ///< the held ball
  bool m_gameStarted = false;    ///< GameStart ran in this run
  double m_currentDeltaTime = 0; ///< scaled time of the press
  std::string m_templateBallName;

  /// Throw force per second of hold.
  rv::Vec2 forcePerSecond() const { return force_; }
  /// Where the mode puts the shared hoop (world) and its uniform scale.
  rv::Vec3 hoopPosition() const { return hoopPosition_; }
  float hoopScale() const { return hoopScale_; }

  void Gamescene_Update() override { Controls(); }
  void Gamescene_ButtonUp() override { GameStart(); }
  void Gamescene_Score() override;
  void Gamescene_Die() override { m_gameStarted = false; }
  void Gamescene_Setuplevel(bool hardreset) override;
  void Gamescene_Unloadlevel() override;
  void Gamescene_Continue() override;

  void GetNewBall();
  void Controls();
  /// Once per run, on the first release: the run's score shows 00 and the banner "SCORE".
  void GameStart();

 protected:
  CourtShotMode(rv::Vec3 hoopPosition, float hoopScale, rv::Vec2 forcePerSecond)
      : hoopPosition_(hoopPosition), hoopScale_(hoopScale), force_(forcePerSecond) {}

 private:
  modes::KeptPress press_;
  rv::Vec3 hoopPosition_;
  float hoopScale_;
  rv::Vec2 force_;
};
