// A steady frame of a busy scene draws without touching the heap.
#include <gtest/gtest.h>

#include "bench/support/AllocCounter.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawContext.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "scene/looks/PlayScreenLook.h"
#include "tests/engine/render/RenderFixture.h"

namespace rv::test {
namespace {

// Each draw exercises several caches at once: clipping, plain fills, a two-line shadowed text, a
// rounded sprite and a text measurement, so any of them allocating in a warm frame would show in
// the count.
class TextOverlay : public OverlayDrawable {
 public:
  int overlayOrder() const override { return 0; }
  void DrawOverlay(DrawContext& ctx) override {
    ctx.SetClip({10, 10, 100, 100});
    ctx.FillRect({0, 0, 50, 50}, {0, 0, 0, 0.5f});
    ctx.DrawText("SCORE 12\nBEST 40", {0, 0, 160, 60}, 20, Color::White(), TextAlign::Left, true);
    ctx.DrawSprite(Sprite::Rounded(Color::White(), 0.3f, 64, 32), {20, 200, 120, 60}, {1, 0.5f, 0, 1});
    ctx.ClearClip();
    (void)ctx.MeasureText("SCORE 12", 20);
  }
};

TEST_F(RenderFixture, SteadyFramesOfTheLooksAllocateNothing) {
  looks::BuildPlayScreenLook(*engine, 0, 3);
  camera->SetEnabled(false);  // the look brings its own camera
  GameObject* fx = engine->CreateObject("fx");
  ParticleEmitterDef d;
  d.looping = true;
  d.rateOverTime = 80;
  d.maxParticles = 64;
  ParticleEmitter* e = fx->AddComponent<ParticleEmitter>(d);
  e->Play();
  TrailRenderer* trail = fx->AddComponent<TrailRenderer>(32);
  trail->time = 0.3f;
  TextOverlay overlay;
  engine->AddOverlay(&overlay);
  // The index keeps rising from the warm-up into the measured loop, so the emitter and trail move
  // on without a jump.
  auto frame = [&](int i) {
    fx->transform().SetPosition({std::sin(i * 0.2f) * 200.f, std::cos(i * 0.13f) * 200.f, 0});
    engine->Frame(1.f / 60.f);
  };
  for (int i = 0; i < 90; ++i) {  // warm every cache and pool
    frame(i);
    offscreen.Render(*engine);
  }
  uint64_t allocs = 0;
  for (int i = 90; i < 120; ++i) {
    frame(i);
    // Counting starts after frame(i), so allocations made by the engine update are left out and
    // the total covers the draw alone.
    alloc::StartCounting();
    offscreen.Render(*engine);
    allocs += alloc::StopCounting();
  }
  // The overlay is a local and the engine belongs to the fixture, so it must be unregistered
  // before it goes out of scope.
  engine->RemoveOverlay(&overlay);
  EXPECT_EQ(allocs, 0u);
  // Live particles and trail points show that the zero came from a busy scene, not an empty one.
  EXPECT_GT(e->particleCount(), 0);
  EXPECT_GT(trail->pointCount(), 1);
}

}  // namespace
}  // namespace rv::test
