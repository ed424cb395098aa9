/*
 * Computes the game's sounds as samples instead of loading them. Each sound function fills a float
 * buffer by adding up a few building blocks: gliding sines, struck partials, filtered noise and
 * soft saw tones. SynthesizeAll then scales the buffer to a peak, fades its ends or makes it loop,
 * converts it to 16 bits and adds it to the library. Levels inside a buffer may pass 1, since they
 * are rescaled before the conversion. The noise seeds are fixed, so each run makes the same
 * samples.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rv {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTau = 6.283185307179586;
constexpr double kPiD = kTau / 2;
using Buf = std::vector<float>;

Buf Make(double seconds) { return Buf(static_cast<size_t>(seconds * kRate), 0.f); }
double T(size_t i) { return static_cast<double>(i) / kRate; }

/// Deterministic white noise in [-1, 1].
struct Noise {
  uint32_t s;
  // A xorshift state of 0 would stay 0 for ever, so seed 0 becomes 1.
  explicit Noise(uint32_t seed) : s(seed ? seed : 1u) {}
  float operator()() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.f - 1.f;
  }
  // Maps the noise range onto a to b: -1 gives a, 0 the midpoint and 1 gives b.
  float Uniform(float a, float b) { return a + (b - a) * (0.5f + 0.5f * (*this)()); }
};

/// RBJ biquad; frequencies in Hz.
struct Biquad {
  // The defaults pass the input through unchanged. x1, x2, y1 and y2 hold the last two inputs and
  // outputs.
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  static Biquad Make(int kind, double f, double q) {  // 0 low-pass, 1 band-pass, 2 high-pass
    Biquad b;
    b.Set(kind, f, q);
    return b;
  }
  // Changes the coefficients but keeps the sample history, so a filter can be retuned for each
  // sample of a sweep without restarting. The upper clamp, 19845 Hz, stays below half the sample
  // rate, where the formulas stop making sense.
  void Set(int kind, double f, double q) {
    f = std::clamp(f, 10.0, kRate * 0.45);
    const double w = kTau * f / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    double nb0, nb1, nb2;
    if (kind == 0) {
      nb0 = (1 - cw) / 2, nb1 = 1 - cw, nb2 = (1 - cw) / 2;
    } else if (kind == 1) {
      nb0 = alpha, nb1 = 0, nb2 = -alpha;
    } else {
      nb0 = (1 + cw) / 2, nb1 = -(1 + cw), nb2 = (1 + cw) / 2;
    }
    // Dividing by a0 here saves a division for each sample.
    const double a0 = 1 + alpha;
    b0 = nb0 / a0, b1 = nb1 / a0, b2 = nb2 / a0, a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
  }
  float operator()(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return static_cast<float>(y);
  }
};

double Decay(double t, double tau) { return std::exp(-t / tau); }

/// A sine whose frequency glides exponentially from f0 to f1 with time constant `tau`.
void Thump(Buf& b, double start, double f0, double f1, double glide, double tau, double amp) {
  // glide is the time constant of the pitch and tau that of the level. Both decays are running
  // products, which spares an exp per sample. From 230 to 95 Hz with a glide of 0.03 s, the pitch
  // is near 145 Hz after 0.03 s.
  double phase = 0, g = 1, env = amp;
  const double gk = std::exp(-1 / (glide * kRate)), ek = std::exp(-1 / (tau * kRate));
  // After ten time constants the level is down to about 0.00005 of amp, so the rest is skipped.
  const size_t end = std::min(b.size(), static_cast<size_t>((start + tau * 10) * kRate));
  for (size_t i = static_cast<size_t>(start * kRate); i < end; ++i) {
    // The phase is summed step by step; working it out from the time and the current frequency
    // would make it jump as the pitch moves.
    phase += kTau * (f1 + (f0 - f1) * g) / kRate;
    b[i] += static_cast<float>(std::sin(phase) * env);
    g *= gk;
    env *= ek;
  }
}

/// A bell or struck tone: partials at `ratios` of f with their own decays.
void Bell(Buf& b, double start, double f, double amp, double tau, const std::vector<double>& ratios,
          const std::vector<double>& gains) {
  constexpr double kAttack = 0.002;
  for (size_t k = 0; k < ratios.size(); ++k) {
    // Higher partials die sooner, as in struck metal: with tau 0.38 the first lasts 0.38 s and the
    // sixth 0.38 / 4 = 0.095 s. gains needs at least as many entries as ratios.
    const double fk = f * ratios[k], tk = tau / (1 + static_cast<double>(k) * 0.6);
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t end = std::min(b.size(), static_cast<size_t>((start + tk * 10) * kRate));  // to -87 dB
    // A rotating phasor instead of a sine per sample.
    const double cw = std::cos(kTau * fk / kRate), sw = std::sin(kTau * fk / kRate);
    double c = 1, sn = 0, env = 1;
    const double ek = std::exp(-1 / (tk * kRate));
    for (size_t i = first; i < end; ++i) {
      const double t = T(i) - start;
      // env starts to fall only once the 2 ms attack is over, so the rise meets the decay near
      // full level.
      const double e = t < kAttack ? t / kAttack : (env *= ek);
      b[i] += static_cast<float>(sn * e * amp * gains[k]);
      // nc holds the new cosine until the sine has been worked out from the old one.
      const double nc = c * cw - sn * sw;
      sn = c * sw + sn * cw;
      c = nc;
    }
  }
}

/// Filtered noise with an envelope function of time, for at most `dur` seconds.
template <class Env>
void NoiseBurst(Buf& b, double start, uint32_t seed, int kind, double f, double q, double amp, Env&& env,
                double dur = 1e9) {
  // Each burst has its own generator and filter, so its sound depends on its arguments alone and
  // not on the bursts before it. env gets the time since start, not the time in the buffer.
  Noise n(seed);
  Biquad flt = Biquad::Make(kind, f, q);
  const size_t end = std::min(b.size(), static_cast<size_t>(std::min(1e6, (start + dur)) * kRate));
  // A start past the end of the buffer adds nothing; a start must not be negative.
  for (size_t i = static_cast<size_t>(start * kRate); i < end; ++i) {
    const double t = T(i) - start;
    b[i] += static_cast<float>(flt(n()) * env(t) * amp);
  }
}

/// A tone of the first `harmonics` partials at 1/n (a soft saw) with an envelope.
template <class Env>
void Brass(Buf& b, double start, double dur, double f, int harmonics, double amp, double vibrato, Env&& env) {
  double phase = 0;
  const size_t end = std::min(b.size(), static_cast<size_t>((start + dur) * kRate));
  for (size_t i = static_cast<size_t>(start * kRate); i < end; ++i) {
    const double t = T(i) - start;
    // vibrato is a fraction of f, swinging 5.5 times a second: 0.02 on 165 Hz moves the pitch
    // between 161.7 and 168.3 Hz.
    phase += kTau * f * (1 + vibrato * std::sin(kTau * 5.5 * t)) / kRate;
    // sin(hφ) by the recurrence sin(hφ) = 2 cos φ sin((h-1)φ) - sin((h-2)φ).
    const double s1 = std::sin(phase), c2 = 2 * std::cos(phase);
    // prev and cur begin as sin(0) and sin(φ), so one sine and one cosine per sample serve however
    // many harmonics are asked for.
    double prev = 0, cur = s1, v = 0;
    for (int h = 1; h <= harmonics; ++h) {
      v += cur / h;
      const double next = c2 * cur - prev;
      prev = cur;
      cur = next;
    }
    b[i] += static_cast<float>(v * env(t) * amp);
  }
}

void LowPass(Buf& b, double f, double q = 0.707) {
  Biquad flt = Biquad::Make(0, f, q);
  for (float& x : b) x = flt(x);
}

void Normalize(Buf& b, float peak) {
  float m = 0;
  for (float x : b) m = std::max(m, std::fabs(x));
  // A silent buffer is left as it is, since scaling it would divide by zero or blow up rounding
  // noise.
  if (m < 1e-6f) return;
  const float k = peak / m;
  for (float& x : b) x *= k;
}

/// Short fades so one-shots never click.
void Edges(Buf& b, double inMs = 1.5, double outMs = 12) {
  // By default 66 samples fade in and 529 fade out, and the first and last samples become exactly
  // 0. The minimum keeps both loops inside a shorter buffer.
  const size_t in = std::min(b.size(), static_cast<size_t>(inMs * kRate / 1000));
  const size_t out = std::min(b.size(), static_cast<size_t>(outMs * kRate / 1000));
  for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

/// Makes `b` loop seamlessly by cross-fading its last `seconds` into its start.
void LoopCrossfade(Buf& b, double seconds) {
  // At most half the buffer is blended, so the start and the tail do not overlap. The new first
  // sample is b[keep], which used to follow the new last one, b[keep - 1], so the wrap goes on as
  // the sound did. A buffer of 4.5 s with 0.5 s of fade comes out 4 s long.
  const size_t n = std::min(b.size() / 2, static_cast<size_t>(seconds * kRate));
  const size_t keep = b.size() - n;
  for (size_t i = 0; i < n; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(n);
    b[i] = b[i] * f + b[keep + i] * (1.f - f);
  }
  b.resize(keep);
}

AudioClip ToClip(std::string_view name, const Buf& b) {
  AudioClip c;
  c.name = std::string(name);
  c.samples.resize(b.size());
  // Clamped before scaling, because a value past 1 would not fit in 16 bits: 1 becomes 32767 and
  // -1 becomes -32767.
  for (size_t i = 0; i < b.size(); ++i)
    c.samples[i] = static_cast<int16_t>(std::lround(std::clamp(b[i], -1.f, 1.f) * 32767.f));
  return c;
}

// ---- the clips ----------------------------------------------------------------------------

Buf Bounce(int material) {
  // Materials 1 to 3 have their own cases; 4 and other values get the light ball.
  switch (material) {
    case 1: {  // rubber: a springy boing
      Buf b = Make(0.3);
      Thump(b, 0, 230, 95, 0.03, 0.07, 1.0);
      // With a glide time of 1 s the pitch hardly moves within the buffer, from 170 to about 167
      // Hz, so this adds a steady ring under the falling thump.
      Thump(b, 0, 170, 160, 1.0, 0.12, 0.25);
      NoiseBurst(b, 0, 11, 0, 2000, 0.7, 0.35, [](double t) { return Decay(t, 0.004); });
      return b;
    }
    case 2: {  // leather: the classic court bounce, a thump with a slap
      Buf b = Make(0.24);
      Thump(b, 0, 160, 78, 0.02, 0.05, 1.0);
      NoiseBurst(b, 0, 12, 1, 900, 1.2, 1.6, [](double t) { return Decay(t, 0.012); });
      Thump(b, 0, 385, 380, 1.0, 0.05, 0.15);
      return b;
    }
    case 3: {  // heavy: deep and long
      Buf b = Make(0.38);
      Thump(b, 0, 115, 44, 0.04, 0.1, 1.0);
      NoiseBurst(b, 0, 13, 0, 420, 0.8, 0.8, [](double t) { return Decay(t, 0.03); });
      return b;
    }
    default: {  // light: a plastic tick
      Buf b = Make(0.16);
      Thump(b, 0, 430, 200, 0.015, 0.03, 0.9);
      NoiseBurst(b, 0, 14, 1, 3200, 1.5, 1.2, [](double t) { return Decay(t, 0.003); });
      return b;
    }
  }
}

Buf Swish() {
  Buf b = Make(0.5);
  Noise n(21);
  // The 3000 Hz given to hi is replaced before its first sample is filtered.
  Biquad hi = Biquad::Make(1, 3000, 1.4), lo = Biquad::Make(1, 1200, 0.9);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = T(i);
    // The band slides from 2400 to 5400 Hz over the first quarter second and then stays there,
    // while the level swells and is back at zero by 0.45 s.
    hi.Set(1, 2400 + 3000 * std::min(1.0, t / 0.25), 1.4);
    const double env = std::pow(std::sin(kPiD * std::min(1.0, t / 0.45)), 2) * Decay(t, 0.25);
    const float x = n();
    b[i] = static_cast<float>((hi(x) * 1.0 + lo(x) * 0.35) * env);
  }
  return b;
}

Buf RimClank() {
  Buf b = Make(0.8);
  // The first two partials, 523 and about 524.6 Hz, beat slowly against each other, and the uneven
  // ratios above them make the tone metallic.
  Bell(b, 0, 523, 1.0, 0.38, {1, 1.003, 2.384, 3.58, 5.06, 6.5}, {1, 0.6, 0.55, 0.4, 0.25, 0.15});
  NoiseBurst(b, 0, 31, 2, 2500, 0.7, 0.6, [](double t) { return Decay(t, 0.006); });
  return b;
}

Buf BoardThud() {
  Buf b = Make(0.32);
  Thump(b, 0, 110, 70, 0.03, 0.08, 1.0);
  NoiseBurst(b, 0, 41, 0, 800, 0.7, 1.0, [](double t) { return Decay(t, 0.02); });
  Thump(b, 0, 245, 240, 1.0, 0.05, 0.22);
  return b;
}

Buf Buzzer() {
  Buf b = Make(1.1);
  Brass(b, 0, 1.1, 118, 15, 0.5, 0.0, [](double t) {
    // A 30 Hz flutter between 0.6 and 1 makes the tone rasp. The second factor below brings the
    // level to zero just as the 1.1 s run out.
    const double am = 0.8 + 0.2 * std::sin(kTau * 30 * t);
    return std::min(1.0, t / 0.01) * std::min(1.0, (1.1 - t) / 0.06) * am;
  });
  Brass(b, 0, 1.1, 177, 9, 0.3, 0.0, [](double t) { return std::min(1.0, t / 0.01) * std::min(1.0, (1.1 - t) / 0.06); });
  LowPass(b, 3200);
  return b;
}

Buf CountdownTick() {
  Buf b = Make(0.09);
  Bell(b, 0, 1320, 1.0, 0.03, {1, 2}, {1, 0.25});
  NoiseBurst(b, 0, 51, 2, 4000, 0.7, 0.3, [](double t) { return Decay(t, 0.002); });
  return b;
}

Buf Crowd(double seconds, uint32_t seed, bool cheer) {
  Buf b = Make(seconds);
  // The swells draw from their own generator, so they do not use up values of the crowd's noise.
  Noise n(seed), lfo(seed + 1);
  Biquad f1 = Biquad::Make(1, 650, 1.6), f2 = Biquad::Make(1, 1150, 1.8), f3 = Biquad::Make(1, 2500, 2.2);
  Biquad body = Biquad::Make(0, 1800, 0.7);
  double mod = 0, target = 1;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = T(i);
    if (i % 2205 == 0) target = 0.6 + 0.4 * (0.5 + 0.5 * lfo());  // a new swell every 50 ms
    // Eases towards the target with a time constant of 1 / 0.0008 = 1250 samples, about 28 ms, so
    // a new swell does not click. mod starts at 0, which also fades the crowd in.
    mod += (target - mod) * 0.0008;
    const float x = n();
    double v = f1(x) * 1.0 + f2(x) * 0.8 + f3(x) * 0.45 + body(x) * 0.3;
    double env = mod;
    // A cheer rises over 0.22 s, holds until 0.7 s and then dies away, down to 0.37 at 1.4 s.
    if (cheer) env *= std::min(1.0, t / 0.22) * (t < 0.7 ? 1.0 : Decay(t - 0.7, 0.7));
    b[i] = static_cast<float>(v * env);
  }
  if (cheer) {
    // Claps scattered through the cheer, and two whistles.
    Noise when(seed + 2);
    for (int k = 0; k < 60; ++k) {
      // Claps fall within the first three quarters of the sound and grow weaker the later they
      // come. Each has its own seed, or they would share one noise pattern.
      const double at = when.Uniform(0.02f, static_cast<float>(seconds * 0.75));
      NoiseBurst(
          b, at, seed + 10 + static_cast<uint32_t>(k), 1, when.Uniform(1100, 2200), 1.1, 0.5 * Decay(at, 1.2),
          [](double t) { return Decay(t, 0.004); }, 0.012);
    }
    for (int w = 0; w < 2; ++w) {
      // The whistles start at 0.15 and 0.6 s, from 2200 and 2700 Hz; each bends up by 600 Hz and
      // back within half a second.
      const double at = 0.15 + w * 0.45, f0 = 2200 + w * 500;
      double phase = 0;
      for (size_t i = static_cast<size_t>(at * kRate); i < b.size(); ++i) {
        const double t = T(i) - at;
        if (t > 0.5) break;
        phase += kTau * (f0 + 600 * std::sin(kPiD * t / 0.5)) / kRate;
        b[i] += static_cast<float>(std::sin(phase) * 0.12 * std::sin(kPiD * t / 0.5));
      }
    }
  }
  return b;
}

Buf CameraShutter() {
  Buf b = Make(0.2);
  // Two clicks, opening and closing. The seed offset at * 100 is cut to 0 and 7, so the second
  // click does not repeat the first one's noise.
  for (double at : {0.0, 0.075}) {
    NoiseBurst(b, at, 61 + static_cast<uint32_t>(at * 100), 2, 3000, 0.7, 0.9,
               [](double t) { return Decay(t, 0.004); }, 0.03);
    NoiseBurst(b, at, 71 + static_cast<uint32_t>(at * 100), 1, 1800, 2.0, 1.2,
               [](double t) { return Decay(t, 0.01); }, 0.05);
  }
  return b;
}

Buf Coin() {
  Buf b = Make(0.4);
  Bell(b, 0, 988, 0.7, 0.05, {1, 3}, {1, 0.3});
  // The second note is a fourth higher and rings longer than the first.
  Bell(b, 0.07, 1319, 0.9, 0.14, {1, 3}, {1, 0.3});
  return b;
}

Buf ButtonClick() {
  Buf b = Make(0.05);
  Bell(b, 0, 1800, 1.0, 0.006, {1}, {1});
  NoiseBurst(b, 0, 81, 2, 3000, 0.7, 0.4, [](double t) { return Decay(t, 0.002); });
  return b;
}

Buf ChargeHum() {
  // Whole numbers of cycles in exactly one second: the end meets the start.
  Buf b = Make(1.0);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = T(i);
    // A frequency changed here must stay a whole number of hertz: 110.5 Hz would end half a cycle
    // away from its start.
    const double trem = 0.8 + 0.2 * std::sin(kTau * 6 * t);
    const double v = std::sin(kTau * 110 * t) + 0.5 * std::sin(kTau * 220 * t) + 0.25 * std::sin(kTau * 330 * t) +
                     0.12 * std::sin(kTau * 880 * t + 0.5 * std::sin(kTau * 3 * t));
    b[i] = static_cast<float>(v * trem);
  }
  return b;
}

Buf RewardJingle() {
  Buf b = Make(1.0);
  const double notes[] = {1047, 1319, 1568, 2093};
  for (int k = 0; k < 4; ++k) Bell(b, k * 0.09, notes[k], 0.8, 0.3, {1, 2.76, 5.4}, {1, 0.35, 0.12});
  // The last three notes return together at 0.4 s, an octave lower, as a closing chord.
  for (int k = 0; k < 3; ++k) Bell(b, 0.4, notes[k + 1] * 0.5, 0.35, 0.5, {1, 2}, {1, 0.2});
  return b;
}

Buf Whoosh() {
  Buf b = Make(0.45);
  Noise n(91);
  Biquad f = Biquad::Make(1, 500, 1.2);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = T(i), u = t / 0.45;
    // Pitch and loudness rise and fall together: the band goes from 400 to 1900 Hz at mid-sound
    // and back.
    f.Set(1, 400 + 1500 * std::sin(kPiD * u), 1.2);
    b[i] = static_cast<float>(f(n()) * std::pow(std::sin(kPiD * u), 2));
  }
  return b;
}

Buf Pop() {
  Buf b = Make(0.1);
  Thump(b, 0, 900, 250, 0.02, 0.03, 1.0);
  NoiseBurst(b, 0, 101, 2, 2500, 0.7, 0.3, [](double t) { return Decay(t, 0.002); });
  return b;
}

Buf FailSting() {
  Buf b = Make(1.4);
  const double notes[] = {392, 370, 349, 330};
  const double starts[] = {0, 0.22, 0.44, 0.66};
  for (int k = 0; k < 4; ++k) {
    // The first three notes last 0.2 s and start 0.22 s apart, leaving short gaps; the last is
    // held, with vibrato. The envelope needs dur to reach zero at each note's end.
    const double dur = k == 3 ? 0.7 : 0.2;
    Brass(b, starts[k], dur, notes[k] * 0.5, 8, 0.5, k == 3 ? 0.02 : 0.0,
          [dur](double t) { return std::min(1.0, t / 0.02) * std::min(1.0, (dur - t) / 0.05); });
  }
  LowPass(b, 1400, 1.2);
  return b;
}

Buf WinSting() {
  Buf b = Make(1.3);
  const double notes[] = {523, 659, 784};
  for (int k = 0; k < 3; ++k)
    Brass(b, k * 0.1, 0.12, notes[k], 7, 0.45, 0.0,
          [](double t) { return std::min(1.0, t / 0.01) * std::min(1.0, (0.12 - t) / 0.03); });
  // The held chord starts at 0.32 s, when the last short note has just ended, and stops at 1.27 s,
  // inside the buffer.
  for (double f : {523.0, 659.0, 784.0, 1047.0})
    Brass(b, 0.32, 0.95, f, 7, 0.3, 0.008, [](double t) { return std::min(1.0, t / 0.03) * Decay(t, 0.55); });
  LowPass(b, 4200);
  return b;
}

Buf Score() {
  Buf b = Make(0.55);
  Bell(b, 0, 1568, 0.8, 0.22, {1, 2.76, 5.4}, {1, 0.3, 0.1});
  Bell(b, 0.08, 2093, 0.9, 0.3, {1, 2.76, 5.4}, {1, 0.3, 0.1});
  return b;
}

/// The arena between shots: a far murmur with swells, scattered bursts of applause from the
/// stands and the squeak of sneakers on the floor.
Buf ArenaBed() {
  constexpr double kSeconds = 8.5;
  Buf b = Crowd(kSeconds, 131, false);
  // Done before the claps and squeaks are added, so those keep their brightness.
  LowPass(b, 1400);  // distance takes the top off
  for (float& x : b) x *= 0.55f;
  Noise when(137);
  for (int group = 0; group < 5; ++group) {
    const double at = 0.3 + group * 1.6 + when.Uniform(0, 0.6f);
    const int claps = 5 + static_cast<int>(when.Uniform(0, 5));
    for (int k = 0; k < claps; ++k) {
      // The draw scales the whole distance from the group's start, not one gap. Clap 4 falls 0.72
      // to 1.04 s in and clap 5 0.9 to 1.3 s, so neighbours may bunch up or swap. Claps past the
      // end of the buffer are dropped by NoiseBurst.
      const double t = at + static_cast<double>(k) * when.Uniform(0.18f, 0.26f);
      NoiseBurst(b, t, 140 + static_cast<uint32_t>(group * 16 + k), 1, when.Uniform(1000, 1700), 1.2, 0.16,
                 [](double u) { return Decay(u, 0.006); }, 0.03);
    }
  }
  for (int k = 0; k < 7; ++k) {
    const double at = 0.2 + k * 1.17 + when.Uniform(0, 0.4f), dur = when.Uniform(0.05f, 0.11f);
    const double f0 = when.Uniform(2100, 3200);
    double phase = 0;
    for (size_t i = static_cast<size_t>(at * kRate); i < b.size(); ++i) {
      const double t = T(i) - at;
      if (t > dur) break;
      // A squeak climbs 900 Hz over its length with a quick 38 Hz wobble on top.
      phase += kTau * (f0 + 260 * std::sin(kTau * 38 * t) + 900 * t / dur) / kRate;
      b[i] += static_cast<float>(std::sin(phase) * 0.07 * std::sin(kPiD * t / dur));
    }
  }
  return b;
}

/// A struck tone of two partials whose tail is cut at five time constants (music needs no
/// more under the mix, and it keeps the start cheap).
void Pluck(Buf& b, double start, double f, double amp, double tau, double second = 0.3) {
  const double ratios[2] = {1, 2};
  const double gains[2] = {1, second};
  for (int k = 0; k < 2; ++k) {
    const double fk = f * ratios[k], tk = tau / (1 + k * 0.6);
    const size_t first = static_cast<size_t>(start * kRate);
    // The cut leaves a step of at most 0.7 percent of the partial's starting level.
    const size_t end = std::min(b.size(), static_cast<size_t>((start + tk * 5) * kRate));
    const double cw = std::cos(kTau * fk / kRate), sw = std::sin(kTau * fk / kRate), ek = std::exp(-1 / (tk * kRate));
    double c = 1, sn = 0, env = amp * gains[k];
    for (size_t i = first; i < end; ++i) {
      // The 3 ms rise multiplies a level that is already decaying, unlike in Bell, where the decay
      // waits for the attack.
      const double attack = std::min(1.0, static_cast<double>(i - first) / (0.003 * kRate));
      b[i] += static_cast<float>(sn * env * attack);
      const double nc = c * cw - sn * sw;
      sn = c * sw + sn * cw;
      c = nc;
      env *= ek;
    }
  }
}

/// The title's loop: eight bars at 112 beats a minute over Cmaj7 - Am7 - Fmaj7 - G7, with
/// electric-piano stabs, a plucked bass, a light kit and a pentatonic tune in the second half.
/// Rendered one bar long and folded, so tails that run past the end sound at the start.
Buf MenuTheme() {
  constexpr double kBeat = 60.0 / 112.0;
  constexpr int kBars = 8;
  // 32 beats, about 17.1 s. The buffer gets four more beats, about 2.1 s, for the tails that are
  // folded back at the end.
  const size_t loop = static_cast<size_t>(kBars * 4 * kBeat * kRate);
  Buf b(loop + static_cast<size_t>(4 * kBeat * kRate), 0.f);
  // Turns a bar, counted from 0, and a beat within it into seconds: bar 2, beat 1.5 is beat 9.5,
  // about 5.09 s.
  auto beat = [&](int bar, double at) { return (bar * 4 + at) * kBeat; };
  const double chords[4][4] = {{261.63, 329.63, 392.0, 493.88},   // Cmaj7
                               {220.0, 261.63, 329.63, 392.0},    // Am7
                               {174.61, 220.0, 261.63, 329.63},   // Fmaj7
                               {196.0, 246.94, 293.66, 349.23}};  // G7
  const double roots[4] = {65.41, 55.0, 87.31, 98.0};
  for (int bar = 0; bar < kBars; ++bar) {
    // Each chord lasts two bars, so the eight bars go through the four chords once.
    const int chord = (bar / 2) % 4;
    for (double at : {0.0, 1.5, 3.0})
      for (double f : chords[chord]) Pluck(b, beat(bar, at), f, at == 0.0 ? 0.06 : 0.045, 0.2, 0.25);
    const double bassLine[8] = {1, 1, 2, 1, 1.5, 1, 2, 1.5};  // root, octave, fifth
    for (int e = 0; e < 8; ++e) Pluck(b, beat(bar, e * 0.5), roots[chord] * bassLine[e], 0.26, 0.16, 0.35);
    for (double at : {0.0, 2.0})
      Thump(b, beat(bar, at), 150, 48, 0.03, 0.11, 0.55);
    // Every second bar has one more kick, halfway between its third and fourth beats.
    if (bar % 2 == 1) Thump(b, beat(bar, 2.5), 150, 48, 0.03, 0.1, 0.4);
    for (double at : {1.0, 3.0}) {
      // The seeds run over 200 to 231 here and 300 to 363 for the hi-hats below, so no two hits
      // share their noise.
      NoiseBurst(b, beat(bar, at), 200 + static_cast<uint32_t>(bar * 4 + at), 1, 1900, 0.8, 0.32,
                 [](double t) { return Decay(t, 0.05); }, 0.25);
      Thump(b, beat(bar, at), 230, 180, 0.02, 0.05, 0.12);
    }
    // Hats between the beats are louder than those on them, and the last of the bar rings five
    // times as long, like an open one.
    for (int e = 0; e < 8; ++e)
      NoiseBurst(b, beat(bar, e * 0.5), 300 + static_cast<uint32_t>(bar * 8 + e), 2, 7500, 0.7, e % 2 ? 0.09 : 0.06,
                 [open = e == 7](double t) { return Decay(t, open ? 0.09 : 0.018); }, 0.3);
  }
  // The tune: C major pentatonic, bars 5 to 8, in beats (start, length is the pluck's own).
  const double c5 = 523.25, d5 = 587.33, e5 = 659.26, g5 = 783.99, a5 = 880.0, c6 = 1046.5;
  // Times count from the start of the loop, so 16.0 is the first beat of the fifth bar.
  const std::pair<double, double> tune[] = {
      {16.0, e5}, {16.5, g5}, {17.0, a5}, {18.0, g5}, {18.5, e5}, {19.5, d5},
      {20.0, c5}, {20.5, d5}, {21.0, e5}, {22.0, a5}, {23.0, g5},
      {24.0, a5}, {24.5, c6}, {25.0, a5}, {26.0, g5}, {26.5, e5}, {27.5, g5},
      {28.0, e5}, {29.0, d5}, {29.5, e5}, {30.0, d5}, {31.0, c5}};
  for (const auto& [at, f] : tune) Pluck(b, at * kBeat, f, 0.11, 0.32, 0.5);
  // The tails must be added to the start before the resize cuts them off.
  for (size_t i = loop; i < b.size(); ++i) b[i - loop] += b[i];
  b.resize(loop);
  LowPass(b, 9000);
  return b;
}

// A wing beat: a soft low whoosh of band-passed noise that rises, with a faint thump.
Buf Flap() {
  Buf b = Make(0.16);
  NoiseBurst(b, 0, 301, 1, 700, 0.9, 0.9, [](double t) { return std::min(1.0, t / 0.012) * Decay(t, 0.04); });
  NoiseBurst(b, 0.01, 302, 1, 1500, 1.2, 0.35, [](double t) { return std::min(1.0, t / 0.02) * Decay(t, 0.03); });
  Thump(b, 0, 180, 120, 0.03, 0.03, 0.4);
  return b;
}

// Running into a pipe: a dull metallic knock.
Buf PipeHit() {
  Buf b = Make(0.45);
  Thump(b, 0, 140, 60, 0.05, 0.09, 1.0);
  Bell(b, 0, 310, 0.35, 0.12, {1, 2.3, 3.9}, {1, 0.5, 0.25});
  NoiseBurst(b, 0, 303, 0, 1800, 0.7, 0.5, [](double t) { return Decay(t, 0.02); });
  return b;
}

// A rocket's thrust: a loop of rumbling low-passed noise.
Buf Thrust() {
  Buf b = Make(1.6);
  // The level is constant because the loop is closed later, by the cross-fade in SynthesizeAll.
  NoiseBurst(b, 0, 304, 0, 420, 0.8, 1.0, [](double) { return 1.0; });
  NoiseBurst(b, 0, 305, 1, 1300, 1.5, 0.25, [](double) { return 1.0; });
  return b;
}

}  // namespace

void ClipSynth::SynthesizeAll(ClipLibrary& library) {
  // Fading after scaling can only lower samples, so the peak is not exceeded. Loops skip this
  // helper: its fades would leave a dip at each repeat.
  auto oneShot = [&](std::string_view name, Buf b, float peak) {
    Normalize(b, peak);
    Edges(b);
    library.Add(ToClip(name, b));
  };
  // The first four entries of kNames must be in the order of Bounce's materials, 1 to 4.
  for (int m = 1; m <= 4; ++m) oneShot(kNames[m - 1], Bounce(m), 0.85f);
  oneShot("swish", Swish(), 0.7f);
  oneShot("rim_clank", RimClank(), 0.75f);
  oneShot("board_thud", BoardThud(), 0.85f);
  oneShot("buzzer", Buzzer(), 0.6f);
  oneShot("countdown_tick", CountdownTick(), 0.6f);
  oneShot("crowd_cheer", Crowd(2.2, 111, true), 0.7f);
  oneShot("camera_shutter", CameraShutter(), 0.7f);
  oneShot("coin", Coin(), 0.6f);
  oneShot("button_click", ButtonClick(), 0.5f);
  // Already seamless by its whole cycles, so it is only scaled.
  Buf hum = ChargeHum();
  Normalize(hum, 0.45f);
  library.Add(ToClip("charge_hum", hum));
  oneShot("reward_jingle", RewardJingle(), 0.65f);
  oneShot("whoosh", Whoosh(), 0.6f);
  oneShot("pop", Pop(), 0.7f);
  oneShot("fail_sting", FailSting(), 0.6f);
  oneShot("win_sting", WinSting(), 0.6f);
  Buf bed = Crowd(4.5, 121, false);
  // Blended before scaling, since mixing two stretches of noise changes the peak.
  LoopCrossfade(bed, 0.5);
  Normalize(bed, 0.35f);
  library.Add(ToClip("crowd_bed", bed));
  oneShot("score", Score(), 0.65f);
  Buf arena = ArenaBed();
  LoopCrossfade(arena, 0.5);
  Normalize(arena, 0.3f);
  library.Add(ToClip("arena_bed", arena));
  // MenuTheme has already folded its tails into the start, so a cross-fade would only shorten the
  // loop and put it off the beat.
  Buf theme = MenuTheme();
  Normalize(theme, 0.5f);
  library.Add(ToClip("menu_theme", theme));
  oneShot("flap", Flap(), 0.5f);
  oneShot("pipe_hit", PipeHit(), 0.8f);
  Buf thrust = Thrust();
  LoopCrossfade(thrust, 0.3);
  Normalize(thrust, 0.4f);
  library.Add(ToClip("thrust", thrust));
}

}  // namespace rv
