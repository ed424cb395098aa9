/*
 * Learns which hold times scored from each spot and judges misses against them. Record stretches a
 * low-high range with every basket; BandAt and Judge widen that range by the same rule, so the
 * band shown and the word for a miss agree. Known spots fill the front of the array up to count_.
 */
#include "basketball/modes/HoldBands.h"

#include <algorithm>

namespace rv::basketball {

const HoldBands::Spot* HoldBands::Find(ShotLine spot) const {
  for (size_t i = 0; i < count_; ++i)
    if (spots_[i].line == spot) return &spots_[i];
  return nullptr;
}

void HoldBands::Record(ShotLine spot, float hold, bool scored) {
  Spot* s = const_cast<Spot*>(Find(spot));
  if (!s) {
    if (count_ < kMaxSpots) {
      s = &spots_[count_++];
    } else {
      s = &*std::min_element(spots_.begin(), spots_.end(), [](const Spot& a, const Spot& b) { return a.shots < b.shots; });
    }
    *s = Spot{spot};
  }
  ++s->shots;
  if (!scored) return;
  // The first basket sets both ends; taking the minimum with a fresh spot's 0 would pin low at
  // zero.
  if (s->baskets++ == 0) {
    s->low = s->high = hold;
  } else {
    s->low = std::min(s->low, hold);
    s->high = std::max(s->high, hold);
  }
}

std::optional<HoldBand> HoldBands::BandAt(ShotLine spot) const {
  const Spot* s = Find(spot);
  if (!s || s->baskets == 0 || s->shots < kShotsBeforeBand) return std::nullopt;
  HoldBand band{s->low, s->high};
  // One basket at 0.5 s has width 0, so each side grows by 0.05 and the band is 0.45 to 0.55.
  const float grow = std::max(0.f, kMinWidth - (band.high - band.low)) / 2.f;
  band.low = std::max(0.f, band.low - grow);
  band.high += grow;
  return band;
}

bool HoldBands::HasBasket(ShotLine spot) const {
  const Spot* s = Find(spot);
  return s && s->baskets > 0;
}

MissSide HoldBands::Judge(ShotLine spot, float hold, MissSide geometry) const {
  const Spot* s = Find(spot);
  if (!s || s->baskets == 0) return geometry;
  const float grow = std::max(0.f, kMinWidth - (s->high - s->low)) / 2.f;
  // Judging starts with the first basket and does not wait for kShotsBeforeBand.
  if (hold < s->low - grow) return MissSide::kShort;
  if (hold > s->high + grow) return MissSide::kLong;
  return geometry;
}

MissSide MissSideFromFlight(std::optional<float> reach, float ringX, float towardsHoop) {
  // The factor turns ringX into distance towards the hoop, as reach already is: a ring at -100
  // with direction -1 compares as 100.
  return reach && *reach > ringX * towardsHoop ? MissSide::kLong : MissSide::kShort;
}

}  // namespace rv::basketball
