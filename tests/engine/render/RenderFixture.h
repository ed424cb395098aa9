/*
 * Gives render tests a headless engine, a camera and an offscreen target, with pixel comparison
 * within a tolerance. SetUp builds the scene and opens the target; a test then adds objects, calls
 * Draw to run one frame and render it, and reads the result through At. Pixels come from the
 * latest render, so a change to the scene shows up after another Draw.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/OffscreenRenderer.h"

namespace rv::test {

/// A colour channel (0..1) as one of 255 levels.
inline int Level(float channel) { return static_cast<int>(std::lround(channel * 255)); }

/// 0xAARRGGBB against a colour, each channel within `tol` of 255 levels.
inline bool IsNear(uint32_t px, Color want, int tol = 6) {
  // Alpha is dropped, so just the three colour channels count. For example 0xFF1A3366 unpacks to
  // 26, 51, 102.
  const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
  return std::abs(r - Level(want.r)) <= tol && std::abs(g - Level(want.g)) <= tol && std::abs(b - Level(want.b)) <= tol;
}

inline ::testing::AssertionResult PixelNear(uint32_t px, Color want, int tol = 6) {
  if (IsNear(px, want, tol)) return ::testing::AssertionSuccess();
  const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
  const int wr = Level(want.r), wg = Level(want.g), wb = Level(want.b);
  return ::testing::AssertionFailure() << "pixel (" << r << "," << g << "," << b << ") want (" << wr << "," << wg
                                       << "," << wb << ") ±" << tol;
}

/// A small headless scene: a 160 × 320 screen and a camera at the origin showing
/// x in [-80, 80], y in [-160, 160] (one pixel per scene unit).
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kW = 160, kH = 320;
  static constexpr Color kBackground{0.1f, 0.2f, 0.4f, 1};

  void SetUp() override {
    // SDL reads this variable when its video starts, so it is set before the engine and the target
    // exist; the final 1 overrides a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EngineDef def;
    def.screenWidth = kW;
    def.screenHeight = kH;
    engine = std::make_unique<Engine>(def);
    GameObject* cam = engine->CreateObject("Camera");
    camera = cam->AddComponent<Camera>();
    // This is half the visible height: 160 units above and below the centre fill 320 pixels, which
    // gives one pixel per unit.
    camera->orthographicSize = kH * 0.5f;
    camera->backgroundColor = kBackground;
    std::string error;
    ASSERT_TRUE(offscreen.Open(kW, kH, &error)) << error;
  }
  // Members are destroyed in reverse order, which would take offscreen down before engine; the
  // reset makes the engine go first.
  void TearDown() override { engine.reset(); }

  SpriteRenderer* AddSprite(const char* name, const Sprite& s, Vec2 pos, Vec2 size, int order = 0,
                            Color tint = Color::White()) {
    GameObject* g = engine->CreateObject(name);
    g->transform().SetPosition({pos.x, pos.y, 0});
    return g->AddComponent<SpriteRenderer>(s, size, order, tint);
  }
  /// Runs a frame and draws it.
  void Draw() {
    engine->Frame(1.f / 60.f);
    offscreen.Render(*engine);
  }
  uint32_t At(int x, int y) const { return offscreen.PixelAt(x, y); }

  std::unique_ptr<Engine> engine;
  Camera* camera = nullptr;
  OffscreenRenderer offscreen;
};

}  // namespace rv::test
