/*
 * Assembles a side-view hoop from layered sprites around a root at the middle of the ring. The
 * back half of the ring and the board sort below the ball's layer, the net and the front half
 * above it, which makes a ball look as if it passes through. Most parts hang under the root and
 * move with it; the floor shadow is placed beside it under the parent. Sizes derive from the ring
 * width and board height of the given look.
 */
#include "scene/looks/HoopLook.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::looks {

namespace {
// Each half is an arc of 180 degrees drawn in the same full-ring box, so two sprites at the same
// spot and size join into one ellipse. The back half is darker to give depth.
Sprite RingHalf(const HoopLook& look, bool front) {
  Sprite s;
  s.shape = Sprite::Shape::Arc;
  s.colorA = front ? look.ring : Shade(look.ring, 0.72f);
  s.thickness = 0.62f;
  s.arcFrom = front ? 180.f : 0.f;
  s.arcTo = front ? 360.f : 180.f;
  s.outline = 1.5f;
  s.outlineColor = Shade(look.ring, 0.45f);
  return Sized(s, 108, 24);
}
}  // namespace

// Position is used for more than the root: the pole's foot subtracts position.y to turn the
// floor's edge into a local height, and the shadow adds position.x because it is not a child of
// the root. Moving the root later leaves the shadow behind.
HoopParts BuildHoop(Engine& engine, GameObject* parent, const HoopLook& look, Vec3 position) {
  using namespace hoop;
  HoopParts h;
  h.root = Node(engine, "Hoop", parent, position);
  // With the default width of 150 the ring is 30 high. The bracket then fills the gap from the
  // ring's edge at 75 to the board's near face at 82, plus 10 units of overlap: 17 wide.
  const float rw = look.ringWidth, rh = rw * 0.2f;

  // Stanchion: stands behind the floor's far edge, so it never floats when the hoop moves.
  if (look.withPole) {
    h.pole = Node(engine, "Pole", h.root, {});
    // The column stands at 100 + 112 = 212, and the arm, centred at 156 and 112 wide, reaches
    // exactly from the board's middle to it.
    const float poleX = kBoardX + 112.f;
    SpriteNode(engine, "PoleArm", h.pole, {(kBoardX + poleX) * 0.5f, kBoardY - 10.f, 0},
               Sized(Sprite::Rounded(look.pole, 0.5f), 64, 12), {poleX - kBoardX, 18}, layer::kHoopBack - 2);
    SpriteRenderer* brace = SpriteNode(engine, "PoleBrace", h.pole, {(kBoardX + poleX) * 0.5f + 10.f, kBoardY - 60.f, 0},
                                       Sized(Sprite::Rounded(Shade(look.pole, 0.85f), 0.5f), 80, 8), {130, 10},
                                       layer::kHoopBack - 3);
    brace->transform().SetLocalEulerAngles({0, 0, 35});
    Sprite pole = Sized(Sprite::Rounded(look.pole, 0.5f), 20, 600);
    pole.outline = 1.f;
    pole.outlineColor = Shade(look.pole, 0.6f);
    // Centred 1400 below kBoardY and 2800 tall, the column has its top level with the board's
    // middle. It sorts just under the floor, so the floor covers its surplus length.
    SpriteNode(engine, "PoleColumn", h.pole, {poleX, kBoardY - 1400.f, 0}, pole, {28, 2800}, layer::kFloor - 1);
    // The padded foot stands behind the courtside boards.
    SpriteNode(engine, "PolePad", h.pole, {poleX, court::kFloorFarEdge - position.y + 34.f, 0},
               Sized(Sprite::Rounded(look.pad, 0.3f), 30, 50), {44, 68}, layer::kFloor - 1);
  }

  // Backboard: glass with a frame, the shooter's square and a padded bottom edge.
  h.board = Node(engine, "Board", h.root, {kBoardX, kBoardY, 0});
  Sprite glass = Sized(Sprite::Rounded(look.board, 0.2f), 22, 158);
  glass.outline = 2.5f;
  glass.outlineColor = look.frame;
  h.glass = SpriteNode(engine, "Glass", h.board, {}, glass, {kBoardWidth, look.boardHeight}, layer::kHoopBack);
  SpriteNode(engine, "GlassEdge", h.board, {-kBoardWidth * 0.5f + 3.f, 0, 0}, Sprite::Solid(Shade(look.frame, 1.3f)),
             {4, look.boardHeight - 12.f}, layer::kHoopBack + 1, Color(1, 1, 1, 0.7f));
  // The fill has zero alpha, so only the outline shows and the glass stays visible through it.
  Sprite square = Sized(Sprite::Rounded(look.square.WithAlpha(0), 0.05f), 14, 50);
  square.outline = 2.5f;
  square.outlineColor = look.square;
  // Subtracting kBoardY turns a height above the ring into a board height: the square's middle
  // lies 42 above the ring.
  SpriteNode(engine, "Square", h.board, {0, -kBoardY + 42.f, 0}, square, {18, 66}, layer::kHoopBack + 1);
  SpriteNode(engine, "BoardPad", h.board, {0, -look.boardHeight * 0.5f + 4.f, 0},
             Sized(Sprite::Rounded(look.square, 0.4f), 22, 8), {kBoardWidth + 4.f, 10}, layer::kHoopBack + 2);

  // The ring's bracket, the back half of the ring (behind the ball) and the front half.
  SpriteNode(engine, "RimBracket", h.root, {(rw * 0.5f + kBoardX - kBoardWidth * 0.5f) * 0.5f, -2, 0},
             Sized(Sprite::Rounded(Shade(look.ring, 0.6f), 0.4f), 16, 8),
             {kBoardX - kBoardWidth * 0.5f - rw * 0.5f + 10.f, 9}, layer::kHoopBack + 1);
  h.ringBack = SpriteNode(engine, "RingBack", h.root, {}, RingHalf(look, false), {rw, rh}, layer::kHoopBack + 3);

  Sprite net;
  net.shape = Sprite::Shape::Net;
  net.colorA = look.net;
  net.count = 6;
  net.corner = 0.52f;
  net.thickness = 0.13f;
  net = Sized(net, 92, 76);
  h.net = Node(engine, "Net", h.root, {0, -rh * 0.15f, 0});
  // The sprite's size is divided by this scale, so the two must change together: for a ring of
  // 150, 136 / 1.18 is about 115 units, which show as 136.
  h.net->transform().SetLocalScale(kNetRestScale);
  // Sized so that the rest scale gives a net as wide as the ring and ~0.7 of it deep.
  h.netSprite = h.net->AddComponent<SpriteRenderer>(net, Vec2{(rw - 14.f) / kNetRestScale.x, rw * 0.7f / kNetRestScale.y},
                                                     layer::kHoopFront);
  h.netSprite->pivot = {0.5f, 1.f};
  h.ringFront = SpriteNode(engine, "RingFront", h.root, {}, RingHalf(look, true), {rw, rh}, layer::kHoopFront + 1);

  h.shadow = SpriteNode(engine, "HoopShadow", parent, {position.x + 40.f, court::kFloorLine + 40.f, 0},
                        Sprite::Glow(Color(0, 0, 0, 1), 64), {330, 46}, layer::kShadows, Color(1, 1, 1, 0.4f));
  return h;
}

}  // namespace rv::looks
