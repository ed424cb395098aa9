#include "basketball/modes/RunStart.h"

#include "engine/ui/Text.h"
#include "shell/RunReport.h"

namespace modes {

void StartRunScore(RunReport* report, bool& gameStarted, rv::Text* banner) {
  if (gameStarted) return;
  gameStarted = true;
  // The board shows the run's 00, not the best it showed while waiting.
  if (report) report->RestartScore(0);
  if (banner) banner->text = "SCORE";
}

}  // namespace modes
