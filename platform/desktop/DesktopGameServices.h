#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/GameServicesStore.h"
#include "platform/desktop/ServiceRuns.h"
#include "platform/interfaces/GameServicesClient.h"
#include "platform/overlays/GameServicesScreen.h"

namespace rv::platform {

/// The game-services client of the desktop build. The local player is signed in a short
/// delay of real time after asking (or refused, when set to fail, for tests). Leaderboards
/// and achievements live in a GameServicesStore (`services.sqlite3` in the data directory)
/// and survive restarts; until a data directory is given they are kept in memory. A signed
/// out player's submissions fail and are not kept. The leaderboard and achievement screens
/// are overlays over the game that take every press until closed; with pop-ups on, short
/// notices tell of the sign-in and of unlocks. Results reach callers from the update phase
/// of a later frame. Every call and outcome is written to the record of outside calls
/// ("gameservices.*"). A launch is an engine run: the sign-in, the screens and the replies on
/// their way belong to the run they were made in (ServiceRuns). Main thread only.
class DesktopGameServices final : public GameServicesClient {
 public:
  static constexpr double kDefaultSignInSeconds = 0.5;  ///< real seconds
  static constexpr int kSortOrder = 20020;              ///< above the video ads' overlay

  enum class Screen { None, Leaderboard, Achievements };

  DesktopGameServices();
  ~DesktopGameServices() override;

  /// The built-in client that GameServicesClient::Get returns when nothing is installed.
  static DesktopGameServices& Default();

  // ---- settings (kept across runs) -----------------------------------------------------
  /// Where `services.sqlite3` and the remembered player are kept (the folder must exist).
  /// Takes effect at the next use.
  void SetDataDirectory(std::filesystem::path dir);
  void SetSignInSeconds(double seconds) { signInSeconds_ = seconds; }
  /// Every later sign-in is refused while set.
  void SetSignInFails(bool fails) { signInFails_ = fails; }
  /// The local player's display name.
  void SetPlayerName(std::string name) { playerName_ = std::move(name); }
  /// An achievement of the game's configuration: listed before it has progress, unlocked
  /// by `totalSteps` increments.
  void DefineAchievement(std::string id, std::string title, int32_t totalSteps = 1);
  /// A display title for a leaderboard's screen (the id is shown otherwise).
  void DefineLeaderboard(std::string id, std::string title);

  // ---- state ---------------------------------------------------------------------------
  bool initialized() const;
  bool active() const;
  bool debugLogEnabled() const;
  /// The screen over the game now.
  Screen screenShown() const;
  /// The leaderboard on screen; empty when none is.
  const std::string& screenLeaderboard() const;
  /// The screen's objects (rows, title) while one is built in this run; nullptr otherwise.
  const GameServicesScreen* screen() const;
  /// The notice shown now; nullopt when none is.
  std::optional<std::string> toastShown() const;
  /// Closes the screen as its close button does.
  void CloseScreen();
  /// The player data (opened on first use).
  GameServicesStore& store();

  void Initialize(const GameServicesConfig& config) override;
  void SetDebugLogEnabled(bool on) override;
  void Activate() override;
  void Authenticate(std::function<void(bool success)> done) override;
  bool IsAuthenticated() override;
  void ReportScore(int64_t score, std::string_view leaderboardId,
                   std::function<void(bool success)> done) override;
  void LoadAchievements(
      std::function<void(const std::vector<AchievementState>& achievements)> done) override;
  void ReportProgress(std::string_view achievementId, double percent,
                      std::function<void(bool success)> done) override;
  void IncrementAchievement(std::string_view achievementId, int32_t steps,
                            std::function<void(bool success)> done) override;
  void ShowLeaderboardUI(std::string_view leaderboardId) override;
  void ShowAchievementsUI() override;

 private:
  struct Definition {
    std::string id;
    std::string title;
    int32_t totalSteps;
  };

  const Definition* FindAchievement(std::string_view id) const;
  std::vector<AchievementState> ListAchievements();
  /// Stores `r` and tells of a fresh unlock; false when the store refused it.
  bool Update(AchievementRecord r, bool wasUnlocked);
  /// Calls `done(success)` on a later frame, as an outside service answers.
  void Reply(std::function<void(bool)> done, bool success);
  void DeliverReply();
  void ShowScreen(Screen which, const std::string& title, const std::string& subtitle,
                  const std::vector<GameServicesScreen::Row>& rows, const std::string& emptyText);
  void Notify(const std::string& text);
  /// The screen and the notice of this run, built on first use.
  struct Run;
  /// The running engine's run (synced with its host), or one outside any run without an engine.
  Run& ThisRun();
  /// The running engine's run while its host object stands; nullptr otherwise.
  const Run* ShownRun() const;
  void BuildOverlays(Run& run);
  /// The client's own debug line, when its debug log is on.
  void Trace(std::string_view line) const;


  GameServicesStore store_;
  // True the first time this player signs in with this data directory, which it then
  // remembers ("gameservices-player"); always true without one.
  bool RememberPlayer();
  std::filesystem::path dataDir_;
  std::filesystem::path openedFor_;
  bool storeTried_ = false;


  double signInSeconds_ = kDefaultSignInSeconds;
  bool signInFails_ = false;
  std::string playerName_ = "You";
  std::vector<Definition> achievements_;
  std::vector<std::pair<std::string, std::string>> leaderboardTitles_;
  ServiceRuns<DesktopGameServices, Run> runs_{*this};
};

}  // namespace rv::platform
