#pragma once
// Small steps every ball mode shares: the pool's ball template, the clock the hold is measured
// with, and taking a ball from the pool onto a spot.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace rv {
class GameObject;
}
class SBBall;
class FDGamesceneInstance;
class RunReport;

namespace modes {

/// The name of the scene's ball template (the pool's name) as `report` knows it; `current`
/// without a report (a mode keeps the name it was given).
std::string BallTemplateName(const RunReport* report, const std::string& current);
/// Scaled seconds since start: what a hold is measured in.
double Now();
/// The pool's next ball of `templateName` put on `spot` (world x, y): activated, still, reset
/// and showing the look `report` has selected. With `cancelTweens`, its tweens are cancelled
/// before the reset. nullptr when the pool has no such ball. The ball belongs to the pool.
SBBall* TakeBallOnto(const RunReport* report, const std::string& templateName, const rv::GameObject* spot,
                     bool cancelTweens);
/// Where the text resource `table` was found, for messages; "not found" when nowhere.
std::string TableFile(const std::string& table);
/// The ball number `report` has selected (0 without one), kept inside the ball's looks.
int SelectedLook(const RunReport* report, const SBBall& ball);
/// The hoops' facing: turned a quarter about y, so that their parts (turned back) face the
/// camera with the backboard behind the ring.
inline constexpr rv::Vec3 kHoopFacing{0, 270, 0};
/// Puts the main hoop at `position` (world), facing the court, at a uniform `scale`, with its
/// board and nets shown. Nothing when there is no main hoop.
void PlaceMainHoop(rv::Vec3 position, float scale);
/// A basket in a one-ball mode: the attempts start again, the best goes to the leaderboard
/// (through the mode's report),
/// the net swings, and `next` runs `waitSeconds` later. The wait is a tween on the mode's
/// own object, so cancelling that object's tweens cancels it; earlier ones are cancelled.
void AfterBasket(FDGamesceneInstance& mode, float waitSeconds, std::function<void()> next);

}  // namespace modes
