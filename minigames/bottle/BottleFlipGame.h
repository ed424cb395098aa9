#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/MiniGameScene.h"
#include "minigames/bottle/BottleCourse.h"
#include "minigames/bottle/BottleCoursePlacer.h"

namespace rv {
struct AudioClip;
class Camera;
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace rv
class CameraLavaMode;
class WaterBottle;
class WindManager;

/// The bottle flip's screen and driver: hold the play area to choose the strength (the power
/// arc by the bottle fills), let go to throw the bottle (an impulse up and towards the next
/// platform and the spin of one turn), and land it upright on the next numbered platform; the
/// bottle's own rules (WaterBottle) decide what counts in the course's variant. A miss, a fall,
/// a passed platform or a bottle that comes to rest without counting ends the run.
///
/// Variants (this game's own numbers, the keeper's variant): 7 strict spin test, 10 loose,
/// 11 cap landings count, 12 spin up to 100, 13 full flip required, 14 rising lava, 15 the
/// three-shelf spinner. `--variant` and the chooser index kVariants.
///
/// Placed once on the root of its screen; the course (a root scaled to play units, its
/// platforms, bottle, camera, lava, spinner, wind and floor) and the interface are scene data
/// owned by the engine. Where the platforms, spinner and drone stand is m_placer's part.
class BottleFlipGame : public MiniGameScene {
 public:
  static constexpr std::array<int32_t, 7> kVariants = {7, 10, 11, 12, 13, 14, 15};
  /// A throw whose bottle lies still this long without counting is a miss (s).
  static constexpr float kRestMissSeconds = 0.8f;
  /// A throw still going after this long is a miss (s).
  static constexpr float kThrowTimeout = 8.f;
  /// After a landing, the bottle turns upright before the next throw (s).
  static constexpr float kSettleSeconds = 0.3f;
  static constexpr float kRunEndDelay = 1.f;

  enum class BOTTLE_STATE { CHOOSE, READY, HOLD, FLIGHT, OVER };

  // ---- scene data -------------------------------------------------------------------------
  rv::GameObject* m_objectCourse = nullptr;   ///< the scaled root: play units below it
  WaterBottle* m_bottle = nullptr;
  rv::Camera* m_camera = nullptr;             ///< on an object under the course root
  CameraLavaMode* m_cameraLava = nullptr;     ///< on the camera's object
  rv::GameObject* m_objectLava = nullptr;     ///< tagged "Lava", box collider, centre at its position
  float m_lavaHalfHeight = 10.f;              ///< play units
  rv::GameObject* m_objectFloor = nullptr;    ///< tagged "Die"
  rv::GameObject* m_objectGlow = nullptr;     ///< the lava's glow
  /// The platform pool, the spinner and the drone, and where they stand.
  BottleCoursePlacer m_placer;
  WindManager* m_wind = nullptr;
  std::vector<rv::SpriteRenderer*> m_listLeaves;
  std::vector<rv::SpriteRenderer*> m_listArcDots;  ///< the power arc, in the order they light
  rv::GameObject* m_objectArc = nullptr;
  rv::GameObject* m_objectBackdrop = nullptr;  ///< follows the camera
  rv::Text* m_textScore = nullptr;
  rv::Text* m_textBest = nullptr;
  rv::Text* m_textCourse = nullptr;
  rv::Text* m_textWind = nullptr;
  rv::Text* m_textMessage = nullptr;
  rv::GameObject* m_rootChooser = nullptr;
  std::array<rv::Text*, kVariants.size()> m_textChooserBest{};
  const rv::AudioClip* m_audioThrow = nullptr;
  const rv::AudioClip* m_audioSplash = nullptr;
  const rv::AudioClip* m_audioThud = nullptr;
  const rv::AudioClip* m_audioCoin = nullptr;

  /// The variant number of a chooser or --variant index (out of range: the first).
  static int32_t VariantAt(int32_t index);
  /// The chooser index of a variant number, or −1.
  static int32_t IndexOf(int32_t variant);
  static const char* VariantName(int32_t variant);

  // ---- play (the buttons call these; the checker and tests may too) ------------------------
  /// Starts a run of `variant` (a number of kVariants), the chooser hidden.
  void StartVariant(int32_t variant);
  /// The hold begins (READY only).
  void Press();
  /// The throw (HOLD only), with the strength of the hold so far.
  void Release();
  /// Lays the course out as it is after `platform` landings of a run of `variant` with
  /// `seed`, the bottle resting on that platform (standing still), the keeper's score
  /// `platform`; the spinner at its speed for that score, at the turn where its current and
  /// target shelves are level. Reseeds the engine's draws from the three, so every call lays out
  /// the same. For the flip checker.
  void PlaceAt(int32_t variant, int32_t platform, uint64_t seed);

  // ---- what the run is ---------------------------------------------------------------------
  BOTTLE_STATE State() const { return state_; }
  int32_t Variant() const { return m_keeper.GetMode(); }
  /// The platform the bottle stands on (or was thrown from).
  int32_t CurrentPlatform() const { return current_.number; }
  const PlatformSpec& CurrentSpec() const { return current_; }
  const PlatformSpec& TargetSpec() const { return target_; }
  float HoldSeconds() const;
  /// The bottle in play units: position, angle (0..360), spin (degrees/s).
  rv::Vec2 BottlePosition() const;
  /// The lava's top in play units (variant 14; else where it waits).
  float LavaTop() const;
  /// Hold seconds (of the whole hold, the time held so far included) that throw the bottle
  /// onto the middle of the target (the ballistics of BottleThrow, no bounce): for the drone
  /// and the spinner's shelves where they will have drifted to when the bottle comes down,
  /// unless `predictDrift` is false (where they are now); nothing when no strength reaches it.
  std::optional<float> AimHold(bool predictDrift = true) const;
  /// For the spinner: the current and target shelves are about level (a throw now plays well).
  bool SpinnerReady() const;
  /// Launch point and target top, play units, and the direction of the throw.
  rv::Vec2 LaunchPoint() const;
  rv::Vec2 TargetPoint() const;
  float Direction() const;

  MiniGameBotMove BotMove() const override;
  /// Pressed now, a hold would be a throw (READY and settled, the spinner's shelves placed).
  bool ReadyToThrow() const;

  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnButtonDown(ZButton* button) override;
  void OnButtonUp(ZButton* button) override;

 protected:
  int32_t VariantForChoice(int32_t choice) const override { return VariantAt(choice); }
  void OnOpened() override;
  void OnClosed() override;
  std::string GameStateName() const override;
  void AddDumpFields(std::vector<MiniGameField>& out) const override;
  bool RunGoing() const override;
  void Retry() override;

 private:
  void HideScreensBeneath();
  void ShowScreensBeneath();
  void NewRun();
  void ShowChooser();
  void LayOut(uint64_t seed);
  void PlaceSpinnerLevel();
  void RestBottleOn(const PlatformSpec& s);
  void Landed();
  void Missed();
  void FollowCamera(float dt, bool snap);
  void UpdateArc();
  void UpdateWind(float dt);
  void UpdateHud();
  float PlayScale() const;
  std::optional<float> AimHoldAt(rv::Vec2 target) const;
  /// AimHold, and where the throw comes down (play units).
  std::optional<float> AimHold(bool predictDrift, rv::Vec2& landing) const;
  /// The target drifts while the bottle flies (the drone, a spinner's shelf).
  bool TargetMoves() const;
  /// TargetPoint `seconds` from now.
  rv::Vec2 TargetPointIn(float seconds) const;
  /// Seconds from now until a throw of `hold` seconds' hold at `target` comes down on it.
  float SecondsToLanding(float hold, rv::Vec2 target) const;

  BOTTLE_STATE state_ = BOTTLE_STATE::CHOOSE;
  PlatformSpec current_;
  PlatformSpec target_;
  uint64_t runSeed_ = 1;
  double pressTime_ = 0.0;
  float flightTime_ = 0.f;
  float restTime_ = 0.f;
  float settleTime_ = 0.f;
  float overTime_ = 0.f;
  bool runEndShown_ = false;
  int32_t shownScore_ = -1, shownBest_ = -1;
  float shownWind_ = 1e9f;
  float windPush_ = 0.f;
  float savedGravityY_ = 0.f;
  rv::Camera* savedMain_ = nullptr;
  std::vector<std::string> hiddenCanvases_;  ///< the screens beneath, by object name
  rv::Vec2 cameraAt_{};
};
