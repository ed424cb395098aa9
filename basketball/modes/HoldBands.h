#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "basketball/modes/ShotLine.h"

namespace rv::basketball {

/// The holds (seconds) that scored from one spot, as the player's own throws found them.
struct HoldBand {
  float low = 0, high = 0;
  bool Contains(float hold) const { return hold >= low && hold <= high; }
};

/// Which way a missed throw was off.
enum class MissSide : uint8_t { kNone, kShort, kLong };

/// What the player's throws taught about each spot (a ShotLine: a mode and its level or row):
/// how many throws, how many baskets and the holds of the baskets. Fixed storage, so recording
/// never allocates; once kMaxSpots spots are known, the least used one makes way. Plain value,
/// kept for as long as its owner (the play screen's charge meter: the session).
class HoldBands {
 public:
  static constexpr size_t kMaxSpots = 48;
  /// Throws at a spot before its band is shown (at least one of them a basket).
  static constexpr int32_t kShotsBeforeBand = 3;
  /// A band is never narrower than this (seconds): one basket alone marks a visible stripe.
  static constexpr float kMinWidth = 0.1f;

  /// A throw from `spot` with `hold` seconds; `scored` when it was a basket.
  void Record(ShotLine spot, float hold, bool scored);
  /// The band of holds that scored from `spot`, once it has kShotsBeforeBand throws and a basket.
  std::optional<HoldBand> BandAt(ShotLine spot) const;
  /// Whether a basket was ever scored from `spot`.
  bool HasBasket(ShotLine spot) const;
  /// The word for a miss from `spot` after `hold` seconds: against the holds that scored
  /// there when there are any and the hold lies outside them; otherwise `geometry` (where
  /// the ball came down next to the ring).
  MissSide Judge(ShotLine spot, float hold, MissSide geometry) const;
  void Clear() { count_ = 0; }

 private:
  struct Spot {
    ShotLine line;
    int32_t shots = 0, baskets = 0;
    float low = 0, high = 0;  // holds of the baskets
  };
  const Spot* Find(ShotLine spot) const;
  std::array<Spot, kMaxSpots> spots_{};
  size_t count_ = 0;
};

/// Which way a missed ball was off, from its flight: long when it got past the ring's middle
/// (towards the board) while at least as high as the ring, short when it never did (it fell
/// in front, or came off the front of the ring). `reach` is the furthest it got along the
/// court towards the hoop at that height (x × `towardsHoop`, nothing when it never was that
/// high), `ringX` the ring's middle, `towardsHoop` +1 when the hoop lies at larger x than the
/// spot, -1 otherwise.
MissSide MissSideFromFlight(std::optional<float> reach, float ringX, float towardsHoop);

}  // namespace rv::basketball
