#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

class RunReport;

/// The level mode's way back to levels already passed: a "previous" and a "next" button by
/// the level on the play screen, shown while a run of a level mode waits for its first shot.
/// Previous goes down a level down to level 1; next goes up again but never past the highest
/// level the player has reached, which is kept per mode under "LevelReached_" + the mode's
/// name.
///
/// Placed in the scene on its own object. The scene builder hands it the run it steps
/// through, the title it stays away from and the two steps (the game scene's RunReport,
/// m_objTitleGroup, PrevLevel and NextLevel); the buttons are scene objects it shows and
/// hides. Nothing is owned; without a run it shows no button.
class LevelStepper : public rv::Component {
 public:
  rv::GameObject* m_objectPrev = nullptr;
  rv::GameObject* m_objectNext = nullptr;
  const RunReport* m_run = nullptr;
  rv::GameObject* m_objectTitle = nullptr;  ///< no step while it shows
  std::function<void()> m_onPrev, m_onNext;

  /// The preference key of the highest level reached in the mode named `gameName`.
  static std::string ReachedKey(const std::string& gameName) { return "LevelReached_" + gameName; }

  /// The previous button.
  void Prev();
  /// The next button: only below the highest level reached.
  void Next();

  void Update() override;

 private:
  /// The highest level reached in the current level mode (at least its current level, which
  /// is recorded when it is higher); 0 outside a level mode.
  int32_t Reached(const RunReport& run) const;
};
