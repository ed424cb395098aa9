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

/// The throws of a run whose windows decide the check: from the start platform onto
/// platforms 1 .. kCheckedPlatforms (the course's warm-up, the same in every run).
inline constexpr int32_t kCheckedPlatforms = 3;
/// Later throws measured and printed too, onto platforms up to this one of the check seed's
/// run (gliding, stepped and drone platforms among them).
inline constexpr int32_t kLaterPlatforms = 10;
/// Holds tried, in frames of 1/60 s (past kMaxHoldFrames the strength no longer grows).
inline constexpr int kMinHoldFrames = 1;
inline constexpr int kMaxHoldFrames = 75;

/// The seed of the runs the checker throws in (the warm-up does not depend on it).
inline constexpr uint64_t kCheckSeed = 20260101;

/// Lays `game`'s course out after `from` landings of `variant`, waits (frames of `engine`)
/// until a throw may start and `wait` frames more, holds `hold` frames and lets go; false when
/// no throw started.
bool StartThrow(Engine& engine, BottleFlipGame& game, int32_t variant, int32_t from, int hold,
                uint64_t seed = kCheckSeed, int wait = 0);
/// For a moving target (gliding, stepped, the drone): the frames after a throw may start until
/// the bot's moment to press (where the target will be placed well for its throw); 0 for a
/// still target or the spinner (its shelves are placed level for the throw).
int PressMoment(Engine& engine, BottleFlipGame& game, int32_t variant, int32_t from, uint64_t seed = kCheckSeed);
/// Frames until the throw in flight is decided (at most 10 s); whether it scored onto `from` + 1.
bool FinishThrow(Engine& engine, BottleFlipGame& game, int32_t from);

/// One throw checked: the holds (frames) whose throw lands upright and scores.
struct FlipLine {
  int32_t variant = 0;
  int32_t platform = 0;  ///< the target platform's number
  /// "still", "gliding", "stepped", "drone" or "shelf" (the spinner's).
  std::string kind;
  int pressFrames = 0;   ///< the wait for the press moment (PressMoment)
  std::vector<HoldWindow> windows;
  /// The widest window, in frames (0: none).
  int widest() const;
  bool meetsRule() const { return widest() >= basketball::kMinWindowFrames; }
};

/// `variant=<V> platform=<P> windows=<a>-<b>[,...] widest=<frames> kind=<kind>`, then
/// ` press=<s>` when the throw waited for its moment; holds in seconds with three decimals; an
/// empty `windows=` when no hold scores.
std::string FormatFlipLine(const FlipLine& line);

/// Throws the bottle of every variant (or of `variants` when not empty) onto platforms 1 ..
/// kLaterPlatforms with every hold, each variant on the real game's course in a fresh engine of
/// its own, writing a line per throw to `out` (and handing it to `onLine`). 0 when every
/// warm-up line (platforms 1 .. kCheckedPlatforms) has a window of at least kMinWindowFrames
/// frames, else 1.
int CheckFlips(std::ostream& out, const std::vector<int32_t>& variants = {},
               const std::function<void(const FlipLine&)>& onLine = {});

}  // namespace rv::bottle
