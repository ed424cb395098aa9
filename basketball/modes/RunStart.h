#pragma once

namespace rv {
class Text;
}
class RunReport;

namespace modes {
/// The run-start step of the court and table modes: the first release of a run (when
/// `gameStarted` is false) sets it, restarts the run score of `report` (when set) at 0, shows it as "00" and
/// the banner as "SCORE". Later releases change nothing.
void StartRunScore(RunReport* report, bool& gameStarted, rv::Text* banner);
}  // namespace modes
