#include "app/FramePacing.h"

namespace rv::app {

double PacingDelaySeconds(double spentSeconds, bool vsync, int targetFrameRate, int displayHz) {
  if (vsync) {
    const double period = 1.0 / (displayHz > 0 ? displayHz : kAssumedDisplayHz);
    // A real vsync makes frames take about one period; far less means presents do not wait.
    return spentSeconds < 0.75 * period ? period - spentSeconds : 0.0;
  }
  if (targetFrameRate <= 0) return 0.0;
  const double wanted = 1.0 / targetFrameRate;
  return spentSeconds < wanted ? wanted - spentSeconds : 0.0;
}

}  // namespace rv::app
