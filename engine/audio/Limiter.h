#pragma once
#include <cstddef>
#include <cstdint>

namespace rv {

/// The channels' share of full scale before the master limiter, in every backend that mixes:
/// room for many clips at once. The limiter's makeup gain gives it back.
constexpr float kMixHeadroom = 0.5f;

/// How the master limiter shapes the mix.
struct LimiterDef {
  /// Gain applied before limiting: the channels are mixed this much quieter to leave room
  /// for many clips at once, and it is given back here.
  float makeupGain = 1.f / kMixHeadroom;
  /// Highest output, as a fraction of full scale (0.84 ≈ −1.5 dBFS).
  float ceiling = 0.84f;
  /// Time for the gain to recover after a peak, seconds.
  float releaseSeconds = 0.08f;
  int sampleRate = 44100;  ///< samples per second
};

/// A peak limiter for 16-bit samples: the gain drops at once to what keeps a sample under the
/// ceiling and recovers exponentially, so no output sample ever passes the ceiling while
/// quiet passages keep their level. No allocation; state is kept between calls, so a stream
/// may be processed in blocks of any size. Not thread-safe: one stream per limiter.
class Limiter {
 public:
  explicit Limiter(const LimiterDef& def = {});
  /// Limits `count` samples in place.
  void Process(int16_t* samples, size_t count);
  /// The gain in force after the last sample (1 when nothing is being limited).
  float gain() const { return gain_; }

 private:
  float makeup_, ceiling_, recover_;
  float gain_ = 1.f;
};

}  // namespace rv
