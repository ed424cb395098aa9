/*
 * Builds the battery game's inactive canvas from back to front: result backdrop, full-screen hold
 * button, labels, battery, skip button and frame, and stores the parts in RVGameScene. Images laid
 * over the hold button are closed to raycasts so that presses reach it. BuildBattery makes the
 * sliding battery with its gauge, while BuildCake makes a world object that serves both as a
 * registered prefab and as the game's own template. The sounds are synthesized first because their
 * clips are looked up near the end.
 */
#include "scene/minigames/BatteryBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ZButton.h"
#include "minigames/battery/Cake.h"
#include "minigames/battery/RVGameScene.h"
#include "scene/minigames/MiniGameFrameBuilder.h"
#include "scene/shell/UiKit.h"

namespace rv::scene::minigames {
namespace {
using kit::At;
using namespace kit::anchor;

// The battery, in canvas units: a horizontal cell with its terminal on the right.
constexpr Vec2 kBatterySize{560, 260};
// Taken off on both sides, so the dark cell measures 524 by 224, the same as its sprite's texture.
constexpr float kBatteryWall = 18.f;
constexpr Vec2 kTerminalSize{34, 110};
constexpr float kBatteryCentreY = 20.f;
constexpr const char* kCakeTemplate = "Cake";
constexpr Vec2 kCakeSize{220, 90};  // scene units

const Color kNormal = Color::Hex(0x16233F);
const Color kSuccess = Color::Hex(0x1C7C46);
const Color kFail = Color::Hex(0x9B2226);
const Color kSwitch = Color::Hex(0xFFC928);
const Color kShell = Color::Hex(0xE2E8F0);
const Color kCell = Color::Hex(0x0B1222);
const Color kCharge = Color::Hex(0x7CF25A);
const Color kAccent = Color::Hex(0x7CF25A);

// Starts empty; the text is filled in later by whoever keeps the pointer.
Text* Label(GameObject* parent, const ui::RectDef& def, float size, Color c = Color::White()) {
  return kit::ShadowText(parent, def, "", size, c);
}

// The battery that slides: shell, terminal, the dark cell, the gauge and its ticks.
GameObject* BuildBattery(GameObject* slot, RVGameScene* game) {
  RectTransform* battery = ui::CreateRect(slot, At("Battery", kCentre, {}, kBatterySize));
  // Shifted out by 34 - 4 = 30, the terminal still overlaps the shell by 4 units, so no gap shows
  // between them.
  Image* terminal = ui::CreateImage(battery->gameObject(), At("Terminal", {1.f, 0.5f}, {kTerminalSize.x - 4, 0}, kTerminalSize),
                                    kShell, Sprite::Rounded(Color::White(), 0.3f, 34, 110));
  // Otherwise the image would catch presses meant for the full-screen button beneath it; the same
  // goes for the other battery images.
  terminal->raycastTarget = false;
  Image* shell = ui::CreateImage(battery->gameObject(), At("Shell", kCentre, {}, kBatterySize), kShell,
                                 Sprite::Rounded(Color::White(), 0.14f, 560, 260));
  shell->raycastTarget = false;
  const Vec2 inner{kBatterySize.x - 2 * kBatteryWall, kBatterySize.y - 2 * kBatteryWall};
  Image* cell = ui::CreateImage(battery->gameObject(), At("Cell", kCentre, {}, inner), kCell,
                                Sprite::Rounded(Color::White(), 0.1f, 524, 224));
  cell->raycastTarget = false;
  // The gauge grows to the right from the cell's left edge: half the cell wide at scale 1 and
  // twice its height at scale 1, so scale (2, 0.5) fills the cell.
  Sprite fill = Sprite::VerticalGradient(Color::Hex(0xB9FF8C), kCharge, 16, 128);
  // Unscaled, the gauge is 262 by 448; a scale of (2, 0.5) makes it 524 by 224, exactly the cell.
  Image* gauge = ui::CreateImage(cell->gameObject(), At("Gauge", kLeft, {}, {inner.x / RVGameScene::kGaugeFull, inner.y / RVGameScene::kGaugeHeight}),
                                 Color::White(), fill);
  gauge->raycastTarget = false;
  // Empty at the start. The height is already right, so charging only has to raise the x scale
  // from 0 to kGaugeFull.
  gauge->gameObject()->transform().SetLocalScale({0.f, RVGameScene::kGaugeHeight, 1.f});
  // Three marks at the quarters, 131, 262 and 393 from the left; the -2 centres each 4-unit line
  // on its mark.
  for (int i = 1; i < 4; ++i) {
    Image* tick = ui::CreateImage(cell->gameObject(), At("Tick", kLeft, {inner.x * 0.25f * static_cast<float>(i) - 2, 0}, {4, inner.y}),
                                  Color(1, 1, 1, 0.18f));
    tick->raycastTarget = false;
  }
  // A child of the battery, so the number slides along with it.
  game->m_textScore = Label(battery->gameObject(), At("BatteryValue", kCentre, {}, {400, 160}), 120.f);
  game->m_objectDefault = gauge->gameObject();
  return battery->gameObject();
}

// The cake of the stacking feature: a world object with a body, a box and its number.
GameObject* BuildCake(Engine& e) {
  // Each call makes a complete new cake, left inactive, so a caller has to activate the one it
  // wants to see.
  GameObject* root = e.CreateObject(kCakeTemplate);
  root->SetActive(false);
  root->AddComponent<SpriteRenderer>(Sprite::Rounded(Color::Hex(0xF9A8D4), 0.3f, 220, 90), kCakeSize, 40);
  Rigidbody2DDef body;
  // The cake does not fall by itself; any movement has to come from code.
  body.gravityScale = 0.f;
  root->AddComponent<Rigidbody2D>(body);
  BoxCollider2DDef box;
  box.size = kCakeSize;
  root->AddComponent<BoxCollider2D>(box);
  GameObject* asset = e.CreateObject("CakeIcing", root);
  asset->AddComponent<SpriteRenderer>(Sprite::Rounded(Color::Hex(0xFDF2F8), 0.5f, 220, 30), Vec2{kCakeSize.x, 26}, 41)
      ->pivot = {0.5f, 0.f};
  // With the pivot at its bottom edge the icing starts at 45 - 20 = 25 and ends at 51, 6 units
  // above the cake's top.
  asset->transform().SetLocalPosition({0, kCakeSize.y * 0.5f - 20, 0});
  GameObject* number = e.CreateObject("CakeNumber", root);
  auto* label = number->AddComponent<TextLabel>("0", 56.f, Color::Hex(0x831843), 42);
  label->bold = true;
  auto* cake = root->AddComponent<Cake>();
  cake->m_objectCakeAsset = asset;
  cake->m_textNumber = label;
  return root;
}
}  // namespace

RVGameScene* BuildBatteryGame(Engine& engine) {
  SynthesizeBatterySounds(engine);
  // The factory captures nothing and uses the engine it is handed, so it can run long after this
  // function has returned.
  engine.resources().RegisterPrefab(std::string("Prefabs/") + kCakeTemplate, [](Engine& e) { return BuildCake(e); });

  Canvas* canvas = ui::CreateCanvas(engine, "RVGameScene", kMiniGameCanvasOrder);
  GameObject* root = canvas->gameObject();
  // Filled while inactive; the game manager shows it.
  root->SetActive(false);
  auto* game = root->AddComponent<RVGameScene>();

  // The background that signals the result.
  Image* backdrop = ui::CreateImage(root, At("BatteryBackground", kCentre, {}, {0, 0}), kNormal);
  backdrop->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  // Despite the member's name this is the backdrop image, the surface that carries the result
  // colours.
  game->m_objectCamera = backdrop->gameObject();

  // The whole screen is the game button; the controls over it take their own presses.
  Button* hold = ui::CreateButton(root, At("btn_game", kCentre, {}, {0, 0}), Color::Clear(), std::nullopt);
  // Replaces the zero size given above; without it the button would have no area to press.
  hold->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  // With no clip set, pressing to charge makes no button sound over the charging hum.
  hold->gameObject()->AddComponent<ZButton>()->m_audioSFX = nullptr;

  game->m_textLevel = Label(root, At("BatteryLevel", kTop, {0, -140}, {600, 80}), 60.f);
  Text* caption = Label(root, At("BatteryTargetCaption", kTop, {150, -228}, {260, 40}), 26.f, Color(1, 1, 1, 0.7f));
  caption->text = "TARGET";
  game->m_textTarget = Label(root, At("BatteryTarget", kTop, {150, -280}, {300, 80}), 72.f, kSwitch);
  game->m_textMax = Label(root, At("BatteryMax", kTop, {-150, -280}, {300, 80}), 52.f);

  // Group, slot and battery are nested with zero offsets inside, so the battery can slide within
  // the slot while the group keeps its place on the screen.
  GameObject* group = ui::CreateRect(root, At("BatteryGroup", kCentre, {0, kBatteryCentreY}, {0, 0}))->gameObject();
  game->m_rootBatteryGroup = group;
  GameObject* slot = ui::CreateRect(group, At("BatterySlot", kCentre, {}, {0, 0}))->gameObject();
  game->m_objectBattery = BuildBattery(slot, game);
  game->m_batteryUnit = 60.f;

  // The battery's top edge is at 20 + 130 = 150, so this 90-unit label, centred at 220, starts 25
  // above it.
  game->m_textPerfect = Label(root, At("BatteryPerfect", kCentre, {0, kBatteryCentreY + 200}, {600, 90}), 76.f, kSwitch);
  // Spans -148 to -208, below the battery's bottom edge at -110; the tries label begins right
  // where it ends, so a taller box here would overlap it.
  game->m_textDescription = Label(root, At("BatteryDescription", kCentre, {0, -178}, {640, 60}), 40.f);
  game->m_textTries = Label(root, At("BatteryTries", kCentre, {0, -228}, {400, 40}), 28.f, Color(1, 1, 1, 0.8f));
  Text* error = Label(root, At("BatteryError", kCentre, {0, -60}, {660, 320}), 28.f, Color::Hex(0xFECACA));
  // Lies across the battery, so it stays hidden until there is something to report.
  error->gameObject()->SetActive(false);
  game->m_textError = error;

  Button* skip = kit::LabelButton(root, At("btn_showad", kTopRight, {-20, -130}, {210, 66}), kit::color::kSecondary,
                                  "SKIP LEVEL", 26.f, nullptr);
  skip->gameObject()->AddComponent<ZButton>();
  skip->gameObject()->SetActive(false);
  game->m_objectSkip = skip->gameObject();

  BuildMiniGameFrame(root, game, {"BATTERY", kAccent, "HOLD, THEN LET GO ON THE TARGET", true, 230.f});
  // Has to follow the frame call, which makes the hint; the tutorial and the hint are the same
  // object.
  game->m_rootTutorial = game->m_rootHint;

  game->m_colorNormal = kNormal;
  game->m_colorSuccess = kSuccess;
  game->m_colorFail = kFail;
  game->m_colorText = Color::White();
  game->m_colorSwitch = kSwitch;
  ClipLibrary& clips = engine.clips();
  game->m_audioCharge = clips.Get("battery_charge");
  game->m_audioWin = clips.Get("battery_win");
  game->m_audioFail = clips.Get("battery_fail");
  game->m_audioChange = clips.Get("battery_change");
  // A separate cake from those the registered factory makes; it stays inactive in the scene as the
  // template.
  game->m_prefabCake = BuildCake(engine);
  return game;
}

}  // namespace rv::scene::minigames
