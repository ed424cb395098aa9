/*
 * Maps each open outcome to a static lowercase word; a value outside the enum reads as "failed".
 */
#include "platform/interfaces/AddressOpener.h"

namespace rv::platform {

const char* OpenOutcomeName(OpenOutcome o) {
  switch (o) {
    case OpenOutcome::Launched: return "launched";
    case OpenOutcome::Recorded: return "recorded";
    case OpenOutcome::Refused: return "refused";
    case OpenOutcome::Failed: return "failed";
  }
  return "failed";
}

}  // namespace rv::platform
