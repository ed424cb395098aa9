/*
 * Prepares the play scene, restores what the player had stored, and then drives the scene frame by
 * frame. Awake publishes the object and writes missing preferences. Start builds the object pools,
 * picks the stored ball and mode and ends on the title. Update handles the back and start keys
 * before it ticks the current mode. Run events mostly go straight to show_, which calls back here
 * for steps such as FreeBalls and BankCoins, while delayed steps return through flow_ into
 * RunTransition. Fields such as m_eState and m_currentScore are references into those parts, so a
 * write here is seen there at once.
 */
#include "shell/GameScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Text.h"
#include "foundation/PanelScene.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZGameMgr.h"
#include "foundation/ZObjectMgr.h"
#include "services/ZAdsMgr.h"
#include "services/ZNotificationMgr.h"
#include "services/ZPlatformCenterMgr.h"
#include "services/ZTuvoCade.h"
#include "shell/BallDisplay.h"
#include "shell/CourtDirector.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/PooledBall.h"
#include "shell/shop/ShopBird.h"
#include "shell/shop/ShopScene.h"

namespace keys = rv::game::keys;

namespace {
constexpr int32_t kTargetFrameRate = 60;
// Used both to fill the pool in Start and to walk it in FreeBalls, so the two counts stay equal.
constexpr int32_t kBallPoolSize = 10;
constexpr int32_t kSparkPoolSize = 20;
constexpr int32_t kShadowPoolSize = 10;
constexpr int32_t kBirdKeys = 49;         // "birdbought0" ... "birdbought48"
}  // namespace

// Defined here because the header only forward-declares ShopBird, and a vector of it needs the
// complete type to be built and destroyed.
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
  show_.pauseButton = pauseButton;
  show_.demoBanner = demoBanner;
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
    // Writes only when the key is absent, so a returning player's values survive every launch.
    if (!prefs.HasKey(key)) prefs.SetInt(key, v);
  };
  for (const char* key : {keys::kCoins, keys::kMode, keys::kCurrentBall, keys::kPurchaseCount, keys::kAttempts,
                          keys::kAchievementOneTries, keys::kAchievementLevel, keys::kAchievementLevelCount,
                          keys::kUnlockedBall})
    def(key, 0);
  // Ball 0 starts out owned; the loop below gives 1 to 48 a stored 0, so a new player has exactly
  // one ball.
  def(std::string(keys::kBallOwnedPrefix) + "0", 1);
  for (int32_t i = 1; i < kBirdKeys; ++i) def(keys::kBallOwnedPrefix + std::to_string(i), 0);

  // Only the key's presence counts, not its value. StartGame makes the same test before a run.
  if (!prefs.HasKey(keys::kPrivacyOk)) PanelScene::Show(m_objPrivacyPolicy, true);
  prefs.Flush();

  if (auto* m = ZAudioMgr::Instance()) m->SetEnabled(true);
  if (auto* m = ZAdsMgr::Instance()) m->SetEnabled(true);
  if (auto* m = ZPlatformCenterMgr::Instance()) m->SetEnabled(true);
  if (auto* m = ZNotificationMgr::Instance()) m->SetEnabled(true);
  // The callback captures nothing and looks up the instance on each call, so after the scene is
  // destroyed it answers false instead of reading a dead object.
  if (ZGameMgr::instance) ZGameMgr::instance->m_isShooting = [] {
    return GameScene::instance && GameScene::instance->m_eState == GAME_STATE::SHOOT;
  };
}

void GameScene::OnDestroy() {
  // Each slot is cleared only if it still holds this object. If another GameScene registered
  // itself before this one was destroyed, its registrations stay.
  if (instance == this) instance = nullptr;
  if (GameLink::Current() == this) GameLink::Register(nullptr);
  if (RunReport::Current() == this) RunReport::Register(nullptr);
}

void GameScene::Start() {
  rv::Engine& e = engine();
  rv::PrefStore& prefs = e.prefs();
  // Covers a game manager that did not exist yet in Awake; a callback already set is kept.
  if (ZGameMgr::instance && !ZGameMgr::instance->m_isShooting)
    ZGameMgr::instance->m_isShooting = [] {
      return GameScene::instance && GameScene::instance->m_eState == GAME_STATE::SHOOT;
    };

  // The mode list is scene data; it may have been filled after creation.
  modes_.HandReport(this);
  ZObjectMgr* pool = ZObjectMgr::Instance();
  // The template's name becomes the pool's key. FreeBalls and SpawnBallParticle spawn by that same
  // name, so renaming a template after this point would break the lookup. Unset templates get no
  // pool.
  for (auto [tmpl, count] : {std::pair{m_prefabBall, kBallPoolSize}, std::pair{m_prefabHitParticle, kSparkPoolSize},
                             std::pair{m_prefabShadow, kShadowPoolSize}})
    if (tmpl) pool->AddNewObject(tmpl, count, tmpl->name());

  if (!prefs.HasKey(keys::kBatteryLevel)) prefs.SetInt(keys::kBatteryLevel, 1);
  ZAdsMgr::Instance()->ShowBanner(BANNER_TYPE::BOTTOM_BANNER);
  // One attempts counter per mode, keyed by index: three entries give the suffixes 0, 1 and 2.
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
  // SafeItem checks the member itself, so the raw stored value has to be assigned first and is
  // then replaced by the checked one.
  m_currentItem = SafeItem();
  ShowTitleBall(m_currentItem);

  m_currentMode = prefs.GetInt(keys::kMode, 0);
  // Must come before the lines below: the mode's name and attempts are read through
  // m_scriptGamesceneInstance, which is modes_.current.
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
  // Set only after the court, score and mode are ready, because Update accepts the start key in
  // this state alone.
  m_eState = GAME_STATE::TITLE_SCREEN;
  // The title's buttons are the home screen, which the game manager's first frame (before
  // this one) hides with every other registered screen.
  SetShown(m_objTitleButtons, true);
  // The title's own framing from the first frame, as after a run.
  PlaceCamera(wiring_.titleCamera);
  show_.RefreshBest();
}

void GameScene::Update() {
  rv::Engine& e = engine();
  // One press does one thing: the first branch that applies takes it. While a gift unlock is
  // announced or running, the last branch is closed, so the press can neither leave for the title
  // nor quit.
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
      // Away from the title the key leads back to it; on the title it quits the game.
      if (!IsShown(m_objTitleGroup))
        ShowTitleScreen();
      else
        e.Quit();
    }
  }
  // Space or Enter on the bare title starts a run, as PLAY does.
  if (e.input().GetStartKeyDown() && m_eState == GAME_STATE::TITLE_SCREEN && IsShown(m_objTitleButtons) &&
      !m_isUnlocking && !rv::BackTarget::TopMost(e) && !(ZGameMgr::instance && ZGameMgr::instance->isPause)) {
    // StartGame may open the privacy question instead of a run; the frame ends here in both cases.
    StartGame();
    return;  // Space also pressed the play area: that press only started the run
  }
  // Tested after the keys, so the back key still works while the game is paused.
  if (ZGameMgr::instance && ZGameMgr::instance->isPause) return;
  if (!flow_.Ticks() || IsShown(m_objTitleGroup)) return;
  // Reached only on frames that also tick the mode, so paused time and time on the title do not
  // count towards the wait between interstitials.
  pacer_.Tick(e.time().deltaTime);
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_Update();
}

// ---- run ------------------------------------------------------------------------------

void GameScene::ShowScore(int32_t p_score) { board_.Show(p_score); }

void GameScene::ButtonDown() { show_.Press(); }

void GameScene::ButtonUp() {
  // A release is dropped once the flow stops taking presses, so a mode must not rely on getting a
  // release for each press.
  if (!flow_.TakesPresses()) return;
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_ButtonUp();
}

void GameScene::Score(int32_t score, bool p_initialScore) { show_.Score(score, p_initialScore); }

void GameScene::Success() { show_.Success(); }

void GameScene::Die() { show_.Die(); }

void GameScene::SetupLevel() { show_.SetUp(); }

void GameScene::FreeBalls() {
  ZObjectMgr* pool = ZObjectMgr::Instance();
  // Resets the pool even without a ball template. The loop then spawns as many balls as Start put
  // in the pool and marks them free, skipping a null spawn or an object without a PooledBall.
  pool->ResetAll();
  if (!m_prefabBall) return;
  for (int32_t i = 0; i < kBallPoolSize; ++i)
    if (rv::GameObject* b = pool->Spawn(m_prefabBall->name()))
      if (auto* ball = b->GetComponent<PooledBall>()) ball->MarkFree();
}

void GameScene::BankCoins() {
  wallet_.StoreBalance(engine().prefs());
  RefreshCoinText(false);
}

void GameScene::ShowCoinCounter() {
  if (m_textHit) SetShown(m_textHit->gameObject(), true);
}

void GameScene::RestartScore(int32_t score) {
  // Replaces the running score outright, where Score reports points made.
  m_currentScore = score;
  ShowScore(m_currentScore);
}

// From here the m_isShooting callback answers false until the state is SHOOT again.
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
    // A spark from the pool may have been used before; stopping it first makes the burst start
    // afresh.
    ps->Stop();
    ps->Play();
  }
}

// ---- queries --------------------------------------------------------------------------

rv::ParticleEmitter* GameScene::ScoreParticle(int32_t index) const {
  return index == 0 ? m_particleScore1 : index == 1 ? m_particleScore2 : nullptr;
}

int32_t GameScene::GetLevel() const {
  // In a level mode the stored best is the level: a best of 7 gives level 7. RunLevel returns
  // m_currentLevel in both kinds of mode.
  if (IsLevelBased()) return GetBestScore();
  return m_currentLevel;
}

int32_t GameScene::ModeIndex() const { return modes_.SafePosition(); }

int32_t GameScene::SafeItem() const {
  const int32_t n = ItemCount();
  // With 10 balls, 9 is kept while 10 and -1 give 0. When no count is known (n is 0) there is no
  // upper limit, so 12 stays 12.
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
  // Reached once the question is answered, or when the scene has no privacy panel to ask it with.
  show_.Start();
}

void GameScene::ShowTitleScreen() { show_.Title(); }

void GameScene::BeginDemo() { show_.BeginDemo(); }

void GameScene::PauseRun() {
  if (!flow_.TakesPresses() || IsShown(m_objTitleGroup)) return;
  // Pausing twice is avoided, but the button sound plays either way.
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
  // Only tidies the screen: hides what may be left showing and restores the score's normal colour.
  // It starts no run itself.
  SetShown(m_objectTopBar, false);
  SetShown(m_objectEarned, false);
  SetShown(m_objectNoInternet, false);
  if (m_textScore) m_textScore->color = m_colorTextCorrect;
}

// ---- transition timer -----------------------------------------------------------------

void GameScene::StartTransition(float seconds, Transition step) { flow_.After(*gameObject(), seconds, step); }

void GameScene::CancelTransition() { flow_.Cancel(*gameObject()); }

void GameScene::RunTransition(Transition step) {
  // The callback given to flow_ at construction lands here when a step falls due. A new step needs
  // its own case, or it ends without effect.
  switch (step) {
    case Transition::ShowResults: ShowResultsScreen(); break;
    case Transition::SetupLevel: SetupLevel(); break;
    case Transition::ShowUnlock: ShowUnlock(); break;
    case Transition::None: break;
  }
}

// ---- helpers --------------------------------------------------------------------------

void GameScene::ShowTitleBall(int32_t item) {
  if (!m_objTitleBall) return;
  if (auto* display = m_objTitleBall->GetComponent<BallDisplay>()) display->EnableBall(item);
}

// 0 means the number is unknown, not that there are no balls; ItemCount then goes by the shop
// records.
int32_t GameScene::BallTypeCount() const {
  if (!m_objTitleBall) return 0;
  auto* display = m_objTitleBall->GetComponent<BallDisplay>();
  return display ? display->BallTypeCount() : 0;
}

