/*
 * Builds five screens of the shell: the mode list, the credits, the privacy question, the ball
 * unlock and the pause screen. Each builder makes a canvas, fills it and stores pointers to its
 * parts in the objects that drive it later, such as GameScene, ModeSelectManager, ZPrivacyMgr and
 * ZUnlockManager. Control then comes back through button callbacks that captured raw pointers, so
 * the captured objects must outlive the screens. BuildShell calls the builders while the GameScene
 * object is inactive and activates it last, so the fields set here are filled before it wakes.
 */
#include "scene/shell/ShellPanels.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/PanelScene.h"
#include "foundation/PauseScene.h"
#include "foundation/PrefKeys.h"
#include "scene/looks/BallLook.h"
#include "scene/looks/CourtStyle.h"
#include "scene/looks/TitleLook.h"
#include "scene/shell/HudLayout.h"
#include "scene/shell/ShellData.h"
#include "scene/shell/UiKit.h"
#include "services/ZPrivacyMgr.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "shell/ModeSelectManager.h"
#include "shell/ModesEntry.h"
#include "shell/SettingsMenu.h"
#include "shell/ZUnlockManager.h"
#include "ui/UIWidthLimiter.h"
#include "foundation/ZButton.h"

namespace keys = rv::game::keys;

namespace rv::scene {

namespace {
using kit::At;
using kit::LabelButton;
namespace col = kit::color;
using namespace kit::anchor;
constexpr float kRowHeight = 84.f;        // canvas units, a mode row when the list is short
// Together with kModeCardMaxHeight this leaves 1050 - 330 = 720 units for the rows.
constexpr float kModeCardChrome = 330.f;  // canvas units of the card above and below the rows
// The tallest mode card that stays clear of the banner ad at the screen's foot (canvas units).
constexpr float kModeCardMaxHeight = 1050.f;
constexpr float kModeCardWidth = 640.f;   // canvas units
constexpr float kModeCardMargins = 40.f;  // canvas units left to the screen's sides
// A higher order lies over a lower one, so the pause screen covers the unlock screen.
constexpr int kUnlockCanvasOrder = 20;
constexpr int kPauseCanvasOrder = 40;
// The unlock screen's item holder grows to ZUnlockManager::kItemFinalScale: items are drawn
// at that fraction of their on-screen size.
constexpr float kUnlockItemSize = 260.f;
}  // namespace

// Sizes the card from the number of modes, then adds one row per mode in list order. The row index
// is the mode's index everywhere: in the row's name, in PickMode and in the manager's entry list.
void BuildModeList(Engine& engine, GameScene* game, const std::vector<FDGamesceneInstance*>& modes) {
  PanelScene* screen = kit::PanelScreen(engine, "ModeSelectScene", hud::kPanelsCanvasOrder);
  GameObject* root = screen->gameObject();
  // Gives the hub the canvas root, not the card, so the whole screen is what it holds.
  game->m_objectModeSelect = root;
  // A long list packs its rows closer so that OK and the arrows never sit under the banner.
  const float count = static_cast<float>(std::max<size_t>(modes.size(), 1));
  // Up to 8 modes keep the full 84 units, as 720 / 8 is 90; 9 modes get 80 and 10 get 72. The
  // count above is at least 1, so an empty list does not divide by zero.
  const float rowHeight = std::min(kRowHeight, (kModeCardMaxHeight - kModeCardChrome) / count);
  // Smaller type starts below 74 units a row: 9 modes at 80 still use the normal fonts, 10 at 72
  // the compact ones.
  const bool compact = rowHeight < kRowHeight - 10.f;
  // Uses the real size rather than the clamped count, so with no modes the card is just its 330
  // units of chrome.
  const float listHeight = rowHeight * static_cast<float>(modes.size());
  GameObject* card = kit::ModalCard(root, "ModeSelect", {kModeCardWidth, kModeCardChrome + listHeight}, true);
  GameObject* panel = card->parent();
  // The card keeps a margin to the screen's sides.
  auto* limiter = card->AddComponent<UIWidthLimiter>();
  // The limiter measures against the canvas root, whose rectangle stands for the screen; the
  // card's own parent is the modal panel.
  limiter->m_CanvasReference = root->GetComponent<RectTransform>();
  limiter->m_widthLimit = kModeCardWidth;
  limiter->m_Margins = kModeCardMargins;
  auto* manager = root->AddComponent<ModeSelectManager>();
  // A callback rather than a number: the mode can change after the build, and the manager reads
  // the current one from the game whenever it asks.
  manager->m_currentMode = [game] { return game->ModeIndex(); };

  kit::ShadowText(card, At("Title", kTop, {0, -50}, {600, 70}), "MODES", 52.f, col::kGold);
  for (size_t i = 0; i < modes.size(); ++i) {
    // Rows start 120 units under the card's top, below the title, and y grows upwards: at full
    // height row 2 sits at -120 - 168 = -288. Each row is drawn 10 units shorter than its step,
    // which leaves the gap between rows.
    const float y = -120.f - rowHeight * static_cast<float>(i);
    const std::string rowName = "btn_mode_" + std::to_string(i);
    Image* row = ui::CreateImage(card, At(rowName, kTop, {0, y}, {580, rowHeight - 10}), manager->m_defaultColor,
                                 Sprite::Rounded(Color::White(), 0.3f, 580, 74));
    // A tap on the row picks its mode.
    row->gameObject()->AddComponent<Button>();
    row->gameObject()->AddComponent<ZButton>();
    // The route is found by the button's object name, so it must be the same string the row was
    // created with. The index is captured by value, since the loop variable is gone by the time of
    // a tap.
    screen->Route(rowName, [game, i] { game->PickMode(static_cast<int32_t>(i)); });
    auto* entry = row->gameObject()->AddComponent<ModesEntry>();
    entry->m_objectImage = row->gameObject();
    // A null mode still gets a row, with a blank name: skipping it would shift every later row
    // against the mode indices.
    const std::string name = modes[i] ? modes[i]->GameName : std::string();
    // Has to be built just as LeaderboardFor builds saveName, or the row would read another key
    // than the one the best is kept under.
    entry->m_strSaveFile = keys::kScorePrefix + name;
    Text* label = ui::CreateText(row->gameObject(), At("Name", {0.f, 0.5f}, {20, 0}, {340, 60}), name,
                                 compact ? 26.f : 30.f);
    label->alignment = TextAlign::Left;
    label->bold = true;
    entry->m_textBestScore = ui::CreateText(row->gameObject(), At("Best", {1.f, 0.5f}, {-20, 0}, {200, 60}), "BEST 0",
                                            compact ? 24.f : 28.f, col::kGold);
    entry->m_textBestScore->alignment = TextAlign::Right;
    // Pushed in mode order, so entry i of the manager's list belongs to mode i.
    manager->m_listOfModeEntries.push_back(entry);
  }
  // True steps back and false steps forward, as with the arrows on the title.
  kit::PanelButton(screen, card, At("btn_modelist_prev", kBottom, {-200, 40}, {110, 90}), col::kNeutral, "<", 52.f,
                   [game] { game->ChangeMode(true); });
  kit::PanelButton(screen, card, At("btn_modelist_next", kBottom, {200, 40}, {110, 90}), col::kNeutral, ">", 52.f,
                   [game] { game->ChangeMode(false); });
  Button* close = kit::PanelButton(screen, card, At("btn_modes_close", kBottom, {0, 40}, {220, 90}), col::kPrimary, "OK",
                                   40.f, [game] { game->CloseModeSelect(); });
  // The back target goes on the modal panel around the card and is tied to the OK button, so both
  // ways out run CloseModeSelect.
  BackTarget::OnPanel(panel, close);
}

// The game gets the root to open the card with; closing needs nothing from the game, so the button
// hides the root itself through PanelScene::Show.
void BuildCredits(Engine& engine, GameScene* game) {
  PanelScene* screen = kit::PanelScreen(engine, "CreditsScene", hud::kPanelsCanvasOrder);
  GameObject* root = screen->gameObject();
  game->m_objCreditsScreen = root;
  GameObject* card = kit::ModalCard(root, "Credits", {600, 620}, true);
  kit::ShadowText(card, At("Title", kTop, {0, -60}, {560, 70}), "CREDITS", 52.f, col::kGold);
  ui::CreateText(card, At("Body", kCentre, {0, 20}, {540, 340}),
                 "RIMVALE\n\nGame design, code and sound\nThe Rimvale Team\n\nMade with SDL, Box2D\nand SQLite", 30.f);
  Button* close = kit::PanelButton(screen, card, At("btn_credits_close", kBottom, {0, 60}, {240, 90}), col::kPrimary,
                                   "CLOSE", 36.f, [root] { PanelScene::Show(root, false); });
  BackTarget::OnPanel(card->parent(), close);
}

// ZPrivacyMgr sits on the canvas root and gets the text and the OK button as they are built. The
// check box reports to it through okToggleChange, the two buttons through buttonCallback, where 1
// is the policy link and 0 is OK.
void BuildPrivacyPanel(Engine& engine, GameScene* game) {
  PanelScene* screen = kit::PanelScreen(engine, "PrivacyScene", hud::kPanelsCanvasOrder);
  GameObject* root = screen->gameObject();
  game->m_objPrivacyPolicy = root;
  GameObject* card = kit::ModalCard(root, "PrivacyPolicy", {640, 660}, true);
  GameObject* panel = card->parent();
  kit::ShadowText(card, At("Title", kTop, {0, -60}, {600, 70}), "PRIVACY", 52.f, col::kGold);
  ui::CreateText(card, At("Body", kCentre, {0, 90}, {580, 220}),
                 "Rimvale keeps your progress on this\ncomputer only. Please read our\nprivacy policy before playing.", 28.f);
  auto* privacy = root->AddComponent<ZPrivacyMgr>();
  privacy->m_audioBtn = engine.clips().Get("button_click");
  kit::PanelButton(screen, card, At("btn_privacy_policy", kCentre, {0, -30}, {360, 64}), col::kSecondary,
                   "READ THE POLICY", 28.f, [privacy] { privacy->buttonCallback(1); });
  // Built empty and hidden; the manager holds the pointer to fill and show it.
  privacy->m_textAddress = ui::CreateText(card, At("PolicyAddress", kCentre, {0, -84}, {600, 30}), "", 20.f, col::kGold);
  privacy->m_textAddress->gameObject()->SetActive(false);

  // The check box: a box with a tick that shows while it is on.
  Image* box = ui::CreateImage(card, At("toggle_privacy", kCentre, {-200, -140}, {70, 70}), Color::White(),
                               Sprite::Rounded(Color::White(), 0.2f, 70, 70));
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  // The box takes the taps for the toggle; the tick lies on top of it and has its raycast turned
  // off further down, or it would catch taps meant for the box.
  toggle->targetGraphic = box;
  Image* tick = ui::CreateImage(box->gameObject(), At("Tick", kCentre, {}, {44, 44}), Color::Hex(0x1fa84a),
                                Sprite::Rounded(Color::White(), 0.3f, 44, 44));
  tick->raycastTarget = false;
  toggle->checkGraphic = tick;
  // The label is centred at 60 and 400 wide, so its text starts at 60 - 200 = -140. The box ends
  // at -200 + 35 = -165, which leaves 25 units between them.
  Text* agree = ui::CreateText(card, At("Agree", kCentre, {60, -140}, {400, 70}), "I have read the policy", 28.f);
  agree->alignment = TextAlign::Left;

  // The manager handles the OK first and the game turns the panel off after that; keep this order,
  // so that the answer is dealt with while the panel is still up.
  Button* ok = kit::PanelButton(screen, card, At("btn_privacy_ok", kBottom, {0, 60}, {260, 96}), col::kPrimary, "OK",
                                44.f, [privacy, game] {
                                  privacy->buttonCallback(0);
                                  game->TurnOffPrivacyPolicy();
                                });
  privacy->m_OkButton = ok;
  // The back key puts the question off: nothing is recorded, so it is asked again next time.
  panel->AddComponent<BackTarget>([root] { PanelScene::Show(root, false); });
  // Attached last, once the manager has its OK button and text. The new value is ignored because
  // okToggleChange gets the toggle itself.
  toggle->onValueChanged.AddListener([privacy, toggle](bool) { privacy->okToggleChange(*toggle); });
}

// Fills the shared ZUnlockManager with the parts of its screen. The parts for the later stages
// (the burst, the balls, PLAY and SHARE) are built hidden, so the screen starts with the gift, the
// price button and the close button.
void BuildUnlockScreen(Engine& engine, GameScene* game) {
  ZUnlockManager* u = ZUnlockManager::Instance();
  // The same GameScene serves the manager in two roles, as its wallet and as its host.
  u->m_wallet = game;
  u->m_host = game;
  PanelScene* screen = kit::PanelScreen(engine, "UnlockScene", kUnlockCanvasOrder);
  GameObject* root = screen->gameObject();
  u->m_rootUnlock = root;
  // The zero size is only a start: StretchToParent makes the image cover the canvas.
  Image* bg = ui::CreateImage(root, At("Background", kCentre, {}, {0, 0}), Color(0.1f, 0.04f, 0.2f, 0.95f));
  bg->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  u->m_unlockBackgroundImage = bg;

  Image* burst = ui::CreateImage(root, At("Celebration", kCentre, {0, 80}, {700, 700}), Color(1, 1, 1, 0.35f),
                                 looks::TitleSprite(looks::CourtStyleAt(0)));
  burst->raycastTarget = false;
  burst->gameObject()->SetActive(false);
  u->m_objectCelebrationParticle = burst->gameObject();

  u->m_textUnlock = kit::ShadowText(root, At("TextUnlock", kTop, {0, -160}, {680, 80}), "NEW BALL", 60.f, col::kGold);
  Image* gift = ui::CreateImage(root, At("Gift", kCentre, {0, 80}, {240, 240}), Color::White(),
                                Sprite::Rounded(Color::Hex(0xd02a6a), 0.15f, 240, 240));
  gift->raycastTarget = false;
  u->m_objectGift = gift->gameObject();
  // The gift is the current image until a ball takes its place, so this field is set from the
  // start.
  u->m_currentUnlockImage = gift;

  // One item per ball, drawn small: the holder's scale grows from 0 to kItemFinalScale.
  GameObject* holder = ui::CreateRect(root, At("Items", kCentre, {0, 80}, {10, 10}))->gameObject();
  // Dividing by the final scale cancels the holder's growth: if that scale were 4, an item would
  // be drawn at 65 units and end at 260 on screen.
  const float itemSize = kUnlockItemSize / ZUnlockManager::kItemFinalScale;
  const auto& looks = looks::BallLooks();
  // Walks the records in item-id order, so the holder's child k is the ball with item id k. Keep
  // the holder free of other children, or that match is lost.
  for (const BallRecord& r : BallRecords()) {
    Image* img = ui::CreateImage(holder, At(r.name, kCentre, {}, {itemSize, itemSize}), Color::White(),
                                 looks::BallSprite(looks[static_cast<size_t>(r.look)]));
    img->raycastTarget = false;
    img->gameObject()->SetActive(false);
  }
  // Zero scale is where the growth starts; the balls stay hidden one by one as well, so that
  // activating the holder does not show them all at once.
  holder->transform().SetLocalScale({0, 0, 0});
  holder->SetActive(false);
  u->m_rootUnlockObject = holder;

  u->m_textPaninda = kit::ShadowText(root, At("Caption", kCentre, {0, -117}, {600, 70}), "UNLOCK NOW!", 48.f, col::kText);
  u->m_textItemUnlocked = ui::CreateText(root, At("ItemName", kCentre, {0, -190}, {600, 50}), "", 34.f, col::kGold);
  // Its own label is left empty because the price is a separate shadowed text on top, which the
  // manager gets as m_textUnlockText.
  Button* unlock = kit::PanelButton(screen, root, At("btn_unlock_now", kBottom, {0, 330}, {420, 120}), col::kPrimary, "", 40.f,
                               [u] { u->UnlockBirdAnim(); });
  u->m_objectPanindaButton = unlock->gameObject();
  u->m_textUnlockText = kit::ShadowText(unlock->gameObject(), At("Price", kCentre, {}, {400, 100}), "", 44.f, col::kText);
  Button* close = kit::PanelButton(screen, root, At("btn_unlock_close", {1.f, 1.f}, {-24, -24}, {100, 100}), col::kNeutral, "X",
                              48.f, [u] { u->CloseButton(); });
  u->m_objectCloseButton = close->gameObject();
  // The back key is its close button: back to the shop.
  BackTarget::OnPanel(root, close);
  // Stands on the same spot as the unlock button, 330 units above the foot, so only one of the two
  // should be active at a time.
  Button* play = kit::PanelButton(screen, root, At("btn_unlock_play", kBottom, {0, 330}, {360, 120}), col::kPrimary, "PLAY", 52.f,
                             [u] { u->PlayFromUnlock(); });
  play->gameObject()->SetActive(false);
  u->m_objectUnlockPlayButton = play->gameObject();
  // Reaches from 190 to 280 units above the foot, which leaves 50 free under PLAY.
  Button* share = kit::PanelButton(screen, root, At("btn_unlock_share", kBottom, {0, 190}, {280, 90}), col::kSecondary, "SHARE", 36.f,
                              [game] { game->SharePhoto(); });
  share->gameObject()->SetActive(false);
  u->m_objectShareUnlock = share->gameObject();

  // Get gives null for a name the library lacks, as BallTypeOf allows for, so any of these four
  // fields can end up null.
  ClipLibrary& clips = engine.clips();
  u->m_audioSwoosh = clips.Get("whoosh");
  u->m_audioWinSpacey = clips.Get("win_sting");
  u->m_audioSuccess = clips.Get("crowd_cheer");
  u->m_audioButton = clips.Get("button_click");
}

// `settings` must be built before this call, since the SETTINGS button captures its pointer;
// BuildShell does so well ahead. The root carries a PauseScene instead of a PanelScene, so its
// buttons are plain label buttons with their own callbacks and no routes by name.
GameObject* BuildPauseScreen(Engine& engine, GameScene* game, SettingsMenu* settings) {
  // The pause screen is a screen of the game manager: its canvas is what is shown and hidden.
  Canvas* canvas = ui::CreateCanvas(engine, "PauseScene", kPauseCanvasOrder);
  GameObject* root = canvas->gameObject();
  root->AddComponent<PauseScene>();
  GameObject* card = kit::ModalCard(root, "PauseScreen", {560, 520}, true);
  kit::ShadowText(card, At("Title", kTop, {0, -90}, {520, 90}), "PAUSED", 72.f, col::kGold);
  // Opens the settings without hiding the pause screen, which is still there underneath when they
  // close.
  LabelButton(card, At("btn_pause_settings", kTop, {0, -200}, {260, 76}), col::kSecondary, "SETTINGS", 32.f,
              [settings] { settings->Open(); });
  // Resumes the game (time scale) and, through the pause screen, shows the game screen again.
  LabelButton(card, At("btn_play", kBottom, {0, 80}, {300, 110}), col::kPrimary, "RESUME", 48.f,
              [game] { game->Resume(); })
      ->gameObject()
      ->AddComponent<ZButton>();
  // Hidden only once everything is in place; the caller keeps the returned root to show it with.
  root->SetActive(false);
  return root;
}

}  // namespace rv::scene
