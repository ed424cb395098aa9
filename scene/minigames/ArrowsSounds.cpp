/*
 * Computes the arrow game's four effects sample by sample into buffers of doubles and hands each
 * to ToClip under its name. SynthesizeArrowSounds adds them to the engine's library once. The
 * noise restarts from the same seed in each effect that uses it, so the results do not depend on
 * the order of the calls.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "scene/minigames/ArrowsBuilder.h"
#include "scene/minigames/SynthClip.h"

namespace rv::scene::minigames {
namespace {
constexpr double kRate = kSynthRate;
constexpr double kTau = kSynthTau;

// Filtered noise from a fixed seed, the same on every run.
struct Noise {
  // Must not be zero: the shifts and xors below would then return zero for ever.
  uint32_t s = 0x9E3779B9u;
  double Next() {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return static_cast<double>(s) / 2147483648.0 - 1.0;
  }
};

// An arrow going into a bird: a dull knock with a short rattle.
AudioClip Thunk() {
  std::vector<double> b(static_cast<size_t>(kRate * 0.22));
  Noise n;
  double lp = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    lp += (n.Next() - lp) * 0.12;
    // The pitch inside the sine falls twice as fast as the factor suggests: 170 - 440 * t, so 126
    // Hz after 0.1 s.
    const double knock = std::sin(kTau * (170 - 220 * t) * t) * std::exp(-t / 0.045);
    const double rattle = std::sin(kTau * 38 * t) * std::sin(kTau * 620 * t) * std::exp(-t / 0.05);
    b[i] = 0.55 * knock + 0.35 * lp * std::exp(-t / 0.03) + 0.12 * rattle;
  }
  return ToClip("arrow_thunk", b);
}

// A bright two-note ding: a headshot.
AudioClip Headshot() {
  std::vector<double> b(static_cast<size_t>(kRate * 0.45));
  const double notes[] = {1318.5, 1760.0};
  for (int k = 0; k < 2; ++k) {
    const size_t start = static_cast<size_t>(kRate * 0.07 * k);
    // The second note starts 0.07 s later and is added on top of the first, which is still
    // ringing.
    for (size_t i = start; i < b.size(); ++i) {
      const double t = static_cast<double>(i - start) / kRate;
      b[i] += 0.22 * std::exp(-t / 0.12) * (std::sin(kTau * notes[k] * t) + 0.25 * std::sin(kTau * notes[k] * 3 * t));
    }
  }
  return ToClip("arrow_headshot", b);
}

// The bow drawn: a rising creak of the wood.
AudioClip Draw() {
  std::vector<double> b(static_cast<size_t>(kRate * 0.3));
  Noise n;
  double lp = 0, phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    lp += (n.Next() - lp) * 0.25;
    // Summing the phase step by step gives exactly the written pitch, 90 Hz rising to 138 Hz at
    // the end.
    phase += kTau * (90 + 160 * t) / kRate;
    const double env = std::sin(3.14159265 * t / 0.3);
    const double grain = std::sin(phase) > 0.6 ? 1.0 : 0.0;  // the creak's clicks
    b[i] = 0.18 * env * (lp * 0.6 + grain * 0.5);
  }
  return ToClip("bow_draw", b);
}

// A short horn call: a new wave.
AudioClip Wave() {
  std::vector<double> b(static_cast<size_t>(kRate * 0.7));
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = t < 0.22 ? 392.0 : 523.25;
    // Time restarts with the second note, so it gets its own 20 ms attack.
    const double local = t < 0.22 ? t : t - 0.22;
    const double env = std::min(1.0, local / 0.02) * std::exp(-local / (t < 0.22 ? 0.3 : 0.25));
    double v = 0;
    for (int h = 1; h <= 5; ++h) v += std::sin(kTau * f * h * t) / (h * 1.3);
    b[i] = 0.16 * env * v;
  }
  return ToClip("arrow_wave", b);
}
}  // namespace

void SynthesizeArrowSounds(Engine& engine) {
  ClipLibrary& clips = engine.clips();
  // The first clip stands for all four, so a second build adds no duplicates.
  if (clips.Get("arrow_thunk")) return;
  clips.Add(Thunk());
  clips.Add(Headshot());
  clips.Add(Draw());
  clips.Add(Wave());
}

}  // namespace rv::scene::minigames
