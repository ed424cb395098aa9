#include "scene/shell/SettingsPanel.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/PanelScene.h"
#include "foundation/ZGameMgr.h"
#include "platform/desktop/DesktopGameServices.h"
#include "platform/desktop/Outbox.h"
#include "scene/Scenes.h"
#include "scene/shell/ProgressReset.h"
#include "scene/shell/UiKit.h"
#include "shell/PlayerSettings.h"
#include "shell/SettingsMenu.h"

namespace rv::scene {

namespace {
using kit::At;
using kit::LabelButton;
namespace col = kit::color;
using namespace kit::anchor;
constexpr int kSettingsCanvasOrder = 45;  // over the title's panels and the pause screen
constexpr Color kDanger = Color::Hex(0xc0392b);
constexpr float kRowGap = 120.f;  // canvas units between the rows

// A row: its label on the left, a "−" and a "+" either side of its value on the right.
Text* StepperRow(PanelScene* screen, GameObject* card, float y, const std::string& label, const std::string& id,
                 std::function<void(int)> step) {
  Text* name = ui::CreateText(card, At(id + "_label", kTop, {-150, y}, {260, 60}), label, 30.f);
  name->alignment = TextAlign::Left;
  name->bold = true;
  kit::PanelButton(screen, card, At("btn_" + id + "_down", kTop, {60, y}, {80, 80}), col::kNeutral, "\u2212", 48.f,
                   [step] { step(-1); });
  Text* value = ui::CreateText(card, At(id + "_value", kTop, {160, y}, {120, 60}), "", 32.f, col::kGold);
  value->bold = true;
  kit::PanelButton(screen, card, At("btn_" + id + "_up", kTop, {260, y}, {80, 80}), col::kNeutral, "+", 48.f,
                   [step] { step(+1); });
  return value;
}

// Erases through the stores this run holds (so none of them writes the old records back),
// then loads the game scene again: every screen starts over from the erased stores.
bool EraseAndStartOver(Engine& engine) {
  std::string failed = EraseProgress(engine.prefs(), platform::DesktopGameServices::Default().store(),
                                     platform::Outbox::Default());
  PlayerSettings::ApplyVolumes(engine.prefs(), engine.audio());
  if (!failed.empty()) {
    log::Error("settings: {}", failed);
    return false;
  }
  log::Info("settings: progress erased; the game starts over");
  // Opened from the pause screen: the manager outlives the scene, and its pause with it.
  if (ZGameMgr* mgr = ZGameMgr::instance; mgr && mgr->isPause) mgr->Resume();
  engine.LoadScene(kGameScene);
  return true;
}
}  // namespace

SettingsMenu* BuildSettingsPanel(Engine& engine) {
  // The menu stays awake while the panel is closed (it keeps a change made with F11); the
  // panel is a panel screen of its own.
  auto* menu = engine.CreateObject("SettingsMenu")->AddComponent<SettingsMenu>();
  PanelScene* screen = kit::PanelScreen(engine, "SettingsScene", kSettingsCanvasOrder);
  GameObject* root = screen->gameObject();
  GameObject* card = kit::ModalCard(root, "Settings", {640, 800}, true);
  GameObject* panel = card->parent();
  menu->m_objPanel = root;
  menu->m_audioButton = engine.clips().Get("button_click");

  kit::ShadowText(card, At("SettingsTitle", kTop, {0, -60}, {600, 70}), "SETTINGS", 52.f, col::kGold);
  menu->m_textEffects = StepperRow(screen, card, -170, "SOUND EFFECTS", "sfx", [menu](int d) { menu->StepEffects(d); });
  menu->m_textMusic = StepperRow(screen, card, -170 - kRowGap, "MUSIC", "music", [menu](int d) { menu->StepMusic(d); });
  Text* full = ui::CreateText(card, At("fullscreen_label", kTop, {-150, -170 - 2 * kRowGap}, {260, 60}), "FULL SCREEN",
                              30.f);
  full->alignment = TextAlign::Left;
  full->bold = true;
  Button* toggle = kit::PanelButton(screen, card, At("btn_fullscreen", kTop, {160, -170 - 2 * kRowGap}, {200, 80}), col::kSecondary,
                               "OFF", 32.f, [menu] { menu->ToggleFullscreen(); });
  menu->m_textFullscreen = toggle->gameObject()->FindChild("Text")->GetComponent<Text>();
  kit::PanelButton(screen, card, At("btn_reset_progress", kTop, {0, -170 - 3 * kRowGap}, {380, 80}), kDanger, "RESET PROGRESS", 30.f,
              [menu] { menu->AskReset(); });
  kit::PanelButton(screen, card, At("btn_settings_close", kBottom, {0, 50}, {240, 90}), col::kPrimary, "CLOSE", 36.f,
              [menu] { menu->Close(); });
  panel->AddComponent<BackTarget>([menu] { menu->Back(); });

  // The question covers the panel; only its answers can be pressed.
  GameObject* ask = kit::ModalCard(panel, "EraseQuestion", {600, 440}, false);
  menu->m_objAsk = ask->parent();
  kit::ShadowText(ask, At("EraseTitle", kTop, {0, -70}, {560, 70}), "ERASE ALL PROGRESS?", 42.f, col::kGold);
  ui::CreateText(ask, At("Body", kCentre, {0, 20}, {540, 120}),
                 "Coins, balls, every best, the settings\nand the local leaderboards are erased.\nThis cannot be undone.",
                 26.f);
  kit::PanelButton(screen, ask, At("btn_reset_yes", kBottom, {-130, 50}, {220, 90}), kDanger, "YES", 40.f,
              [menu] { menu->AnswerReset(true); });
  kit::PanelButton(screen, ask, At("btn_reset_no", kBottom, {130, 50}, {220, 90}), col::kPrimary, "NO", 40.f,
              [menu] { menu->AnswerReset(false); });

  menu->m_eraseProgress = [&engine] { return EraseAndStartOver(engine); };
  return menu;
}

}  // namespace rv::scene
