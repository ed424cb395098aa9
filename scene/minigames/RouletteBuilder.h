#pragma once
#include "engine/core/Math.h"

class CasinoShop;
class ShopScene;

namespace rv {
class Button;
class Engine;
class GameObject;
}  // namespace rv

namespace rv::scene {

// Where the roulette's interface sits on the 720 x 1280 canvas (canvas units, y up, from the
// middle of the screen): seven rows of seven tiles, one per ball, with the controls under
// them and the large view of a won ball over them.
namespace roulette {
inline constexpr int kColumns = 7;
inline constexpr Vec2 kControlAt{0, 215};   ///< start and stop, from the bottom
inline constexpr Vec2 kControlSize{440, 120};
inline constexpr Vec2 kCellSize{82, 82};
inline constexpr Vec2 kCellSpacing{8, 8};
inline constexpr Vec2 kGridPanel{660, 660};
inline constexpr Vec2 kGridCentre{0, 115};
inline constexpr float kTileBall = 62;       ///< a ball's size on its tile
inline constexpr float kLargeBall = 300;     ///< the won ball's size in the large view
inline constexpr float kBallTurn = -90;      ///< degrees per second of an owned ball
inline constexpr float kLargeTurn = -45;     ///< degrees per second of the won ball
inline constexpr float kRaysTurn = 8;        ///< degrees per second of the backdrop's rays
inline constexpr int kConfetti = 40;         ///< pieces of the win's burst
inline constexpr int kCanvasOrder = 11;      ///< over the shop, under the unlock screen
}  // namespace roulette

/// What BuildRoulette made; every object belongs to the engine.
struct RouletteParts {
  CasinoShop* casino = nullptr;  ///< on `root`
  GameObject* root = nullptr;    ///< the screen, a canvas named "CasinoShop" (hidden)
  Button* spinButton = nullptr;  ///< "SPIN", in the shop's browse view
};

/// Builds the roulette's screen on its own canvas (hidden; the back key closes it through
/// CasinoShop::Back) and the SPIN button that opens it in `shop`'s browse view; it sells from
/// `shop`'s wallet and host (`shop` may be null: then there is no button and nothing to sell). Registering the screen with the game manager is the
/// caller's.
RouletteParts BuildRoulette(Engine& engine, ShopScene* shop);

}  // namespace rv::scene
