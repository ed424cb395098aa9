#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Math.h"
#include "minigames/MiniGameScene.h"
#include "minigames/arrows/ArrowAim.h"
#include "minigames/arrows/ArrowWaves.h"

namespace rv {
struct AudioClip;
class BoxCollider2D;
class Camera;
class Canvas;
class CircleCollider2D;
class GameObject;
class ParticleEmitter;
class Rigidbody2D;
class SpriteRenderer;
class Text;
class TextLabel;
}  // namespace rv
class Bird;
class BirdChecker;

/// The arrow game's state: a wave's banner, a wave being played, the run over.
enum class ARROWGAME_STATE : int32_t { BANNER = 0, PLAY = 1, RESULTS = 2 };

/// One target bird of the pool with the pieces the game shows around it.
struct ArrowTarget {
  Bird* bird = nullptr;
  rv::Rigidbody2D* body = nullptr;
  rv::CircleCollider2D* circle = nullptr;
  rv::SpriteRenderer* picture = nullptr;         ///< the body, in its team's colour
  rv::GameObject* bubble = nullptr;              ///< the chant's speech bubble
  rv::SpriteRenderer* bubbleSprite = nullptr;
  std::array<rv::GameObject*, 3> pips{};         ///< hit points left
  int32_t lane = -1;                             ///< while it flies
  int32_t team = 0;
  bool wasAlive = false;                         ///< alive at the last frame
  int32_t hpShown = 0;
};

/// The arrow game: chanting birds fly in from the left in waves, each in a lane of its own,
/// bobbing as they go; the player pulls the bow back by dragging and shoots on release, with
/// the arrow's path shown while aiming. A kill scores 1, a headshot 2; stuck arrows ride on a
/// falling bird. A bird that reaches the finish line on the right (BirdChecker) ends the run.
/// Each wave sends more birds, faster, closer together and tougher (ArrowWave); a cleared
/// wave earns a coin.
///
/// The play lies under m_rootWorld in play units (a play unit is kPlayScale scene units), far
/// from the basketball court, seen through the game's own camera, which is the main camera
/// while the screen is shown (the court's camera is switched off and back on, and the screens
/// under this one, which would cover the play, likewise), with the arrows' gravity set on the
/// world for that time.
///
/// Once the run is over, contacts no longer count: arrows still in flight lose their trigger
/// and fly on harmlessly, and birds that reach the line are put away without a second loss.
///
/// Placed in the scene on the root of its screen; never created by code. Every pointer field
/// is scene data owned by the engine (clips by its ClipLibrary); the pools are made by the
/// builder and only borrowed here.
class ArrowGameScene : public MiniGameScene {
 public:
  static inline rv::InstanceSlot<ArrowGameScene> instance;

  static constexpr float kPlayScale = 100.f;     ///< scene units per play unit
  static constexpr float kEnterX = -6.3f;        ///< play units: where birds come in
  static constexpr float kFinishX = 4.55f;        ///< the finish line
  static constexpr float kFallenY = -10.5f;      ///< a falling bird below this is put away
  static constexpr float kLaneLow = -0.6f;       ///< the lowest lane's middle
  static constexpr float kLaneStep = 1.12f;
  static constexpr int32_t kLanes = 7;
  static constexpr float kBob = 0.28f;           ///< play units either side of the lane's middle
  static constexpr float kBobSpeed = 0.55f;      ///< play units/s
  static constexpr rv::Vec2 kBowAt{0.f, -5.4f};  ///< where arrows leave the bow
  static constexpr rv::Vec2 kHeadAt{0.32f, 0.14f};  ///< a bird's head from its middle
  static constexpr float kArrowsOutBeyond = 7.5f;   ///< play units from the middle across
  static constexpr float kArrowsOutBelow = -9.5f;
  static constexpr float kArrowsOutAbove = 9.6f;
  static constexpr float kBannerSeconds = 1.6f;
  static constexpr float kRunEndDelay = 1.1f;    ///< seconds from the loss to the card
  static constexpr float kFirstBirdDelay = 0.4f; ///< seconds after a banner
  static constexpr float kAimDotSeconds = 0.035f;  ///< flight time between two aim dots
  static constexpr float kBotShotGap = 0.5f;     ///< seconds the bot waits between shots
  static constexpr float kBowRadius = 0.8f;      ///< play units: the bow is an arc of it
  static constexpr float kBowHalfArc = 74.f;     ///< degrees either side of the aim
  static constexpr float kPullBackMost = 0.55f;  ///< play units the nock goes back at full pull
  static constexpr int32_t kCoinsPerWave = 1;
  static constexpr size_t kScreensBelow = 16;    ///< room kept for the screens it hides

  // ---- scene data --------------------------------------------------------------------------
  rv::GameObject* m_rootWorld = nullptr;         ///< the play root, inactive while closed
  rv::Camera* m_camera = nullptr;                ///< the game's own, under m_rootWorld
  rv::GameObject* m_objectBow = nullptr;         ///< turns with the aim
  rv::GameObject* m_objectNocked = nullptr;      ///< the arrow on the string while aiming
  std::array<rv::GameObject*, 2> m_listStrings{};  ///< the string's halves, tip to nock
  std::vector<rv::GameObject*> m_listAimDots;    ///< the path shown while aiming
  rv::GameObject* m_objectRootArrows = nullptr;  ///< the parent of loose arrows
  std::vector<rv::GameObject*> m_listArrowPool;  ///< every arrow, inactive when unused
  std::vector<ArrowTarget> m_listTargets;        ///< every bird of the pool
  std::vector<rv::GameObject*> m_listBirds;      ///< the live birds (the Birds keep it too)
  rv::GameObject* m_objectFinish = nullptr;      ///< the finish line (BirdChecker)
  rv::SpriteRenderer* m_spriteFinish = nullptr;  ///< flashes when a bird gets through
  rv::ParticleEmitter* m_burstHit = nullptr;     ///< feathers at a hit
  rv::ParticleEmitter* m_burstKill = nullptr;    ///< a bigger puff at a kill
  std::vector<rv::TextLabel*> m_listPopups;      ///< "+1", "+2" floating up
  std::vector<rv::Color> m_listTeamColors;       ///< a bird's colour by team (0-8)
  rv::Text* m_textScore = nullptr;
  rv::Text* m_textBest = nullptr;
  rv::Text* m_textWave = nullptr;
  rv::Text* m_textBanner = nullptr;              ///< "WAVE 3", "A BIRD GOT THROUGH!"
  const rv::AudioClip* m_audioWhoosh = nullptr;  ///< a shot
  const rv::AudioClip* m_audioHit = nullptr;     ///< an arrow in a bird
  const rv::AudioClip* m_audioCheer = nullptr;   ///< a kill
  const rv::AudioClip* m_audioHeadshot = nullptr;
  const rv::AudioClip* m_audioDraw = nullptr;    ///< the bow drawn
  const rv::AudioClip* m_audioLose = nullptr;
  const rv::AudioClip* m_audioWave = nullptr;    ///< a new wave

  // ---- state -------------------------------------------------------------------------------
  ARROWGAME_STATE m_eState = ARROWGAME_STATE::BANNER;
  ArrowWave m_wave;
  int32_t m_spawned = 0;       ///< birds of this wave sent so far
  float m_spawnTimer = 0.f;    ///< seconds to the next bird
  float m_stateTimer = 0.f;    ///< seconds left of the banner or to the run-end card
  bool m_aiming = false;
  rv::Vec2 m_pressedAt{};      ///< play units, where the drag began
  rv::Vec2 m_pointerAt{};      ///< play units, where the finger is
  int32_t m_shots = 0;         ///< arrows shot this run
  float m_sinceShot = 99.f;    ///< seconds since the last shot

  ArrowGameScene();
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnButtonUp(ZButton* button) override;
  void OnButtonDown(ZButton* button) override { (void)button; }

  /// A new run from wave 1 (every bird and arrow put away).
  void StartRun();
  /// Shoots an arrow from the bow at `velocity` (play units/s); false when none is free.
  bool Shoot(rv::Vec2 velocity);
  /// Sends a bird of `hp` hit points and team `team` into lane `lane` at `speed` across,
  /// from x (kEnterX by default). nullptr when the pool or the lane is taken.
  Bird* SendBird(int32_t lane, int32_t hp, int32_t team, float speed, float x = kEnterX);

  /// Arrows flying now (not stuck, not put away).
  int32_t ArrowsInFlight() const;
  /// The play point (play units) under a screen point, and back.
  rv::Vec2 PlayPoint(rv::Vec2 screen) const;
  rv::Vec2 ScreenPoint(rv::Vec2 play) const;
  /// A bird's place and motion in play units.
  arrowaim::BirdPath PathOf(const ArrowTarget& t) const;
  static float LaneY(int32_t lane) { return kLaneLow + kLaneStep * static_cast<float>(lane); }

  MiniGameBotMove BotMove() const override;

 protected:
  void OnOpened() override;
  void OnClosed() override;
  std::string GameStateName() const override;
  void AddDumpFields(std::vector<MiniGameField>& out) const override;
  void AddDumpLists(std::vector<MiniGameList>& out) const override;
  bool RunGoing() const override;
  void Retry() override;

 private:
  void CoverLowerScreens();
  void FreeStuckArrows(rv::GameObject* bird);
  void PutAllAway();
  void BeginWave(int32_t number);
  void SpawnFromWave();
  void UpdateBirds();
  void UpdateArrows();
  void UpdateAim();
  void ShowAim(bool on);
  void PlaceString(float pull);
  void EndRun();
  void Popup(rv::Vec2 at, int32_t points);
  void Burst(rv::ParticleEmitter* emitter, rv::Vec2 at, int count);
  void ShowScore();
  bool LaneFree(int32_t lane) const;
  rv::Vec2 PlayOf(const rv::GameObject* o) const;
  void SetPlay(rv::GameObject* o, rv::Vec2 at) const;
  /// The shot the bot would take now: its pull, in play units; nothing when no bird is in reach.
  std::optional<rv::Vec2> BotPull() const;

  rv::Camera* courtCamera_ = nullptr;  // switched off while this screen is up
  std::vector<rv::Canvas*> hiddenCanvases_;  // the screens under this one, likewise
  rv::Vec2 courtGravity_{};
  bool worldTaken_ = false;
  int32_t shownScore_ = -1, shownBest_ = -1, shownWave_ = -1;
  int32_t scoreSeen_ = 0;
  size_t nextPopup_ = 0;
};
