#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/drive/ShotChecker.h"

class BottleFlipGame;
namespace rv {
class Engine;
}

namespace rv::bottle {

using basketball::HoldWindow;

/// How many throws of a run each variant's check covers: from the start platform onto
/// platforms 1 .. kCheckedPlatforms (the course's warm-up, the same in every run).
inline constexpr int32_t kCheckedPlatforms = 3;
/// Holds tried, in frames of 1/60 s (past kMaxHoldFrames the strength no longer grows).
inline constexpr int kMinHoldFrames = 1;
inline constexpr int kMaxHoldFrames = 75;

/// The seed of the runs the checker throws in (the warm-up does not depend on it).
inline constexpr uint64_t kCheckSeed = 20260101;

/// Lays `game`'s course out after `from` landings of `variant`, waits (frames of `engine`)
/// until a throw may start, holds `hold` frames and lets go; false when no throw started.
bool StartThrow(Engine& engine, BottleFlipGame& game, int32_t variant, int32_t from, int hold,
                uint64_t seed = kCheckSeed);
/// Frames until the throw in flight is decided (at most 10 s); whether it scored onto `from` + 1.
bool FinishThrow(Engine& engine, BottleFlipGame& game, int32_t from);

/// One throw checked: the holds (frames) whose throw lands upright and scores.
struct FlipLine {
  int32_t variant = 0;
  int32_t platform = 0;  ///< the target platform's number
  std::vector<HoldWindow> windows;
  /// The widest window, in frames (0: none).
  int widest() const;
  bool meetsRule() const { return widest() >= basketball::kMinWindowFrames; }
};

/// `variant=<V> platform=<P> windows=<a>-<b>[,...] widest=<frames>`, holds in seconds with
/// three decimals; an empty `windows=` when no hold scores.
std::string FormatFlipLine(const FlipLine& line);

/// Throws the bottle of every variant (or of `variants` when not empty) onto its first
/// platforms with every hold, each on the real game's course in a fresh engine of its own,
/// writing a line per throw to `out` (and handing it to `onLine`). 0 when every line has a
/// window of at least kMinWindowFrames frames, else 1.
int CheckFlips(std::ostream& out, const std::vector<int32_t>& variants = {},
               const std::function<void(const FlipLine&)>& onLine = {});

}  // namespace rv::bottle
