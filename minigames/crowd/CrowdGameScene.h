#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/MiniGameScene.h"
#include "minigames/crowd/CrowdWaves.h"
#include "minigames/crowd/KpCharacter.h"
#include "minigames/crowd/KpEnemy.h"

class CrowdStage;
namespace rv {
struct AudioClip;
class GameObject;
class Text;
}  // namespace rv

/// The crowd game's own state: the start screen's variant chooser, a run, a run that is over.
enum class CROWD_STATE : int32_t { CHOOSE = 0, PLAY = 1, OVER = 2 };

/// The chanting-crowd bird game: runners of chanting teams cross the strip from both sides in
/// waves while the crowd bird (KpCharacter) flies back and forth above them. A press on the
/// sky ("btn_crowd_swoop") dives the bird onto whoever is below: a hit scores 1, 2 just behind
/// a runner's head, and the bird climbs back. "btn_crowd_drop" lets a dropping fall: it sticks
/// to the runner it lands on and takes it out (1 point; an umbrella catches the first one). A
/// runner that escapes past the edge ends the run in variants up to 3; in PRACTICE runners turn
/// at the edge. A cleared wave brings the next, faster, bigger and more varied one.
///
/// The bird, the runners and the droppings are Box2D bodies in play units under m_playRoot
/// (far from the court, so they never meet its bodies); the runners are the kRunners made at
/// set-up, the droppings the bird's pool: a wave allocates nothing. CrowdStage draws them.
/// Placed in the scene on the root of its screen; every pointer field is scene data owned by
/// the engine (clips by its ClipLibrary).
class CrowdGameScene : public MiniGameScene {
 public:
  static constexpr int32_t kRunners = 12;
  static constexpr float kSpawnX = 7.4f;          ///< units: runners enter this far out
  static constexpr float kRunnerTopY = -2.5f;     ///< units: the strip runners keep to
  static constexpr float kRunnerBottomY = -4.4f;
  static constexpr float kRunnerSpeed = 2.f;      ///< units/s at speed factor 1
  static constexpr float kRunnerHalfHeight = 0.8f; ///< units: the runner's box, up from its centre
  static constexpr float kGroundY = -5.4f;        ///< units: a dive or a dropping stops here
  static constexpr float kDropGravity = 20.f;     ///< units/s² a dropping falls with
  static constexpr float kDropCooldown = 0.3f;    ///< seconds between two droppings
  static constexpr float kTumbleSeconds = 1.2f;   ///< a taken-out runner falls away this long
  static constexpr float kFirstGap = 0.8f;        ///< seconds before a wave's first runner
  static constexpr float kWaveBreak = 1.6f;       ///< seconds between two waves
  static constexpr float kRunEndDelay = 1.2f;     ///< seconds from the loss to the card
  static constexpr float kBirdStartY = 4.f;
  /// The start screen's buttons, one per variant.
  static constexpr std::array<std::string_view, crowdwaves::kVariants> kVariantButtons = {
      "btn_crowd_variant0", "btn_crowd_variant1", "btn_crowd_variant2", "btn_crowd_variant3", "btn_crowd_variant4"};

  /// One runner of the pool and what the driver knows of it.
  struct Runner {
    KpEnemy* enemy = nullptr;
    int32_t team = 0;
    bool live = false;         ///< on the strip (running or falling away)
    bool umbrella = false;     ///< still holds its umbrella
    bool placard = false;
    bool skateboard = false;
    bool griphon = false;
    float tumble = 0.f;        ///< seconds left of the fall once taken out
  };

  // ---- scene data --------------------------------------------------------------------------
  KpCharacter* m_bird = nullptr;
  rv::GameObject* m_playRoot = nullptr;           ///< play units; active while the screen is
  std::array<Runner, kRunners> m_runners{};
  CrowdStage* m_stage = nullptr;
  rv::GameObject* m_rootChooser = nullptr;        ///< the start screen
  std::array<rv::Text*, crowdwaves::kVariants> m_textVariantBest{};
  std::array<rv::GameObject*, crowdwaves::kVariants> m_objectVariantMark{};  ///< the last played
  rv::GameObject* m_rootControls = nullptr;       ///< the drop button, during a run
  rv::GameObject* m_rootHud = nullptr;            ///< score, best and wave, during a run
  rv::Text* m_textScore = nullptr;
  rv::Text* m_textBest = nullptr;
  rv::Text* m_textWave = nullptr;
  rv::Text* m_textMessage = nullptr;
  const rv::AudioClip* m_audioHit = nullptr;
  const rv::AudioClip* m_audioCheer = nullptr;
  const rv::AudioClip* m_audioLose = nullptr;
  const rv::AudioClip* m_audioSplat = nullptr;

  // ---- state -------------------------------------------------------------------------------
  CROWD_STATE m_eState = CROWD_STATE::CHOOSE;
  int32_t m_wave = 1;
  int32_t m_toSpawn = 0;        ///< runners of the wave still to enter
  float m_spawnTimer = 0.f;
  float m_dropTimer = 0.f;
  crowdwaves::Wave m_waveDef;
  std::array<int32_t, 3> m_waveTeams{};
  int32_t m_escapedRunner = -1; ///< the runner that ended the run, -1 while none did

  CrowdGameScene();
  void Update() override;
  void OnButtonDown(ZButton* button) override;
  void OnButtonUp(ZButton* button) override;

  /// The start screen's choice: a run of `variant` starts.
  void StartVariant(int32_t variant);
  /// A new run of the variant being played.
  void StartRun();
  /// The sky was pressed: the bird dives, if it is flying.
  void Swoop();
  /// The drop control: a dropping falls from the bird, if the last one is not too recent.
  void Drop();
  /// Back to the start screen (the run, if any, is left).
  void ShowChooser();
  /// The droppings of the bird's pool (empty before its first start).
  const std::vector<rv::GameObject*>& droppings() const { return droppings_; }
  /// A point in play units of an object under m_playRoot.
  rv::Vec2 PlayPoint(const rv::GameObject* o) const;
  int32_t LiveRunners() const;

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
  void NextWave(int32_t level);
  void SpawnRunner();
  Runner* FreeRunner();
  void WatchRunners(float dt);
  void WatchDroppings();
  void WatchBird();
  void TakeOut(Runner& r);
  void Recycle(Runner& r);
  void EndRun();
  void ShowScore();
  void ShowMessage(const char* text);
  void ClearField();
  /// Whether a dive now meets a live runner / a dropping now lands on one (the bot's aim).
  bool SwoopWouldHit() const;
  bool DropWouldHit() const;
  int32_t Draw(int32_t from, int32_t to) const;
  float DrawReal(float from, float to) const;

  std::vector<rv::GameObject*> droppings_;
  KPCHAR_STATES birdSeen_ = KPCHAR_STATES::IDLE;
  int32_t scoreShown_ = -1;
  int32_t bestShown_ = -1;
  int32_t waveShown_ = -1;
  float messageTimer_ = 0.f;
  bool cardShown_ = false;
  float flightDelay_ = 0.f;
};
