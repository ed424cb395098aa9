#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/OffscreenRenderer.h"

namespace rv::test {

/// 0xAARRGGBB against a colour, each channel within `tol` of 255 levels.
inline bool IsNear(uint32_t px, Color want, int tol = 6) {
  const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
  return std::abs(r - static_cast<int>(want.r * 255 + 0.5f)) <= tol &&
         std::abs(g - static_cast<int>(want.g * 255 + 0.5f)) <= tol &&
         std::abs(b - static_cast<int>(want.b * 255 + 0.5f)) <= tol;
}

inline ::testing::AssertionResult PixelNear(uint32_t px, Color want, int tol = 6) {
  if (IsNear(px, want, tol)) return ::testing::AssertionSuccess();
  const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
  const int wr = static_cast<int>(want.r * 255 + 0.5f), wg = static_cast<int>(want.g * 255 + 0.5f),
            wb = static_cast<int>(want.b * 255 + 0.5f);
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
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EngineDef def;
    def.screenWidth = kW;
    def.screenHeight = kH;
    engine = std::make_unique<Engine>(def);
    GameObject* cam = engine->CreateObject("Camera");
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = kH * 0.5f;
    camera->backgroundColor = kBackground;
    std::string error;
    ASSERT_TRUE(offscreen.Open(kW, kH, &error)) << error;
  }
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
