// Cost of drawing the play screen with the software renderer at 720 × 1280 against a bare
// SDL loop that issues exactly the same fills, copies and triangles (recorded from one frame
// of the renderer) on the same software renderer. The difference is the renderer's own work:
// the drawable list, transforms, camera mapping, texture lookups and text layout.
//
// Then the whole cost of a frame of the game's idle title (the real game scene: arena, crowd,
// title and interface) against a bare SDL loop that shows one full-screen texture, on the same
// renderer at the same size: what a frame costs over the least any frame can cost.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/AllocCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/window/OffscreenRenderer.h"
#include "engine/audio/ClipSynth.h"
#include "engine/prefs/PrefStore.h"
#include "scene/Scenes.h"
#include "scene/looks/PlayScreenLook.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;  // pixels, the reference screen
constexpr int kSamples = 21;
constexpr int kFramesPerSample = 2;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double>& v) {
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

/// Replays a recorded frame with plain SDL calls. The frame's first call covers it (the
/// background, or the composed start of the frame), so nothing is cleared first.
void Replay(SDL_Renderer* r, const rv::DrawRecord& rec) {
  SDL_RenderSetClipRect(r, nullptr);
  for (const rv::DrawRecord::Op& op : rec.ops) {
    switch (op.kind) {
      case rv::DrawRecord::Op::Fill:
        SDL_SetRenderDrawBlendMode(r, op.blend);
        SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRectF(r, &op.dst);
        break;
      case rv::DrawRecord::Op::Copy:
        SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.texture, op.color.a);
        SDL_SetTextureBlendMode(op.texture, op.blend);
        if (op.angle == 0.0 && op.flip == SDL_FLIP_NONE)
          SDL_RenderCopyF(r, op.texture, nullptr, &op.dst);
        else
          SDL_RenderCopyExF(r, op.texture, nullptr, &op.dst, op.angle, &op.center, op.flip);
        break;
      case rv::DrawRecord::Op::Geometry:
        SDL_SetRenderDrawBlendMode(r, op.blend);
        SDL_RenderGeometry(r, nullptr, rec.vertices.data(), static_cast<int>(rec.vertices.size()),
                           rec.indices.data() + op.first, op.count);
        break;
      case rv::DrawRecord::Op::Clip:
        SDL_RenderSetClipRect(r, &op.clip);
        break;
      case rv::DrawRecord::Op::Unclip:
        SDL_RenderSetClipRect(r, nullptr);
        break;
    }
  }
  SDL_RenderFlush(r);
}

// The play screen's look against a replay of its own draw calls.
void PlayScreenAgainstReplay() {
  rv::EngineDef def;
  def.screenWidth = kWidth;
  def.screenHeight = kHeight;
  rv::Engine engine(def);
  rv::looks::PlayScreenParts play = rv::looks::BuildPlayScreenLook(engine, 0, 0);

  rv::OffscreenRenderer offscreen;
  std::string error;
  if (!offscreen.Open(kWidth, kHeight, &error)) {
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    std::exit(1);
  }
  // The ball flies a loop so its trail and turning sprite are part of every frame.
  int frame = 0;
  auto step = [&] {
    const float t = frame++ * (1.f / 60.f);
    play.ball.root->transform().SetPosition({-250.f + 180.f * std::cos(t * 2.f), -200.f + 250.f * std::sin(t * 2.f), 0});
    play.ball.root->transform().SetEulerAngles({0, 0, t * -360.f});
    engine.Frame(1.f / 60.f);
  };
  for (int i = 0; i < 40; ++i) {  // warm every cache
    step();
    offscreen.Render(engine);
  }

  rv::DrawRecord record;
  record.ops.reserve(512);
  offscreen.renderer().SetRecord(&record);
  step();
  offscreen.Render(engine);
  offscreen.renderer().SetRecord(nullptr);
  SDL_Renderer* sdl = offscreen.sdlRenderer();

  std::vector<double> renderNs, bareNs;
  for (int k = 0; k < kSamples; ++k) {  // interleaved so drift hits both alike
    auto t0 = Clock::now();
    for (int f = 0; f < kFramesPerSample; ++f) offscreen.Render(engine);
    auto t1 = Clock::now();
    for (int f = 0; f < kFramesPerSample; ++f) Replay(sdl, record);
    auto t2 = Clock::now();
    renderNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    bareNs.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
  }
  const double render = Median(renderNs) / kFramesPerSample, bare = Median(bareNs) / kFramesPerSample;

  const uint64_t texturesBefore = offscreen.renderer().spriteCache().texturesCreated();
  uint64_t allocations = 0;
  for (int i = 0; i < 30; ++i) {
    step();
    rv::alloc::StartCounting();
    offscreen.Render(engine);
    allocations += rv::alloc::StopCounting();
  }
  const uint64_t newTextures = offscreen.renderer().spriteCache().texturesCreated() - texturesBefore;

  size_t copies = 0, fills = 0, geometry = 0;
  for (const auto& op : record.ops) {
    copies += op.kind == rv::DrawRecord::Op::Copy;
    fills += op.kind == rv::DrawRecord::Op::Fill;
    geometry += op.kind == rv::DrawRecord::Op::Geometry;
  }
  std::printf("play screen %dx%d: render %.2f ms, bare SDL %.2f ms (%zu copies, %zu fills, %zu strips; %llu new textures in 30 frames)\n",
              kWidth, kHeight, render / 1e6, bare / 1e6, copies, fills, geometry,
              static_cast<unsigned long long>(newTextures));
  std::printf("RATIO render_vs_bare_sdl %.3f target <= 1.5\n", render / bare);
  std::printf("ALLOCS render_frame %llu target == 0\n", static_cast<unsigned long long>(allocations));
}

// The game's idle title, drawn whole, against one full-screen texture shown by bare SDL.
void TitleAgainstOneTexture() {
  rv::EngineDef def;
  def.screenWidth = kWidth;
  def.screenHeight = kHeight;
  rv::Engine engine(def);
  engine.resources().SetRoots({std::string(RIMVALE_SOURCE_DIR) + "/resources"});
  engine.prefs().SetInt("PrivacyOk", 1);  // the bare title, no privacy question over it
  rv::ClipSynth::SynthesizeAll(engine.clips());
  rv::scene::RegisterScenes(engine);
  engine.LoadSceneNow(rv::scene::kGameScene);

  rv::OffscreenRenderer offscreen;
  std::string error;
  if (!offscreen.Open(kWidth, kHeight, &error)) {
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    std::exit(1);
  }
  // Past the first seconds (sign-in notice, first crowd flips), every cache warm.
  for (int i = 0; i < 400; ++i) {
    engine.Frame(1.f / 60.f);
    if (i % 10 == 0) offscreen.Render(engine);
  }
  SDL_Renderer* sdl = offscreen.sdlRenderer();
  SDL_Texture* full = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0xff203040u);
  SDL_UpdateTexture(full, nullptr, pixels.data(), kWidth * 4);
  SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
  auto bare = [&] {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, full, nullptr, nullptr);
    SDL_RenderFlush(sdl);
  };

  // Whole seconds, so that the crowd's flips (a new composition each) count at their pace.
  constexpr int kTitleFrames = 240;
  double frameNs = 0, bareNs = 0;
  for (int k = 0; k < kTitleFrames / 30; ++k) {  // interleaved so drift hits both alike
    auto t0 = Clock::now();
    for (int f = 0; f < 30; ++f) {
      engine.Frame(1.f / 60.f);
      offscreen.Render(engine);
    }
    auto t1 = Clock::now();
    for (int f = 0; f < 30; ++f) bare();
    auto t2 = Clock::now();
    frameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  const double frame = frameNs / kTitleFrames, one = bareNs / kTitleFrames;
  std::printf("title frame %dx%d: %.2f ms on average over %d frames (%d calls, %d drawn), one full-screen texture %.2f ms\n",
              kWidth, kHeight, frame / 1e6, kTitleFrames, offscreen.renderer().lastCopies(),
              offscreen.renderer().frameCache().lastMade(), one / 1e6);
  std::printf("RATIO window_frame_vs_single_texture %.3f target <= 3\n", frame / one);
  SDL_DestroyTexture(full);
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  PlayScreenAgainstReplay();
  TitleAgainstOneTexture();
  return 0;
}
