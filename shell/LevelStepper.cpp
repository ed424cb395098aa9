/*
 * Each frame decides whether the two level buttons show, and checks the same level limits again
 * when one is pressed. The steps themselves are callbacks, so this code changes no level. Its one
 * stored value is the highest level reached, which is raised as a side effect of looking it up.
 */
#include "shell/LevelStepper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/RunReport.h"
#include "shell/Shown.h"

using shell::SetShown;

// The record only rises: with 7 stored, playing level 5 returns 7 and writes nothing, while level
// 8 stores and returns 8.
int32_t LevelStepper::Reached(const RunReport& run) const {
  const FDGamesceneInstance* mode = run.CurrentModeInstance();
  if (!mode || !run.IsLevelBased()) return 0;
  rv::PrefStore& prefs = engine().prefs();
  const std::string key = ReachedKey(mode->GameName);
  const int32_t level = run.GetLevel();
  const int32_t stored = prefs.GetInt(key, 0);
  if (level > stored) prefs.SetInt(key, level);
  return std::max(stored, level);
}

void LevelStepper::Prev() {
  if (m_run && m_onPrev && m_run->IsLevelBased() && m_run->GetLevel() > 1) m_onPrev();
}

void LevelStepper::Next() {
  if (m_run && m_onNext && m_run->IsLevelBased() && m_run->GetLevel() < Reached(*m_run)) m_onNext();
}

void LevelStepper::Update() {
  const RunReport* run = m_run;
  // Only while a level run waits for its first shot: a skip mid-shot or on the title would
  // set a run up under the player's hand.
  const bool waiting = run && run->State() == GAME_STATE::IDLE && run->IsLevelBased() && !run->IsAttractRun() &&
                       !(m_objectTitle && m_objectTitle->activeSelf());
  const int32_t reached = waiting ? Reached(*run) : 0;
  SetShown(m_objectPrev, waiting && run->GetLevel() > 1);
  SetShown(m_objectNext, waiting && run->GetLevel() < reached);
}
