#pragma once
// What the mode benches compare a game frame with: the engine's Box2D bodies copied into a
// plain b2World and stepped as a bare Box2D program would.
#include <map>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

namespace rv {
class Engine;
}

namespace rv::bench {

/// The velocity at which code moved each kinematic body over one fixed step (added to the
/// copies, since the bare world has no code placing them).
using Motion = std::map<const b2Body*, b2Vec2>;

/// The engine's enabled bodies and fixtures, copied as they are now into a world of their own.
struct BareWorld {
  std::unique_ptr<b2World> world;
  BareWorld(b2World& from, const Motion& motion);
  /// One fixed step with the engine's iteration counts.
  void Step();
};

/// Runs headless frames of `engine` until one runs exactly one fixed step (at most three) and
/// returns how fast that step moved each kinematic body; empty when no frame did.
Motion KinematicMotion(Engine& engine);

double Median(std::vector<double> v);

}  // namespace rv::bench
