#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/MiniGameScene.h"
#include "minigames/battery/RVLevelData.h"

namespace rv {
struct AudioClip;
class GameObject;
class Text;
}  // namespace rv

/// The battery game's state: the gauge waits, fills while held, or a miss waits for a tap.
enum class RVGAME_STATE : int32_t { IDLE = 0, HOLD = 1, RESULTS = 2 };

/// The hold-and-release battery game: a gauge fills while the player holds "btn_game" and
/// stops at the release; the level is won when the number shown then lies in the level's
/// target range. A win shows "PERFECT!", swaps the battery and sets up the next level; a miss
/// shows "FAIL!" and waits for a tap to retry. A rewarded video skips a level. The reached
/// level and the failed tries live in the preference store ("Level", "Tries"); the run's
/// score (levels won in a row) and its best are the keeper's.
///
/// Levels come from the text resource m_csvLevelData (RVLevelTable). Past the table's last
/// level the game goes on with bonus levels: the table's last ten rows in turn, each with a
/// target drawn for its level number. A table that cannot be read is shown with its reason,
/// and the game returns to the title.
///
/// Placed in the scene on the root of its screen (ZButtons report to it); never created by
/// code. Every pointer field is scene data owned by the engine (clips by its ClipLibrary).
class RVGameScene : public MiniGameScene {
 public:
  static inline rv::InstanceSlot<RVGameScene> instance;

  static constexpr float kGaugeFull = 2.f;          ///< the gauge's local x scale when full
  static constexpr float kGaugeHeight = 0.5f;       ///< its fixed y scale
  static constexpr float kSwitchDelay = 1.f;        ///< seconds from a win to the battery swap
  static constexpr float kSlideSeconds = 1.f;       ///< each way of the swap
  static constexpr float kBatteryOutX = -15.f;      ///< battery units: where the won battery goes
  static constexpr float kBatteryInX = 15.f;        ///< where the next one comes from
  static constexpr float kBatteryInY = -1.f;
  static constexpr float kPromptDelay = 1.f;        ///< seconds from a miss to the tap prompt
  static constexpr float kWinPromptDelay = 0.2f;
  static constexpr float kPulseSeconds = 0.2f;
  static constexpr float kShakeSeconds = 0.1f;
  static constexpr float kShakeDegrees = 3.f;
  static constexpr float kChargePitch = 0.9f;
  static constexpr int32_t kTriesShownAbove = 10;   ///< the tries label shows past this many misses
  static constexpr int32_t kBonusRows = 10;         ///< table rows the bonus levels cycle through
  static constexpr float kErrorSeconds = 4.f;       ///< an unreadable table is shown this long
  static constexpr int32_t kCakePool = 5;
  static constexpr int32_t kFirstStoredLevel = 1;   ///< what the game scene stores as "Level" when it is missing
  static constexpr const char* kRewardedPlacement = "rewardedVideo";

  // ---- scene data --------------------------------------------------------------------------
  std::string m_csvLevelData = "battery_levels";   ///< text resource of the level table
  rv::GameObject* m_prefabCake = nullptr;          ///< names the cake pool ("Prefabs/" + its name)
  rv::GameObject* m_rootTutorial = nullptr;
  rv::Text* m_textScore = nullptr;
  rv::Text* m_textLevel = nullptr;
  rv::Text* m_textMax = nullptr;
  rv::Text* m_textTarget = nullptr;
  rv::Text* m_textDescription = nullptr;
  rv::Text* m_textPerfect = nullptr;
  rv::Text* m_textTries = nullptr;
  rv::Text* m_textError = nullptr;                 ///< why the table could not be read
  /// Carries the background: a Camera's background colour, or else an Image's colour.
  rv::GameObject* m_objectCamera = nullptr;
  rv::GameObject* m_objectDefault = nullptr;       ///< the gauge; its local x scale is the fill
  rv::Color m_colorSuccess, m_colorFail, m_colorNormal, m_colorText, m_colorSwitch;
  rv::GameObject* m_objectBattery = nullptr;       ///< slides out and in; rests at local (0, 0)
  float m_batteryUnit = 60.f;                      ///< canvas units per battery unit
  rv::GameObject* m_objectSkip = nullptr;
  rv::GameObject* m_rootBatteryGroup = nullptr;    ///< shaken on a miss
  const rv::AudioClip* m_audioCharge = nullptr;
  const rv::AudioClip* m_audioWin = nullptr;
  const rv::AudioClip* m_audioFail = nullptr;
  const rv::AudioClip* m_audioChange = nullptr;

  // ---- state -------------------------------------------------------------------------------
  std::vector<RVLevelData> m_listLevelData;
  rv::GameObject* m_currentCake = nullptr;
  int32_t m_currentScore = 0;
  int32_t m_currentLevel = 0;
  int32_t m_currentAttempts = 0;
  RVGAME_STATE m_eState = RVGAME_STATE::IDLE;
  int32_t m_currentMax = 0;
  int32_t m_currentTarget = 0;
  int32_t m_currentRange = 0;
  float m_currentSpeed = 1.f;
  bool m_isSuccess = false;

  RVGameScene();
  void Awake() override;
  void OnDestroy() override;

  void OnButtonUp(ZButton* button) override;
  void OnButtonDown(ZButton* button) override;

  /// Sets up level m_currentLevel (a bonus level past the table).
  void SetupLevel();
  /// The press: the gauge starts filling.
  void ExpandGraph();
  /// The release: the gauge stops and its value decides.
  void StopGraph();
  void Success();
  void Fail();
  void ShowPressAnyKey();
  void SwitchBattery();
  /// A rewarded video played to its end: the level is won, unless it already is.
  void DidCompleteRewardedVideo();
  /// Shows the skip button when a rewarded video is ready.
  void ShowSkip();
  void HideTutorial();
  /// Drops a cake with m_currentScore on it from above the view (nothing calls it).
  void SpawnCake();

  /// The value the gauge shows now: floor(x scale × 0.5 × max).
  int32_t CurrentValue() const;
  /// Whether `value` wins the current level.
  bool InRange(int32_t value) const;
  /// Level `index` of the table, or the bonus level past its end.
  RVLevelData LevelAt(int32_t index) const;
  /// The table's reason for not being read; empty when it was read.
  const std::string& tableError() const { return tableError_; }
  /// The target label for a target and range: "45-55", or the bare target for range <= 0.
  static std::string TargetText(int32_t target, int32_t range);
  /// The tries label for a number of failed tries: empty up to kTriesShownAbove.
  static std::string TriesText(int32_t attempts);

  MiniGameBotMove BotMove() const override;

 protected:
  void OnOpened() override;
  void OnClosed() override;
  std::string GameStateName() const override;
  void AddDumpFields(std::vector<MiniGameField>& out) const override;
  bool RunGoing() const override;
  void Retry() override;

 private:
  bool ReadLevelTable();
  void ShowTableError();
  void SwitchBatteryRoutine();
  void SetBackground(rv::Color c);
  void Pulse(rv::Text* text, float from, float to);
  void CancelMotion();
  void ShowRewardedVideo();

  bool tableRead_ = false;
  std::string tableError_;
  bool promptShown_ = false;   // the tap prompt of a miss is up
  bool cakePoolFilled_ = false;
  int32_t videoListener_ = -1;
};
