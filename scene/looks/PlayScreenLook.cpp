/*
 * Calls the separate look builders with one shared style and returns their parts together.
 */
#include "scene/looks/PlayScreenLook.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace rv::looks {

PlayScreenParts BuildPlayScreenLook(Engine& engine, int styleIndex, int ballLook) {
  const CourtStyle& style = CourtStyleAt(styleIndex);
  const auto& balls = BallLooks();
  const int n = static_cast<int>(balls.size());
  PlayScreenParts p;
  p.camera = BuildCamera(engine, style);
  p.court = BuildCourt(engine, style);
  p.scoreboard = BuildScoreboard(engine, nullptr, style);
  p.hoop = BuildHoop(engine, nullptr);
  // Wraps negative numbers too: with 5 looks, -1 gives 4. The list must not be empty, since n is
  // the divisor.
  p.ball = BuildBall(engine, balls[((ballLook % n) + n) % n]);
  p.ballShadow = BuildBallShadow(engine, nullptr);
  return p;
}

}  // namespace rv::looks
