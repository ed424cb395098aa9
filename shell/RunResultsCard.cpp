/*
 * Fills in the figures before the card appears, and judges a new best against the value NewRun
 * remembered.
 */
#include "shell/RunResultsCard.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "shell/Shown.h"

void RunResultsCard::Show(int32_t runScore, int32_t storedBest) {
  if (!card) return;
  if (score) score->text = std::to_string(runScore);
  if (best) best->text = std::to_string(std::max(storedBest, runScore));
  // storedBest may already count this run: from 12 at the start, a run of 15 can arrive with 15
  // stored, so only the starting best shows the gain.
  shell::SetShown(newBest, runScore > 0 && runScore > bestAtStart_);
  // KeepWayHome may have hidden the figures since the last card.
  shell::SetShown(figures, true);
  shell::SetShown(card, true);
}

void RunResultsCard::Hide() { shell::SetShown(card, false); }

void RunResultsCard::KeepWayHome() { shell::SetShown(figures, false); }
