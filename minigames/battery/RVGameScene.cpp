/*
 * Runs a hold-and-release game: holding grows a gauge, and letting go reads it as a number to
 * compare with the level's target window. A press goes to ExpandGraph and the release to
 * StopGraph, which ends in Success or Fail. A win stores the next level index, slides the battery
 * out and back in, and then calls SetupLevel; a miss waits in RESULTS for a tap that sets up the
 * same level again. m_isSuccess blocks play from the win until SetupLevel clears it. Without a
 * readable level table the screen shows an error and goes home.
 */
#include "minigames/battery/RVGameScene.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZButton.h"
#include "foundation/ZGameMgr.h"
#include "foundation/ZObjectMgr.h"
#include "minigames/battery/Cake.h"
#include "minigames/battery/RVLevelTable.h"
#include "platform/interfaces/VideoAdsService.h"
#include "services/ZAdsMgr.h"

namespace keys = rv::game::keys;

namespace {
// Empty and full share the same height, so the tween between them changes the width alone, and
// CurrentValue needs to read only x.
constexpr rv::Vec3 kGaugeEmpty{0.f, RVGameScene::kGaugeHeight, 1.f};
constexpr rv::Vec3 kGaugeFullScale{RVGameScene::kGaugeFull, RVGameScene::kGaugeHeight, 1.f};
constexpr rv::Color kLevelTextWon{0.f, 0.f, 0.f, 0.3f};
constexpr float kPerfectPulse = 1.5f;
constexpr float kPromptScale = 0.8f;
constexpr float kPromptPulse = 0.9f;
constexpr float kCakeDropFrom = 20.f;  // scene units above the camera
constexpr float kCakeDropTo = 10.f;
constexpr float kCakeDropSeconds = 0.15f;
constexpr rv::Vec3 kCakeScale{0.8f, 1.f, 1.f};

void SetText(rv::Text* t, std::string s) {
  if (t) t->text = std::move(s);
}
}  // namespace

RVGameScene::RVGameScene() {
  m_gameName = "battery";
  // The same key OnOpened reads, so the level stored through the keeper in Success is the one the
  // next opening starts from.
  m_levelKey = keys::kBatteryLevel;
  m_levelBased = true;
}

void RVGameScene::Awake() {
  instance = this;
  // The callback captures this, so it has to be unregistered in OnDestroy; a negative
  // videoListener_ means that nothing is registered.
  videoListener_ = ZAdsMgr::AddDidCompleteRewardedVideo([this] { DidCompleteRewardedVideo(); });
}

void RVGameScene::OnDestroy() {
  MiniGameScene::OnDestroy();
  if (videoListener_ >= 0) ZAdsMgr::RemoveDidCompleteRewardedVideo(videoListener_);
  videoListener_ = -1;
  if (instance == this) instance = nullptr;
}

// ---- opening and closing ----------------------------------------------------------------

void RVGameScene::OnOpened() {
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->SetEnabled(true);
  // A table that was read is kept for later openings, while a failed read is tried again the next
  // time the screen opens.
  if (!tableRead_) tableRead_ = ReadLevelTable();
  if (!tableRead_) {
    ShowTableError();
    return;
  }
  if (m_textError) m_textError->gameObject()->SetActive(false);
  rv::PrefStore& prefs = engine().prefs();
  m_currentScore = 0;
  SetText(m_textScore, "0");
  // The game scene creates "Level" with 1 before the panel can open this game; a start from
  // the command line may come first and reads the same.
  m_currentLevel = prefs.GetInt(keys::kBatteryLevel, kFirstStoredLevel);
  if (m_currentLevel < 0) {
    rv::log::Warn("battery: stored level {} is below 0; playing the first level", m_currentLevel);
    // Only the copy in memory is corrected here; the stored value changes when a level is won.
    m_currentLevel = 0;
  }
  m_currentAttempts = std::max(0, prefs.GetInt(keys::kBatteryTries, 0));
  ShowHintIfNew();
  SetupLevel();
}

void RVGameScene::OnClosed() {
  CancelMotion();
  // Existing: the sound pool may already be gone when the application ends.
  if (ZAudioMgr* audio = ZAudioMgr::Existing()) audio->StopSFX(m_audioCharge);
  // A hold left half-way is no release: the next opening sets the level up afresh.
  m_eState = RVGAME_STATE::IDLE;
}

// Stops everything still moving or waiting. The screen's own object is in the list because the
// delayed calls (battery swap, prompts, going home) are tied to it. Cancelling leaves objects
// wherever they had got to, so the battery and its shaken group are put back to rest by hand; the
// gauge is emptied by SetupLevel and the texts get a fresh scale in Pulse or Success.
void RVGameScene::CancelMotion() {
  rv::TweenSystem& tweens = engine().tweens();
  for (rv::GameObject* o : {gameObject(), m_objectDefault, m_objectBattery, m_rootBatteryGroup})
    if (o) tweens.CancelAll(o);
  for (rv::Text* t : {m_textPerfect, m_textDescription})
    if (t) tweens.CancelAll(t->gameObject());
  if (m_objectBattery) m_objectBattery->transform().SetLocalPosition({0.f, 0.f, 0.f});
  if (m_rootBatteryGroup) m_rootBatteryGroup->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
}

// Fills m_listLevelData only when the whole table parses; on failure the reason goes to
// tableError_ for the message and the dump. Resources are looked up by the name without an
// extension, so ".csv" appears in the messages and not in the lookup.
bool RVGameScene::ReadLevelTable() {
  const std::string file = m_csvLevelData + ".csv";
  std::optional<std::string> text = engine().resources().LoadText(m_csvLevelData);
  if (!text) {
    tableError_ = file + ": not found";
    return false;
  }
  RVLevelTable::Result r = RVLevelTable::Parse(*text, file);
  if (!r.error.empty()) {
    tableError_ = std::move(r.error);
    return false;
  }
  m_listLevelData = std::move(r.levels);
  tableError_.clear();
  return true;
}

void RVGameScene::ShowTableError() {
  rv::log::Error("battery: the level table cannot be read: {}", tableError_);
  SetText(m_textError, "THE LEVELS CANNOT BE READ\n" + tableError_);
  if (m_textError) m_textError->gameObject()->SetActive(true);
  SetText(m_textDescription, "");
  // The delay leaves time to read the message. Tying the call to this object lets CancelMotion
  // drop it if the screen is closed first.
  engine().tweens().DelayedCall(kErrorSeconds, [this] { GoHome(); }, gameObject());
}

// ---- buttons ------------------------------------------------------------------------------

void RVGameScene::OnButtonDown(ZButton* button) {
  if (IsButton(button, "btn_game")) ExpandGraph();
}

void RVGameScene::OnButtonUp(ZButton* button) {
  if (HandleFrameButtonUp(button)) return;
  if (IsButton(button, "btn_game")) {
    // After a win this branch leads to StopGraph, which then does nothing. That matters when a
    // video skips a level after a miss: m_eState is still RESULTS, and a tap during the swap must
    // not call SetupLevel early.
    if (m_isSuccess || m_eState != RVGAME_STATE::RESULTS)
      StopGraph();
    else
      SetupLevel();
  } else if (IsButton(button, "btn_play")) {
    // The game's results: the run-end card over this screen (the shared results screens
    // belong to the basketball modes).
    if (m_eState == RVGAME_STATE::RESULTS) ShowRunEnd();
  } else if (IsButton(button, "btn_pause")) {
    // The pause screen over this one; showing it as the only screen would hide the game.
    if (ZGameMgr::instance && !ZGameMgr::instance->isPause) ZGameMgr::instance->Pause();
  } else if (IsButton(button, "btn_showad")) {
    ShowRewardedVideo();
  }
}

void RVGameScene::Retry() {
  // Only a missed level can be retried; in other states a retry would reset a hold or cut into the
  // battery swap.
  if (!m_isSuccess && m_eState == RVGAME_STATE::RESULTS) SetupLevel();
}

// ---- levels -------------------------------------------------------------------------------

RVLevelData RVGameScene::LevelAt(int32_t index) const {
  const auto n = static_cast<int32_t>(m_listLevelData.size());
  if (n == 0) return {};
  if (index < n) return m_listLevelData[static_cast<size_t>(std::max(index, 0))];
  // Bonus levels: the last rows in turn, each with its own target, the same on every retry.
  const int32_t rows = std::min(n, kBonusRows);
  // With n = 10 and rows = 4, for example, index 10 takes row 6, index 13 takes row 9 and index 14
  // starts again at row 6.
  RVLevelData l = m_listLevelData[static_cast<size_t>(n - rows + (index - n) % rows)];
  // Inside the gauge, and short of the full gauge (holding on would win it).
  const int32_t lo = std::max(0, l.range), hi = std::max(lo, l.max - std::max(0, l.range) - 1);
  // The target depends on the index alone, so it is also the same after a restart. The
  // multiplication is unsigned because it is meant to wrap around.
  const uint32_t h = static_cast<uint32_t>(index) * 2654435761u;
  l.target = lo + static_cast<int32_t>((h >> 8) % static_cast<uint32_t>(hi - lo + 1));
  return l;
}

// Target 50 with range 3 reads "47-53"; with range 0 it reads "50".
std::string RVGameScene::TargetText(int32_t target, int32_t range) {
  if (range <= 0) return std::to_string(target);
  return std::to_string(target - range) + "-" + std::to_string(target + range);
}

std::string RVGameScene::TriesText(int32_t attempts) {
  return attempts > kTriesShownAbove ? "TRIES " + std::to_string(attempts) : std::string();
}

// Puts the level at m_currentLevel on the screen and makes it playable. It is reached from opening
// the screen, from a tap or retry after a miss, and from the end of the battery swap, so it resets
// whatever those paths may have left: colours, gauge, texts, the win flag, the run-end card and a
// finished run in the keeper.
void RVGameScene::SetupLevel() {
  if (!tableRead_) return;
  const RVLevelData level = LevelAt(m_currentLevel);
  m_currentMax = level.max;
  m_currentTarget = level.target;
  m_currentSpeed = level.speed;
  m_currentRange = level.range;

  SetBackground(m_colorNormal);
  if (m_objectDefault) m_objectDefault->transform().SetLocalScale(kGaugeEmpty);
  SetText(m_textMax, "Max " + std::to_string(m_currentMax));
  SetText(m_textTarget, TargetText(m_currentTarget, m_currentRange));
  // m_currentLevel counts from 0 while the player sees levels from 1.
  SetText(m_textLevel, "Level " + std::to_string(m_currentLevel + 1));
  if (m_textLevel) m_textLevel->color = m_colorText;
  SetText(m_textDescription, "HOLD AND RELEASE");
  SetText(m_textTries, TriesText(m_currentAttempts));
  SetText(m_textScore, "");
  SetText(m_textPerfect, "");

  m_isSuccess = false;
  m_eState = RVGAME_STATE::IDLE;
  promptShown_ = false;
  PlayClip(m_audioChange);
  Pulse(m_textDescription, kPromptScale, kPromptPulse);

  HideRunEnd();
  if (m_keeper.IsResults()) m_keeper.StartRun();
  if (m_objectSkip) m_objectSkip->SetActive(false);
  // After at least one miss the skip button stays on offer during the next try as well.
  if (m_currentAttempts > 0) ShowSkip();
}

void RVGameScene::Pulse(rv::Text* text, float from, float to) {
  if (!text) return;
  rv::GameObject* o = text->gameObject();
  // An earlier pulse on the same text would otherwise go on changing the scale that is set here.
  engine().tweens().CancelAll(o);
  o->transform().SetLocalScale({from, from, from});
  engine().tweens().ScaleUniform(o, to, kPulseSeconds).SetEase(rv::Ease::InOutQuad).SetLoopPingPong(2);
}

// m_objectCamera may carry either a camera or a full image as its backdrop; the camera is
// preferred when both are there.
void RVGameScene::SetBackground(rv::Color c) {
  if (!m_objectCamera) return;
  if (auto* cam = m_objectCamera->GetComponent<rv::Camera>())
    cam->backgroundColor = c;
  else if (auto* image = m_objectCamera->GetComponent<rv::Image>())
    image->color = c;
}

// ---- hold and release ---------------------------------------------------------------------

void RVGameScene::ExpandGraph() {
  if (!tableRead_ || m_isSuccess || m_eState == RVGAME_STATE::RESULTS) return;
  if (m_objectDefault) {
    engine().tweens().CancelAll(m_objectDefault);
    // m_currentSpeed is passed as the tween's duration, so a larger value fills the gauge more
    // slowly.
    engine().tweens().Scale(m_objectDefault, kGaugeFullScale, m_currentSpeed);
  }
  HideTutorial();
  m_keeper.Play();
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioCharge, true, kChargePitch);
  SetText(m_textDescription, "");
  m_eState = RVGAME_STATE::HOLD;
}

int32_t RVGameScene::CurrentValue() const {
  const float x = m_objectDefault ? m_objectDefault->transform().localScale().x : 0.f;
  // A width of 2 stands for the level's maximum. With max 100, a width of 1.37 gives 68.5 and is
  // floored to 68.
  return static_cast<int32_t>(std::floor(x * 0.5f * static_cast<float>(m_currentMax)));
}

bool RVGameScene::InRange(int32_t value) const {
  // The separate equality test keeps an exact hit valid even if the range is negative, when the
  // window itself would be empty.
  return value == m_currentTarget || (value >= m_currentTarget - m_currentRange && value <= m_currentTarget + m_currentRange);
}

void RVGameScene::StopGraph() {
  if (m_eState != RVGAME_STATE::HOLD || m_isSuccess) return;
  // The gauge is stopped before it is read, so the number shown, the one judged and the width left
  // on screen agree.
  if (m_objectDefault) engine().tweens().CancelAll(m_objectDefault);
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->StopSFX(m_audioCharge);
  const int32_t v = CurrentValue();
  SetText(m_textScore, std::to_string(v));
  if (InRange(v))
    Success();
  else
    Fail();
}

// Reached from a release inside the window or from a finished video, the latter possibly in the
// middle of a hold or after a miss. The level index moves on at once, but the new level is not
// playable until the swap ends in SetupLevel.
void RVGameScene::Success() {
  if (!tableRead_) return;
  rv::TweenSystem& tweens = engine().tweens();
  // A video that wins the level during a hold stops the gauge and its sound as a release would.
  if (m_eState == RVGAME_STATE::HOLD) {
    if (m_objectDefault) tweens.CancelAll(m_objectDefault);
    if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->StopSFX(m_audioCharge);
  }
  HideRunEnd();
  SetBackground(m_colorSuccess);
  m_currentLevel += 1;
  tweens.DelayedCall(kSwitchDelay, [this] { SwitchBattery(); }, gameObject());
  SetText(m_textPerfect, "PERFECT!");
  if (m_textPerfect) {
    rv::GameObject* o = m_textPerfect->gameObject();
    tweens.CancelAll(o);
    o->transform().SetLocalScale({1.f, 1.f, 1.f});
    tweens.ScaleUniform(o, kPerfectPulse, kPulseSeconds).SetEase(rv::Ease::InOutQuad).SetLoopPingPong(2);
  }
  if (m_textLevel) m_textLevel->color = kLevelTextWon;
  PlayClip(m_audioWin);
  tweens.DelayedCall(kWinPromptDelay, [this] { ShowPressAnyKey(); }, gameObject());

  m_keeper.SetLevel(m_currentLevel);  // "Level": the keeper's level key is the game's own
  m_currentAttempts = 0;
  rv::PrefStore& prefs = engine().prefs();
  prefs.SetInt(keys::kBatteryTries, 0);
  // The win is marked by this flag and not by m_eState, which keeps its value; presses, releases,
  // videos and the bot all test the flag.
  m_isSuccess = true;
  if (m_objectSkip) m_objectSkip->SetActive(false);
  if (m_keeper.IsResults()) m_keeper.StartRun();  // a skip after a miss starts a new run
  m_keeper.Score(1, true);
  m_keeper.AddCoins(1, true);
  // Level, tries, score and coins are written out before an advertisement can take over the
  // screen.
  prefs.Flush();
  if (ZAdsMgr* ads = ZAdsMgr::Instance()) ads->ShowInsterstitial();
}

void RVGameScene::Fail() {
  SetBackground(m_colorFail);
  SetText(m_textPerfect, "FAIL!");
  rv::TweenSystem& tweens = engine().tweens();
  if (m_rootBatteryGroup) {
    tweens.CancelAll(m_rootBatteryGroup);
    tweens.RotateZ(m_rootBatteryGroup, kShakeDegrees, kShakeSeconds).SetEase(rv::Ease::InOutCubic).SetLoopPingPong(2);
  }
  m_eState = RVGAME_STATE::RESULTS;
  tweens.DelayedCall(kPromptDelay, [this] { ShowPressAnyKey(); }, gameObject());
  PlayClip(m_audioFail);
  m_currentAttempts += 1;
  // Stored before Die so that its flush also saves the new count of tries.
  engine().prefs().SetInt(keys::kBatteryTries, m_currentAttempts);
  m_keeper.Die();  // flushes
  ShowSkip();
}

void RVGameScene::ShowPressAnyKey() {
  // The call comes after a delay, and a quick tap may already have set the level up again; the
  // prompt and run-end card must not appear over it.
  if (m_eState != RVGAME_STATE::RESULTS) return;
  SetText(m_textDescription, "TAP TO CONTINUE");
  Pulse(m_textDescription, kPromptScale, kPromptPulse);
  promptShown_ = true;
  if (!m_isSuccess) ShowRunEnd();
}

// ---- the next battery ---------------------------------------------------------------------

void RVGameScene::SwitchBattery() {
  rv::TweenSystem& tweens = engine().tweens();
  if (m_objectBattery) {
    tweens.CancelAll(m_objectBattery);
    tweens.MoveLocalX(m_objectBattery, kBatteryOutX * m_batteryUnit, kSlideSeconds)
        .SetEase(rv::Ease::InElastic)
        .SetOnComplete([this] { SwitchBatteryRoutine(); });
  }
  for (rv::Text* t : {m_textDescription, m_textTarget, m_textTries, m_textScore, m_textPerfect}) SetText(t, "");
  if (m_textLevel) m_textLevel->color = m_colorSwitch;
  // The last level of the table won: the bonus levels follow.
  if (m_currentLevel == static_cast<int32_t>(m_listLevelData.size()))
    SetText(m_textLevel, "ALL LEVELS CLEARED");
  else
    SetText(m_textLevel, "LEVEL " + std::to_string(m_currentLevel));
  // With no battery to slide, no tween would ever finish, so the second half is started directly.
  if (!m_objectBattery) SwitchBatteryRoutine();
}

void RVGameScene::SwitchBatteryRoutine() {
  if (m_objectDefault) m_objectDefault->transform().SetLocalScale(kGaugeEmpty);
  if (m_objectBattery) {
    // The slide in moves x alone, so the battery keeps this starting height until the completion
    // callback puts it at rest.
    m_objectBattery->transform().SetLocalPosition({kBatteryInX * m_batteryUnit, kBatteryInY * m_batteryUnit, 0.f});
    engine().tweens().MoveLocalX(m_objectBattery, 0.f, kSlideSeconds).SetEase(rv::Ease::OutElastic).SetOnComplete([this] {
      // The slide ends on the rest height too.
      m_objectBattery->transform().SetLocalPosition({0.f, 0.f, 0.f});
      SetupLevel();
    });
  } else {
    SetupLevel();
  }
  PlayClip(m_audioChange);
  SetText(m_textLevel, "LEVEL " + std::to_string(m_currentLevel + 1));
}

// ---- videos, tutorial, cake ---------------------------------------------------------------

void RVGameScene::DidCompleteRewardedVideo() {
  // Only a level still to win is skipped: a video finished during the swap skips no more.
  if (!tableRead_ || m_isSuccess || !gameObject()->activeInHierarchy()) return;
  Success();
}

void RVGameScene::ShowSkip() {
  if (!m_objectSkip) return;
  if (rv::platform::VideoAdsService::Get().IsReady(kRewardedPlacement)) m_objectSkip->SetActive(true);
}

void RVGameScene::ShowRewardedVideo() {
  if (m_isSuccess) return;
  if (m_objectSkip) m_objectSkip->SetActive(false);
  rv::platform::VideoAdsService::Get().Show(kRewardedPlacement, [](rv::platform::ShowResult r) {
    // The video may outlast this scene, so the callback captures nothing and looks the scene up
    // through instance.
    if (r == rv::platform::ShowResult::Finished && RVGameScene::instance) RVGameScene::instance->DidCompleteRewardedVideo();
  });
}

void RVGameScene::HideTutorial() {
  if (m_rootTutorial) m_rootTutorial->SetActive(false);
  HintUsed();
}

void RVGameScene::SpawnCake() {
  if (!m_prefabCake) return;
  ZObjectMgr* pool = ZObjectMgr::Instance();
  if (!pool) return;
  // The pool is filled once per scene object, under the prefab's name, which is also the key used
  // to spawn from it.
  if (!cakePoolFilled_) {
    pool->AddNewObject(m_prefabCake, kCakePool, m_prefabCake->name());
    cakePoolFilled_ = true;
  }
  const rv::Camera* cam = rv::Camera::main();
  const float camY = cam ? cam->gameObject()->transform().position().y : 0.f;
  rv::GameObject* cake = pool->Spawn3D(m_prefabCake->name(), {0.f, camY + kCakeDropFrom, 0.f});
  if (!cake) return;
  m_currentCake = cake;
  cake->transform().SetLocalScale(kCakeScale);
  // Without gravity the tween alone decides the fall: with the camera at y 3, the cake goes from
  // 23 to 13.
  if (auto* body = cake->GetComponent<rv::Rigidbody2D>()) body->SetGravityScale(0.f);
  engine().tweens().Move(cake, {0.f, camY + kCakeDropTo, 0.f}, kCakeDropSeconds);
  if (auto* c = cake->GetComponent<Cake>())
    if (c->m_textNumber) c->m_textNumber->SetText(std::to_string(m_currentScore));
}

// ---- frame queries ------------------------------------------------------------------------

bool RVGameScene::RunGoing() const { return tableRead_ && m_eState != RVGAME_STATE::RESULTS; }

std::string RVGameScene::GameStateName() const {
  if (!tableRead_) return "ERROR";
  switch (m_eState) {
    case RVGAME_STATE::IDLE: return m_isSuccess ? "WON" : "IDLE";
    case RVGAME_STATE::HOLD: return m_isSuccess ? "WON" : "HOLD";
    case RVGAME_STATE::RESULTS: return m_isSuccess ? "WON" : "RESULTS";
  }
  return "IDLE";
}

void RVGameScene::AddDumpFields(std::vector<MiniGameField>& out) const {
  const float gauge = m_objectDefault ? m_objectDefault->transform().localScale().x : 0.f;
  out.push_back({"battery_state", int64_t{static_cast<int32_t>(m_eState)}});
  out.push_back({"level_index", int64_t{m_currentLevel}});
  out.push_back({"tries", int64_t{m_currentAttempts}});
  out.push_back({"target", int64_t{m_currentTarget}});
  out.push_back({"range", int64_t{m_currentRange}});
  out.push_back({"max", int64_t{m_currentMax}});
  out.push_back({"speed", double{m_currentSpeed}});
  out.push_back({"gauge", double{gauge}});
  // Computed just as StopGraph does, so it is the number a release at this moment would give.
  out.push_back({"value", int64_t{CurrentValue()}});
  out.push_back({"won", m_isSuccess});
  out.push_back({"levels", int64_t{static_cast<int64_t>(m_listLevelData.size())}});
  out.push_back({"bonus", m_currentLevel >= static_cast<int32_t>(m_listLevelData.size())});
  if (!tableError_.empty()) out.push_back({"error", tableError_});
}

MiniGameBotMove RVGameScene::BotMove() const {
  using K = MiniGameBotMove::Kind;
  if (!tableRead_ || m_isSuccess) return {};
  switch (m_eState) {
    case RVGAME_STATE::IDLE: return {K::Press, "btn_game"};
    case RVGAME_STATE::HOLD: {
      // With target 50 and range 3 the bot lets go at 47-53, or from 54 on if a slow frame jumped
      // the window. The check against the maximum ends a hold whose window lies beyond what the
      // gauge can reach.
      const int32_t v = CurrentValue();
      // Let go inside the window, or once it has passed (a miss, as a person's would be).
      if (InRange(v) || v > m_currentTarget + std::max(0, m_currentRange) || v >= m_currentMax) return {K::Release, {}};
      return {};
    }
    // The bot waits for the prompt, so it does not tap a miss away before the run-end card has
    // been requested.
    case RVGAME_STATE::RESULTS: return promptShown_ ? MiniGameBotMove{K::Tap, "btn_game"} : MiniGameBotMove{};
  }
  return {};
}
