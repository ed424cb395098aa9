#include "scene/minigames/MiniGameFrameBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ZButton.h"
#include "minigames/MiniGameScene.h"
#include "scene/shell/UiKit.h"

namespace rv::scene::minigames {
namespace {
using kit::At;
using namespace kit::anchor;
constexpr float kTopBarHeight = 110.f;  // canvas units
constexpr float kRunEndBottom = 130.f;  // above the banner's strip
const Color kBar = Color(0.f, 0.f, 0.f, 0.35f);

// A labelled button that reports to the screen by its name.
Button* ScreenButton(GameObject* parent, const ui::RectDef& def, Color color, const std::string& label, float size) {
  Button* b = kit::LabelButton(parent, def, color, label, size, nullptr);
  b->gameObject()->AddComponent<ZButton>();
  return b;
}
}  // namespace

void BuildMiniGameFrame(GameObject* root, MiniGameScene* scene, const FrameDef& def) {
  // The top bar: the way home and the game's name.
  Image* bar = ui::CreateImage(root, At("MiniGameTopBar", kTop, {0, 0}, {720, kTopBarHeight}), kBar);
  bar->raycastTarget = false;
  ScreenButton(bar->gameObject(), At("btn_minigame_home", kLeft, {20, 0}, {150, 70}), kit::color::kNeutral, "HOME",
               28.f);
  if (def.pauseButton)
    ScreenButton(bar->gameObject(), At("btn_pause", {1.f, 0.5f}, {-20, 0}, {150, 70}), kit::color::kNeutral, "PAUSE",
                 28.f);
  kit::ShadowText(bar->gameObject(), At("MiniGameTitle", kCentre, {0, 0}, {380, 70}), def.title, 44.f, def.accent);

  // The first-run hint: until the player first uses the control.
  GameObject* hint = kit::Group(root, "MiniGameHint", false);
  Image* bubble = ui::CreateImage(hint, At("HintBubble", kBottom, {0, def.hintAbove}, {560, 96}), Color(0.f, 0.f, 0.f, 0.55f),
                                  Sprite::Rounded(Color::White(), 0.4f, 560, 96));
  bubble->raycastTarget = false;
  ui::CreateText(bubble->gameObject(), At("HintText", kCentre, {}, {530, 80}), def.hint, 27.f)->bold = true;
  scene->m_rootHint = hint;

  // The run-end card: score, best, a new-best line, retry and home. It sits low and leaves
  // the game's own control free above it (a tap there retries as well).
  Image* cardImage = ui::CreateImage(root, At("MiniGameRunEnd", kBottom, {0, kRunEndBottom}, {640, 250}), kit::color::kPanel,
                                     Sprite::Rounded(Color::White(), 0.1f, 640, 250));
  GameObject* card = cardImage->gameObject();
  kit::ShadowText(card, At("RunEndTitle", kTopLeft, {30, -24}, {330, 56}), "RUN OVER", 40.f, def.accent)->alignment =
      TextAlign::Left;
  Text* score = kit::ShadowText(card, At("RunEndScore", kTopLeft, {30, -88}, {330, 50}), "", 36.f, kit::color::kText);
  score->alignment = TextAlign::Left;
  Text* best = kit::ShadowText(card, At("RunEndBest", kTopLeft, {30, -142}, {330, 44}), "", 30.f, kit::color::kGold);
  best->alignment = TextAlign::Left;
  Text* newBest = kit::ShadowText(card, At("RunEndNewBest", kTopLeft, {30, -192}, {330, 40}), "NEW BEST!", 28.f, def.accent);
  newBest->alignment = TextAlign::Left;
  scene->m_textRunScore = score;
  scene->m_textRunBest = best;
  scene->m_objectRunNewBest = newBest->gameObject();
  ScreenButton(card, At("btn_minigame_retry", kTopRight, {-30, -30}, {220, 86}), kit::color::kPrimary, "RETRY", 34.f);
  ScreenButton(card, At("btn_minigame_end_home", kTopRight, {-30, -134}, {220, 86}), kit::color::kNeutral, "HOME", 34.f);
  card->SetActive(false);
  scene->m_rootRunEnd = card;

  // The back key leaves the game for the title, from anywhere on its screen.
  root->AddComponent<BackTarget>([scene] { scene->GoHome(); });
}

}  // namespace rv::scene::minigames
