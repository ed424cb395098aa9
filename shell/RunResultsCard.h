#pragma once
#include <cstdint>

namespace rv {
class GameObject;
class Text;
}  // namespace rv

/// The card a lost run of an endless mode shows: the run's score, the best (counting this
/// run) and a new-best line when the run beat the best the mode had when the run was set up.
/// Owned by the game scene (GameScene::resultsCard); its objects are scene data, not owned.
class RunResultsCard {
 public:
  rv::GameObject* card = nullptr;   ///< the results screen: the figures and the way home
  rv::GameObject* figures = nullptr;  ///< the score, the best and the new-best line
  rv::Text* score = nullptr;
  rv::Text* best = nullptr;
  rv::GameObject* newBest = nullptr;

  /// A run was set up while the mode's best was `bestAtStart`.
  void NewRun(int32_t bestAtStart) { bestAtStart_ = bestAtStart; }
  /// Fills and shows the card for a run of `runScore` in a mode whose stored best is now
  /// `storedBest`; nothing without a card.
  void Show(int32_t runScore, int32_t storedBest);
  void Hide();
  /// The next run was set up with the card up: the figures go, the way home stays until the
  /// run's first press (Hide), so a press meant for it a moment late still goes home.
  void KeepWayHome();

 private:
  int32_t bestAtStart_ = 0;
};
