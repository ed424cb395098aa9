/*
 * Assembles the shop screen: a canvas with the scrolling ball list, the browse controls, the coin
 * captions, the legend and the gift button, plus the separate stage. Each helper creates its
 * elements and stores pointers to them in the ShopScene, which later helpers read back, so the
 * order of calls in BuildShop matters. Clicks on balls go to the wallet, while the close and gift
 * buttons call the ShopScene itself. When a game is given, it serves as both wallet and host and
 * receives the shop's objects, birds and cameras in return.
 */
#include "scene/shell/shop/ShopBuilder.h"

#include <iterator>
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
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scene/looks/BallLook.h"
#include "scene/shell/ShellData.h"
#include "scene/shell/UiKit.h"
#include "scene/shell/shop/ShopBirds.h"
#include "shell/GameScene.h"
#include "shell/PropBall.h"
#include "shell/shop/ShopScene.h"
#include "ui/UIGridHorizontalRectFix.h"
#include "ui/UIWidthLimiter.h"
#include "ui/animators/StarScaler.h"
#include "ui/animators/ZHeartbeatAnim.h"
#include "ui/animators/ZJumper.h"
#include "foundation/ZButton.h"
#include "ui/ZShopButton.h"

namespace rv::scene {

namespace {
using kit::At;
namespace col = kit::color;

using namespace kit::anchor;

// The tile states share one shape and size and differ only in fill, edge colour and outline width,
// so swapping them on a button does not move its contour. The two that must stand out, next and
// selected, use an outline of 6 instead of 3.
Sprite Tile(uint32_t fill, uint32_t edge, float outline) {
  Sprite s = Sprite::Rounded(Color::Hex(fill), 0.22f, 120, 120);
  s.outline = outline;
  s.outlineColor = Color::Hex(edge);
  return s;
}

// The marks on the item buttons: a star for rare and epic balls, a coin by a price.
Sprite RarityStar() {
  Sprite s;
  s.shape = Sprite::Shape::Star;
  s.count = 5;
  s.outline = 2.f;
  s.outlineColor = Color::Hex(0x1a1020);
  s.texWidth = s.texHeight = 48;
  return s;
}

Sprite Coin() {
  Sprite s = Sprite::Disc(kit::color::kGold, 48);
  s.outline = 5.f;
  s.outlineColor = Color::Hex(0xb87a10);
  return s;
}

// On the 400 x 130 gift button this scale peaks at about 428 x 139. Growing and shrinking take 2 x
// 0.16 = 0.32 seconds, so with the rest a new beat starts about every 1.22 seconds.
constexpr float kGiftBeatScale = 1.07f;    // the gift button's size at the top of a beat
constexpr float kGiftBeatSeconds = 0.16f;  // per half beat
constexpr float kGiftBeatRest = 0.9f;      // seconds between beats
constexpr Vec3 kHintBob{0.f, 6.f, 0.f};    // canvas units
constexpr float kHintBobSeconds = 0.8f;

// Has to run before BuildList and BuildLegend: the item buttons are created with m_spriteLocked,
// and the legend copies m_selected and m_spriteNext.
void SetTileSprites(ShopScene* shop) {
  shop->m_spriteLocked = Tile(0x1e2740, 0x3a4766, 3.f);
  shop->m_spriteNext = Tile(0x1f4a3a, 0x5dff9a, 6.f);
  shop->m_spriteUnlocked = Tile(0x34507f, 0x5b7bb0, 3.f);
  shop->m_unlocked = shop->m_spriteUnlocked;
  shop->m_selected = Tile(0xffc928, 0xfff4c0, 6.f);
  shop->m_colorNotbought = Color::White();
}

// Creates one ball's button in its locked state, with "?" as the label, and hands the parts that
// change later to its ZShopButton. The id must be the ball's index in BallRecords(), because it
// goes into the button's name and is what a click passes to the wallet; id 7 becomes
// btn_shop_item7.
ZShopButton* BuildItemButton(GameObject* grid, const ShopScene* shop, int id, const BallRecord& record,
                             BallWallet* wallet) {
  Button* b = ui::CreateButton(grid, At("btn_shop_item" + std::to_string(id), {0, 1}, {}, shop::kCellSize),
                               Color::White(), shop->m_spriteLocked);
  GameObject* g = b->gameObject();
  auto* item = g->AddComponent<ZShopButton>();
  item->m_imageButtonImage = g->GetComponent<Image>();

  const auto& looks = looks::BallLooks();
  Image* portrait = ui::CreateImage(g, At("Portrait", kCentre, {}, {92, 92}), Color::White(),
                                    looks::BallSprite(looks[static_cast<size_t>(record.look) % looks.size()]));
  // The portrait, coin and star are decoration and do not take the pointer, so a press on them
  // counts for the button underneath.
  portrait->raycastTarget = false;
  portrait->preserveAspect = true;
  item->m_imageCharacterPortrait = portrait;

  // A locked ball's price: a coin over the number (the label hides both once it is owned).
  Text* label = ui::CreateText(g, At("Label", kCentre, {0, -22}, {shop::kCellSize.x, 50}), "?", 34.f,
                               Color::Hex(0xc8d2ee));
  label->bold = true;
  // The offset is from the label's centre, which lies 22 below the tile's centre, so the coin ends
  // up 28 above it (-22 + 50).
  Image* coin = ui::CreateImage(label->gameObject(), At("Coin", kCentre, {0, 50}, {38, 38}), Color::White(), Coin());
  coin->raycastTarget = false;
  item->m_textLabel = label;

  // A corner star tells rare and epic balls apart even before they are owned.
  Image* gem = ui::CreateImage(g, At("Overlay", kTopRight, {-4, -4}, {34, 34}),
                               record.rarity == Rarity::EPIC ? ShopScene::kEpicColor : ShopScene::kRareColor,
                               RarityStar());
  gem->raycastTarget = false;
  // The star is created for common balls too and just switched off, so m_imageButtonOverlay is set
  // on every item. The rare colour it gets in that case is not seen.
  gem->gameObject()->SetActive(record.rarity != Rarity::COMMON);
  item->m_imageButtonOverlay = gem;

  // Without a wallet the button is still built, but a click changes no ball. The listener keeps
  // the raw pointer, so the wallet must outlive the button.
  if (wallet) b->onClick.AddListener([wallet, id] { wallet->UseBird(id); });
  g->AddComponent<ZButton>();
  return item;
}

void BuildList(ShopScene* shop, GameObject* root, BallWallet* wallet, ShopParts& parts) {
  // The list is nested as panel, viewport, content and grid. The viewport holds the ScrollRect and
  // stays in place, while the content with the grid inside it is what scrolls.
  Image* panel = ui::CreateImage(root, At("ShopContainer", kCentre, {ShopScene::kListRest.x, ShopScene::kListRest.y},
                                          shop::kPanelSize),
                                 col::kPanel, Sprite::Rounded(Color::White(), 0.06f, 140, 118));
  shop->m_objectShopContainer = panel->gameObject();
  // The panel keeps a margin to the screen's sides.
  auto* limiter = panel->gameObject()->AddComponent<UIWidthLimiter>();
  limiter->m_CanvasReference = root->GetComponent<RectTransform>();
  limiter->m_widthLimit = shop::kPanelSize.x;
  limiter->m_Margins = shop::kPanelMargins;

  RectTransform* view = ui::CreateRect(panel->gameObject(), At("ShopScroll", kTop, {0, -15}, shop::kViewportSize));
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->vertical = true;
  scroll->horizontal = false;
  // An invisible surface under the buttons, so a drag between them scrolls too.
  view->gameObject()->AddComponent<Image>()->color = Color::Clear();

  RectTransform* content =
      ui::CreateRect(view->gameObject(), At("ShopContent", kTop, {}, {shop::kViewportSize.x, shop::kContentHeight}));
  scroll->SetContent(content);
  shop->m_objectScroll = content->gameObject();
  parts.scroll = content->gameObject();

  RectTransform* gridRect = ui::CreateRect(content->gameObject(), At("ShopGrid", kTop, {}, shop::kGridSize));
  // The grid was created with its pivot at the top. Moving the pivot to the centre changes what
  // the position refers to, so the position is set afterwards, as the depth of the grid's centre
  // below the content's top edge.
  gridRect->pivot = {0.5f, 0.5f};
  gridRect->SetAnchoredPosition({0, -shop::kGridCentreDepth});
  auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = shop::kCellSize;
  grid->spacing = shop::kCellSpacing;
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = shop::kColumns;
  grid->childAlignment = ChildAlignment::UpperCenter;
  // Five square cells a row, a fifth of the list's width and at most the design size.
  auto* fix = gridRect->gameObject()->AddComponent<UIGridHorizontalRectFix>();
  fix->m_RectBasis = view;
  fix->m_RectTransform = gridRect;
  // The limits are half and all of a design row without the spacing: with five columns, 2.5 to 5
  // cell widths.
  fix->m_rectWidthLimit = {shop::kCellSize.x * shop::kColumns * 0.5f, shop::kCellSize.x * shop::kColumns};
  fix->m_GridLayoutGroup = grid;
  fix->m_FixedElementCount = shop::kColumns;
  // Apply needs the basis, limits and grid set above, so it comes after them; the buttons are then
  // added to a grid that is already fitted.
  fix->Apply();

  const auto& records = BallRecords();
  // The loop index becomes the item id, so m_listButtons, BallRecords() and ShopBirds() all line
  // up by index. Adding buttons in another order would pair them with the wrong balls.
  for (size_t i = 0; i < records.size(); ++i)
    shop->m_listButtons.push_back(BuildItemButton(gridRect->gameObject(), shop, static_cast<int>(i), records[i], wallet));
}

void BuildBrowseControls(ShopScene* shop, GameObject* root, ShopParts& parts) {
  // This group carries the close button, the how-to hint and the legend, so switching it off hides
  // them together. It must exist before BuildCoinCaptions and BuildLegend, which attach to it. The
  // name, rarity and info texts hang on the root instead and are not affected by the group.
  GameObject* buttons = kit::Group(root, "ShopButtons");
  shop->m_objectButton = buttons;
  Button* close = kit::LabelButton(buttons, At("btn_shop_close", kTopRight, {-20, -20}, {96, 96}), col::kNeutral, "X",
                                   48.f, [shop] { shop->Back(); });
  close->gameObject()->AddComponent<ZButton>();
  shop->m_objCloseButton = close->gameObject();
  parts.closeButton = close->gameObject();

  shop->m_textName = kit::ShadowText(root, At("ItemName", kCentre, {0, 212}, {680, 140}), "", 52.f, col::kText);
  shop->m_textRarity = kit::ShadowText(root, At("ItemRarity", kCentre, {0, 168}, {300, 36}), "", 30.f, col::kText);
  shop->m_textInfo = kit::ShadowText(root, At("ItemInfo", kCentre, {0, 136}, {700, 30}), "", 22.f,
                                     Color::Hex(0xc8d2ee), false);
}

// The balance at the top left and, under it, what the coins are for.
void BuildCoinCaptions(ShopScene* shop, GameObject* root) {
  Image* box = ui::CreateImage(root, At("ShopCoins", kTopLeft, {20, -20}, {240, 96}), col::kPanel,
                               Sprite::Rounded(Color::White(), 0.3f, 240, 96));
  box->raycastTarget = false;
  Image* coin = ui::CreateImage(box->gameObject(), At("Coin", kLeft, {18, 0}, {56, 56}), col::kGold,
                                Sprite::Disc(Color::White(), 64));
  coin->raycastTarget = false;
  // The left anchor is also the pivot, so x is a left edge: the coin covers 18 to 74, and the
  // number starts at 88 and ends at 228, inside the 240 wide box.
  shop->m_textCoins = kit::ShadowText(box->gameObject(), At("TextCoins", kLeft, {88, 0}, {140, 70}), "0", 48.f,
                                      col::kText);
  shop->m_textCoins->alignment = TextAlign::Left;
  // With the browse view's buttons: the gift view is opening the gift already.
  shop->m_textHowTo = kit::ShadowText(shop->m_objectButton, At("ShopHowTo", kCentre, {0, 500}, {700, 44}), "", 30.f, col::kGold);
  // The hint bobs gently so it reads as one.
  auto* bob = shop->m_textHowTo->gameObject()->AddComponent<ZJumper>();
  bob->positionChange = kHintBob;
  bob->duration = kHintBobSeconds;
  bob->easeType = Ease::InOutSine;

  // The banner takes the same place as the how-to hint, 500 above the centre. It hangs on the
  // root, so it can show while the browse group is off, and it starts hidden.
  Image* reveal = ui::CreateImage(root, At("ShopReveal", kCentre, {0, 500}, {640, 84}), col::kGold,
                                  Sprite::Rounded(Color::White(), 0.4f, 640, 84));
  reveal->raycastTarget = false;
  shop->m_textReveal = ui::CreateText(reveal->gameObject(), At("Text", kCentre, {}, {620, 80}), "", 46.f,
                                      Color::Hex(0x2a1208));
  shop->m_textReveal->bold = true;
  shop->m_objectReveal = reveal->gameObject();
  reveal->gameObject()->SetActive(false);
}

// Under the list: what the marks on the balls mean (with the browse view's buttons).
void BuildLegend(const ShopScene* shop, GameObject* root) {
  GameObject* legend = ui::CreateRect(root, At("ShopLegend", kCentre, {0, -507}, {700, 44}))->gameObject();
  struct Entry {
    Sprite mark;
    Color tint;
    Vec2 size;
    const char* text;
  };
  // The marks are the same sprites and star colours the item buttons use, so a change to a tile
  // carries over to the legend.
  const Entry entries[] = {{shop->m_selected, Color::White(), {34, 34}, "IN USE"},
                           {shop->m_spriteNext, Color::White(), {34, 34}, "NEXT GIFT"},
                           {RarityStar(), ShopScene::kRareColor, {32, 32}, "RARE"},
                           {RarityStar(), ShopScene::kEpicColor, {32, 32}, "EPIC"},
                           {Coin(), Color::White(), {30, 30}, "PRICE"}};
  // One width per entry, in the same order; a new entry needs a width here too, or the loop reads
  // past the array. Each width covers the mark, the text and the gap to the next entry. The first
  // entry starts at 10, with its mark centred on 30 and its text at 54; the second starts at 10 +
  // 138 = 148.
  const float widths[] = {138, 192, 116, 116, 130};
  float x = 10.f;  // from the legend's left edge
  for (size_t i = 0; i < std::size(entries); ++i) {
    const Entry& e = entries[i];
    Image* mark = ui::CreateImage(legend, At("Mark", kLeft, {x + 20.f, 0}, e.size), e.tint, e.mark);
    // With the left pivot from At, marks 30, 32 and 34 wide would share a left edge. The centre
    // pivot lines up their middles at x + 20 instead.
    mark->gameObject()->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    mark->raycastTarget = false;
    if (e.mark.shape == Sprite::Shape::Star) mark->gameObject()->AddComponent<StarScaler>();  // they twinkle
    Text* t = ui::CreateText(legend, At(e.text, kLeft, {x + 44.f, 0}, {widths[i] - 44.f, 40}), e.text, 22.f,
                             Color::Hex(0xc8d2ee));
    t->alignment = TextAlign::Left;
    t->bold = true;
    x += widths[i];
  }
}

void BuildGiftControls(ShopScene* shop, GameObject* root, ShopParts& parts) {
  // The button's own label stays empty because its face needs two rows: the caption 24 above the
  // centre, and the coin with the price 30 below it. It hangs on the root, so hiding the browse
  // group does not hide it.
  Button* unlock = kit::LabelButton(root, At("btn_shop_unlock", kCentre, {0, -400}, {400, 130}), col::kPrimary, "",
                                    0.f, [shop] { shop->UnlockNow(); });
  GameObject* u = unlock->gameObject();
  u->AddComponent<ZButton>();
  kit::ShadowText(u, At("Caption", kCentre, {0, 24}, {380, 56}), "OPEN", 46.f, col::kText);
  Image* coin = ui::CreateImage(u, At("Coin", kCentre, {-44, -30}, {36, 36}), col::kGold, Sprite::Disc(Color::White(), 64));
  coin->raycastTarget = false;
  shop->m_textButtonPrice = kit::ShadowText(u, At("Price", kCentre, {20, -30}, {110, 44}), "", 36.f, col::kText);
  shop->m_objectButtonUnlock = u;
  // The gift's button beats while it waits to be opened.
  auto* beat = u->AddComponent<ZHeartbeatAnim>();
  beat->scaleUp = kGiftBeatScale;
  beat->timeScale = kGiftBeatSeconds;
  beat->timeHeartbeat = kGiftBeatRest;
  parts.unlockButton = u;
  // Starts hidden, once its parts and the heartbeat are in place.
  u->SetActive(false);
}

void SetClips(Engine& engine, ShopScene* shop) {
  // The clips are looked up by name once, at build time; the names must match those in the clip
  // library.
  ClipLibrary& clips = engine.clips();
  shop->m_audioButton = clips.Get("button_click");
  shop->m_audioReward = clips.Get("reward_jingle");
  shop->m_audioCelebrate = clips.Get("win_sting");
  shop->m_audioPop = clips.Get("pop");
  shop->m_audioCharge = clips.Get("charge_hum");
  shop->m_audioFall = clips.Get("whoosh");
}
}  // namespace

ShopParts BuildShop(Engine& engine, GameScene* game) {
  ShopParts parts;
  // The stage comes first because its item, celebration and root are linked into the shop further
  // down, and its box into the game.
  parts.stage = BuildShopStage(engine);

  // The shop is a screen of its own: its canvas, named as the game manager knows it. Built
  // active so the shop publishes itself at once; hidden at the end.
  GameObject* root = ui::CreateCanvas(engine, "ShopScene", shop::kCanvasOrder)->gameObject();
  parts.root = root;
  // Under everything the shop shows, a surface that keeps the pointer from the play area.
  ui::CreateImage(root, At("ShopBlocker", kCentre, {}, {0, 0}), Color::Clear())
      ->gameObject()
      ->GetComponent<RectTransform>()
      ->StretchToParent();
  auto* shop = root->AddComponent<ShopScene>();
  parts.shop = shop;
  // Going back runs the same Back() as the close button.
  root->AddComponent<BackTarget>([shop] { shop->Back(); });
  SetTileSprites(shop);
  SetClips(engine, shop);

  // The game is passed as the wallet. A null game stays null here, so the list is still built but
  // its buttons get no purchase listener.
  BuildList(shop, root, game, parts);
  BuildBrowseControls(shop, root, parts);
  BuildCoinCaptions(shop, root);
  BuildLegend(shop, shop->m_objectButton);
  BuildGiftControls(shop, root, parts);

  // Created after the other elements, so it draws over them. It lets the pointer through and stays
  // off until the shop switches it on.
  Image* flash = ui::CreateImage(root, At("Flash", kCentre, {}, {0, 0}), Color(1, 1, 1, 0.9f));
  flash->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  flash->raycastTarget = false;
  flash->gameObject()->SetActive(false);
  shop->m_objectFlash = flash->gameObject();

  shop->m_objItem = parts.stage.item;
  shop->m_particleCelebrate = parts.stage.celebration;
  shop->m_objectStage = parts.stage.root;

  // Without a game the shop is still built and returned, but it has no wallet or host, and nothing
  // is registered with the hub.
  if (game) {
    shop->m_wallet = game;
    shop->m_host = game;
    game->m_objectShop = root;
    game->m_objectBox = parts.stage.box;
    game->m_listShopBirds = ShopBirds();
    game->SetShopCameras(ShopCamera(), ShopCamera());
  }
  root->SetActive(false);  // hides the stage too
  return parts;
}

}  // namespace rv::scene
