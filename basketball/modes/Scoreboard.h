#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace rv {
class Text;
}

/// The end-of-run panel of the timed shoot-outs: shots made, the run's score and the best.
/// Its texts are scene data (owned by their objects).
class Scoreboard : public rv::Component {
 public:
  rv::Text* m_textAverageScore = nullptr;
  rv::Text* m_textPerfectStreak = nullptr;  ///< left as the scene has it
  rv::Text* m_textTotalShots = nullptr;
  rv::Text* m_textPlayerGrade = nullptr;    ///< shows the run's score
  rv::Text* m_textHighScore = nullptr;
  rv::Text* m_textNewBest = nullptr;        ///< "NEW BEST!", shown only when the run beat the best

  /// Fills the panel; the score and the best come from the scene's RunReport. p_perfectStreak is
  /// not shown.
  void Initialize(int32_t p_shotsMade, int32_t p_totalShots, int32_t p_perfectStreak, int32_t p_averageScore);
  /// The grade of a made/taken ratio: the first band whose bound the percentage exceeds, from
  /// "S+" (above 80) down to "F-". With no shots taken: "S+" when some were made, else "F-".
  /// Shows (and pulses) or hides the new-best line.
  void ShowNewBest(bool on);
  static std::string GetPlayerGrade(int32_t p_shotsMade, int32_t p_shotsScored);
};
