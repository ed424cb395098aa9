#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "scene/minigames/BottleBuilder.h"
#include "scene/minigames/SynthClip.h"

namespace rv::scene::minigames {
namespace {
constexpr double kRate = kSynthRate;
constexpr double kTau = kSynthTau;

// White noise in −1..1 from a small xorshift (the same clip every start).
struct Noise {
  uint32_t s;
  double Next() {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return static_cast<double>(s) / 2147483648.0 - 1.0;
  }
};

// The flick: a short band of noise that sweeps up, air past the bottle.
AudioClip Throw() {
  std::vector<double> b(static_cast<size_t>(kRate * 0.32));
  Noise n{0x1234567u};
  double lp = 0, lp2 = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double cut = 0.02 + 0.25 * t / 0.32;
    lp += (n.Next() - lp) * cut;
    lp2 += (lp - lp2) * cut;
    const double env = std::sin(3.14159265 * std::min(1.0, t / 0.32));
    b[i] = 0.9 * (lp - lp2) * env * env;
  }
  return ToClip("bottle_throw", b);
}

// The landing: a hollow plastic knock and the water's slosh after it.
AudioClip Splash() {
  std::vector<double> b(static_cast<size_t>(kRate * 0.55));
  Noise n{0xBADC0DEu};
  double lp = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double knock = std::sin(kTau * (310 - 120 * t) * t) * std::exp(-t / 0.035);
    lp += (n.Next() - lp) * 0.18;
    const double slosh = lp * std::exp(-std::pow((t - 0.12) / 0.09, 2.0)) * (0.6 + 0.4 * std::sin(kTau * 9 * t));
    const double bubble = std::sin(kTau * (700 + 900 * t) * t) * std::exp(-std::pow((t - 0.2) / 0.05, 2.0));
    b[i] = 0.45 * knock + 0.9 * slosh + 0.12 * bubble;
  }
  return ToClip("bottle_splash", b);
}

// A miss: a dull thud and a short rattle as the bottle rolls over.
AudioClip Thud() {
  std::vector<double> b(static_cast<size_t>(kRate * 0.5));
  Noise n{0x5EED5u};
  double lp = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    lp += (n.Next() - lp) * 0.06;
    const double thud = std::sin(kTau * (95 - 40 * t) * t) * std::exp(-t / 0.09);
    const double rattle = lp * (std::fmod(t, 0.07) < 0.012 ? 1.0 : 0.15) * std::exp(-t / 0.2);
    b[i] = 0.7 * thud + 0.8 * rattle;
  }
  return ToClip("bottle_thud", b);
}

// The lava: a low crackling hiss as the bottle burns.
AudioClip Burn() {
  std::vector<double> b(static_cast<size_t>(kRate * 1.2));
  Noise n{0xF1A3Eu};
  double lp = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    lp += (n.Next() - lp) * 0.3;
    const double crackle = n.Next() > 0.995 ? n.Next() : 0.0;
    const double env = std::min(1.0, t / 0.05) * std::exp(-t / 0.6);
    b[i] = env * (0.35 * lp + 0.8 * crackle + 0.2 * std::sin(kTau * 60 * t));
  }
  return ToClip("bottle_burn", b);
}
}  // namespace

void SynthesizeBottleSounds(Engine& engine) {
  ClipLibrary& clips = engine.clips();
  if (clips.Get("bottle_throw")) return;
  clips.Add(Throw());
  clips.Add(Splash());
  clips.Add(Thud());
  clips.Add(Burn());
}

}  // namespace rv::scene::minigames
