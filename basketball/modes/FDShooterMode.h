#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <string>
#include <vector>

#include "basketball/modes/AimedShotMode.h"

namespace rv {
class Text;
}

/// The endless table mode: after each basket the next row of "shooter_data" is drawn from a
/// difficulty band ("TUTS" rows 0–5, "EASY" 7–14, "MED" 16–29, "HARD" 31–44, anything else
/// row 0), following a pattern of eight bands chosen by the run's score; the first miss ends
/// the run. Publishes itself in `instance`.
class FDShooterMode : public AimedShotMode {
 public:
  static inline rv::InstanceSlot<FDShooterMode> instance;

  rv::Text* m_textScoreBanner = nullptr;
  int32_t m_curPatternIdx = 0;
  std::vector<std::string> m_listOfCurPattern;
  std::vector<std::string> m_listOfStartPattern{"TUTS", "TUTS", "TUTS", "EASY", "MED", "EASY", "MED", "MED"};
  std::vector<std::string> m_listOfMedPattern{"MED", "EASY", "MED", "EASY", "MED", "HARD", "MED", "HARD"};
  std::vector<std::string> m_listOfHardPattern{"MED", "HARD", "HARD", "EASY", "CHOKE", "HARD", "EASY", "HARD"};
  bool m_gameStarted = false;
  int32_t m_currentRow = -1;  ///< the row last laid out (-1 before the first)

  static constexpr const char* kTable = "shooter_data";
  static constexpr rv::Vec3 kHoopPosition{123, 54, 2};
  static constexpr float kHoopScale = 110.f;
  static constexpr float kNextRowWait = 1.f;  ///< after a basket

  /// The rows a band draws from, [first, last]; "CHOKE" and unknown bands give row 0 only.
  struct BandRows {
    int32_t first, last;
  };
  static BandRows RowsOfBand(const std::string& band);

  void Gamescene_Update() override { Controls(); }
  void Gamescene_ButtonUp() override { GameStart(); }
  void Gamescene_Score() override;
  void Gamescene_Die() override {}
  void Gamescene_Setuplevel(bool hardreset) override;
  void Gamescene_Unloadlevel() override;
  void Gamescene_Continue() override;

  /// Places the next row's layout and steps the pattern. Returns the row it drew (whether or
  /// not it could be applied; a missing or broken row is logged and the layout kept).
  int32_t LoadLevel();
  void GetNewPattern(bool p_isStartOfGame);
  void DelayLoadLevel();
  void UpdateBoardScale(int32_t p_scale);
  void GameStart();
  /// Applies row `row` of the table; false (logged) when it is missing or broken.
  bool ApplyRow(int32_t row);
  /// Lays row `row` out at once with a fresh ball on its spot: how the shot checker reaches
  /// every row. Returns ApplyRow's result.
  bool PlaceRow(int32_t row);

  void Awake() override { instance = this; }
  void OnDestroy() override;
};
