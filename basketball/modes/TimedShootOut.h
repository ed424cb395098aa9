#pragma once
#include <cstdint>
#include <string>

#include "basketball/ShootOutStreak.h"
#include "engine/core/Math.h"
#include "shell/FDGamesceneInstance.h"

namespace rv {
class GameObject;
class Image;
class Text;
struct AudioClip;
}  // namespace rv
class BallContainer;
class SBBall;
class Scoreboard;

/// The state of a timed shoot-out; only IDLE, CHARGE and RESULTS are entered.
enum class FDShootOut_State : int32_t { START = 0, COUNTDOWN = 1, IDLE = 2, CHARGE = 3, SHOOT = 4, RESULTS = 5, SCORE = 6, RESTART = 7 };

/// What the two timed shoot-outs share: one spot, a 30 s clock started by the first basket,
/// baskets in a row worth 1, 2, 3, 3 … (the ball reads and advances the streak), a danger
/// phase in the last 7 s, time-up with buzzer and "TIMES UP!", then the scoreboard.
/// FDShootOut and FD3ptShootOut differ in their spot and camera (scene data) and in whether
/// the set-up clears the pool. Placed in the scene; every pointer field is scene data held
/// without ownership.
class TimedShootOut : public FDGamesceneInstance, public ShootOutStreak {
 public:
  FDShootOut_State m_eState = FDShootOut_State::IDLE;
  rv::GameObject* m_objTimerBar = nullptr;  ///< the bar's container (an element with a rect)
  rv::Image* m_objBar = nullptr;            ///< the fill: its colour and x scale show the time
  rv::GameObject* m_spawnPoint = nullptr;
  const rv::AudioClip* m_audioCountdown = nullptr;  ///< looped in the last 7 s
  const rv::AudioClip* m_audioBuzzer = nullptr;
  const rv::AudioClip* m_audioBgm = nullptr;        ///< looped while the clock runs
  Scoreboard* m_scoreBoard = nullptr;
  BallContainer* m_ballContainer = nullptr;
  rv::Text* m_textTimesUpWarning = nullptr;
  rv::Text* m_textScoreBanner = nullptr;
  rv::Color m_colorEnd = rv::Color::Hex(0xff3b30);  ///< "TIMES UP!"
  rv::Color m_colorStart = rv::Color::White();      ///< not used
  // m_scoreIncrementor, m_timerVal, m_isGameStarted: ShootOutStreak.
  SBBall* m_prevBall = nullptr;                     ///< written at set-up, never read
  SBBall* m_curBall = nullptr;                      ///< the held ball
  int32_t m_totalShotsMade = 0;
  int32_t m_shotCount = 0;                          ///< balls taken while the run's score was above 0 (the rack)
  /// Balls thrown in the clocked run: those still in the air when the first basket started
  /// the clock (that basket's ball among them) and every throw after. The board's shots line
  /// divides the counted baskets by this, so made never exceeds taken.
  int32_t m_shotsTaken = 0;
  int32_t m_pointsCounted = 0;                      ///< points of the counted baskets
  int32_t m_bestAtStart = 0;                        ///< the mode's best when the run was set up
  double m_currentDeltaTime = 0;                    ///< scaled time of the press
  std::string m_templateBallName;
  bool m_isTimerInDanger = false;

  // ---- constants ------------------------------------------------------------------------------
  static constexpr float kClockSeconds = 30.f;
  static constexpr float kDangerSeconds = 7.f;
  static constexpr float kFillHeightScale = 6.93f;
  static constexpr rv::Vec2 kForcePerSecond{56000.f, 168000.f};  ///< throw force per second of hold
  static constexpr int32_t kRackPeriod = 4;
  static constexpr float kBgmVolume = 0.5f;
  static constexpr float kBarShownY = 290.f;   ///< bar container local y while the clock runs
  static constexpr float kBarHiddenY = 300.f;  ///< ... after time-up
  static constexpr float kBarSlideSeconds = 0.5f;
  static constexpr float kDangerPulse = 0.3f;  ///< added to the bar's scale
  static constexpr float kDangerLeg = 0.18f;
  static constexpr float kTimesUpScale = 0.7f;
  static constexpr float kTimesUpPulse = 0.3f;
  static constexpr float kTimesUpLeg = 0.5f;
  static constexpr float kScoreboardWait = 1.f;  ///< after the "TIMES UP!" pulse
  static constexpr int32_t kPracticeSlots = 16;  ///< practice throws remembered (more than the ball pool)
  static constexpr float kCrowdCheerSpeed = 0.5f;
  static constexpr float kCrowdCalmWait = 2.f;
  static constexpr rv::Vec3 kHoopPosition{123, 40, 1};
  static constexpr float kHoopScale = 130.f;

  // ---- hooks ----------------------------------------------------------------------------------
  void Gamescene_Update() override;
  void Gamescene_Score() override;
  void Gamescene_Die() override {}
  void Gamescene_Setuplevel(bool hardreset) override;
  void Gamescene_Unloadlevel() override;

  // ---- operations -----------------------------------------------------------------------------
  void GetNewBall();
  void SetupBallContainer();
  void InitializeTimerBar();
  void CountdownUpdate();
  void Controls();
  /// Time-up.
  void ResetGame();
  void ShowTimesUpText();
  void HideTimerBar();
  void DelayDie();
  void ShowScoreboard();
  bool CanGenerateNewBall() const;
  bool DidGameJustStarted() const;
  bool IsTimerInDanger() const;
  void ResetCrowdAnimation();
  /// Bound to the scoreboard's button: back to the results step of the game scene.
  void ButtonCall_EnableRestartScreen();

 protected:
  TimedShootOut(Kind kind, bool resetPoolOnSetup);
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetFillColor(rv::Color c);
  /// Counts a throw: a shot of the clocked run, or a practice throw remembered until the
  /// first basket.
  void CountThrow(SBBall* ball);
  /// The practice throws still in play (distinct balls, not the held one).
  int32_t PracticeBallsInPlay() const;
  SBBall* practice_[kPracticeSlots] = {};
  int32_t practiceNext_ = 0;
  Kind kind_;
  bool resetPoolOnSetup_;
};
