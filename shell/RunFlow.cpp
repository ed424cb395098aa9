/*
 * Keeps level equal to score after scoring and set-up: from 5, a basket worth 3 gives 6 when level
 * based and 8 otherwise.
 */
#include "shell/RunFlow.h"

int32_t RunFlow::Score(int32_t value, bool levelBased) {
  scoreAdded = value;
  score += levelBased ? (value >= 1 ? 1 : -1) : value;
  level = score;
  return score;
}

void RunFlow::Died() {
  state = GAME_STATE::RESULTS;
  ++attempts;
}

void RunFlow::SetUp(int32_t best) {
  level = best;
  score = level;
}
