#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "basketball/modes/KeptPress.h"
#include "shell/FDGamesceneInstance.h"

namespace rv {
class GameObject;
class Text;
struct AudioClip;
}  // namespace rv

/// The accuracy court: a basket of its own (with its own BoardManager) drifts back and forth
/// while the player throws with the mode's own throw; each basket gives a coin and a new ball.
/// Placed after position 6 of the mode list, where the ball reports neither baskets nor
/// misses: there the mode reports its own thrown ball's outcome to the game scene (a basket
/// worth 3 when clean, else 1; a miss ends the run) so that a run plays like the other endless
/// modes. While loaded it hides the shared hoop, which would stand in the drifting basket's
/// place. Publishes itself in `instance`. Placed in the scene; every pointer field is scene
/// data held without ownership.
class FDAccuracyCourt : public FDGamesceneInstance {
 public:
  static inline rv::InstanceSlot<FDAccuracyCourt> instance;
  static constexpr int32_t kWaiting = 2;
  static constexpr int32_t kCharging = 3;

  int32_t m_eState = kWaiting;
  rv::GameObject* m_spawnPoint = nullptr;
  rv::GameObject* m_rootBasket = nullptr;      ///< carries its own BoardManager
  const rv::AudioClip* m_audioBall = nullptr;  ///< not played
  const rv::AudioClip* m_audioShoot = nullptr; ///< the throw
  rv::Text* m_textTries = nullptr;             ///< shown while the mode is loaded
  rv::Text* m_textScoreBanner = nullptr;
  rv::GameObject* m_prevBall = nullptr;        ///< the ball most recently thrown
  rv::GameObject* m_curBall = nullptr;         ///< the held ball
  bool m_gameStarted = false;
  double m_currentDeltaTime = 0;
  std::string m_templateBallName;

  static constexpr rv::Vec2 kForcePerSecond{30000.f, 140000.f};
  static constexpr rv::Vec3 kBasketPosition{123, 54, 30};
  static constexpr float kDriftZ = 60.f;         ///< local z between z and z − this
  static constexpr float kDriftLeg = 3.f;        ///< seconds each way
  static constexpr rv::Vec3 kChargeMove{-5, -10, 0};
  static constexpr rv::Vec3 kChargeScale{100, 20, 100};
  static constexpr float kChargeSeconds = 1.15f;
  static constexpr float kChargeTilt = -15.f;    ///< degrees about z
  static constexpr rv::Vec3 kThrowScale{100, 100, 100};
  static constexpr float kThrowScaleSeconds = 0.05f;
  static constexpr int32_t kTorqueRange = 105000;
  static constexpr rv::Vec3 kGlowOffset{3, 10, 0};
  /// The ball reports baskets and misses itself for positions up to this one.
  static constexpr int32_t kLastReportedPosition = 6;

  void Gamescene_Update() override;
  void Gamescene_ButtonUp() override { GameStart(); }
  void Gamescene_Score() override;
  void Gamescene_Die() override { m_gameStarted = false; }
  void Gamescene_Setuplevel(bool hardreset) override;
  void Gamescene_Unloadlevel() override;
  void Gamescene_Continue() override;

  void GetNewBall();
  void Controls();
  void GameStart();
  void AnimateBall();
  /// Throws the held ball with `p_shotStrength` seconds of hold.
  void ShootBall(float p_shotStrength);

  void Awake() override { instance = this; }
  void OnDestroy() override;

 private:
  /// At positions the ball does not report: the thrown ball's basket or miss, once each.
  void ReportOutcome();
  void ShowSharedHoop(bool on);
  modes::KeptPress press_;
  bool reported_ = true;  // the outcome of m_prevBall was reported (or nothing was thrown)
};
