#pragma once
#include <optional>

#include "basketball/modes/ShotLine.h"

class FDGamesceneInstance;
class RunReport;
class SBBall;

namespace rv::basketball {

/// The line of the shot checker that the game is playing now: the level of the level mode
/// (for a level above 200, the level whose row it replays), the row of the table mode, 0 for
/// the others. Nothing without a current mode or before the table mode placed a row.
std::optional<ShotLine> CurrentShotLine(const RunReport& game);
/// Whether a press on the play area now starts charging a ball of `mode`.
bool ReadyForPress(const FDGamesceneInstance* mode);
/// When the ball `mode` is charging now was pressed (modes::Now() seconds, the time the mode
/// itself takes the hold from); nothing while no ball is charging.
std::optional<double> ChargeStartOf(const FDGamesceneInstance* mode);
/// The ball `mode` holds, or nullptr.
SBBall* HeldBallOf(const FDGamesceneInstance* mode);

}  // namespace rv::basketball
