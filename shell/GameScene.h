#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "services/GameLink.h"
#include "shell/BallWallet.h"
#include "shell/CameraStats.h"
#include "shell/CoinPurse.h"
#include "shell/ContinueOffer.h"
#include "shell/GameState.h"
#include "shell/InterstitialPacer.h"
#include "shell/ModeCarousel.h"
#include "shell/RunReport.h"
#include "shell/RunFlow.h"
#include "shell/RunMessage.h"
#include "shell/RunResultsCard.h"
#include "shell/RunShow.h"
#include "shell/SceneWiring.h"
#include "shell/ScoreBoard.h"
#include "shell/ShopHost.h"
#include "shell/Shown.h"

namespace rv {
struct AudioClip;
class GameObject;
class Image;
class ParticleEmitter;
class Text;
}  // namespace rv

class BallDisplay;
class CourtDirector;
class FDGamesceneInstance;
struct ShopBird;

/// The hub of the play scene: the state machine, the list of play modes and the current
/// one, the running score, the coin balance and the selected ball, and the scene's screen
/// objects. It forwards the play area's press and release and every frame to the current
/// mode; modes, balls and mini-games report back through Score, Die and the coin operations.
/// What each run event shows and in which order the mode's hooks run is its RunShow's.
///
/// Placed in the scene once and never created by code; it publishes itself in `instance`
/// at creation, registers itself as the scene's RunReport and GameLink, and hands itself to
/// every mode of its list as the mode's report. The scene builder hands it to the screens
/// that sell balls as their BallWallet and ShopHost. Add it to an inactive object, fill the scene
/// data, then activate the object: creation (Awake) reads the privacy panel and the first
/// frame (Start) reads the rest. Every pointer field is scene data: objects, components and
/// clips owned by the engine (or its ClipLibrary), referenced here without ownership.
class GameScene : public rv::Component,
                  public GameLink,
                  public RunReport,
                  public BallWallet,
                  public ShopHost,
                  private RunShow::Stage {
  // The parts behind the façade, declared first: some fields below name their state.
  SceneWiring wiring_;
  RunFlow flow_{[this](TransitionStep step) { RunTransition(step); }};
  CoinPurse purse_;
  CoinWallet& wallet_ = purse_.wallet;  // the purse's balance and ladder
  InterstitialPacer pacer_;
  ModeCarousel modes_;
  ContinueOffer offer_;
  RunResultsCard card_;
  ScoreBoard board_;
  RunMessage message_;
  RunShow show_{{flow_, modes_, board_, card_, offer_, pacer_, message_, wiring_, *this}};

 public:
  static inline rv::InstanceSlot<GameScene> instance;

  GameScene();
  ~GameScene() override;

  // ---- run and bookkeeping ------------------------------------------------------------
  GAME_STATE& m_eState = flow_.state;
  int32_t& m_currentMode = modes_.position;                        ///< persisted as "Mode"
  FDGamesceneInstance*& m_scriptGamesceneInstance = modes_.current;  ///< the current mode
  int32_t& m_currentScore = flow_.score;
  int32_t& m_currentLevel = flow_.level;
  int32_t& m_scoreAdded = flow_.scoreAdded;  ///< the last value passed to Score
  int32_t& m_currentAds = pacer_.runs;      ///< runs finished since the last interstitial
  float& m_currentAdsTime = pacer_.wait;    ///< seconds until an interstitial may be shown again
  int32_t& m_currentAttempts = flow_.attempts;
  bool& m_isUnlocking = flow_.unlocking;  ///< a gift unlock is announced or running
  int32_t& m_currentHits = purse_.wallet.balance;             ///< coin balance; persisted as "Hit"
  int32_t& m_currentPurchaseCount = purse_.wallet.purchases;  ///< index into the price ladder
  int32_t& m_currentItem = purse_.item;  ///< the selected ball item; persisted as "currentBird"

  // ---- settings (scene data) -----------------------------------------------------------
  std::vector<FDGamesceneInstance*>& m_listGamesceneInstance = modes_.modes;  ///< the modes, in index order
  std::vector<std::string> m_listModes;      ///< only its length is used
  std::vector<int32_t>& m_listPrices = purse_.wallet.prices;  ///< the price ladder
  std::vector<ShopBird> m_listShopBirds;     ///< one record per item id
  std::vector<int32_t>& m_listToRandomUnlock = purse_.unlockOrder;  ///< the unlock order (entry 0: the starting item)
  std::vector<int32_t>& m_listItemsToUnlock = purse_.missing;       ///< working list of the random unlock
  std::vector<rv::Color>& m_listMessageColors = message_.colors;  ///< entry 0: the miss colour
  int32_t m_birdType = 0;
  bool m_hasNotch = false;
  float m_NotchOffset = 25.f;
  std::string& m_stringSuffix = purse_.bar.suffix;  ///< appended to the coin counter
  std::string ScreenshotName = "rimvale_screenshot.png";
  std::string m_screenshotText, m_screenshotPath;

  rv::Color m_colorTextCorrect = rv::Color::White();
  rv::Color m_colorTextMiss = rv::Color::White();     ///< not used
  rv::Color m_colorTextSuccess = rv::Color::White();  ///< not used
  rv::Color& m_colorFullBarYellow = purse_.bar.filling;
  rv::Color& m_colorFullBarGain = purse_.bar.gain;
  rv::Color& m_colorFullBarFull = purse_.bar.full;
  rv::Color& m_colorCOinYellow = purse_.bar.spent;

  // Sounds played through ZAudioMgr.
  const rv::AudioClip*& m_audioButton = show_.buttonSound;
  const rv::AudioClip*& m_audioScore = show_.scoreSound;
  const rv::AudioClip*& m_audioSpecialScore = show_.specialScoreSound;
  const rv::AudioClip*& m_audioCoin = purse_.bar.coinClip;
  const rv::AudioClip* m_audioReward = nullptr;
  const rv::AudioClip* m_audioThrow = nullptr;
  const rv::AudioClip*& m_audioAddCoinGain = purse_.bar.gainClip;
  const rv::AudioClip*& m_audioAddCoinFull = purse_.bar.fullClip;

  // Templates of the object pools (the objects give the pool names).
  rv::GameObject* m_prefabBall = nullptr;
  rv::GameObject* m_prefabHitParticle = nullptr;
  rv::GameObject* m_prefabShadow = nullptr;

  // Screen objects.
  rv::GameObject* m_rootUIScore = nullptr;
  rv::GameObject* m_rootUIBestScore = nullptr;
  rv::GameObject* m_rootMain = nullptr;
  rv::GameObject*& m_objectWatchVideo = offer_.watchVideo;
  rv::GameObject* m_objectChangeModeBtn = nullptr;
  rv::GameObject*& m_objectMiss = show_.miss;
  rv::GameObject*& m_objectTopBar = show_.topBar;
  rv::GameObject*& m_objectEarned = show_.earned;
  rv::GameObject*& m_objectTextTutorial = show_.tutorialText;
  rv::GameObject*& m_objectTutorialBanner = show_.tutorialBanner;
  rv::GameObject*& m_objectNoInternet = show_.noInternet;
  rv::GameObject*& m_objectReadyUnlock = show_.readyUnlock;
  rv::GameObject*& m_objectFullBar = purse_.bar.bar;  ///< carries the bar's Image
  rv::GameObject* m_objCreditsScreen = nullptr;
  rv::GameObject*& m_objCreditsBtn = show_.creditsButton;
  rv::GameObject*& m_objHomeBtn = show_.homeButton;
  rv::GameObject* m_objTitleBall = nullptr;       ///< carries a BallDisplay
  rv::GameObject* m_objPrivacyPolicy = nullptr;
  std::vector<rv::GameObject*>& m_listButtons = show_.buttons;  ///< entry 0 is shown on continue
  rv::GameObject*& m_groupScore = board_.group;  ///< carries a RectTransform
  rv::GameObject*& m_objScoreboardScale = board_.scale;
  rv::GameObject* m_objShootoutTimer = nullptr;
  rv::GameObject*& m_objTitleGroup = show_.titleGroup;
  rv::GameObject*& m_objTitleButtons = show_.titleButtons;
  rv::GameObject*& m_objectBox = show_.box;  ///< the gift box
  rv::GameObject* m_objectShop = nullptr;
  rv::GameObject* m_objectModeSelect = nullptr;

  // Texts.
  rv::Text*& m_textScore = board_.score;
  rv::Text*& m_textScoreShadow = board_.shadow;
  rv::Text*& m_textLevel = show_.tag;
  rv::Text*& m_textHit = purse_.bar.counter;
  rv::Text*& m_textHit2 = purse_.bar.counter2;
  rv::Text*& m_textMiss = message_.text;
  rv::Text*& m_textModes = show_.modeName;
  rv::Text*& m_textTries2 = show_.tries;
  rv::Text*& m_textBest = show_.best;

  // References read by other parts of the game.
  rv::ParticleEmitter* m_particleScore1 = nullptr;
  rv::ParticleEmitter* m_particleScore2 = nullptr;
  rv::GameObject* m_objectRootArrows = nullptr;
  rv::GameObject* m_objectCharacterRoot = nullptr;
  std::vector<rv::GameObject*> m_listBirds;
  rv::GameObject* m_objectBall = nullptr;

  // ---- constants -----------------------------------------------------------------------
  static constexpr int32_t kBallPrice = CoinPurse::kBallPrice;          ///< coins, the fixed-price ball
  static constexpr int32_t kCollectionAchievementItems = CoinPurse::kCollectionItems;
  static constexpr float kBarHeightScale = CoinBar::kHeightScale;     ///< the bar's fixed y scale
  static constexpr float kDeathPause = RunShow::kDeathPause;      ///< seconds from a death to the results
  static constexpr float kSuccessPause = RunShow::kSuccessPause;  ///< seconds from a success to the next run
  static constexpr float kInterstitialPause = InterstitialPacer::kPause;  ///< seconds between interstitials
  static constexpr float kContinueOfferSeconds = RunShow::kContinueOfferSeconds;  ///< the offer's wait for an answer
  static constexpr const char* kRewardedPlacement = ContinueOffer::kPlacement;

  /// What a rewarded video reported.
  enum class VideoResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

  // ---- wiring (the scene builders') -----------------------------------------------------
  /// The court and the level-table mode's rebuild after a mode change (either may be unset).
  void SetCourt(CourtDirector* court, std::function<void()> onModeChanged);
  /// The camera pose of the title (and of a mode changed on it).
  void SetTitleCamera(const CameraStats& pose) { wiring_.titleCamera = pose; }
  const CameraStats& TitleCamera() const { return wiring_.titleCamera; }
  /// The camera poses of the shop and of the gift unlock.
  void SetShopCameras(const CameraStats& shop, const CameraStats& unlock);
  /// The run's pause button and the demo's banner ("DEMO — press any key"): scene objects,
  /// not owned; either may be unset.
  void SetRunControls(rv::GameObject* pauseButton, rv::GameObject* demoBanner);
  /// The achievement unlocked when more than kCollectionAchievementItems are owned.
  void SetCollectionAchievement(std::string id) { wiring_.collectionAchievementId = std::move(id); }

  /// The card a lost run of an endless mode shows (its scene objects are the scene's data).
  RunResultsCard& resultsCard() { return card_; }
  /// The continue offer (its two controls are the scene's data).
  ContinueOffer& continueOffer() { return offer_; }

  // ---- lifecycle -----------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- run (reported by modes, balls and mini-games) ------------------------------------
  /// A point or basket worth `score` was made; `p_initialScore` lets the mode's best follow.
  void Score(int32_t score, bool p_initialScore) override;
  /// A level mode's level was passed (from Score).
  void Success();
  /// The run is lost (ignored in UNLOCK and RESULTS).
  void Die() override;
  void RestartScore(int32_t score) override;
  void StopPlay() override;
  /// A new run of the current mode.
  void SetupLevel();
  /// Draws `p_score` on the score board (two digits at least).
  void ShowScore(int32_t p_score);
  /// Plays the hit spark at a local position.
  void SpawnBallParticle(rv::Vec3 p_position) override;

  // ---- queries ---------------------------------------------------------------------------
  int32_t GetScore() const override { return m_currentScore; }
  int32_t LastScoreAdded() const override { return m_scoreAdded; }
  int32_t GetLevel() const override;
  int32_t RunLevel() const override { return m_currentLevel; }
  int32_t GetMode() const { return m_currentMode; }
  int32_t GetCurrentMode() const override { return m_currentMode; }
  FDGamesceneInstance* CurrentModeInstance() const override { return m_scriptGamesceneInstance; }
  bool IsLevelBased() const override { return modes_.LevelBased(); }
  int32_t GetBestScore() const override { return modes_.Best(); }
  int32_t GetTotalAttempts() const override { return modes_.Attempts(); }
  GAME_STATE State() const override { return m_eState; }
  std::string BallTemplateName(const std::string& fallback) const override;
  CourtDirector* Court() const override { return wiring_.court; }
  int32_t GetBirdType() const override { return m_birdType; }
  const ShopBird* CurrentShopBird() const override { return &GetCurrentShopBird(); }
  rv::GameObject* CharacterRoot() const override { return m_objectCharacterRoot; }
  rv::ParticleEmitter* ScoreParticle(int32_t index) const override;
  /// "LEVEL" for a level mode, "BEST" otherwise.
  const char* GetGameTag() const { return show_.Tag(); }

  // ---- screen controls -------------------------------------------------------------------
  void ButtonDown();
  void ButtonUp();
  void StartGame();
  void ShowTitleScreen();
  void ShowCredits();
  void Resume();
  void TurnOffPrivacyPolicy();
  void Play();

  // ---- modes -----------------------------------------------------------------------------
  /// Next mode (false) or previous mode (true), wrapping around.
  void ChangeMode(bool p_changeByReverse) override;
  /// The attract demo takes over: its runs are a demo (IsAttractRun), the banner says so and
  /// the run's home and pause buttons stay hidden. It ends with a scene reload.
  void BeginDemo() override;
  /// The title's attract mode is playing: its runs post no scores and show no interstitials
  /// (what it stores is put back by the preference store's trial).
  bool IsAttractRun() const override { return flow_.demo; }
  /// The run's pause button.
  void PauseRun();
  /// Switches to the mode at `position` (as the arrows do, but directly); a position out of
  /// range does nothing.
  void ChangeModeTo(int32_t position);
  /// A row of the mode list was tapped: that mode, and back to the title.
  void PickMode(int32_t position);
  void ShowModeSelect();
  void CloseModeSelect();
  void NextLevel();
  void PrevLevel();
  /// m_currentLevel = the mode's best; the tag; m_currentScore = m_currentLevel.
  void RefreshMode();
  void ResetModeText();
  /// Deletes every mode's stored best (the progress reset).
  void ResetAllScores();

  // ---- coins, ladder and unlocks ---------------------------------------------------------
  int32_t GetCurrentSelectedBird() const override { return m_currentItem; }
  int32_t GetCurrentCoins() const override { return m_currentHits; }
  /// The ladder entry of the current purchase (the last entry past the end of the ladder).
  int32_t GetCurrentShopPrice() const override;
  void AddCoins(int32_t index, bool playSound) override;  // GameLink and RunReport
  void AddCoin(int32_t index) { AddCoins(index, false); }
  /// Pays `index` coins and advances the ladder; refused when the balance is lower.
  void SpendCoins(int32_t index) override;
  /// Redraws the bar's length.
  void ResetCoins();
  /// Pays the current price without advancing the ladder; refused (false) above the balance.
  bool PurchaseItem() override;
  void UseBird(int32_t count) override;
  void BuyBird(int32_t count) override;
  /// Completes a purchase paid with PurchaseItem (the roulette): the ladder moves on, `count`
  /// is owned and selected as a gift's ball is (BuyBird, stored and flushed), and the coin
  /// counters show the new balance and price.
  void CompletePurchase(int32_t count) override;
  /// Pays the current price for `count` from the unlock screen; refused (false) above the
  /// balance.
  bool ConfirmBirdPurchase(int32_t count) override;
  void BuyBall(int32_t count);
  /// Opens the random unlock screen; with every item owned it only logs and stays put.
  void UnlockNewItem() override;
  void ShowUnlock();
  /// The end-of-run unlock check; true when it started the gift unlock.
  bool CheckForUnlock();
  /// Whether item `count` is owned ("birdbought" + count positive).
  bool IsBirdBought(int32_t count) const override;
  const std::vector<int32_t>& Prices() const override { return m_listPrices; }
  int32_t PurchaseCount() const override { return m_currentPurchaseCount; }
  const std::vector<int32_t>& UnlockOrder() const override { return m_listToRandomUnlock; }
  /// Number of ball types of the ball template (0 without a title ball).
  int32_t BallTypeCount() const;
  /// Number of item ids: the ball types, or the shop records when no ball is known.
  int32_t ItemCount() const override;

  // ---- shop ------------------------------------------------------------------------------
  const ShopBird& GetCurrentShopBird() const;
  /// Opens the shop: browse view (true) or gift view (false).
  void ShowShop(bool p_isUnlock) override;
  // The rest of what the shop screens ask (ShopHost).
  rv::GameObject* GiftBox() const override { return m_objectBox; }
  void CoverForShop(bool p_isUnlock) override;
  void LeaveShopToTitle() override;
  void LeaveUnlockScreen() override;
  void MarkInShop(bool inShop) override;

  // ---- results, messages, continue, sharing ---------------------------------------------
  void ShowResultsScreen() override;
  void PostScoreToLeaderboards() override;
  /// Posts `score` to the current mode's leaderboard.
  void PostToLeaderboard(int32_t score) override;
  void SetMissText();
  void SetWinText();
  /// The win message for a stored attempt count.
  static const char* WinMessage(int32_t attempts) { return RunMessage::WinMessage(attempts); }
  /// The 15 miss messages.
  static const std::vector<const char*>& MissMessages() { return RunMessage::MissMessages(); }
  void ShowRewardedVideo();
  /// The player turned the continue offer down: the results step runs now.
  void DeclineContinue();
  void AdCallbackhanler(VideoResult result);
  void ContinueLevel();
  void SharePhoto();
  void ShareScreenshotWithText(std::string text);
  void OpenLeaderboard() override;
  // The rest of what the services ask (GameLink).
  bool IsInShop() const override { return m_eState == GAME_STATE::SHOP; }
  void SetupShop() override;
  void ShowNoInternet() override;
  std::optional<float> NotchOffset() const override;
  void LikeUs();
  void FollowUs();
  void RateUs();
  void MoreGames();

  // ---- transition timer ------------------------------------------------------------------
  /// The pending steps after a death, a success or the results step.
  using Transition = TransitionStep;
  /// Cancels the pending step and starts `step` `seconds` from now.
  void StartTransition(float seconds, Transition step);
  void CancelTransition();
  Transition pendingTransition() const { return flow_.pending(); }

  /// The index of the mode in use: m_currentMode, or 0 (with a warning, once) when the
  /// stored value lies outside the mode list.
  int32_t ModeIndex() const;
  /// The item shown and played: m_currentItem, or 0 when it lies outside the ball types.
  int32_t SafeItem() const override;

 private:
  void RunTransition(Transition step);
  // RunShow::Stage
  rv::GameObject& Holder() override { return *gameObject(); }
  void BankCoins() override;
  void ShowCoinCounter() override;
  void FreeBalls() override;
  void PlaceCamera(const CameraStats& pose) override;

  void RefreshCoinText(bool both);
  void SetBarLength();
  void SetBarColorByBalance();
  void PlayButtonSound() const { show_.PlayButtonSound(); }
  static void PlayClip(const rv::AudioClip* clip) { RunShow::PlayClip(clip); }
  void ShowTitleBall(int32_t item);
  rv::Sequence WaitForScreenshot(std::string path, std::string text);
  static void SwitchScreen(std::string_view name, rv::GameObject* screen, bool on) {
    shell::SwitchScreen(name, screen, on);
  }
  static void SetShown(rv::GameObject* obj, bool on) { shell::SetShown(obj, on); }
  static bool IsShown(const rv::GameObject* obj) { return shell::IsShown(obj); }

  std::optional<float> boxRestY_;  // the gift box's own local y, read on its first drop
  mutable bool warnedItem_ = false;
};
