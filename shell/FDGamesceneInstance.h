#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "foundation/PrefKeys.h"
#include "shell/CameraStats.h"

class FDCharacter;
class RunReport;

/// What a mode's stored value means.
enum class GAME_TYPE : int32_t {
  ENDLESS = 0,  ///< a run collects points; the stored value is the best score
  LEVEL = 1,    ///< each success advances one level; the stored value is the level number
};

/// Base of every play mode. The game scene keeps all modes in its list, exactly one of them
/// current and active, and drives it through the seven hooks below (in slot order; each does
/// nothing by default). The base keeps the mode's best score or level and its attempt count
/// in the preference store under "Score_" + GameName and "Attempts_" + GameName.
/// Modes are placed in the scene (owned by their objects) and never created by code. They
/// report their run through report(), which whoever keeps the mode list hands over at its
/// creation.
class FDGamesceneInstance : public rv::Component {
 public:
  // Scene data, in declaration order.
  FDCharacter* Character = nullptr;  ///< flappy-style modes only; not owned
  std::string GameName;              ///< display name and suffix of the preference keys
  GAME_TYPE GameType = GAME_TYPE::ENDLESS;
  std::string AndroidID, iOSID;      ///< not read
  int32_t Score = 0;                 ///< not read
  int32_t Attempts = 0;              ///< the count last written by UpdateAttempts
  ::CameraStats CameraStats;         ///< where the main camera stands for this mode

  // ---- hooks, in slot order -------------------------------------------------------------
  /// Every frame unless paused, on the title, in the shop or in the unlock.
  virtual void Gamescene_Update() {}
  /// Press on the play area (not on the title, not after the run ended).
  virtual void Gamescene_ButtonDown() {}
  /// Release on the play area, same condition.
  virtual void Gamescene_ButtonUp() {}
  /// The run was lost: stop the run's own activity.
  virtual void Gamescene_Die() {}
  /// A score was added to the game scene's running score.
  virtual void Gamescene_Score() {}
  /// Set a run up (true: every new run; false: right after the mode became current).
  virtual void Gamescene_Setuplevel(bool hardreset) { (void)hardreset; }
  /// Remove what the mode spawned; modes deactivate their own object here.
  virtual void Gamescene_Unloadlevel() {}
  /// A lost run goes on after a watched video (the pool was just reset): put a new ball on
  /// the spot and keep the run's score. Modes that cannot go on do nothing.
  virtual void Gamescene_Continue() {}

  /// Whether the game scene's charge-and-throw tutorial applies to this mode (a mode with its
  /// own how-to-play hint answers false).
  virtual bool UsesShotTutorial() const { return true; }

  // ---- base operations ------------------------------------------------------------------
  /// Level mode: writes "Score_" + GameName = 1 when missing. Returns the stored value
  /// (0 for an endless mode that never stored one).
  int32_t GetBestScore();
  /// Stores p_score when it beats GetBestScore() or when p_overide is true.
  void UpdateScore(int32_t p_score, bool p_overide);
  /// Attempts = stored attempts + 1 when p_resetAttempt > 0, otherwise 0; stores it.
  void UpdateAttempts(int32_t p_resetAttempt);
  /// The stored attempts (0 when missing).
  int32_t GetTotalAttempts() const;
  /// Deletes "Score_" + GameName.
  void ResetScore();
  /// Moves the main camera (and its clip planes and orthographic size) to `p_cameraStats`,
  /// framed anew for a wide window's shape (rv::camera::ApplyPose); nothing when there is no
  /// main camera.
  void UpdateCamera(const ::CameraStats& p_cameraStats);
  /// True when the current press landed on a screen control rather than on the full-screen
  /// play area "TouchInputManager" (modes ignore such presses).
  bool IsButtonPressed() const;
  /// True on a frame whose press or release is meant for the play: the pointer went down or
  /// came up this frame, and not on a screen control. Only such frames ask the interface.
  bool PointerActsOnPlay() const;

  /// Where this mode reports its run (score, death, coins) and asks about it; nullptr until
  /// the keeper of the mode list hands it over (not owned).
  RunReport* report() const { return report_; }
  /// Called by the keeper of the mode list at its creation; `report` outlives the mode's use.
  void SetReport(RunReport* report) { report_ = report; }

  /// The preference keys of this mode (owned by the mode; valid until GameName changes).
  const std::string& ScoreKey() const {
    RefreshKeys();
    return scoreKey_;
  }
  const std::string& AttemptsKey() const {
    RefreshKeys();
    return attemptsKey_;
  }

 private:
  // Every basket reads and writes them: built once per GameName, not per call.
  void RefreshKeys() const {
    if (keysBuilt_ && keysFor_ == GameName) return;
    keysFor_ = GameName;
    scoreKey_ = rv::game::keys::kScorePrefix + GameName;
    attemptsKey_ = rv::game::keys::kModeAttemptsPrefix + GameName;
    keysBuilt_ = true;
  }
  RunReport* report_ = nullptr;
  mutable std::string keysFor_, scoreKey_, attemptsKey_;
  mutable bool keysBuilt_ = false;
};
