#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <string>
#include <vector>

#include "basketball/StepBackShooter.h"
#include "basketball/modes/CSVReaderPlus.h"
#include "basketball/modes/FDZaviraEnum.h"
#include "engine/core/Math.h"
#include "basketball/modes/KeptPress.h"
#include "shell/FDGamesceneInstance.h"

namespace rv {
class GameObject;
class Text;
}  // namespace rv
class SBBall;

/// The step-back mode (position 6): the shooter glides back and forth along the floor; a
/// basket thrown from beyond the line (spot local x below −80) is worth 2, otherwise 1; the
/// first miss ends the run. Publishes itself in `instance` and as the live StepBackShooter.
/// Placed in the scene; every pointer field is scene data held without ownership.
class FDStepBack : public FDGamesceneInstance, public StepBackShooter {
 public:
  static inline rv::InstanceSlot<FDStepBack> instance;

  CSVReaderPlus::Rows m_data;                 ///< not used by the mode
  FDZaviraEnum m_eState = FDZaviraEnum::IDLE;
  rv::GameObject* m_spawnPoint = nullptr;     ///< glides; the held ball rides on it
  rv::Text* m_textScoreBanner = nullptr;
  int32_t m_curPatternIdx = 0;                ///< not used
  std::vector<std::string> m_listOfCurPattern;  ///< not used
  std::vector<rv::Vec2> m_listOfShotAngle;    ///< (1, 1), (0.7, 1.2), (2, 0.9); not used
  SBBall* m_curBall = nullptr;
  bool m_gameStarted = false;
  std::string m_templateBallName;
  double m_currentDeltaTime = 0;
  float m_animMovementSpeed = 0;
  float m_currentSensitivity = 1;
  rv::Vec2 m_currentShotStrength{1, 1};       ///< not used
  rv::Vec3 spawnPointOrigPos{};               ///< the spot's local position at creation

  static constexpr rv::Vec2 kForcePerSecond{56000.f, 140000.f};
  static constexpr float kLineX = -80.f;      ///< spot local x below this: a basket is worth 2
  static constexpr float kGlideBack = 60.f;   ///< the spot glides between x and x − this
  static constexpr float kGlideLeg = 2.f;     ///< seconds each way
  static constexpr float kNextBallWait = 1.f; ///< after a basket
  static constexpr rv::Vec3 kHoopPosition{123, 40, 1};
  static constexpr float kHoopScale = 130.f;

  FDStepBack();

  void Gamescene_Update() override;
  void Gamescene_ButtonUp() override { GameStart(); }
  void Gamescene_Score() override;
  void Gamescene_Die() override {}
  void Gamescene_Setuplevel(bool hardreset) override;
  void Gamescene_Unloadlevel() override;
  void Gamescene_Continue() override;

  void GetNewBall();
  void Controls();
  void GameStart();
  void DelayLoadLevel();
  /// Sets the hoop's local scale to (p, p, p).
  void UpdateBoardScale(float p_scale);

  // StepBackShooter
  SBBall* HeldBall() const override { return m_curBall; }
  rv::GameObject* SpawnPoint() const override { return m_spawnPoint; }

  void Awake() override;
  void OnDestroy() override;

 private:
  modes::KeptPress press_;
};
