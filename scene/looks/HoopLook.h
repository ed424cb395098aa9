#pragma once
#include "engine/core/Math.h"
#include "scene/looks/CourtLayout.h"

namespace rv {
class Engine;
class GameObject;
class SpriteRenderer;
}  // namespace rv

namespace rv::looks {

/// Colours and sizes of a hoop (scene units).
struct HoopLook {
  Color ring = Color::Hex(0xff5a1f);
  Color board = Color(0.93f, 0.96f, 1.f, 0.9f);  ///< glass
  Color frame = Color::Hex(0x2b3140);
  Color square = Color::Hex(0xff3b30);
  Color net = Color::Hex(0xffffff);
  Color pole = Color::Hex(0x30384a);
  Color pad = Color::Hex(0x1d4fa0);
  float ringWidth = 150.f;     ///< outer width of the ring
  float boardHeight = 220.f;
  bool withPole = true;
};

/// A hoop seen from the side, built around its root at the middle of the ring: back of the
/// ring and backboard behind the ball, net and front of the ring in front of it. The net's
/// pivot is its top edge and its rest scale is (1.18, 0.53, 1), so scale tweens swing it
/// from the ring. Do not turn the root about y: the look already is the side view (a parent
/// turned to (0, 270, 0) needs a child turned back by (0, 90, 0) to carry this look).
struct HoopParts {
  GameObject* root = nullptr;
  GameObject* board = nullptr;      ///< backboard group (glass, frame, square)
  GameObject* net = nullptr;
  SpriteRenderer* ringBack = nullptr;
  SpriteRenderer* ringFront = nullptr;
  SpriteRenderer* netSprite = nullptr;
  SpriteRenderer* glass = nullptr;
  GameObject* pole = nullptr;       ///< stanchion and arm; nullptr without one
  SpriteRenderer* shadow = nullptr; ///< on the floor, under `parent` (follows nothing by itself)
};

/// Local offsets inside the hoop (scene units from the middle of the ring).
namespace hoop {
inline constexpr float kBoardX = 100.f;     ///< middle of the backboard
inline constexpr float kBoardY = 70.f;
inline constexpr float kBoardWidth = 36.f;
inline constexpr Vec3 kNetRestScale{1.18f, 0.53f, 1.f};
}  // namespace hoop

/// Builds a hoop under `parent` (nullptr: top level) with its root at `position` (local).
HoopParts BuildHoop(Engine& engine, GameObject* parent, const HoopLook& look = {},
                    Vec3 position = {court::kRingX, court::kRingY, 0});

}  // namespace rv::looks
