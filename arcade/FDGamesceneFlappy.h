#pragma once
#include <cstdint>
#include <vector>

#include "arcade/ModeStateLevel.h"
#include "engine/core/Math.h"
#include "shell/FDGamesceneInstance.h"

namespace rv {
class GameObject;
class Image;
class Light2D;
class TextLabel;
}  // namespace rv
class Parallex;
class ParallaxBg;
class PoleObject;

/// The flappy run: the player's ball flies right and is flapped up through the gaps of an
/// endless row of poles over a scrolling town; each gap passed scores one point and spawns the
/// next pole further ahead, a pipe or the floor ends the run. Difficulty follows the number of
/// poles spawned (behaviour, gap, height steps, pipe colour) and, for the first poles, the
/// mode's best score. Positions in scene units, times in seconds. Reports to
/// its report(). Every pointer field is scene data, not owned (the pooled copies belong
/// to ZObjectMgr's pools, under m_rootSpawnedObjects).
class FDGamesceneFlappy : public FDGamesceneInstance {
 public:
  // ---- scene data, in declaration order -------------------------------------------------
  rv::GameObject* m_prefabPole = nullptr;   ///< its name keys the pole pool
  rv::GameObject* m_prefabCoin = nullptr;   ///< its name keys the coin pool
  rv::GameObject* m_objectCoin = nullptr;   ///< faded out after a death
  rv::GameObject* m_objectMessage = nullptr;        ///< the death exclamation (a TextLabel)
  rv::GameObject* m_objectMessageShadow = nullptr;  ///< behind it (its child), same text
  rv::GameObject* m_spotLight = nullptr;    ///< switched on late in a run
  rv::GameObject* m_prefabBlock = nullptr;  ///< its name keys the scenery pool
  rv::Image* m_imageFullBar = nullptr;
  rv::Color m_colorFullBarYellow = rv::Color::Hex(0xffc928);
  rv::Color m_colorFullBarFull = rv::Color::Hex(0xff7a1a);
  std::vector<int32_t> m_listSpawnTuning;      ///< difficulty codes of poles 1-16; not empty
  std::vector<int32_t> m_listSpawnTuningHard;  ///< from the 17th pole on; not empty
  int32_t m_currentSpawnTuningCount = 0;
  float m_currentPoleY = 0.f;
  std::vector<Parallex*> m_listParallax;
  std::vector<rv::Color> m_listCameraColors;  ///< the light's steps by score; not empty
  rv::Light2D* m_directionalLight = nullptr;
  MODE_STATE_LEVEL m_eModeState = MODE_STATE_LEVEL::DIE;
  rv::GameObject* m_rootSpawnedObjects = nullptr;
  float currentX = 70.f;
  int32_t currentXIndex = 0;
  float POLE_MIN_HEIGHT = 34.27f;
  float POLE_MAX_HEIGHT = 193.17f;
  float m_previousXblock = 0.f;
  float m_currentBlockX = 0.f;
  /// This game's own: the far city strips, recycled under the camera while flying.
  ParallaxBg* m_parallaxCity = nullptr;
  /// How to play, shown from the set-up of a first run until its first press.
  rv::GameObject* m_hint = nullptr;

  // ---- constants ------------------------------------------------------------------------
  static constexpr int32_t kPoolPoles = 20, kPoolBlocks = 15, kPoolCoins = 15;
  static constexpr int32_t kPolesAtSetup = 5, kBlocksAtSetup = 15, kBlocksPerPole = 3;
  static constexpr float kFirstPoleX = 100.f;   ///< currentX at set-up; the first pole stands 100 on
  static constexpr float kPoleSpacing = 100.f;
  static constexpr float kFirstPoleHeight = 90.f;
  static constexpr float kFirstBlockX = -137.f, kBlockSpacing = 100.f;
  static constexpr rv::Vec3 kBlockSpawn{0, -27.f, 0};
  static constexpr float kBlockY = -25.87f, kBlockZ = 137.1f;
  static constexpr int32_t kHardFromIndex = 16;  ///< poles from this index on read the hard list
  static constexpr float kCameraY = 36.78f, kCameraZ = -254.f;
  static constexpr float kCameraSetupOffsetX = -42.f, kCameraFollowOffsetX = -5.f;
  static constexpr rv::Vec3 kCameraRotation{7, 10, 0};
  static constexpr float kCameraSize = 140.f;
  static constexpr float kIdleBob = 8.f, kIdleBobSeconds = 1.f;
  static constexpr float kMessageOffsetX = 25.f, kMessageTopY = 124.6f, kMessageRise = 7.f;
  static constexpr float kPointsPerLightStep = 5.f;

  // ---- hooks ----------------------------------------------------------------------------
  void Gamescene_Update() override;
  void Gamescene_ButtonDown() override;
  void Gamescene_ButtonUp() override {}
  void Gamescene_Die() override;
  void Gamescene_Score() override;
  void Gamescene_Setuplevel(bool hardreset) override;
  void Gamescene_Unloadlevel() override;
  /// A lost run goes on: a fresh course from the start, the run's score kept.
  void Gamescene_Continue() override;
  /// The mode shows its own hint.
  bool UsesShotTutorial() const override { return false; }

  // ---- the rules, public so that tests and tools can read them ----------------------------
  /// The difficulty code a draw r in [0, 100) makes of code c (0 lets chance decide; 1 is 2).
  static int32_t ResolveCode(int32_t c, int32_t r);
  /// Gap distance of pole ordinal n (1 = the first of a run) for best score `best`.
  static float GapFor(int32_t n, int32_t best);
  /// The light's colour step for score s with `colors` colours.
  static int32_t LightStepFor(int32_t s, int32_t colors);
  /// The exclamation for a draw r in [0, 100).
  static const char* ExclamationFor(int32_t r);
  /// The light's current colour step.
  int32_t lightIndex() const { return lightIndex_; }

  void Awake() override;

 private:
  // The course of a new run (also of a continued one, which keeps the game's state).
  void SetUpCourse();
  void SpawnPole();
  void SpawnBlock();
  void PlaceCharacter();
  void PlaceCamera(float offsetX);
  void SetLightStep(int32_t k);
  void ShowMessage(const char* text);
  int32_t lightIndex_ = 0;
  bool continued_ = false;  // this course goes on with a continued run's score
};
