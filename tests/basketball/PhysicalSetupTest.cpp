#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basketball/BoardManager.h"
#include "basketball/SBBall.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "scene/basketball/BallPrefabs.h"
#include "scene/basketball/HoopBuilder.h"

namespace {

// A shot as the modes throw it: charge for `holdFrames`, then force = hold × pair.
struct Spot {
  const char* name;
  rv::Vec3 hoop;
  float scale;
  rv::Vec2 pair;  // force per second of hold
  rv::Vec2 at;    // the ball's spot
  bool boardless = false;
};

/// Whether a hold of `frames` scores, with the throw's random spin and the rebound divisors
/// drawn from `seed`.
bool Scores(const Spot& s, int frames, uint64_t seed) {
  rv::EngineDef def;
  def.seed = seed;
  rv::Engine e(def);
  rv::scene::ApplyWorldPhysics(e);
  rv::scene::BuildFloor(e);
  BoardManager* hoop = rv::scene::BuildHoop(e, {}, s.hoop, s.scale);
  if (s.boardless) hoop->IsBoardless(true);
  SBBall* ball = rv::scene::BuildPlayingBall(e);
  ball->transform().SetPosition({s.at.x, s.at.y, 0});
  ball->gameObject()->SetActive(true);
  ball->ResetBall();
  ball->AnimateBall(1);
  for (int i = 0; i < frames; ++i) e.Frame(1.f / 60);
  ball->ShootBall(s.pair * (static_cast<float>(frames) / 60.f));
  for (int i = 0; i < 480 && ball->m_IsStillAlive && !ball->m_DidScore; ++i) e.Frame(1.f / 60);
  return ball->m_DidScore;
}

// The widest run of consecutive hold frames that score for every seed.
struct Window {
  int first = 0, count = 0;
};
Window Widest(const Spot& s, int from, int to, int seeds) {
  Window best, run;
  for (int f = from; f <= to; ++f) {
    bool all = true;
    for (int k = 0; k < seeds && all; ++k) all = Scores(s, f, 7919u * static_cast<uint64_t>(k + 1) + static_cast<uint64_t>(f));
    if (all) {
      if (run.count == 0) run.first = f;
      ++run.count;
      if (run.count > best.count) best = run;
    } else {
      run = {};
    }
  }
  return best;
}

// Spots of every kind of throw the modes make: timed (high lob), half and full court, the
// level table's three angles and a boardless hoop. A person can score from each: some hold,
// centred between 0.3 s and 1.5 s, scores for three frames in a row whatever the spin.
TEST(PhysicalSetup, RepresentativeSpotsHaveAWideEnoughScoringWindow) {
  const Spot spots[] = {
      {"shoot-out", {123, 40, 1}, 130, {56000, 168000}, {-60, -60}},
      {"shoot-out far", {123, 40, 1}, 130, {56000, 168000}, {-140, -60}},
      {"half court", {123, 54, 2}, 120, {60000, 150000}, {-120, -60}},
      {"level normal", {123, 30, 2}, 100, {45000, 160000}, {-40, -68.8f}},
      {"level high", {123, 30, 2}, 100, {31500, 192000}, {-40, -68.8f}},
      {"level low", {123, 30, 2}, 100, {90000, 144000}, {-100, -68.8f}},
      {"boardless", {123, 30, 2}, 100, {45000, 160000}, {-60, -68.8f}, true},
  };
  for (const Spot& s : spots) {
    const Window w = Widest(s, 18, 90, 4);
    const float centre = (w.first + (w.count - 1) * 0.5f) / 60.f;
    EXPECT_GE(w.count, 3) << s.name;
    EXPECT_GE(centre, 0.3f) << s.name;
    EXPECT_LE(centre, 1.5f) << s.name;
  }
}

}  // namespace
