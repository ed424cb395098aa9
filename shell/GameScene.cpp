#include "shell/GameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Text.h"
#include "foundation/ModePosition.h"
#include "foundation/PanelScene.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZCameraMgr.h"
#include "foundation/ZGameMgr.h"
#include "foundation/ZObjectMgr.h"
#include "platform/interfaces/OutsideRecord.h"
#include "services/ZAdsMgr.h"
#include "services/ZAnalytics.h"
#include "services/ZCrossPromo.h"
#include "services/ZNotificationMgr.h"
#include "services/ZPlatformCenterMgr.h"
#include "services/ZRewardsMgr.h"
#include "services/ZTuvoCade.h"
#include "shell/BallDisplay.h"
#include "shell/CourtDirector.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/PooledBall.h"
#include "shell/Shown.h"
#include "shell/shop/ShopBird.h"
#include "shell/shop/ShopScene.h"

namespace keys = rv::game::keys;

namespace {
constexpr int32_t kTargetFrameRate = 60;
constexpr int32_t kBallPoolSize = 10;
constexpr int32_t kSparkPoolSize = 20;
constexpr int32_t kShadowPoolSize = 10;
constexpr int32_t kBirdKeys = 49;         // "birdbought0" ... "birdbought48"
constexpr float kCrowdCheer = 0.1f;       // seconds per crowd frame right after a score
constexpr float kCrowdRest = 1.f;
constexpr float kCrowdCalmDelay = 1.f;    // seconds from a score until the crowd calms down
constexpr float kScoreVolume = 0.5f;
constexpr int32_t kTutorialBestLimit = 4; // the tutorial shows while the best is at most this
// The two timed shoot-outs bring their own background bed: the camera's stays silent there.
constexpr int32_t kShootOutMode = rv::game::kShootOut;
constexpr int32_t kThreePointShootOutMode = rv::game::kThreePointShootOut;
constexpr int32_t kTutorialBannerMode = rv::game::kLevelMode;
}  // namespace

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

// ---- wiring ---------------------------------------------------------------------------

void GameScene::SetCourt(CourtDirector* court, std::function<void()> onModeChanged) {
  wiring_.court = court;
  wiring_.onModeChanged = std::move(onModeChanged);
}

void GameScene::SetShopCameras(const CameraStats& shop, const CameraStats& unlock) {
  wiring_.shopCamera = shop;
  wiring_.unlockCamera = unlock;
}

void GameScene::SetRunControls(rv::GameObject* pauseButton, rv::GameObject* demoBanner) {
  pauseButton_ = pauseButton;
  demoBanner_ = demoBanner;
}

// ---- lifecycle ------------------------------------------------------------------------

void GameScene::Awake() {
  instance = this;
  GameLink::Register(this);
  RunReport::Register(this);
  modes_.HandReport(this);
  rv::Engine& e = engine();
  e.time().targetFrameRate = kTargetFrameRate;

  rv::PrefStore& prefs = e.prefs();
  auto def = [&prefs](const std::string& key, int32_t v) {
    if (!prefs.HasKey(key)) prefs.SetInt(key, v);
  };
  for (const char* key : {keys::kCoins, keys::kMode, keys::kCurrentBall, keys::kPurchaseCount, keys::kAttempts,
                          keys::kAchievementOneTries, keys::kAchievementLevel, keys::kAchievementLevelCount,
                          keys::kUnlockedBall})
    def(key, 0);
  def(std::string(keys::kBallOwnedPrefix) + "0", 1);
  for (int32_t i = 1; i < kBirdKeys; ++i) def(keys::kBallOwnedPrefix + std::to_string(i), 0);

  if (!prefs.HasKey(keys::kPrivacyOk)) PanelScene::Show(m_objPrivacyPolicy, true);
  prefs.Flush();

  if (auto* m = ZAudioMgr::Instance()) m->SetEnabled(true);
  if (auto* m = ZAdsMgr::Instance()) m->SetEnabled(true);
  if (auto* m = ZPlatformCenterMgr::Instance()) m->SetEnabled(true);
  if (auto* m = ZNotificationMgr::Instance()) m->SetEnabled(true);
  if (ZGameMgr::instance) ZGameMgr::instance->m_isShooting = [] {
    return GameScene::instance && GameScene::instance->m_eState == GAME_STATE::SHOOT;
  };
}

void GameScene::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (GameLink::Current() == this) GameLink::Register(nullptr);
  if (RunReport::Current() == this) RunReport::Register(nullptr);
}

void GameScene::Start() {
  rv::Engine& e = engine();
  rv::PrefStore& prefs = e.prefs();
  if (ZGameMgr::instance && !ZGameMgr::instance->m_isShooting)
    ZGameMgr::instance->m_isShooting = [] {
      return GameScene::instance && GameScene::instance->m_eState == GAME_STATE::SHOOT;
    };

  // The mode list is scene data; it may have been filled after creation.
  modes_.HandReport(this);
  ZObjectMgr* pool = ZObjectMgr::Instance();
  for (auto [tmpl, count] : {std::pair{m_prefabBall, kBallPoolSize}, std::pair{m_prefabHitParticle, kSparkPoolSize},
                             std::pair{m_prefabShadow, kShadowPoolSize}})
    if (tmpl) pool->AddNewObject(tmpl, count, tmpl->name());

  if (!prefs.HasKey(keys::kBatteryLevel)) prefs.SetInt(keys::kBatteryLevel, 1);
  ZAdsMgr::Instance()->ShowBanner(BANNER_TYPE::BOTTOM_BANNER);
  for (size_t i = 0; i < m_listModes.size(); ++i) {
    std::string key = keys::kAttemptsPrefix + std::to_string(i);
    if (!prefs.HasKey(key)) prefs.SetInt(key, 0);
  }
  e.time().targetFrameRate = kTargetFrameRate;

  wallet_.Load(prefs);
  RefreshCoinText(false);

  // Stored indices outside the lists fall back to the first entry for this run; the stored
  // values stay as they are until the player picks another ball or mode.
  m_currentItem = prefs.GetInt(keys::kCurrentBall, 0);
  m_currentItem = SafeItem();
  ShowTitleBall(m_currentItem);

  m_currentMode = prefs.GetInt(keys::kMode, 0);
  modes_.MakeCurrent(modes_.SafePosition());
  if (m_textModes && m_scriptGamesceneInstance) m_textModes->text = m_scriptGamesceneInstance->GameName;
  m_currentAttempts = m_scriptGamesceneInstance ? m_scriptGamesceneInstance->GetTotalAttempts() : 0;

  SetBarLength();
  SetBarColorByBalance();
  SetShown(m_objectWatchVideo, false);
  modes_.ActivateOnly(m_currentMode);
  ZPlatformCenterMgr::Instance()->Login();

  m_eState = GAME_STATE::START;
  if (wiring_.court) wiring_.court->SetupCourt(m_currentMode);
  ShowScore(GetBestScore());
  if (m_textLevel) m_textLevel->text = GetGameTag();
  m_currentScore = m_currentLevel;

  ZAdsMgr::Instance()->RequestInterstitial();
  pacer_.Restart();
  m_eState = GAME_STATE::TITLE_SCREEN;
  // The title's buttons are the home screen, which the game manager's first frame (before
  // this one) hides with every other registered screen.
  SetShown(m_objTitleButtons, true);
  // The title's own framing from the first frame, as after a run.
  PlaceCamera(wiring_.titleCamera);
  RefreshBestText();
}

void GameScene::Update() {
  rv::Engine& e = engine();
  if (e.input().GetBackKeyDown()) {
    ZTuvoCade* panel = ZTuvoCade::Instance();
    if (rv::BackTarget::CloseTopMost(e)) {
      // the top-most panel or overlay took it (GAMES and the shop included)
    } else if (panel && panel->PanelEnabled) {
      panel->ButtonCallback(0);
    } else if (IsShown(m_objectShop)) {
      ShopScene* shop = ShopScene::instance;
      if (shop && shop->gameObject()->activeInHierarchy()) shop->Back();
    } else if (!m_isUnlocking) {
      if (!IsShown(m_objTitleGroup))
        ShowTitleScreen();
      else
        e.Quit();
    }
  }
  // Space or Enter on the bare title starts a run, as PLAY does.
  if (e.input().GetStartKeyDown() && m_eState == GAME_STATE::TITLE_SCREEN && IsShown(m_objTitleButtons) &&
      !m_isUnlocking && !rv::BackTarget::TopMost(e) && !(ZGameMgr::instance && ZGameMgr::instance->isPause)) {
    StartGame();
    return;  // Space also pressed the play area: that press only started the run
  }
  if (ZGameMgr::instance && ZGameMgr::instance->isPause) return;
  if (!flow_.Ticks() || IsShown(m_objTitleGroup)) return;
  pacer_.Tick(e.time().deltaTime);
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_Update();
}

// ---- run ------------------------------------------------------------------------------

void GameScene::ShowScore(int32_t p_score) { board_.Show(p_score); }

void GameScene::ButtonDown() {
  if (!flow_.TakesPresses()) return;
  card_.Hide();
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_ButtonDown();
  SetShown(m_objectTopBar, false);
  ZCrossPromo::Instance()->ShowCrossPromo(false);
  SetShown(m_objectTextTutorial, false);
  SetShown(m_objectTutorialBanner, false);
  if (m_textBest && IsShown(m_textBest->gameObject())) {
    SetShown(m_objectEarned, false);
    SetShown(m_objectNoInternet, false);
  }
  SetShown(m_objectWatchVideo, false);
  if (!m_listButtons.empty()) SetShown(m_listButtons[0], false);
  // The continued run's first press: the tag under the score is the run's again.
  if (offer_.continued && m_textLevel) m_textLevel->text = "SCORE";
  m_eState = GAME_STATE::SHOOT;
}

void GameScene::ButtonUp() {
  if (!flow_.TakesPresses()) return;
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_ButtonUp();
}

void GameScene::Score(int32_t score, bool p_initialScore) {
  ShowScore(flow_.Score(score, IsLevelBased()));
  if (p_initialScore && m_scriptGamesceneInstance) m_scriptGamesceneInstance->UpdateScore(m_currentScore, false);
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_Score();
  RefreshBestText();
  AddCoins(1, false);

  ZAudioMgr* audio = ZAudioMgr::Instance();
  if (score >= 2) {
    if (audio) audio->PlaySFXVolume(m_audioSpecialScore, kScoreVolume);
    rv::platform::OutsideRecord::Get().Add("device.vibrate");
  } else if (audio) {
    audio->PlaySFXVolume(m_audioScore, kScoreVolume);
  }

  if (wiring_.court) wiring_.court->AnimateCrowd(kCrowdCheer);
  if (m_textScore) {
    // The calm-down is a timer on the score text, restarted by every score.
    rv::GameObject* t = m_textScore->gameObject();
    engine().tweens().CancelAll(t);
    engine().tweens().Scale(t, t->transform().localScale(), kCrowdCalmDelay).SetOnComplete([this] {
      if (wiring_.court) wiring_.court->AnimateCrowd(kCrowdRest);
    });
  }
  if (IsLevelBased()) Success();
}

void GameScene::Success() {
  if (flow_.InResults()) return;
  pacer_.CountRun();
  PostToLeaderboard(GetBestScore());
  SetWinText();
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->UpdateAttempts(0);
  StartTransition(kSuccessPause, Transition::SetupLevel);
  m_eState = GAME_STATE::RESULTS;
  if (m_scriptGamesceneInstance && GetBestScore() < m_currentScore) {
    m_scriptGamesceneInstance->UpdateScore(m_currentScore, false);
    m_currentLevel = m_currentScore;
    PostToLeaderboard(GetBestScore());
  }
}

void GameScene::Die() {
  if (!flow_.CanDie()) return;
  SetShown(m_objectMiss, true);
  SetShown(m_objectWatchVideo, false);
  const std::string modeName = "mode" + std::to_string(m_currentMode);
  ZAnalytics::Instance()->SendLevelFail(modeName, m_currentLevel, m_currentScore);
  SetMissText();
  if (m_textMiss) SetShown(m_textMiss->gameObject(), true);
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_Die();
  if (ZCameraMgr::instance) ZCameraMgr::instance->DoShake();
  flow_.Died();
  wallet_.StoreBalance(engine().prefs());
  RefreshCoinText(false);
  ZAnalytics::Instance()->SendEarnCoinsEvent(modeName, m_currentLevel - m_currentScore);
  pacer_.CountRun();
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->UpdateAttempts(1);
  ShowRunResults();
  // An offered continue waits for the player's answer (or its time) before the results step.
  StartTransition(OfferContinue() ? kContinueOfferSeconds : kDeathPause, Transition::ShowResults);
}

void GameScene::SetupLevel() {
  rv::Engine& e = engine();
  ZObjectMgr* pool = ZObjectMgr::Instance();
  pool->ResetAll();
  if (m_prefabBall) {
    for (int32_t i = 0; i < kBallPoolSize; ++i)
      if (rv::GameObject* b = pool->Spawn(m_prefabBall->name()))
        if (auto* ball = b->GetComponent<PooledBall>()) ball->MarkFree();
  }

  FDGamesceneInstance* mode = m_scriptGamesceneInstance;
  if (mode) mode->gameObject()->SetActive(true);
  if (wiring_.court) wiring_.court->SetupCourt(m_currentMode);
  if (m_textModes && mode) m_textModes->text = mode->GameName;
  RefreshMode();

  m_isUnlocking = false;
  card_.NewRun(GetBestScore());
  offer_.NewRun();
  offer_.Hide();
  card_.KeepWayHome();
  if (m_textMiss) SetShown(m_textMiss->gameObject(), false);
  if (!m_listButtons.empty()) SetShown(m_listButtons[0], false);
  SetShown(m_objectMiss, false);
  SetShown(m_objectReadyUnlock, false);
  SetShown(m_objectBox, false);
  if (m_textHit) SetShown(m_textHit->gameObject(), true);
  SetShown(m_groupScore, true);
  SetShown(m_objectTopBar, true);
  PlayButtonSound();

  const int32_t attempts = GetTotalAttempts();
  if (m_textTries2) m_textTries2->text = "TRIES " + std::to_string(attempts);
  ZAnalytics::Instance()->SendLevelStart("mode" + std::to_string(m_currentMode), m_currentLevel, m_currentAttempts);
  e.prefs().Flush();

  m_eState = GAME_STATE::IDLE;
  if (mode) mode->Gamescene_Setuplevel(true);
  if (m_textScoreShadow) SetShown(m_textScoreShadow->gameObject(), true);

  rv::GameObject* tries = m_textTries2 ? m_textTries2->gameObject() : nullptr;
  if (IsShown(m_objTitleGroup)) {
    SetShown(m_objectTextTutorial, false);
    SetShown(m_objectTutorialBanner, false);
    SetShown(m_objCreditsBtn, true);
    ShowRunButtons(false);
    // A mode changed on the title keeps the title's framing, not the one its set-up chose.
    PlaceCamera(wiring_.titleCamera);
    SetShown(tries, false);
  } else {
    const int32_t best = GetBestScore();
    SetShown(m_objectTextTutorial, best <= kTutorialBestLimit && (!mode || mode->UsesShotTutorial()));
    SetShown(m_objectTutorialBanner, best <= kTutorialBestLimit && m_currentMode == kTutorialBannerMode);
    SetShown(m_objCreditsBtn, false);
    SetShown(tries, attempts >= 1);
    ShowRunButtons(true);
  }
  RefreshBestText();
  ShowScore(m_currentLevel);
  rv::log::Debug("run set up: mode {} level {} attempts {}", m_currentMode, m_currentLevel, attempts);
  EnableCameraAudio(m_currentMode != kShootOutMode && m_currentMode != kThreePointShootOutMode);
}

void GameScene::RestartScore(int32_t score) {
  m_currentScore = score;
  ShowScore(m_currentScore);
}

void GameScene::StopPlay() { m_eState = GAME_STATE::IDLE; }

std::string GameScene::BallTemplateName(const std::string& fallback) const {
  return m_prefabBall ? m_prefabBall->name() : fallback;
}

void GameScene::SpawnBallParticle(rv::Vec3 p_position) {
  if (!m_prefabHitParticle) return;
  rv::GameObject* spark = ZObjectMgr::Instance()->Spawn3D(m_prefabHitParticle->name(), p_position);
  if (!spark) return;
  spark->SetActive(true);
  if (auto* ps = spark->GetComponentInChildren<rv::ParticleEmitter>()) {
    ps->Stop();
    ps->Play();
  }
}

// ---- queries --------------------------------------------------------------------------

rv::ParticleEmitter* GameScene::ScoreParticle(int32_t index) const {
  return index == 0 ? m_particleScore1 : index == 1 ? m_particleScore2 : nullptr;
}

int32_t GameScene::GetLevel() const {
  if (IsLevelBased()) return GetBestScore();
  return m_currentLevel;
}

bool GameScene::IsLevelBased() const {
  return m_scriptGamesceneInstance && m_scriptGamesceneInstance->GameType == GAME_TYPE::LEVEL;
}

int32_t GameScene::GetBestScore() const {
  return m_scriptGamesceneInstance ? m_scriptGamesceneInstance->GetBestScore() : 0;
}

int32_t GameScene::GetTotalAttempts() const {
  return m_scriptGamesceneInstance ? m_scriptGamesceneInstance->GetTotalAttempts() : 0;
}

const char* GameScene::GetGameTag() const { return IsLevelBased() ? "LEVEL" : "BEST"; }

int32_t GameScene::ModeIndex() const { return modes_.SafePosition(); }

int32_t GameScene::SafeItem() const {
  const int32_t n = ItemCount();
  if (m_currentItem >= 0 && (n <= 0 || m_currentItem < n)) return m_currentItem;
  if (!warnedItem_) {
    rv::log::Warn("stored ball {} is not one of the {} balls; showing ball 0", m_currentItem, n);
    warnedItem_ = true;
  }
  return 0;
}

// ---- screen controls ------------------------------------------------------------------

void GameScene::StartGame() {
  // The back key may put the privacy question off, but no run starts before it is answered.
  if (m_objPrivacyPolicy && !engine().prefs().HasKey(keys::kPrivacyOk)) {
    PanelScene::Show(m_objPrivacyPolicy, true);
    return;
  }
  SetShown(m_objTitleGroup, false);
  SwitchScreen("GameScene", m_objTitleButtons, false);
  ShowRunButtons(true);
  SetShown(m_objCreditsBtn, false);
  m_eState = GAME_STATE::IDLE;
  SetupLevel();
}

void GameScene::ShowTitleScreen() {
  CancelTransition();
  // Leaving the run ends its pause: the title never sits frozen under the pause panel.
  if (ZGameMgr* mgr = ZGameMgr::instance; mgr && mgr->isPause) mgr->Resume();
  // The whole title pose, not its size alone: a run's framing left in place moves the hoop
  // under the mode arrows and the banners over the logo.
  PlaceCamera(wiring_.titleCamera);
  PlayButtonSound();
  SetShown(m_objTitleGroup, true);
  SwitchScreen("HomeScene", m_objTitleButtons, true);
  ZObjectMgr::Instance()->ResetAll();
  SetShown(m_objectTutorialBanner, false);
  ShowRunButtons(false);
  SetShown(m_objectTopBar, true);
  SetShown(m_objCreditsBtn, true);
  SetShown(m_objectTextTutorial, false);
  m_eState = GAME_STATE::TITLE_SCREEN;
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_Unloadlevel();
  if (m_textMiss) SetShown(m_textMiss->gameObject(), false);
  // Nothing of the last run stays on the title: its miss, its tries, its results and offer.
  SetShown(m_objectMiss, false);
  if (m_textTries2) SetShown(m_textTries2->gameObject(), false);
  HideRunResults();
  RefreshBestText();
  // The board shows the mode's best under its tag, as at start, not the last run's score.
  ShowScore(GetBestScore());
  if (m_textLevel) m_textLevel->text = GetGameTag();
  ZCrossPromo::Instance()->ShowCrossPromo(false);
  if (ZRewardsMgr::instance) SetShown(ZRewardsMgr::instance->m_objectButtons, false);
}

void GameScene::ShowRunButtons(bool on) {
  // A demo is not the player's run: nothing in it to go home from or to pause.
  SetShown(m_objHomeBtn, on && !flow_.demo);
  SetShown(pauseButton_, on && !flow_.demo);
}

void GameScene::BeginDemo() {
  flow_.demo = true;
  SetShown(demoBanner_, true);
  ShowRunButtons(false);
}

void GameScene::PauseRun() {
  if (!flow_.TakesPresses() || IsShown(m_objTitleGroup)) return;
  if (ZGameMgr* mgr = ZGameMgr::instance; mgr && !mgr->isPause) mgr->Pause();
  PlayButtonSound();
}

void GameScene::ShowCredits() {
  PanelScene::Show(m_objCreditsScreen, true);
  PlayButtonSound();
}

void GameScene::Resume() {
  if (ZGameMgr::instance) ZGameMgr::instance->Resume();
  PlayButtonSound();
}

void GameScene::TurnOffPrivacyPolicy() {
  PanelScene::Show(m_objPrivacyPolicy, false);
  engine().prefs().SetInt(keys::kPrivacyPolicy, 1);
}

void GameScene::Play() {
  PlayButtonSound();
  SetShown(m_objectTopBar, false);
  SetShown(m_objectEarned, false);
  SetShown(m_objectNoInternet, false);
  if (m_textScore) m_textScore->color = m_colorTextCorrect;
}

// ---- transition timer -----------------------------------------------------------------

void GameScene::StartTransition(float seconds, Transition step) { flow_.After(*gameObject(), seconds, step); }

void GameScene::CancelTransition() { flow_.Cancel(*gameObject()); }

void GameScene::RunTransition(Transition step) {
  switch (step) {
    case Transition::ShowResults: ShowResultsScreen(); break;
    case Transition::SetupLevel: SetupLevel(); break;
    case Transition::ShowUnlock: ShowUnlock(); break;
    case Transition::None: break;
  }
}

// ---- helpers --------------------------------------------------------------------------

void GameScene::PlayButtonSound() const { PlayClip(m_audioButton); }

void GameScene::PlayClip(const rv::AudioClip* clip) const {
  if (!clip) return;
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(clip);
}

void GameScene::ShowTitleBall(int32_t item) {
  if (!m_objTitleBall) return;
  if (auto* display = m_objTitleBall->GetComponent<BallDisplay>()) display->EnableBall(item);
}

int32_t GameScene::BallTypeCount() const {
  if (!m_objTitleBall) return 0;
  auto* display = m_objTitleBall->GetComponent<BallDisplay>();
  return display ? display->BallTypeCount() : 0;
}

void GameScene::EnableCameraAudio(bool on) {
  if (!ZCameraMgr::instance) return;
  if (rv::AudioSource* src = ZCameraMgr::instance->audioSource()) src->SetEnabled(on);
}

void GameScene::SwitchScreen(std::string_view name, rv::GameObject* screen, bool on) {
  // The manager shows the one registered screen so named and hides the others (the shop, the
  // pause and results screens); the screen itself follows in scenes without a manager.
  if (ZGameMgr::instance) ZGameMgr::instance->ShowScene(name);
  SetShown(screen, on);
}

void GameScene::SetShown(rv::GameObject* obj, bool on) { shell::SetShown(obj, on); }

bool GameScene::IsShown(const rv::GameObject* obj) { return shell::IsShown(obj); }
