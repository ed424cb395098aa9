#include "scene/shell/shop/ShopBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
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
#include "ui/ZShopButton.h"

namespace rv::scene {

namespace {
using kit::At;
namespace col = kit::color;

using namespace kit::anchor;

Sprite Tile(uint32_t fill, uint32_t edge, float outline) {
  Sprite s = Sprite::Rounded(Color::Hex(fill), 0.22f, 120, 120);
  s.outline = outline;
  s.outlineColor = Color::Hex(edge);
  return s;
}

void SetTileSprites(ShopScene* shop) {
  shop->m_spriteLocked = Tile(0x1e2740, 0x3a4766, 3.f);
  shop->m_spriteUnlocked = Tile(0x34507f, 0x5b7bb0, 3.f);
  shop->m_unlocked = shop->m_spriteUnlocked;
  shop->m_selected = Tile(0xffc928, 0xfff4c0, 6.f);
  shop->m_colorNotbought = Color::White();
}

ZShopButton* BuildItemButton(GameObject* grid, const ShopScene* shop, int id, const BallRecord& record,
                             GameScene* game) {
  Button* b = ui::CreateButton(grid, At("btn_shop_item" + std::to_string(id), {0, 1}, {}, shop::kCellSize),
                               Color::White(), shop->m_spriteLocked);
  GameObject* g = b->gameObject();
  auto* item = g->AddComponent<ZShopButton>();
  item->m_imageButtonImage = g->GetComponent<Image>();

  const auto& looks = looks::BallLooks();
  Image* portrait = ui::CreateImage(g, At("Portrait", kCentre, {}, {92, 92}), Color::White(),
                                    looks::BallSprite(looks[static_cast<size_t>(record.look) % looks.size()]));
  portrait->raycastTarget = false;
  portrait->preserveAspect = true;
  item->m_imageCharacterPortrait = portrait;

  Text* label = ui::CreateText(g, At("Label", kCentre, {}, shop::kCellSize), "?", 56.f, Color::Hex(0x6f7fa8));
  label->bold = true;
  item->m_textLabel = label;

  // A corner gem tells rare and epic balls apart even before they are owned.
  Image* gem = ui::CreateImage(g, At("Overlay", kTopRight, {-10, -10}, {22, 22}),
                               record.rarity == Rarity::EPIC ? ShopScene::kEpicColor : ShopScene::kRareColor,
                               Sprite::Disc(Color::White(), 32));
  gem->raycastTarget = false;
  gem->gameObject()->SetActive(record.rarity != Rarity::COMMON);
  item->m_imageButtonOverlay = gem;

  if (game) b->onClick.AddListener([game, id] { game->UseBird(id); });
  return item;
}

void BuildList(ShopScene* shop, GameObject* root, GameScene* game, ShopParts& parts) {
  Image* panel = ui::CreateImage(root, At("ShopContainer", kCentre, {ShopScene::kListRest.x, ShopScene::kListRest.y},
                                          shop::kPanelSize),
                                 col::kPanel, Sprite::Rounded(Color::White(), 0.06f, 140, 118));
  shop->m_objectShopContainer = panel->gameObject();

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
  gridRect->pivot = {0.5f, 0.5f};
  gridRect->SetAnchoredPosition({0, -shop::kGridCentreDepth});
  auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = shop::kCellSize;
  grid->spacing = shop::kCellSpacing;
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = shop::kColumns;
  grid->childAlignment = ChildAlignment::UpperCenter;

  const auto& records = BallRecords();
  for (size_t i = 0; i < records.size(); ++i)
    shop->m_listButtons.push_back(BuildItemButton(gridRect->gameObject(), shop, static_cast<int>(i), records[i], game));
}

void BuildBrowseControls(ShopScene* shop, GameObject* root, ShopParts& parts) {
  GameObject* buttons = kit::Group(root, "ShopButtons");
  shop->m_objectButton = buttons;
  Button* close = kit::LabelButton(buttons, At("btn_shop_close", kTopRight, {-20, -20}, {96, 96}), col::kNeutral, "X",
                                   48.f, [shop] { shop->Back(); });
  shop->m_objCloseButton = close->gameObject();
  parts.closeButton = close->gameObject();

  shop->m_textName = kit::ShadowText(root, At("ItemName", kCentre, {0, 185}, {680, 140}), "", 56.f, col::kText);
  shop->m_textRarity = kit::ShadowText(root, At("ItemRarity", kCentre, {0, 135}, {300, 40}), "", 32.f, col::kText);
}

void BuildGiftControls(ShopScene* shop, GameObject* root, ShopParts& parts) {
  Button* unlock = kit::LabelButton(root, At("btn_shop_unlock", kCentre, {0, -400}, {400, 130}), col::kPrimary, "",
                                    0.f, [shop] { shop->UnlockNow(); });
  GameObject* u = unlock->gameObject();
  kit::ShadowText(u, At("Caption", kCentre, {0, 24}, {380, 56}), "OPEN", 46.f, col::kText);
  Image* coin = ui::CreateImage(u, At("Coin", kCentre, {-44, -30}, {36, 36}), col::kGold, Sprite::Disc(Color::White(), 64));
  coin->raycastTarget = false;
  shop->m_textButtonPrice = kit::ShadowText(u, At("Price", kCentre, {20, -30}, {110, 44}), "", 36.f, col::kText);
  shop->m_objectButtonUnlock = u;
  parts.unlockButton = u;
  u->SetActive(false);
}

void SetClips(Engine& engine, ShopScene* shop) {
  ClipLibrary& clips = engine.clips();
  shop->m_audioButton = clips.Get("button_click");
  shop->m_audioReward = clips.Get("reward_jingle");
  shop->m_audioCelebrate = clips.Get("win_sting");
  shop->m_audioPop = clips.Get("pop");
  shop->m_audioCharge = clips.Get("charge_hum");
  shop->m_audioFall = clips.Get("whoosh");
}
}  // namespace

ShopParts BuildShop(Engine& engine, GameObject* canvasRoot, GameScene* game) {
  ShopParts parts;
  parts.stage = BuildShopStage(engine);

  // Built active so the shop publishes itself at once; hidden at the end.
  Image* screen = ui::CreateImage(canvasRoot, At("Shop", kCentre, {}, {0, 0}), Color::Clear());
  screen->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  GameObject* root = screen->gameObject();
  parts.root = root;
  auto* shop = root->AddComponent<ShopScene>();
  parts.shop = shop;
  root->AddComponent<BackTarget>([shop] { shop->Back(); });
  SetTileSprites(shop);
  SetClips(engine, shop);

  BuildList(shop, root, game, parts);
  BuildBrowseControls(shop, root, parts);
  BuildGiftControls(shop, root, parts);

  Image* flash = ui::CreateImage(root, At("Flash", kCentre, {}, {0, 0}), Color(1, 1, 1, 0.9f));
  flash->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  flash->raycastTarget = false;
  flash->gameObject()->SetActive(false);
  shop->m_objectFlash = flash->gameObject();

  shop->m_objItem = parts.stage.item;
  shop->m_particleCelebrate = parts.stage.celebration;
  shop->m_objectStage = parts.stage.root;

  if (game) {
    game->m_objectShop = root;
    game->m_objectBox = parts.stage.box;
    game->m_listShopBirds = ShopBirds();
    game->m_cameraShop = ShopCamera();
    game->m_cameraUnlock = ShopCamera();
  }
  root->SetActive(false);  // hides the stage too
  return parts;
}

}  // namespace rv::scene
