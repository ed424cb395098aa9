#pragma once
#include "scene/shell/shop/ShopStage.h"

class GameScene;
class ShopScene;
class ZShopButton;

namespace rv {
class GameObject;
class Engine;
}  // namespace rv

namespace rv::scene {

// Where the shop's interface sits on the 720 x 1280 canvas (canvas units, y up, from the
// middle of the screen). The list shows five balls a row in rows 135 units apart; the shop
// scrolls it to four stops by the selected button's local y (ShopScene::ScrollStopFor), and
// the sizes below keep every row of a stop's band in view at that stop.
namespace shop {
inline constexpr int kColumns = 5;
inline constexpr Vec2 kCellSize{120, 120};
inline constexpr Vec2 kCellSpacing{16, 15};
inline constexpr Vec2 kViewportSize{680, 560};  ///< the visible part of the list
inline constexpr float kGridCentreDepth = 480;  ///< from the content's top to the buttons' origin
inline constexpr Vec2 kGridSize{680, 944};      ///< its top is the first row's top
inline constexpr float kContentHeight = 1373;   ///< 10 rows, 8 above, 30 below
inline constexpr Vec2 kPanelSize{700, 590};
inline constexpr float kPanelMargins = 20;  ///< the panel's width leaves this to the screen's sides
inline constexpr int kCanvasOrder = 10;  ///< over the game's canvases, under the unlock screen
}  // namespace shop

/// What BuildShop made; every object belongs to the engine.
struct ShopParts {
  ShopScene* shop = nullptr;     ///< on `root`
  GameObject* root = nullptr;    ///< the shop's screen, a canvas named "ShopScene" (hidden): m_objectShop
  ShopStageParts stage;          ///< the world stage (shown with the shop)
  GameObject* scroll = nullptr;  ///< the scrolled content
  GameObject* unlockButton = nullptr;
  GameObject* closeButton = nullptr;
};

/// Builds the shop's screen on its own canvas (over the game's canvases, so it blocks the
/// pointer from the play area while open; its ZButtons report to the ShopScene on it) and its
/// world stage, then hides both. With `game`, wires the shop and the game scene together:
/// the game scene is the shop's wallet and host, and gets m_objectShop, m_objectBox,
/// m_listShopBirds and the shop and gift camera poses; item buttons call its UseBird.
/// Registering the screen with the game manager is the caller's.
ShopParts BuildShop(Engine& engine, GameScene* game);

}  // namespace rv::scene
