// The modes' pieces of the play screen, put on the game scene's canvas once it exists.
#include <string>

#include "basketball/modes/FD3ptShootOut.h"
#include "basketball/modes/FDAccuracyCourt.h"
#include "basketball/modes/FDFullCourt.h"
#include "basketball/modes/FDHalfCourt.h"
#include "basketball/modes/FDShootOut.h"
#include "basketball/modes/FDShooterMode.h"
#include "basketball/modes/FDStepBack.h"
#include "basketball/modes/FDZaviraBasket.h"
#include "basketball/modes/Scoreboard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/basketball/ChargeMeterBuilder.h"
#include "scene/basketball/modes/ModeScene.h"
#include "scene/shell/HudLayout.h"
#include "scene/shell/UiKit.h"
#include "foundation/ResultsScene.h"
#include "shell/GameScene.h"
#include "foundation/ZButton.h"
#include "ui/UIWideLayout.h"

namespace rv::scene {

namespace {
using kit::At;
namespace col = kit::color;

using namespace kit::anchor;
constexpr Vec2 kBarSize{420.f, 40.f};
constexpr float kFillWidth = 404.f;

// The clock bar: its container hangs from the top edge with its pivot at its bottom, so at
// anchored y 0 it sits just above the screen; the modes slide it down to local y 290 while
// the clock runs. The fill's y scale is the modes' fixed 6.93, so its own rect is 1/6.93 of
// the bar's inner height.
void BuildTimerBar(GameObject* canvas, TimedShootOut* mode, const std::string& name) {
  // The bar shows in the hint strip's rows, which rise in a wide window; the modes slide it
  // to a fixed local y, so it rises by a group of its own.
  RectTransform* rise = ui::CreateStretched(canvas, name + "Rise");
  if (auto* wide = canvas->GetComponent<UIWideLayout>()) wide->Rise(rise);
  RectTransform* bar = ui::CreateRect(rise->gameObject(), At(name, kTop, {0, 0}, kBarSize));
  bar->pivot = {0.5f, 0.f};
  bar->SetAnchoredPosition({0, 0});
  Image* frame = ui::CreateImage(bar->gameObject(), At("Frame", kCentre, {}, kBarSize), Color(0, 0, 0, 0.6f),
                                 Sprite::Rounded(Color::White(), 0.5f, 420, 40));
  frame->raycastTarget = false;
  Image* fill = ui::CreateImage(bar->gameObject(), At("Fill", kLeft, {8, 0}, {kFillWidth, 26.f / TimedShootOut::kFillHeightScale}),
                                Color::Hex(0x3ddc57));
  fill->raycastTarget = false;
  fill->gameObject()->GetComponent<RectTransform>()->pivot = {0.f, 0.5f};
  fill->transform().SetLocalScale({1, TimedShootOut::kFillHeightScale, 1});
  bar->gameObject()->SetActive(false);
  mode->m_objTimerBar = bar->gameObject();
  mode->m_objBar = fill;
}

Text* BuildTimesUp(GameObject* canvas, const std::string& name) {
  Text* t = kit::ShadowText(canvas, At(name, kCentre, {0, 120}, {640, 140}), "TIMES UP!", 96.f, col::kText);
  t->gameObject()->SetActive(false);
  return t;
}

// The end-of-run card: the score, whether it is a new best, the best, the shots line and the
// average, each under its own label, with the restart button below them all (positions are the
// top edges of the rows).
// The end-of-run card is a results screen of the game manager: its own canvas, which the
// mode shows and hides, and whose home button returns to the title through the manager.
Scoreboard* BuildScoreboardPanel(Engine& engine, TimedShootOut* mode, GameScene* game, const std::string& name) {
  GameObject* root = ui::CreateCanvas(engine, "ResultsScene", hud::kResultsCanvasOrder)->gameObject();
  root->AddComponent<ResultsScene>();
  GameObject* card = kit::ModalCard(root, name, {560, 700}, true);
  Scoreboard* board = root->AddComponent<Scoreboard>();
  root->SetActive(false);
  kit::ShadowText(card, At("Title", kTop, {0, -30}, {520, 60}), "FINAL SCORE", 44.f, col::kGold);
  board->m_textPlayerGrade = kit::ShadowText(card, At("FinalScore", kTop, {0, -92}, {520, 110}), "0", 96.f, col::kText);
  board->m_textNewBest = kit::ShadowText(card, At("FinalNewBest", kTop, {0, -206}, {520, 48}), "NEW BEST!", 38.f, col::kGold);
  board->m_textNewBest->gameObject()->SetActive(false);
  kit::ShadowText(card, At("FinalBestLabel", kTop, {0, -258}, {520, 32}), "BEST", 26.f, col::kText, false);
  board->m_textHighScore = kit::ShadowText(card, At("FinalBest", kTop, {0, -290}, {520, 48}), "0", 40.f, col::kGold);
  board->m_textTotalShots = kit::ShadowText(card, At("FinalShots", kTop, {0, -350}, {520, 80}), "SHOTS MADE:\n0/0", 30.f,
                                            col::kText, false);
  board->m_textAverageScore = kit::ShadowText(card, At("FinalAverage", kTop, {0, -435}, {520, 80}),
                                              "AVERAGE SCORE:\n0", 28.f, col::kText, false);
  board->m_textPerfectStreak = kit::ShadowText(card, At("FinalStreak", kTop, {0, -520}, {520, 34}), "KEEP THE STREAK!",
                                               24.f, col::kGold, false);
  kit::LabelButton(card, At("btn_restart", kTop, {-75, -582}, {270, 90}), col::kPrimary, "AGAIN", 44.f,
                   [mode] { mode->ButtonCall_EnableRestartScreen(); });
  kit::LabelButton(card, At("btn_play", kTop, {140, -582}, {150, 90}), col::kNeutral, "HOME", 32.f,
                   [game] {
                     if (game) game->ShowTitleScreen();
                   })
      ->gameObject()
      ->AddComponent<ZButton>();
  return board;
}

void AttachTimed(GameObject* canvas, TimedShootOut* mode, GameScene* game, const std::string& tag) {
  BuildTimerBar(canvas, mode, "TimerBar" + tag);
  mode->m_textTimesUpWarning = BuildTimesUp(canvas, "TimesUp" + tag);
  mode->m_scoreBoard = BuildScoreboardPanel(canvas->engine(), mode, game, "Scoreboard" + tag);
  mode->m_textScoreBanner = game ? game->m_textLevel : nullptr;
}

}  // namespace

void AttachBasketballPlay(Engine& engine, const BasketballPlayParts& parts, GameScene* game, GameObject* canvas) {
  (void)engine;
  if (game) {
    game->m_prefabBall = parts.anchors.ball;
    game->m_prefabShadow = parts.anchors.shadow;
    game->m_prefabHitParticle = parts.anchors.spark;
  }
  Text* banner = game ? game->m_textLevel : nullptr;
  if (parts.halfCourt) parts.halfCourt->m_textScoreBanner = banner;
  if (parts.fullCourt) parts.fullCourt->m_textScoreBanner = banner;
  if (parts.stepBack) parts.stepBack->m_textScoreBanner = banner;
  if (parts.shooterMode) parts.shooterMode->m_textScoreBanner = banner;
  if (parts.accuracy) parts.accuracy->m_textScoreBanner = banner;
  BuildChargeMeter(engine);
  if (!canvas) return;
  if (parts.shootOut) AttachTimed(canvas, parts.shootOut, game, "ShootOut");
  if (parts.threePoint) AttachTimed(canvas, parts.threePoint, game, "ThreePoint");
  if (parts.accuracy) {
    Text* hint = kit::ShadowText(canvas, At("TextAccuracy", kTop, {0, -(hud::kHudBottom + 4.f)}, {600, 44}), "HIT THE DRIFTING HOOP", 30.f,
                                 col::kGold);
    hint->gameObject()->SetActive(false);
    parts.accuracy->m_textTries = hint;
  }
}

}  // namespace rv::scene
