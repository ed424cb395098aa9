#pragma once
#include "scene/looks/BallLook.h"
#include "scene/looks/CourtLook.h"
#include "scene/looks/HoopLook.h"
#include "scene/looks/ScoreboardLook.h"

namespace rv {
class Camera;
class Engine;
class SpriteRenderer;
}  // namespace rv

namespace rv::looks {

/// Everything of the play screen's look, as built by BuildPlayScreenLook.
struct PlayScreenParts {
  Camera* camera = nullptr;
  CourtParts court;
  HoopParts hoop;
  ScoreboardParts scoreboard;
  BallParts ball;
  SpriteRenderer* ballShadow = nullptr;
};

/// The whole play screen in one call: camera, arena of style `styleIndex`, hoop, score board
/// and a resting ball of look `ballLook` (both wrapped into range). Used by the demo scenes
/// and the render benchmark; the game builds the same parts itself where it needs control.
PlayScreenParts BuildPlayScreenLook(Engine& engine, int styleIndex = 0, int ballLook = 0);

}  // namespace rv::looks
