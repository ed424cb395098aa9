/*
 * Keeps a position and a mode pointer side by side and answers questions about the current mode
 * through the pointer. Positions are checked against the list on use, since a stored one may no
 * longer fit. Null entries are skipped when the modes are walked.
 */
#include "shell/ModeCarousel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/FDGamesceneInstance.h"

int32_t ModeCarousel::SafePosition() const {
  const int32_t n = Count();
  if (Holds(position)) return position;
  if (!warned_ && n > 0) {
    rv::log::Warn("stored mode {} is not one of the {} modes; playing mode 0", position, n);
    warned_ = true;
  }
  return 0;
}

// Of 3 modes, next from 2 gives 0 and previous from 0 gives 2. A stale position counts as 0.
int32_t ModeCarousel::Neighbour(bool reverse) const {
  const int32_t n = Count();
  const int32_t in = SafePosition();
  int32_t next = reverse ? in - 1 : in + 1;
  if (next < 0) next = n - 1;
  if (next >= n) next = 0;
  return next;
}

void ModeCarousel::MakeCurrent(int32_t p) {
  // The position is taken even when the list does not hold it; the current mode then stays the
  // previous one.
  position = p;
  if (Holds(p)) current = modes[static_cast<size_t>(p)];
}

void ModeCarousel::ActivateOnly(int32_t p) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (FDGamesceneInstance* m = modes[static_cast<size_t>(i)]) m->gameObject()->SetActive(i == p);
}

void ModeCarousel::HandReport(RunReport* report) const {
  for (FDGamesceneInstance* m : modes)
    if (m) m->SetReport(report);
}

void ModeCarousel::ResetScores() const {
  for (FDGamesceneInstance* m : modes)
    if (m) m->ResetScore();
}

bool ModeCarousel::LevelBased() const { return current && current->GameType == GAME_TYPE::LEVEL; }

int32_t ModeCarousel::Best() const { return current ? current->GetBestScore() : 0; }

int32_t ModeCarousel::Attempts() const { return current ? current->GetTotalAttempts() : 0; }
