#pragma once
// Shared by the tween tests: a fixed frame and a colour target to watch.
#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace rv::test {

inline constexpr float kFrame = 1.f / 60.f;  // seconds

inline void RunFrames(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
}

/// A component that only holds a colour, like a sprite would.
struct Paint : Component, ColorTarget {
  Color color{1, 1, 1, 1};
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace rv::test
