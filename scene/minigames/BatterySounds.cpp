#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "scene/minigames/BatteryBuilder.h"
#include "scene/minigames/SynthClip.h"

namespace rv::scene::minigames {
namespace {
constexpr double kRate = kSynthRate;
constexpr double kTau = kSynthTau;

// The charging buzz: a mains-like hum with odd harmonics and a slow shimmer, exactly
// 48 periods of 120 Hz long so that it loops without a click.
AudioClip Charge() {
  const size_t n = static_cast<size_t>(kRate * 0.4);
  std::vector<double> b(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double base = std::sin(kTau * 120 * t) + 0.45 * std::sin(kTau * 360 * t) + 0.25 * std::sin(kTau * 600 * t);
    const double shimmer = 0.6 + 0.4 * std::sin(kTau * 5 * t);  // 2 whole turns in 0.4 s
    b[i] = 0.22 * base * shimmer;
  }
  return ToClip("battery_charge", b);
}

// A rising three-note zap: the battery is full.
AudioClip Win() {
  const double notes[] = {523.25, 659.25, 1046.5};
  const double step = 0.09;
  std::vector<double> b(static_cast<size_t>(kRate * 0.6));
  for (int k = 0; k < 3; ++k) {
    const size_t start = static_cast<size_t>(kRate * step * k);
    for (size_t i = start; i < b.size(); ++i) {
      const double t = static_cast<double>(i - start) / kRate;
      const double env = std::exp(-t / (k == 2 ? 0.18 : 0.07));
      const double tone = std::sin(kTau * notes[k] * t) + 0.3 * std::sin(kTau * notes[k] * 2 * t);
      b[i] += 0.3 * env * tone;
    }
  }
  return ToClip("battery_win", b);
}

// A falling buzz that dies out: the charge missed.
AudioClip Fail() {
  std::vector<double> b(static_cast<size_t>(kRate * 0.5));
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += kTau * (220 * std::exp(-t * 2.2) + 60) / kRate;
    const double square = std::sin(phase) >= 0 ? 1.0 : -1.0;
    b[i] = 0.2 * square * std::exp(-t / 0.16);
  }
  return ToClip("battery_fail", b);
}

// A short click and slide: a battery is swapped in.
AudioClip Change() {
  std::vector<double> b(static_cast<size_t>(kRate * 0.25));
  uint32_t s = 0x2545F491u;
  double lp = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    const double noise = static_cast<double>(s) / 2147483648.0 - 1.0;
    lp += (noise - lp) * (0.05 + 0.3 * t);
    b[i] = 0.35 * lp * std::exp(-t / 0.07) + 0.2 * std::sin(kTau * (900 - 1800 * t) * t) * std::exp(-t / 0.03);
  }
  return ToClip("battery_change", b);
}
}  // namespace

void SynthesizeBatterySounds(Engine& engine) {
  ClipLibrary& clips = engine.clips();
  if (clips.Get("battery_charge")) return;
  clips.Add(Charge());
  clips.Add(Win());
  clips.Add(Fail());
  clips.Add(Change());
}

}  // namespace rv::scene::minigames
