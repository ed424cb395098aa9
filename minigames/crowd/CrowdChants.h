#pragma once
#include <cstdint>
#include <string_view>

/// The cheers the crowd game's runners and the arrow game's birds show above them: a row per
/// team (0-8), a column per draw (0-4; draws 3 and 4 share a cheer). The texts are the game's
/// own and are shown as written.
namespace crowdchants {

constexpr int32_t kTeams = 9;
constexpr int32_t kDraws = 5;  ///< a cheer is drawn from [0, kDraws)

/// The runner's cheer of `team` for draw `draw`; empty outside the tables.
std::string_view Runner(int32_t team, int32_t draw);
/// The target bird's cheer of `team` for draw `draw`; empty outside the tables.
std::string_view Bird(int32_t team, int32_t draw);

}  // namespace crowdchants
