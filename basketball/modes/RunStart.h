#pragma once

namespace rv {
class Text;
}

namespace modes {
/// The run-start step of the court and table modes: the first release of a run (when
/// `gameStarted` is false) sets it, puts the game scene's run score to 0, shows it as "00" and
/// the banner as "SCORE". Later releases change nothing.
void StartRunScore(bool& gameStarted, rv::Text* banner);
}  // namespace modes
