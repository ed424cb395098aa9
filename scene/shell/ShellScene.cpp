#include "scene/shell/ShellScene.h"

#include "basketball/HandTutorial.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/HomeScene.h"
#include "foundation/ResultsScene.h"
#include "foundation/ZGameMgr.h"
#include "scene/basketball/TutorialBuilder.h"
#include "scene/shell/HudLayout.h"
#include "scene/shell/PropBallUi.h"
#include "scene/shell/ShellData.h"
#include "scene/shell/SettingsPanel.h"
#include "scene/shell/ShellPanels.h"
#include "scene/shell/UiKit.h"
#include "services/ZRewardsMgr.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "shell/LevelStepper.h"
#include "shell/PropBall.h"
#include "shell/SettingsMenu.h"
#include "ui/CustomStandaloneInputModule.h"
#include "foundation/ZButton.h"
#include "ui/UIPlaceWhileShown.h"
#include "ui/UIWideLayout.h"
#include "shell/CameraPose.h"

namespace rv::scene {

namespace {
using kit::At;
using kit::Group;
using kit::LabelButton;
using kit::ScreenButton;
namespace col = kit::color;

using namespace kit::anchor;
using hud::kBannerSpace;
constexpr int kGameCanvasOrder = 0;
constexpr int kHomeCanvasOrder = 1;
// The strip for a new player's hints (HudLayout.h), rows from the top of the screen.
constexpr float kLevelBannerTop = hud::kHudBottom + 2.f;
constexpr float kTutorialTop = hud::kHudBottom + 50.f;  // the hand beside the words ends above the play
// The title's column under the logo (canvas units from the screen's middle, y up): the ball,
// then the mode's row (its name between the arrows), then MODES. The arena's hoop stands in
// the lower right, from about 74 units under the middle down: the mode's row ends above it.
constexpr float kTitleBallY = 72.f;
constexpr float kTitleBallSize = 150.f;
constexpr float kModeRowY = -32.f;
constexpr Vec2 kModeArrowSize{84.f, 70.f};
constexpr float kModeArrowX = 280.f;
constexpr Vec2 kModeNameSize{440.f, 60.f};
constexpr float kModeNameFont = 40.f;
constexpr float kModesButtonY = -125.f;

// The full-screen play area behind every control: its press and release are the shot.
void BuildPlayArea(GameObject* canvas, GameScene* game) {
  Image* area = ui::CreateImage(canvas, At("TouchInputManager", kCentre, {}, {0, 0}), Color::Clear());
  area->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
  trigger->onPointerDown.AddListener([game] { game->ButtonDown(); });
  trigger->onPointerUp.AddListener([game] { game->ButtonUp(); });
}

LevelStepper* BuildScoreBoard(GameObject* canvas, GameScene* game) {
  GameObject* root = Group(canvas, "RootUIScore");
  game->m_rootUIScore = root;
  GameObject* group = ui::CreateRect(root, At("GroupScore", kTopLeft, {184.f, -178.f}, {10, 10}))->gameObject();
  game->m_groupScore = group;
  Image* board = ui::CreateImage(group, At("ScoreboardScale", kCentre, {}, {120, 110}), Color(0.05f, 0.07f, 0.12f, 0.8f),
                                 Sprite::Rounded(Color::White(), 0.25f, 120, 110));
  board->raycastTarget = false;
  game->m_objScoreboardScale = board->gameObject();
  game->m_textScoreShadow = ui::CreateText(group, At("TextScoreShadow", kCentre, {4, -4}, {300, 110}), "00", 84.f,
                                           col::kShadow);
  game->m_textScoreShadow->bold = true;
  game->m_textScore = ui::CreateText(group, At("TextScore", kCentre, {}, {300, 110}), "00", 84.f, col::kText);
  game->m_textScore->bold = true;
  game->m_textLevel = ui::CreateText(group, At("TextLevel", kCentre, {0, -78}, {200, 36}), "BEST", 28.f, col::kGold);
  game->m_textLevel->bold = true;

  // Either side of the level: back to a level already passed, and forward again.
  auto* stepper = canvas->engine().CreateObject("LevelStepper")->AddComponent<LevelStepper>();
  stepper->m_run = game;
  stepper->m_onPrev = [game] { game->PrevLevel(); };
  stepper->m_onNext = [game] { game->NextLevel(); };
  Button* prev = LabelButton(group, At("btn_level_prev", kCentre, {-108, 0}, {64, 64}), col::kNeutral, "<", 36.f,
                             [stepper] { stepper->Prev(); });
  Button* next = LabelButton(group, At("btn_level_next", kCentre, {108, 0}, {64, 64}), col::kNeutral, ">", 36.f,
                             [stepper] { stepper->Next(); });
  stepper->m_objectPrev = prev->gameObject();
  stepper->m_objectNext = next->gameObject();
  prev->gameObject()->SetActive(false);
  next->gameObject()->SetActive(false);
  return stepper;
}

void BuildBestAndTries(GameObject* canvas, GameScene* game) {
  GameObject* root = Group(canvas, "RootUIBestScore");
  game->m_rootUIBestScore = root;
  game->m_textBest = kit::ShadowText(root, At("TextBest", kTopRight, {-40, -170}, {260, 40}), "BEST", 30.f, col::kGold);
  game->m_textBest->alignment = TextAlign::Right;
  game->m_textTries2 = kit::ShadowText(root, At("TextTries", kTopRight, {-40, -212}, {260, 36}), "TRIES 0", 26.f,
                                       col::kText, false);
  game->m_textTries2->alignment = TextAlign::Right;
  game->m_textTries2->gameObject()->SetActive(false);
}

// The strip at the top: its background and the share button hide while a shot is played;
// the coin counter, the bar and the home button stay.
void BuildTopBar(GameObject* main, GameScene* game, UIWideLayout* wide) {
  Image* bar = ui::CreateImage(main, At("TopBar", kTop, {0, -8}, {704, 96}), Color(0.04f, 0.06f, 0.11f, 0.75f),
                               Sprite::Rounded(Color::White(), 0.35f, 704, 96));
  bar->raycastTarget = false;
  // In a wide window the coins and HOME sit in the frame's corners: the bar reaches them.
  wide->Span(bar->gameObject()->GetComponent<RectTransform>(), 8.f);
  game->m_objectTopBar = bar->gameObject();
  LabelButton(bar->gameObject(), At("btn_share", kCentre, {60, 0}, {150, 64}), col::kSecondary, "SHARE", 26.f,
              [game] { game->SharePhoto(); });

  GameObject* coins = ui::CreateRect(main, At("CoinCounter", kTopLeft, {8, -8}, {460, 96}))->gameObject();
  Image* coin = ui::CreateImage(coins, At("CoinIcon", {0.f, 0.5f}, {22, 10}, {44, 44}), col::kGold,
                                Sprite::Disc(Color::White(), 64));
  coin->raycastTarget = false;
  game->m_textHit = kit::ShadowText(coins, At("TextHit", {0.f, 0.5f}, {80, 12}, {240, 44}), "0/50", 34.f, col::kText);
  game->m_textHit->alignment = TextAlign::Left;
  // The bar: a frame and a fill that grows from the left (its x scale is the fill).
  Image* frame = ui::CreateImage(coins, At("BarFrame", {0.f, 0.5f}, {22, -28}, {260, 26}), Color(0, 0, 0, 0.5f),
                                 Sprite::Rounded(Color::White(), 0.5f, 260, 26));
  frame->raycastTarget = false;
  Image* fill = ui::CreateImage(frame->gameObject(), At("FullBar", {0.f, 0.5f}, {2, 0}, {256, 4}), game->m_colorFullBarYellow);
  fill->raycastTarget = false;
  game->m_objectFullBar = fill->gameObject();
  game->m_textHit2 = ui::CreateText(coins, At("TextHit2", {0.f, 0.5f}, {290, -28}, {120, 26}), "", 20.f, col::kText);
  game->m_textHit2->alignment = TextAlign::Left;

  Button* home = LabelButton(main, At("btn_home", kTopRight, {-22, -20}, {150, 72}), col::kNeutral, "HOME", 28.f,
                             [game] { game->ShowTitleScreen(); });
  home->gameObject()->SetActive(false);
  game->m_objHomeBtn = home->gameObject();
  Button* pause = LabelButton(main, At("btn_pause", kTopRight, {-22, -104}, {150, 64}), col::kNeutral, "PAUSE", 26.f,
                              [game] { game->PauseRun(); });
  pause->gameObject()->SetActive(false);
  Text* demo = kit::ShadowText(main, At("DemoBanner", kBottom, {0, kBannerSpace + 40}, {680, 60}), "DEMO \u2014 press any key", 40.f,
                               col::kGold);
  demo->gameObject()->SetActive(false);
  game->SetRunControls(pause->gameObject(), demo->gameObject());
}

void BuildTitle(GameObject* main, GameObject* home, GameScene* game, SettingsMenu* settings) {
  GameObject* title = Group(main, "TitleGroup");
  game->m_objTitleGroup = title;
  kit::ShadowText(title, At("Logo", kTop, {0, -345}, {680, 130}), "RIMVALE", 112.f, col::kGold);
  kit::ShadowText(title, At("Tagline", kTop, {0, -440}, {680, 44}), "ARCADE HOOPS", 34.f, col::kText, false);
  PropBall* ball = BuildPropBallUi(title, At("TitleBall", kCentre, {0, kTitleBallY}, {kTitleBallSize, kTitleBallSize}));
  game->m_objTitleBall = ball->gameObject();

  LabelButton(title, At("btn_mode_prev", kCentre, {-kModeArrowX, kModeRowY}, kModeArrowSize), col::kNeutral, "<", 52.f,
              [game] { game->ChangeMode(true); });
  LabelButton(title, At("btn_mode_next", kCentre, {kModeArrowX, kModeRowY}, kModeArrowSize), col::kNeutral, ">", 52.f,
              [game] { game->ChangeMode(false); });
  Button* modes = LabelButton(title, At("btn_modes", kCentre, {0, kModesButtonY}, {240, 64}), col::kSecondary, "MODES", 32.f,
                              [game] { game->ShowModeSelect(); });
  game->m_objectChangeModeBtn = modes->gameObject();

  // The home screen's own canvas holds the title's buttons; the game manager switches it.
  home->AddComponent<HomeScene>();
  game->m_objTitleButtons = home;
  ScreenButton(home, At("btn_play", kBottom, {0, kBannerSpace + 155}, {400, 120}), col::kPrimary, "PLAY", 64.f,
               [game] { game->StartGame(); });
  ScreenButton(home, At("btn_shop", kBottom, {-105, kBannerSpace + 45}, {180, 86}), col::kSecondary, "SHOP", 36.f,
               [game] { game->ShowShop(true); });
  ScreenButton(home, At("btn_leaderboard", kBottom, {105, kBannerSpace + 45}, {180, 86}), col::kSecondary, "RANKS",
               36.f, [game] { game->OpenLeaderboard(); });
  Button* credits = LabelButton(main, At("btn_credits", kBottomLeft, {20, kBannerSpace + 50}, {130, 56}), col::kNeutral,
                                "CREDITS", 22.f, [game] { game->ShowCredits(); });
  game->m_objCreditsBtn = credits->gameObject();
  // The gear at the right end of the top bar, where a run has its HOME button.
  LabelButton(home, At("btn_settings", kTopRight, {-30, -20}, {84, 72}), col::kNeutral, "\u2699", 46.f,
              [settings] { settings->Open(); });
}

// The card of a lost endless run is a results screen of the game manager on its own canvas:
// under the miss message the score and the best side by side, each under its label, and a
// new-best line; below them the continue offer with its refusal, and a home button.
void BuildRunResults(Engine& engine, GameScene* game) {
  GameObject* root = ui::CreateCanvas(engine, "ResultsScene", hud::kResultsCanvasOrder)->gameObject();
  root->AddComponent<ResultsScene>();
  Image* card = ui::CreateImage(root, At("RunResults", kCentre, {0, 75}, {460, 210}), col::kPanel,
                                Sprite::Rounded(Color::White(), 0.12f, 460, 210));
  card->raycastTarget = false;
  GameObject* c = card->gameObject();
  game->resultsCard().figures = c;
  kit::ShadowText(c, At("RunScoreLabel", kTop, {-110, -18}, {200, 34}), "SCORE", 26.f, col::kText, false);
  game->resultsCard().score = kit::ShadowText(c, At("RunScore", kTop, {-110, -54}, {200, 84}), "0", 72.f, col::kText);
  kit::ShadowText(c, At("RunBestLabel", kTop, {110, -18}, {200, 34}), "BEST", 26.f, col::kText, false);
  game->resultsCard().best = kit::ShadowText(c, At("RunBest", kTop, {110, -54}, {200, 84}), "0", 72.f, col::kGold);
  Text* fresh = kit::ShadowText(c, At("RunNewBest", kTop, {0, -150}, {420, 44}), "NEW BEST!", 36.f, col::kGold);
  fresh->gameObject()->SetActive(false);
  game->resultsCard().newBest = fresh->gameObject();

  Button* watch = LabelButton(root, At("btn_continue", kCentre, {0, -260}, {420, 100}), col::kPrimary,
                              "CONTINUE (VIDEO)", 32.f, [game] { game->ShowRewardedVideo(); });
  watch->gameObject()->SetActive(false);
  game->m_objectWatchVideo = watch->gameObject();
  Button* skip = LabelButton(root, At("btn_continue_skip", kCentre, {-85, -370}, {250, 70}), col::kNeutral,
                             "NO THANKS", 28.f, [game] { game->DeclineContinue(); });
  skip->gameObject()->SetActive(false);
  game->continueOffer().skip = skip->gameObject();
  // The results screen's own way back (its "btn_play" routes to the home screen): beside the
  // refusal while a continue is offered, in the middle otherwise.
  Button* home = ScreenButton(root, At("btn_play", kCentre, {135, -370}, {150, 70}), col::kNeutral, "HOME", 28.f,
                              [game] { game->ShowTitleScreen(); });
  auto* place = home->gameObject()->AddComponent<UIPlaceWhileShown>();
  place->m_watched = skip->gameObject();
  place->m_whileShown = {kCentre, {135, -370}, {150, 70}, 28.f, TextAlign::Center};
  place->m_otherwise = {kCentre, {0, -370}, {150, 70}, 28.f, TextAlign::Center};
  root->SetActive(false);
  game->resultsCard().card = root;
}

void BuildPlayTexts(GameObject* main, GameScene* game, UIWideLayout* wide) {
  game->m_textModes = kit::ShadowText(main, At("TextModes", kCentre, {0, kModeRowY}, kModeNameSize), "", kModeNameFont,
                                      col::kText);
  // Between the mode arrows on the title; in a run, in the right-hand column under the tries.
  auto* place = game->m_textModes->gameObject()->AddComponent<UIPlaceWhileShown>();
  place->m_watched = game->m_objTitleGroup;
  place->m_whileShown = {kCentre, {0, kModeRowY}, kModeNameSize, kModeNameFont, TextAlign::Center};
  place->m_otherwise = {kTopRight, {-40, -254}, {300, 40}, 30.f, TextAlign::Right};

  Text* tutorial = kit::ShadowText(main, At("TextTutorial", kTop, {70, -kTutorialTop}, {520, 80}),
                                   "HOLD TO CHARGE\nRELEASE TO SHOOT", 32.f, col::kText);
  tutorial->gameObject()->SetActive(false);
  game->m_objectTextTutorial = tutorial->gameObject();
  // The hand beside the words shows the gesture; it shows and hides with them.
  HandTutorial* hand = BuildHandTutorial(tutorial->gameObject(), {-290, 0});
  hand->transform().SetLocalScale({0.5f, 0.5f, 1.f});
  hand->m_objTutorialText = tutorial->gameObject();
  hand->gameObject()->SetActive(true);
  Image* banner = ui::CreateImage(main, At("TutorialBanner", kTop, {0, -kLevelBannerTop}, {720, 48}),
                                  Color(0.9f, 0.35f, 0.05f, 0.85f));
  banner->raycastTarget = false;
  Text* bannerText = ui::CreateStretched(banner->gameObject(), "Text")->gameObject()->AddComponent<Text>();
  bannerText->text = "SINK IT TO PASS THE LEVEL";
  bannerText->fontSize = 28.f;
  banner->gameObject()->SetActive(false);
  game->m_objectTutorialBanner = banner->gameObject();

  // The miss marker sits over the miss message, clear of the court's banners.
  Image* miss = ui::CreateImage(main, At("MissMarker", kCentre, {0, 350}, {64, 64}), Color::Hex(0xff4d3d),
                                Sprite::Disc(Color::White(), 64));
  miss->raycastTarget = false;
  auto* x = ui::CreateStretched(miss->gameObject(), "Text")->gameObject()->AddComponent<Text>();
  x->text = "X";
  x->fontSize = 40.f;
  x->bold = true;
  miss->gameObject()->SetActive(false);
  game->m_objectMiss = miss->gameObject();

  game->m_textMiss = kit::ShadowText(main, At("TextMiss", kCentre, {0, 250}, {700, 120}), "", 80.f, col::kText);
  game->m_textMiss->gameObject()->SetActive(false);

  Text* earned = kit::ShadowText(main, At("Earned", kCentre, {0, 150}, {600, 60}), "COINS EARNED!", 40.f, col::kGold);
  earned->gameObject()->SetActive(false);
  game->m_objectEarned = earned->gameObject();
  wide->Rise(earned->gameObject()->GetComponent<RectTransform>());
  Text* offline = kit::ShadowText(main, At("NoInternet", kCentre, {0, hud::kHintCentreY}, {640, 50}), "NO INTERNET CONNECTION",
                                  32.f, Color::Hex(0xff8a7a));
  offline->gameObject()->SetActive(false);
  game->m_objectNoInternet = offline->gameObject();

  BuildRunResults(main->engine(), game);
  Text* resumed = kit::ShadowText(main, At("ContinueBanner", kCentre, {0, hud::kHintCentreY}, {600, 60}), "KEEP GOING!", 44.f,
                                  col::kGold);
  resumed->gameObject()->SetActive(false);
  game->m_listButtons.push_back(resumed->gameObject());

  GameObject* timer = ui::CreateRect(main, At("ShootoutTimer", kTop, {0, -130}, {200, 60}))->gameObject();
  kit::ShadowText(timer, At("Text", kCentre, {}, {200, 60}), "", 48.f, col::kText);
  timer->SetActive(false);
  game->m_objShootoutTimer = timer;
}

void BuildReadyUnlock(GameObject* canvas, GameScene* game) {
  Image* ready = ui::CreateImage(canvas, At("ReadyUnlock", kCentre, {0, 120}, {600, 170}), Color(0.55f, 0.1f, 0.75f, 0.92f),
                                 Sprite::Rounded(Color::White(), 0.3f, 600, 170));
  ready->raycastTarget = false;
  kit::ShadowText(ready->gameObject(), At("Text", kCentre, {}, {580, 150}), "NEW BALL!\nOPENING YOUR GIFT", 44.f,
                  col::kGold);
  ready->gameObject()->SetActive(false);
  game->m_objectReadyUnlock = ready->gameObject();
}

void SetClips(Engine& engine, GameScene* game) {
  ClipLibrary& clips = engine.clips();
  game->m_audioButton = clips.Get("button_click");
  game->m_audioScore = clips.Get("score");
  game->m_audioSpecialScore = clips.Get("swish");
  game->m_audioCoin = clips.Get("coin");
  game->m_audioReward = clips.Get("reward_jingle");
  game->m_audioThrow = clips.Get("whoosh");
  game->m_audioAddCoinGain = clips.Get("coin");
  game->m_audioAddCoinFull = clips.Get("pop");
}

void SetLists(GameScene* game, const ShellDef& def) {
  game->m_listGamesceneInstance = def.modes;
  for (FDGamesceneInstance* m : def.modes) game->m_listModes.push_back(m ? m->GameName : std::string());
  game->m_listPrices = PriceLadder();
  game->m_listToRandomUnlock = UnlockOrder();
  game->m_listMessageColors = MessageColors();
  game->SetCourt(def.court, def.onModeChanged);
  game->SetCollectionAchievement(kCollectionAchievementId);
  game->m_colorTextCorrect = Color::White();
  game->SetTitleCamera(def.titleCamera);
  game->SetShopCameras(def.shopCamera, def.unlockCamera);
  game->m_prefabBall = def.prefabBall;
  game->m_prefabHitParticle = def.prefabHitParticle;
  game->m_prefabShadow = def.prefabShadow;
}

// One leaderboard per mode position, keeping its best under the mode's own "Score_" key.
void SetLeaderboards(const ShellDef& def) {
  ZGameMgr* mgr = ZGameMgr::instance;
  if (!mgr) return;
  mgr->m_listLeaderboard.clear();
  for (size_t i = 0; i < def.modes.size(); ++i)
    mgr->m_listLeaderboard.push_back(
        LeaderboardFor(static_cast<int>(i), def.modes[i] ? def.modes[i]->GameName : std::string()));
}
}  // namespace

ShellParts BuildShell(Engine& engine, const ShellDef& def) {
  ShellParts parts;
  GameObject* events = engine.CreateObject("EventSystem");
  events->AddComponent<EventSystem>();
  events->AddComponent<CustomStandaloneInputModule>();

  // The hub is filled while inactive and activated last: its creation reads the panels.
  GameObject* hub = engine.CreateObject("GameScene");
  hub->SetActive(false);
  GameScene* game = hub->AddComponent<GameScene>();
  parts.game = game;

  // The run's and the title's interface spans a wide window, its corners at the window's.
  Canvas* canvas = ui::CreateCanvas(engine, "GameCanvas", kGameCanvasOrder);
  canvas->spanFrame = true;
  parts.canvas = canvas->gameObject();
  GameObject* root = canvas->gameObject();
  // A wide window lays the run's interface out wide and frames the play anew.
  UIWideLayout* wide = root->AddComponent<UIWideLayout>();
  wide->m_wideFrom = hud::kWideFrom / hud::kScreenHeight;
  wide->m_rise = hud::kWideRise;
  wide->m_onChange = [] { camera::RefitPose(); };
  parts.wide = wide;
  // Over the game's canvas the home screen's buttons, and over those the panels that open
  // from the title and must cover its buttons.
  Canvas* homeCanvas = ui::CreateCanvas(engine, "HomeScene", kHomeCanvasOrder);
  homeCanvas->spanFrame = true;
  GameObject* home = homeCanvas->gameObject();
  GameObject* panels = ui::CreateCanvas(engine, "GamePanels", hud::kPanelsCanvasOrder)->gameObject();
  parts.home = home;
  parts.panels = panels;
  BuildPlayArea(root, game);
  LevelStepper* stepper = BuildScoreBoard(root, game);
  BuildBestAndTries(root, game);
  GameObject* main = Group(root, "RootMain");
  game->m_rootMain = main;
  SettingsMenu* settings = BuildSettingsPanel(engine);
  parts.settings = settings;
  BuildTitle(main, home, game, settings);
  stepper->m_objectTitle = game->m_objTitleGroup;
  BuildTopBar(main, game, wide);
  BuildPlayTexts(main, game, wide);
  BuildReadyUnlock(root, game);

  GameObject* rewards = engine.CreateObject("RewardsMgr");
  auto* rewardsMgr = rewards->AddComponent<ZRewardsMgr>();
  rewardsMgr->m_objectButtons = Group(root, "RewardButtons", false);

  BuildModeList(engine, game, def.modes);
  BuildCredits(engine, game);
  BuildPrivacyPanel(engine, game);
  BuildUnlockScreen(engine, game);
  parts.pauseScreen = BuildPauseScreen(engine, game, settings);

  SetClips(engine, game);
  SetLists(game, def);
  SetLeaderboards(def);
  hub->SetActive(true);
  return parts;
}

}  // namespace rv::scene
