// Cost of the tween update against the bare arithmetic it performs: 100 running move
// tweens against a plain loop that eases and interpolates 100 positions the same way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/support/AllocCounter.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr int kTweens = 100;
constexpr int kStepsPerSample = 200;  // updates timed together
constexpr int kSamples = 301;
constexpr float kDt = 1.f / 60.f;  // seconds
constexpr rv::Ease kEase = rv::Ease::InOutCubic;

using Clock = std::chrono::steady_clock;

// What a hand-written animation loop would keep per value.
struct PlainLerp {
  rv::Vec3 from, to;
  float duration;
  float time;
};

double Median(std::vector<double>& v) {
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  rv::Engine engine;
  rv::TweenSystem& tweens = engine.tweens();

  std::vector<rv::GameObject*> objs;
  std::vector<PlainLerp> plain(kTweens);
  std::vector<rv::Vec3> plainOut(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    rv::GameObject* o = engine.CreateObject("t");
    const rv::Vec3 to{10.f + i, -5.f * i, 1};
    const float duration = 1.f + 0.01f * i;  // seconds; never completes during the run
    tweens.MoveLocal(o, to, duration).SetEase(kEase).SetLoopPingPong();
    objs.push_back(o);
    plain[i] = {{0, 0, 0}, to, duration, 0};
  }

  auto runTweens = [&] {
    for (int s = 0; s < kStepsPerSample; ++s) tweens.Update(kDt, kDt);
    benchmark::ClobberMemory();
  };
  auto runPlain = [&] {
    for (int s = 0; s < kStepsPerSample; ++s) {
      for (int i = 0; i < kTweens; ++i) {
        PlainLerp& p = plain[i];
        p.time += kDt;
        if (p.time >= p.duration) p.time -= p.duration;
        const float e = rv::Evaluate(kEase, p.time / p.duration);
        plainOut[i] = p.from + (p.to - p.from) * e;
      }
      benchmark::DoNotOptimize(plainOut.data());
      benchmark::ClobberMemory();
    }
  };

  runTweens();  // warm caches and branch predictors
  runPlain();
  std::vector<double> tweenNs, plainNs;
  tweenNs.reserve(kSamples);
  plainNs.reserve(kSamples);
  for (int k = 0; k < kSamples; ++k) {  // interleaved so drift hits both alike
    auto t0 = Clock::now();
    runTweens();
    auto t1 = Clock::now();
    runPlain();
    auto t2 = Clock::now();
    tweenNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    plainNs.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
  }
  const double perUpdateTween = Median(tweenNs) / kStepsPerSample;
  const double perUpdatePlain = Median(plainNs) / kStepsPerSample;

  // Steady state: start a frame's worth of tweens and run them to completion.
  int done = 0;
  int* counter = &done;
  auto startAndFinish = [&] {
    for (rv::GameObject* o : objs) {
      tweens.ScaleUniform(o, 2, 0.1f).SetEase(rv::Ease::OutBack).SetOnComplete([counter] {
        ++*counter;
      });
      tweens.DelayedCall(0.05f, [counter, o] { *counter += o ? 1 : 0; }, o);
    }
    for (int s = 0; s < 8; ++s) tweens.Update(kDt, kDt);
  };
  startAndFinish();
  rv::alloc::StartCounting();
  for (int r = 0; r < 10; ++r) startAndFinish();
  const uint64_t allocations = rv::alloc::StopCounting();

  float checksum = 0;
  for (int i = 0; i < kTweens; ++i)
    checksum += plainOut[i].x + objs[i]->transform().localPosition().x;
  std::printf("tween update of %d tweens: %.0f ns; plain loop: %.0f ns (checksum %.3f, %d done)\n",
              kTweens, perUpdateTween, perUpdatePlain, checksum, done);
  std::printf("RATIO tween_update_vs_lerp %.3f target <= 2\n", perUpdateTween / perUpdatePlain);
  std::printf("ALLOCS tween_start_and_run %llu target == 0\n",
              static_cast<unsigned long long>(allocations));
  return 0;
}
