// A headless frame of each arcade mode during play (the game scene as built by
// scene::BuildGameScene, the autoplay bot flying: poles moving, pads recycled, tweens and
// particles running, the camera following) against a bare Box2D step of the same world (the
// engine's bodies and fixtures copied into a plain b2World). Only the engine's frames are timed
// and counted; the bot's input comes between them. A block counts when the run was played
// through it: a point, a death or a restart inside it (the results step, its buttons) is the
// run's bookkeeping, which the bare world cannot mirror, and the block is played again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/AllocCounter.h"
#include "bench/support/BareWorld.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/ModePosition.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/Scenes.h"
#include "shell/GameScene.h"
#include "tools/drive/Autoplay.h"

namespace {

using namespace rv;

constexpr int kFramesPerBlock = 18;
constexpr int kRepetitions = 25;
constexpr int kPlayBetween = 40;  // frames the bot plays between two measured blocks

// The arcade modes this bench covers, by class name (a position not in the list yet is skipped).
constexpr const char* kCovered[] = {"FDGamesceneFlappy", "FDGamesceneLevel", "FDOnePixelFlappy", "FDRocketLander"};

int PositionOf(const char* className) {
  for (int p = 0; p < game::kModeCount; ++p)
    if (std::strcmp(game::kModeClassNames[p], className) == 0) return p;
  return -1;
}

struct Game {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  basketball::Autoplay bot;

  explicit Game(int position) {
    platform::OutsideRecord::Get().Clear();
    Engine& e = *engine;
    ClipSynth::SynthesizeAll(e.clips());
    e.resources().SetRoots(Resources::DefaultRoots(std::filesystem::read_symlink("/proc/self/exe")));
    e.prefs().SetInt("PrivacyOk", 1);
    e.prefs().SetInt("Mode", position);
    scene::RegisterScenes(e);
    e.LoadSceneNow(scene::kGameScene);
    Play(120);
  }
  // Frames with the bot's input before each.
  void Play(int n) {
    for (int i = 0; i < n; ++i) {
      bot.BeforeFrame(*engine);
      engine->Frame(Time::kHeadlessFrame);
    }
  }
  // Plays until the run is being played (the bot restarts lost runs).
  void UntilPlaying() {
    for (int i = 0; i < 600 && GameScene::instance->m_eState != GAME_STATE::SHOOT; ++i) Play(1);
  }
};

struct Figures {
  double ratio = 0, frameUs = 0, stepUs = 0;
  uint64_t allocs = 0;
};

Figures Measure(int position) {
  Figures f;
  std::vector<double> frames, steps;
  Game g(position);
  GameScene* game = GameScene::instance;
  for (int r = 0, tries = 0; r < kRepetitions && tries < kRepetitions * 20; ++tries) {
    g.Play(kPlayBetween);
    g.UntilPlaying();
    bench::BareWorld bare(g.engine->physics().b2(), bench::KinematicMotion(*g.engine));
    const int32_t score = game->m_currentScore;
    double frameUs = 0;
    uint64_t allocs = 0;
    bool played = true;
    for (int i = 0; i < kFramesPerBlock && played; ++i) {
      g.bot.BeforeFrame(*g.engine);
      alloc::StartCounting();
      const auto t0 = std::chrono::steady_clock::now();
      g.engine->Frame(Time::kHeadlessFrame);
      const auto t1 = std::chrono::steady_clock::now();
      allocs += alloc::StopCounting();
      frameUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
      played = game->m_eState == GAME_STATE::SHOOT && game->m_currentScore == score;
    }
    if (!played) continue;
    ++r;
    f.allocs += allocs;
    // The frame runs 5 fixed steps per 6 frames; the bare world steps as often.
    const int fixedSteps = kFramesPerBlock * 5 / 6;
    const auto t2 = std::chrono::steady_clock::now();
    for (int i = 0; i < fixedSteps; ++i) bare.Step();
    const auto t3 = std::chrono::steady_clock::now();
    frames.push_back(frameUs / kFramesPerBlock);
    steps.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count() / fixedSteps);
  }
  f.frameUs = bench::Median(frames);
  f.stepUs = bench::Median(steps);
  f.ratio = f.frameUs / f.stepUs;
  return f;
}

void BM_ArcadeFrame(benchmark::State& state) {
  Game g(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    g.Play(kPlayBetween);
    g.UntilPlaying();
    state.ResumeTiming();
    g.Play(kFramesPerBlock);
  }
  state.SetItemsProcessed(state.iterations() * kFramesPerBlock);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const char* name : kCovered)
    if (const int p = PositionOf(name); p >= 0)
      benchmark::RegisterBenchmark("BM_ArcadeFrame", BM_ArcadeFrame)->Arg(p)->Iterations(5)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* name : kCovered) {
    const int m = PositionOf(name);
    if (m < 0) {
      std::printf("%s is not in the mode list yet\n", name);
      continue;
    }
    const Figures f = Measure(m);
    std::printf("mode %d (%s): frame %.2f us, bare Box2D step %.2f us\n", m, name, f.frameUs, f.stepUs);
    std::printf("RATIO mode%d_frame_vs_bare_box2d %.3f target <= 1.5\n", m, f.ratio);
    std::printf("ALLOCS mode%d_frame %llu target == 0\n", m, static_cast<unsigned long long>(f.allocs));
  }
  return 0;
}
