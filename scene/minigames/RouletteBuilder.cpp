/*
 * Assembles the roulette screen on its own canvas and hands the CasinoShop component the objects,
 * texts, colours and clips it works with. BuildRoulette makes the canvas and the component first,
 * because the button callbacks capture that pointer; the helpers then add their layers from back
 * to front. The tile grid and the large view both walk BallRecords and name their children after
 * the balls, which ties a tile to its large picture. Presses go straight to CasinoShop methods;
 * the spin itself is not run here.
 */
#include "scene/minigames/RouletteBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ZButton.h"
#include "minigames/roulette/CasinoShop.h"
#include "scene/looks/BallLook.h"
#include "scene/shell/ShellData.h"
#include "scene/shell/UiKit.h"
#include "shell/shop/ShopScene.h"
#include "ui/ConfettiBurst.h"
#include "ui/animators/ScaleEaseInOut.h"
#include "ui/animators/ZBlinker.h"
#include "ui/animators/ZRotator.h"

namespace rv::scene {

namespace {
using kit::At;
namespace col = kit::color;
using namespace kit::anchor;

constexpr Color kTileIdle = Color::Hex(0x2b2350);
constexpr Color kTileLit = Color::Hex(0xffc928);
constexpr Color kStopColor = Color::Hex(0xe0304a);

// A look number past the end wraps round: with 10 looks, 12 gives the look at index 2. The list of
// looks must not be empty, since the modulo would then divide by zero.
Sprite LookOf(const BallRecord& r) {
  const auto& looks = looks::BallLooks();
  return looks::BallSprite(looks[static_cast<size_t>(r.look) % looks.size()]);
}

// Makes an image that takes no presses, so a ball or a glow laid over a control does not get in
// its way.
Image* Decor(GameObject* parent, const ui::RectDef& def, Color c, Sprite s) {
  Image* img = ui::CreateImage(parent, def, c, std::move(s));
  img->raycastTarget = false;
  return img;
}

// Turns the object about the z axis, the one that points out of the screen. The component is
// returned so that the caller can switch it off, as BuildGrid does for the balls on the tiles.
ZRotator* Turning(GameObject* obj, float degreesPerSecond) {
  auto* r = obj->AddComponent<ZRotator>();
  r->speed = {0, 0, degreesPerSecond};
  return r;
}

Sprite Rays() {
  Sprite burst;
  burst.shape = Sprite::Shape::Burst;
  burst.count = 18;
  // Both colours are white and differ only in alpha, so the gaps between the rays are fully
  // transparent and show what lies behind.
  burst.colorA = Color(1, 1, 1, 0.6f);
  burst.colorB = Color(1, 1, 1, 0.f);
  burst.texWidth = burst.texHeight = 512;
  return burst;
}

// Adds a ZButton to a labelled button, as the mini-game frame does, but here the action is a
// callback and not the button's name.
Button* Control(GameObject* parent, const ui::RectDef& def, Color c, const char* label, std::function<void()> onClick,
                float fontSize = 48.f) {
  Button* b = kit::LabelButton(parent, def, c, label, fontSize, std::move(onClick));
  b->gameObject()->AddComponent<ZButton>();
  return b;
}

void BuildBackdrop(GameObject* root) {
  // The zero size is only a placeholder: StretchToParent below fits the gradient to the canvas.
  Decor(root, At("Backdrop", kCentre, {}, {0, 0}), Color::White(),
        Sprite::VerticalGradient(Color::Hex(0x3a1f6b), Color::Hex(0x0d0820), 16, 512))
      ->gameObject()
      ->GetComponent<RectTransform>()
      ->StretchToParent();
  Image* rays = Decor(root, At("Rays", kCentre, {0, 120}, {1400, 1400}), Color(1, 0.85f, 0.5f, 0.16f), Rays());
  Turning(rays->gameObject(), roulette::kRaysTurn);
}

void BuildHeader(CasinoShop* casino, GameObject* root) {
  kit::ShadowText(root, At("RouletteTitle", kTop, {0, -28}, {520, 80}), "ROULETTE", 62.f, col::kGold);
  // Price and coins start as empty strings; the casino gets the two texts through its fields and
  // has to fill them in.
  casino->m_textPrice = kit::ShadowText(root, At("RoulettePrice", kTop, {0, -104}, {520, 56}), "", 46.f, col::kText);
  casino->m_textCoins =
      kit::ShadowText(root, At("RouletteCoins", kTop, {0, -156}, {520, 32}), "", 26.f, Color::Hex(0xc8d2ee), false);
  Button* back = Control(root, At("btn_roulette_back", kTopRight, {-20, -20}, {96, 96}), col::kNeutral, "X",
                         [casino] { casino->Back(); });
  casino->m_objectBackButton = back->gameObject();
}

// One tile per ball, in item order: the tile lights up as the spin passes, the ball on it is
// black until owned and turns once it is.
void BuildGrid(CasinoShop* casino, GameObject* root) {
  // Seven cells of 82 and six gaps of 8 make 622 units, which leaves 19 on each side of the 660
  // panel. Changing the cell size, the spacing or the column count means checking this sum again.
  Image* panel = Decor(root, At("RoulettePanel", kCentre, roulette::kGridCentre, roulette::kGridPanel), col::kPanel,
                       Sprite::Rounded(Color::White(), 0.05f, 138, 138));
  RectTransform* gridRect = ui::CreateStretched(panel->gameObject(), "RouletteGrid");
  auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = roulette::kCellSize;
  grid->spacing = roulette::kCellSpacing;
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = roulette::kColumns;
  grid->childAlignment = ChildAlignment::MiddleCenter;

  Sprite tile = Sprite::Rounded(Color::White(), 0.22f, 82, 82);
  tile.outline = 3.f;
  tile.outlineColor = Color(1, 1, 1, 0.55f);
  const auto& records = BallRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    // No position is given because the grid group lays the tiles out; the number in the name is
    // the ball's index, starting at roulette_tile0.
    Button* b = ui::CreateButton(gridRect->gameObject(), At("roulette_tile" + std::to_string(i), {0, 1}, {}, roulette::kCellSize),
                                 kTileIdle, tile);
    b->transition = Transition::None;  // the spin paints the tiles
    // Named like the ball: the large view shows the child of the same name.
    Image* ball = Decor(b->gameObject(), At(records[i].name, kCentre, {}, {roulette::kTileBall, roulette::kTileBall}),
                        Color::Black(), LookOf(records[i]));
    ball->preserveAspect = true;
    // Added now but switched off. Once enabled, -90 degrees per second makes a full turn in four
    // seconds.
    Turning(ball->gameObject(), roulette::kBallTurn)->SetEnabled(false);
    // Both lists grow together, so index i means the same ball in each of them and in BallRecords.
    // Skipping a ball in one list alone would shift the rest against each other.
    casino->m_listOfButtons.push_back(b);
    casino->m_objectBottles.push_back(ball->gameObject());
  }
  // The same idle colour the tiles were built with, so a tile the spin has left looks like one it
  // has not reached yet.
  casino->m_colorNotSelected = kTileIdle;
  casino->m_colorSelected = kTileLit;
}

void BuildControls(CasinoShop* casino, GameObject* root) {
  // Start and stop share one position and one size, so only one of them should be active at a
  // time; stop is hidden at the end of this function.
  Button* start = Control(root, At("btn_roulette_start", kBottom, roulette::kControlAt, roulette::kControlSize), col::kPrimary, "START",
                          [casino] { casino->StartRoullete(); });
  casino->m_objectUnlockButton = start->gameObject();
  Button* stop = Control(root, At("btn_roulette_stop", kBottom, roulette::kControlAt, roulette::kControlSize), kStopColor, "STOP",
                         [casino] { casino->StopRoullete(); });
  casino->m_objectStopButton = stop->gameObject();
  // Blinks over the stop button while the ball races round.
  Text* prompt = kit::ShadowText(stop->gameObject(), At("RouletteTapPrompt", kCentre, {0, 92}, {440, 44}),
                                 "TAP TO STOP!", 32.f, col::kGold);
  // The prompt is a child of the stop button, so it appears and disappears with it and needs no
  // switching of its own.
  auto* blink = prompt->gameObject()->AddComponent<ZBlinker>();
  blink->alphavalue = 0.15f;
  blink->duration = 0.45f;
  stop->gameObject()->SetActive(false);
}

// The colours repeat every five pieces: piece 7 takes entry 2, the green one. With 40 pieces each
// colour is used eight times.
Sprite ConfettiPiece(size_t i) {
  static constexpr uint32_t kColours[] = {0xffd21a, 0xff4fd8, 0x5dff9a, 0x4fc3ff, 0xff7a1a};
  return Sprite::Rounded(Color::Hex(kColours[i % std::size(kColours)]), 0.2f, 16, 16);
}

// The won ball shown large over the tiles, with its name, a burst and the two choices.
void BuildLargeView(CasinoShop* casino, GameObject* root) {
  // Made with CreateImage and not Decor, so raycastTarget is not switched off here as it is on the
  // decorations.
  Image* dim = ui::CreateImage(root, At("RouletteWon", kCentre, {}, {0, 0}), col::kDim);
  dim->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  GameObject* view = dim->gameObject();
  // The casino gets the dimmed layer itself, so switching this one object shows or hides the card,
  // the balls, the burst and the choices together.
  casino->m_casinoCam = view;
  Image* card = Decor(view, At("RouletteWonCard", kCentre, {0, 20}, {620, 760}), col::kPanel,
                      Sprite::Rounded(Color::White(), 0.06f, 124, 152));
  GameObject* c = card->gameObject();
  Text* title = kit::ShadowText(c, At("RouletteWonTitle", kTop, {0, -30}, {560, 70}), "YOU WON", 54.f, col::kGold);
  // It throbs on real time from each win on.
  auto* throb = title->gameObject()->AddComponent<ScaleEaseInOut>();
  throb->m_RandomAmplitude = {5.f, 7.f};
  throb->m_RandomMagnitude = {0.05f, 0.08f};
  throb->m_onlyPositive = true;
  Image* rays = Decor(c, At("RouletteWonRays", kCentre, {0, 70}, {620, 620}), Color(1, 0.85f, 0.4f, 0.18f), Rays());
  // Twice the speed of the backdrop's rays and the other way round: -16 degrees per second, a full
  // turn in 22.5 seconds.
  Turning(rays->gameObject(), -roulette::kRaysTurn * 2);
  Decor(c, At("RouletteWonGlow", kCentre, {0, 70}, {460, 460}), Color(1, 1, 1, 0.5f),
        Sprite::Glow(Color::Hex(0xffd27a), 64));

  GameObject* balls = ui::CreateStretched(c, "RouletteWonBalls")->gameObject();
  casino->m_casinoBottles = balls;
  const auto& records = BallRecords();
  for (const BallRecord& r : records) {
    // A holder stretched over the card keeps a ball's picture and its name together, so one
    // SetActive shows both. It must carry the same name as the ball on the tile.
    GameObject* one = ui::CreateStretched(balls, r.name)->gameObject();
    Image* ball = Decor(one, At("Ball", kCentre, {0, 70}, {roulette::kLargeBall, roulette::kLargeBall}), Color::White(),
                        LookOf(r));
    ball->preserveAspect = true;
    Turning(ball->gameObject(), roulette::kLargeTurn);
    kit::ShadowText(one, At("Name", kCentre, {0, -140}, {560, 70}), r.name, 50.f, col::kText);
    // All of them start hidden, so the view shows no ball until one is picked.
    one->SetActive(false);
  }

  GameObject* burst = ui::CreateRect(c, At("RouletteBurst", kCentre, {0, 70}, {10, 10}))->gameObject();
  // The pieces start at alpha 0, stacked on one point, so the burst cannot be seen until they are
  // given some alpha.
  for (size_t i = 0; i < roulette::kConfetti; ++i)
    Decor(burst, At("Piece", kCentre, {}, {18, 18}), Color::White().WithAlpha(0.f), ConfettiPiece(i));
  burst->AddComponent<ConfettiBurst>();
  casino->m_particleSuccess = burst;

  // Grouped so that the casino can show or hide both choices through one object.
  GameObject* choices = kit::Group(c, "RouletteChoices");
  casino->m_casinoButtons = choices;
  // Centred 150 to either side and 270 wide, the two buttons leave a gap of 30 between them and
  // stay within the 620 card.
  Control(choices, At("btn_roulette_accept", kBottom, {-150, 40}, {270, 110}), col::kPrimary, "ACCEPT",
          [casino] { casino->Accept(); }, 38.f);
  Control(choices, At("btn_roulette_reroll", kBottom, {150, 40}, {270, 110}), col::kSecondary, "SPIN AGAIN",
          [casino] { casino->Reroll(); }, 38.f);
  view->SetActive(false);
}

void SetClips(Engine& engine, CasinoShop* casino) {
  ClipLibrary& clips = engine.clips();
  casino->m_audioButton = clips.Get("button_click");
  casino->m_audioSuccess = clips.Get("win_sting");
  casino->m_audioOvation = clips.Get("crowd_cheer");
  casino->m_audioIterate = clips.Get("countdown_tick");
}
}  // namespace

RouletteParts BuildRoulette(Engine& engine, ShopScene* shop) {
  RouletteParts parts;
  // Built active so the screen publishes itself at once; hidden at the end.
  GameObject* root = ui::CreateCanvas(engine, "CasinoShop", roulette::kCanvasOrder)->gameObject();
  parts.root = root;
  auto* casino = root->AddComponent<CasinoShop>();
  parts.casino = casino;
  root->AddComponent<BackTarget>([casino] { casino->Back(); });
  SetClips(engine, casino);
  // The order is the drawing order: the backdrop has to come first, and the large view last so
  // that it covers the tiles and the controls.
  BuildBackdrop(root);
  BuildHeader(casino, root);
  BuildGrid(casino, root);
  BuildControls(casino, root);
  BuildLargeView(casino, root);

  // It sells from the shop's wallet and returns to the shop's host.
  if (shop) {
    // Read once, here: the shop's wallet and host must be set before this call, and a later change
    // in the shop does not reach the casino.
    casino->m_wallet = shop->m_wallet;
    casino->m_host = shop->m_host;
  }
  // Without a shop, or without its browse view, no button is made and parts.spinButton stays null,
  // so callers must check it.
  if (shop && shop->m_objectButton) {
    Button* spin = Control(shop->m_objectButton, At("btn_roulette", kTopRight, {-136, -20}, {200, 96}), col::kPrimary,
                           "SPIN", [casino] { casino->Open(); });
    shop->m_buttonRoulette = spin;
    parts.spinButton = spin;
  }
  root->SetActive(false);
  return parts;
}

}  // namespace rv::scene
