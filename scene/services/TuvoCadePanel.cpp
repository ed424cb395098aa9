/*
 * Builds the sibling-games panel as two objects: a holder that carries the ZTuvoCade component,
 * and a panel screen with everything it shows. The pieces are made from the back forwards
 * (blocker, backdrop, sliding root with top bar, featured game and scrolling grid) and each is
 * handed to the component through its fields. The holder is inactive during all this and is
 * switched on last. The featured game and the grid's template come from the same BuildGameButton,
 * so a change there shows in both.
 */
#include "scene/services/TuvoCadePanel.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/PanelScene.h"
#include "scene/services/PromoLibrary.h"
#include "scene/shell/UiKit.h"
#include "services/TuvoCadeBtn.h"
#include "services/TuvoCadeBtnTag.h"
#include "services/TuvocadeBGAnimation.h"
#include "services/ZTuvoCade.h"
#include "services/ZTuvoCadeConstraints.h"

namespace rv::scene {
namespace {
using kit::At;
using namespace kit::anchor;
constexpr float kTopBarHeight = 120.f;      // canvas units
constexpr float kBottomSpace = 120.f;       // the banner's strip stays visible
constexpr float kListWidth = 680.f;
// With the 680 list this gives 680 / 2 - 100 = 240.
constexpr float kFeaturedOffset = -100.f;   // featured height = half the list width + this
// Two columns and one gap fill the list, so a cell is (680 - 20) / 2 = 330 wide and 330 / 2 + 60 =
// 225 high, the size the button template is built at.
constexpr float kGridExtraHeight = 60.f;    // cell height = half the cell width + this
constexpr float kGridSpacing = 20.f;
constexpr float kPatternTile = 80.f;
const Color kBackdrop = Color::Hex(0x0B1220);
const Color kCard = Color::Hex(0x1E293B);

// A game button: the card, the icon, the name and the badge. Used for the grid's template
// and the featured game.
TuvoCadeBtn* BuildGameButton(GameObject* parent, const ui::RectDef& def, float iconSize) {
  Button* button = ui::CreateButton(parent, def, kCard, Sprite::Rounded(Color::White(), 0.12f, 256, 192));
  GameObject* g = button->gameObject();
  auto* btn = g->AddComponent<TuvoCadeBtn>();
  btn->m_ButtonComponent = button;
  btn->m_ImageComponent = ui::CreateImage(g, At("Icon", kCentre, {0, 22}, {iconSize, iconSize}), Color::White());
  // The icon and the badge let presses through, so the whole card works as one button.
  btn->m_ImageComponent->raycastTarget = false;
  btn->m_TextName = ui::CreateText(g, At("Name", {0.5f, 0.f}, {0, 12}, {def.size.x - 20, 40}), "", 28.f);
  // Until a style is given (the featured game has none) the badge invites to get the game.
  Image* badge = ui::CreateImage(g, At("Badge", {1.f, 1.f}, {-10, -10}, {110, 44}), kit::color::kGold,
                                 Sprite::Rounded(Color::White(), 0.5f, 110, 44));
  badge->raycastTarget = false;
  auto* tag = badge->gameObject()->AddComponent<TuvoCadeBtnTag>();
  tag->m_ImageComponent = badge;
  tag->m_TextComponent =
      ui::CreateText(badge->gameObject(), At("Text", kCentre, {}, {110, 44}), "GET", 26.f, Color::Hex(0x1C1917));
  tag->m_TextComponent->bold = true;
  btn->gameTag = tag;
  // The raw pointer is fine to hold here: btn sits on the same object as the button that calls it.
  button->onClick.AddListener([btn] { btn->ButtonPressed(); });
  return btn;
}

void RegisterButtonTemplate(Engine& engine) {
  engine.resources().RegisterPrefab(kTuvoCadeButtonPrefab, [](Engine& e) {
    // CreateButton needs a parent, so the template is built under a throwaway holder.
    GameObject* holder = e.CreateObject("TuvoCadeButtonTemplate");
    holder->AddComponent<RectTransform>();
    TuvoCadeBtn* btn = BuildGameButton(holder, At("TuvoCadeButton", kCentre, {}, {330, 225}), 120.f);
    GameObject* g = btn->gameObject();
    // Detach before the holder is destroyed, or the button would go with it.
    g->SetParent(nullptr, false);
    e.Destroy(holder);
    return g;
  });
}
}  // namespace

ZTuvoCade* BuildTuvoCadePanel(Engine& engine) {
  // Has to come before the LoadPrefab call near the end, which asks for the prefab by this name.
  RegisterButtonTemplate(engine);
  // The panel's component lives on an object of its own that stays awake (its store checks
  // run there), filled while inactive: its creation closes what it is given. What it shows is
  // a panel screen.
  GameObject* holder = engine.CreateObject("TuvoCade");
  holder->SetActive(false);
  auto* panel = holder->AddComponent<ZTuvoCade>();
  PanelScene* screen = kit::PanelScreen(engine, "GamesScene", kTuvoCadeCanvasOrder);
  GameObject* root = screen->gameObject();
  panel->m_objScreen = root;

  Image* blocker = ui::CreateImage(root, At("TuvoCadeBlocker", kCentre, {}, {0, 0}), Color(0, 0, 0, 0.6f));
  // The size of zero given at creation does not matter: stretching fits the rect to its parent.
  blocker->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  panel->m_RaycastBlockerObj = blocker->gameObject();
  // Shown with the panel; the panel itself ignores the key while it slides.
  blocker->gameObject()->AddComponent<BackTarget>([panel] { panel->ButtonCallback(0); });

  Image* backdrop = ui::CreateImage(root, At("TuvoCadeBackground", kCentre, {}, {0, 0}), kBackdrop);
  backdrop->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  backdrop->raycastTarget = false;
  // Clips the pattern, which is made larger than the 720 x 1280 reference screen so that it can
  // move without baring an edge.
  backdrop->gameObject()->AddComponent<RectMask>();
  Sprite stripes;
  stripes.shape = Sprite::Shape::Stripes;
  stripes.colorA = Color(1, 1, 1, 0.05f);
  stripes.colorB = Color(1, 1, 1, 0.f);
  // Over the pattern's 960 units, 24 stripes take 40 units each, so kPatternTile (80) is exactly
  // two of them. Change the width, the count and the tile together, or a shift by one tile no
  // longer lands the pattern on itself.
  stripes.count = 24;
  stripes.texWidth = 480;
  stripes.texHeight = 8;
  Image* pattern = ui::CreateImage(backdrop->gameObject(), At("Pattern", kCentre, {}, {960, 1500}), Color::White(),
                                   stripes);
  pattern->raycastTarget = false;
  auto* scroll = backdrop->gameObject()->AddComponent<TuvocadeBGAnimation>();
  scroll->m_ImageComponent = backdrop;
  scroll->m_pattern = pattern->gameObject()->GetComponent<RectTransform>();
  scroll->m_tileSize = kPatternTile;
  scroll->direction = {0.1f, 0.f};
  backdrop->gameObject()->SetActive(false);
  panel->TuvoBackground = backdrop->gameObject();

  GameObject* gameRoot = ui::CreateStretched(root, "TuvoCadeRoot")->gameObject();
  panel->GameRoot = gameRoot;
  // The field holds a CanvasGroup, whatever its name suggests. It sits on the sliding root, so it
  // covers the top bar, the featured game and the grid, but not the blocker and the backdrop,
  // which are the root's siblings.
  panel->m_GraphicRaycaster = gameRoot->AddComponent<CanvasGroup>();

  Image* bar = ui::CreateImage(gameRoot, At("TuvoCadeTopBar", kTop, {0, 0}, {720, kTopBarHeight}), kCard);
  panel->m_TopBarRect = bar->gameObject()->GetComponent<RectTransform>();
  kit::ShadowText(bar->gameObject(), At("Title", kCentre, {0, 0}, {400, 70}), "MORE GAMES", 48.f, kit::color::kGold);
  // Takes the same path as the back key on the blocker, ButtonCallback(0), so both ways of closing
  // behave alike.
  kit::PanelButton(screen, bar->gameObject(), At("btn_tuvocade_close", {0.f, 0.5f}, {20, 0}, {110, 80}), kit::color::kNeutral,
                   "<", 52.f, [panel] { panel->ButtonCallback(0); });
  Text* counter = ui::CreateText(bar->gameObject(), At("TuvoCadeCounter", {1.f, 0.5f}, {-24, 0}, {150, 60}), "0/0",
                                 40.f);
  counter->alignment = TextAlign::Right;
  counter->bold = true;
  panel->Text_totalGamesDownload = counter;

  // The games' region reaches the top of the screen; its list starts under the top bar. A
  // notch moves the region's upper edge and the bar down together.
  RectTransform* region = ui::CreateStretched(gameRoot, "TuvoCadeGames");
  // Shrinking by 120 and moving up by half of that lifts only the lower edge: on a 1280 screen the
  // region is 1160 high and runs from 120 above the bottom to the very top.
  region->sizeDelta = {0, -kBottomSpace};
  region->SetAnchoredPosition({0, kBottomSpace * 0.5f});
  panel->m_GamesRegionRect = region;
  RectTransform* list =
      ui::CreateRect(region->gameObject(), At("TuvoCadeList", kTop, {0, -(kTopBarHeight + 20)}, {kListWidth, 1000}));
  const float featuredHeight = kListWidth * 0.5f + kFeaturedOffset;
  TuvoCadeBtn* featured =
      BuildGameButton(list->gameObject(), At("TuvoCadeFeatured", kTop, {0, 0}, {kListWidth, featuredHeight}), 160.f);
  panel->FeaturedGame = featured;

  // With a reference height of 1280 this is 1280 - 120 - 120 = 1040, and the scroll area gets 1040
  // - 20 - 240 - 20 = 760. Check from the top: 140 to the list, 260 to the scroll area and 760 of
  // its own make 1160, just where the banner's strip begins.
  const float regionHeight = Canvas::kReferenceHeight - kTopBarHeight - kBottomSpace;
  const float scrollHeight = regionHeight - 20 - featuredHeight - kGridSpacing;
  // Fully transparent, but its raycastTarget is left alone, unlike the decorative images: the
  // scroll area needs a surface to be dragged by.
  Image* viewport = ui::CreateImage(list->gameObject(), At("TuvoCadeScroll", kTop, {0, -(featuredHeight + kGridSpacing)},
                                                           {kListWidth, scrollHeight}),
                                    Color::Clear());
  auto* scrollRect = viewport->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = ui::CreateRect(viewport->gameObject(), At("TuvoCadeGrid", kTop, {}, {kListWidth, 10}));
  auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->spacing = {kGridSpacing, kGridSpacing};
  grid->fitHeight = true;
  scrollRect->SetContent(content);
  panel->m_ScrollRect = scrollRect;
  panel->GameListCanvas = content->gameObject();

  // Gets the same two constants the sizes above were worked out from, so its results and the built
  // layout agree. The grid's cell size is not set in this function.
  auto* constraints = region->gameObject()->AddComponent<ZTuvoCadeConstraints>();
  constraints->m_GamesListMainRect = list;
  constraints->m_FeaturedImageLayoutElement = featured->gameObject()->GetComponent<RectTransform>();
  constraints->m_ReferenceFeaturedGameOffset = kFeaturedOffset;
  constraints->m_GamesGridLayoutGroup = grid;
  constraints->m_RefGridElementHeight = kGridExtraHeight;

  panel->m_TagProperties = BadgeStyles();
  panel->PrefabBtn = engine.resources().LoadPrefab(kTuvoCadeButtonPrefab);
  panel->audioButton = engine.clips().Get("button_click");
  panel->audioCloseBtn = engine.clips().Get("button_click");
  // Keep new field assignments above this line, so that the component wakes with all of them in
  // place.
  holder->SetActive(true);
  return panel;
}

}  // namespace rv::scene
