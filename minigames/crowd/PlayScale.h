#pragma once
#include <cmath>

#include "engine/core/Transform.h"

/// The crowd and arrow games are laid out in play units (the edges at ±5.6, the bird's top at
/// 9) under a play root that scales them to the screen; Box2D velocities and forces are in
/// world units. World units per play unit for an object under that root (1 at the top).
inline float PlayScale(const rv::Transform& t) {
  const rv::Transform* parent = t.parent();
  const float s = parent ? std::fabs(parent->lossyScale().x) : 1.f;
  return s > 0.f ? s : 1.f;
}
