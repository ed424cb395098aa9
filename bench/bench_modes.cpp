// A headless frame of each basketball mode during play (the game scene as built by
// scene::BuildGameScene, a ball in flight, tweens running) against a bare Box2D step of the
// same world: the engine's bodies and fixtures copied into a plain b2World. The measured block
// is the flight itself, from just after the release until before the ball can reach the hoop
// (at 9.81 m/s² the first touch of rim, net or board comes 34 frames or more after the release
// in every mode), so both worlds do the same thing: a ball flying past the hoop's shapes. The
// basket and its effects, which the bare world cannot mirror, are outside the block; their
// allocations are counted on their own (ALLOCS mode<N>_after_flight). The engine moves a
// gliding or drifting hoop by placing its kinematic body each step; the copy travels at the
// velocity that placing amounts to, as a plain Box2D program would move it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "basketball/SBBall.h"
#include "tools/drive/Autoplay.h"
#include "basketball/modes/ModeShotState.h"
#include "bench/support/AllocCounter.h"
#include "bench/support/BareWorld.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/Scenes.h"
#include "shell/GameScene.h"

namespace {

using namespace rv;

constexpr int kModes = 8;
constexpr int kFramesPerBlock = 18;
constexpr int kAfterRelease = 2;
constexpr int kRepetitions = 25;
constexpr int kWarmThrows = 5;

// One game of mode `position`, ready to throw.
struct Game {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  basketball::Autoplay holds;
  int position;

  explicit Game(int p) : position(p) {
    platform::OutsideRecord::Get().Clear();
    Engine& e = *engine;
    ClipSynth::SynthesizeAll(e.clips());
    e.resources().SetRoots(Resources::DefaultRoots(std::filesystem::read_symlink("/proc/self/exe")));
    e.prefs().SetInt("PrivacyOk", 1);
    e.prefs().SetInt("Mode", p);
    scene::RegisterScenes(e);
    e.LoadSceneNow(scene::kGameScene);
    holds.LoadHolds(e);
    Frame();
    GameScene::instance->StartGame();
    Frames(70);  // set-up tweens settle; gliding spots and hoops keep moving
  }
  void Frame() { engine->Frame(Time::kHeadlessFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A throw with the checker's hold, up to kAfterRelease frames into the flight. `holdAllocs`:
  // counts the allocations of the hold's frames after the press's own.
  bool Throw(unsigned long long* holdAllocs = nullptr) {
    GameScene* game = GameScene::instance;
    for (int i = 0; i < 240 && !basketball::ReadyForPress(game->m_scriptGamesceneInstance); ++i) Frame();
    if (!basketball::ReadyForPress(game->m_scriptGamesceneInstance)) {
      // The timed modes end after their clock: play on in a new run.
      game->StartGame();
      Frames(70);
      for (int i = 0; i < 240 && !basketball::ReadyForPress(game->m_scriptGamesceneInstance); ++i) Frame();
    }
    auto line = basketball::CurrentShotLine(*game);
    const int hold = line ? holds.HoldFramesFor(*line).value_or(60) : 60;
    Input& in = engine->input();
    in.Queue({InputEvent::Type::PointerDown, in.playAreaPoint()});
    Frames(2);
    if (holdAllocs) alloc::StartCounting();
    Frames(hold - 2);
    if (holdAllocs) *holdAllocs = alloc::StopCounting();
    in.Queue({InputEvent::Type::PointerUp, in.playAreaPoint()});
    Frames(kAfterRelease);
    return true;
  }
};

using bench::BareWorld;
using bench::Median;
using bench::KinematicMotion;
using bench::Motion;

struct Figures {
  double ratio = 0;
  uint64_t allocs = 0;
  unsigned long long holdAllocs = 0;  // frames of a hold, the charge meter filling
  uint64_t afterFlightAllocs = 0;     // the most one shot's end made, over the later throws
  double frameUs = 0, stepUs = 0;
};

Figures Measure(int position) {
  Figures f;
  std::vector<double> frames, steps;
  Game g(position);
  for (int r = 0; r < kRepetitions; ++r) {
    // By the sixth throw the charge meter shows the band its baskets found.
    g.Throw(r == 5 ? &f.holdAllocs : nullptr);
    const Motion motion = KinematicMotion(*g.engine);
    BareWorld bare(g.engine->physics().b2(), motion);
    // The frame runs 5 fixed steps per 6 frames; the bare world steps as often.
    const int fixedSteps = kFramesPerBlock * 5 / 6;
    if (r == 0) alloc::StartCounting();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerBlock; ++i) g.Frame();
    auto t1 = std::chrono::steady_clock::now();
    if (r == 0) f.allocs = alloc::StopCounting();
    for (int i = 0; i < fixedSteps; ++i) bare.Step();
    auto t2 = std::chrono::steady_clock::now();
    frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kFramesPerBlock);
    steps.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count() / fixedSteps);
    // The shot plays out: the basket or the miss, its effects and posts, the next ball. Counted
    // once the first throws have warmed the pools and the log's ring.
    if (r >= kWarmThrows) alloc::StartCounting();
    g.Frames(150);
    if (r >= kWarmThrows) f.afterFlightAllocs = std::max<uint64_t>(f.afterFlightAllocs, alloc::StopCounting());
  }
  f.frameUs = Median(frames);
  f.stepUs = Median(steps);
  f.ratio = f.frameUs / f.stepUs;
  return f;
}

void BM_ModeFrame(benchmark::State& state) {
  Game g(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    g.Frames(150);
    g.Throw();
    state.ResumeTiming();
    for (int i = 0; i < kFramesPerBlock; ++i) g.Frame();
  }
  state.SetItemsProcessed(state.iterations() * kFramesPerBlock);
}
BENCHMARK(BM_ModeFrame)->DenseRange(0, kModes - 1)->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  {
    Game g(0);
    std::printf("objects in the game scene: %zu\n", g.engine->objectCount());
  }
  for (int m = 0; m < kModes; ++m) {
    const Figures f = Measure(m);
    std::printf("mode %d: frame %.2f us, bare Box2D step %.2f us\n", m, f.frameUs, f.stepUs);
    std::printf("RATIO mode%d_frame_vs_bare_box2d %.3f target <= 1.5\n", m, f.ratio);
    std::printf("ALLOCS mode%d_frame %llu target == 0\n", m, static_cast<unsigned long long>(f.allocs));
    std::printf("ALLOCS mode%d_hold_frame %llu target == 0\n", m, f.holdAllocs);
    std::printf("ALLOCS mode%d_after_flight %llu target == 0\n", m, static_cast<unsigned long long>(f.afterFlightAllocs));
  }
  return 0;
}
