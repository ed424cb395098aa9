/*
 * Plays the part of an online games service on the local machine: sign-in, scores, achievements
 * and their overlays. A score or progress report looks up the current Run, writes the call to the
 * outside record, checks the sign-in, works on the store at once and hands the outcome to Reply(),
 * which calls back through the host's posted calls. In each run Initialize must come before
 * Authenticate, and a sign-in must have succeeded before reports or screens are accepted. Run
 * holds what ends with a launch; settings, definitions and the store stay in the client across
 * runs.
 */
#include "platform/desktop/DesktopGameServices.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"
#include "platform/overlays/OverlayHost.h"
#include "platform/overlays/ServicesToast.h"

namespace rv::platform {
namespace {

// A record or trace line formatted on the stack (the heap only past its buffer): the post of
// every basket allocates nothing for its lines.
class Line {
 public:
  template <class... Args>
  explicit Line(fmt::format_string<Args...> format, Args&&... args) {
    // format_to_n returns the full length even when it had to cut the text, which is how overflow
    // shows: a 300-character line returns 300, more than 256, and is formatted again into long_.
    const auto r = fmt::format_to_n(buffer_, sizeof buffer_, format, std::forward<Args>(args)...);
    if (r.size <= sizeof buffer_)
      size_ = r.size;
    else
      long_ = fmt::format(format, std::forward<Args>(args)...);
  }
  // The view points into this Line, so it is good only while the Line lives; a temporary passed
  // straight to Record() or Trace() lasts until that call returns.
  operator std::string_view() const { return long_.empty() ? std::string_view(buffer_, size_) : long_; }

 private:
  char buffer_[256];
  size_t size_ = 0;
  std::string long_;
};

void Record(std::string_view call) { OutsideRecord::Get().Add(call); }

std::string LocalDate(int64_t unixMs) {
  return wallclock::Format(static_cast<std::time_t>(unixMs / 1000), "%Y-%m-%d %H:%M");
}

}  // namespace

GameServicesClient& GameServicesClient::Get() {
  return ServiceSlot<GameServicesClient>::Get<&DesktopGameServices::Default>();
}
void GameServicesClient::Install(GameServicesClient* c) { ServiceSlot<GameServicesClient>::Install(c); }

DesktopGameServices& DesktopGameServices::Default() {
  static DesktopGameServices s;
  return s;
}

// One launch of the game (an engine's run): the player signs in again in each, and what is on
// screen or waiting for its reply stays with it.
struct DesktopGameServices::Run {
  // Both callbacks hold `this`, so a Run must stay at the address where it was built.
  explicit Run(DesktopGameServices&) {
    host.SetOnDetached([this] {
      replies.clear();  // their posted calls went with the host's objects
      screen.reset();
      toast.reset();
      screenShown = Screen::None;
      screenLeaderboard.clear();
    });
    host.SetTick([this] {
      if (toast) toast->Update(OverlayHost::Now());
    });
  }
  // Drops the overlays before the members go, while host, on whose root they were built, is still
  // whole.
  ~Run() {
    screen.reset();
    toast.reset();
  }

  OverlayHost host{"(platform) game services", kSortOrder};
  std::vector<std::pair<std::function<void(bool)>, bool>> replies;  // oldest first, one posted call each
  std::optional<GameServicesScreen> screen;
  std::optional<ServicesToast> toast;
  Screen screenShown = Screen::None;
  std::string screenLeaderboard;
  GameServicesConfig config;
  bool initialized = false;
  bool active = false;
  bool debugLog = false;
  bool authenticated = false;
};

DesktopGameServices::DesktopGameServices() = default;
DesktopGameServices::~DesktopGameServices() = default;

DesktopGameServices::Run& DesktopGameServices::ThisRun() {
  Run& run = runs_.Here();
  run.host.Sync();
  return run;
}

// Does not sync the host but tests whether it is attached, so a screen still noted in a run counts
// as not shown once the host is gone.
const DesktopGameServices::Run* DesktopGameServices::ShownRun() const {
  const Run* run = runs_.Existing();
  return run && run->host.attached() ? run : nullptr;
}

bool DesktopGameServices::initialized() const {
  const Run* run = runs_.Existing();
  return run && run->initialized;
}
bool DesktopGameServices::active() const {
  const Run* run = runs_.Existing();
  return run && run->active;
}
bool DesktopGameServices::debugLogEnabled() const {
  const Run* run = runs_.Existing();
  return run && run->debugLog;
}
const std::string& DesktopGameServices::screenLeaderboard() const {
  static const std::string kNone;
  const Run* run = ShownRun();
  return run ? run->screenLeaderboard : kNone;
}

// Compares the first line of the file with the player's name and overwrites it when they differ,
// so only the latest player is known: signing in as A, B, then A again gives true three times. A
// failed write still returns true, and the notice may then come again at the next launch.
// Authenticate() tests for offline first, so an offline sign-in leaves the file alone and the
// notice waits for one made online.
bool DesktopGameServices::RememberPlayer() {
  if (dataDir_.empty()) return true;  // nothing kept between launches: each is a first
  const std::filesystem::path file = dataDir_ / "gameservices-player";
  {
    std::ifstream in(file);
    std::string known;
    if (in && std::getline(in, known) && known == playerName_) return false;
  }
  std::ofstream out(file, std::ios::trunc);
  out << playerName_ << "\n";
  if (!out.flush()) log::Warn("game services: could not remember the player in '{}'", file.string());
  return true;
}

void DesktopGameServices::SetDataDirectory(std::filesystem::path dir) {
  dataDir_ = std::move(dir);
  storeTried_ = false;
}

GameServicesStore& DesktopGameServices::store() {
  // One attempt for each folder: an open that fell back to memory is not tried again until
  // SetDataDirectory() is called.
  if (storeTried_ && openedFor_ == dataDir_) return store_;
  storeTried_ = true;
  openedFor_ = dataDir_;
  if (dataDir_.empty()) {
    log::Info("game services: no data directory, scores and achievements are kept in memory");
    store_.OpenInMemory();
  } else {
    store_.Open(dataDir_);  // falls back to memory, with the reason in the log
  }
  return store_;
}

void DesktopGameServices::DefineAchievement(std::string id, std::string title, int32_t totalSteps) {
  for (Definition& d : achievements_)
    if (d.id == id) {
      d.title = std::move(title);
      // At least 1, since IncrementAchievement() divides by it.
      d.totalSteps = std::max(1, totalSteps);
      return;
    }
  achievements_.push_back({std::move(id), std::move(title), std::max(1, totalSteps)});
}

void DesktopGameServices::DefineLeaderboard(std::string id, std::string title) {
  for (auto& [known, text] : leaderboardTitles_)
    if (known == id) {
      text = std::move(title);
      return;
    }
  leaderboardTitles_.emplace_back(std::move(id), std::move(title));
}

// The pointer leads into achievements_ and holds only until a DefineAchievement() that adds an
// entry.
const DesktopGameServices::Definition* DesktopGameServices::FindAchievement(std::string_view id) const {
  for (const Definition& d : achievements_)
    if (d.id == id) return &d;
  return nullptr;
}

void DesktopGameServices::Trace(std::string_view line) const {
  if (debugLogEnabled()) log::Debug("[GameServices] {}", line);
}

void DesktopGameServices::Reply(std::function<void(bool)> done, bool success) {
  if (!done) return;
  Run& run = ThisRun();
  // The reply waits here and the posted call takes the oldest: a call that captures only
  // `this` needs no heap, so the post of every basket allocates nothing.
  run.replies.emplace_back(std::move(done), success);
  run.host.Post(0, [this] { DeliverReply(); });
}

void DesktopGameServices::DeliverReply() {
  Run& run = ThisRun();
  if (run.replies.empty()) return;
  // Taken out of the queue before it is called: `done` may ask for something that queues another
  // reply, which could move the vector's contents under a callback still running inside it.
  auto [done, success] = std::move(run.replies.front());
  run.replies.erase(run.replies.begin());
  done(success);
}

// ---- set-up and sign-in ----------------------------------------------------------------------

void DesktopGameServices::Initialize(const GameServicesConfig& config) {
  Run& run = ThisRun();
  run.config = config;
  run.initialized = true;
  // An empty title defines nothing, so the screen falls back to a title defined earlier or to the
  // id.
  for (const auto& [id, title] : config.leaderboards)
    if (!title.empty()) DefineLeaderboard(id, title);
  Record(Line("gameservices.initialize app={} popups={}", config.applicationId,
                     config.showPopups ? 1 : 0));
  store();
}

void DesktopGameServices::SetDebugLogEnabled(bool on) {
  Run& run = ThisRun();
  run.debugLog = on;
  Record(Line("gameservices.debug_log on={}", on ? 1 : 0));
}

void DesktopGameServices::Activate() {
  Run& run = ThisRun();
  run.active = true;
  Record("gameservices.activate");
  Trace("activated as the game's platform");
}

void DesktopGameServices::Authenticate(std::function<void(bool)> done) {
  Run& run = ThisRun();
  Record("gameservices.authenticate");
  if (!run.initialized) {
    Record("gameservices.authenticated result=0 reason=not_initialized");
    log::Warn("game services: sign-in asked for before the client was initialised");
    Reply(std::move(done), false);
    return;
  }
  // A repeated request is answered with true, still on a later frame, without a second sign-in or
  // a second result in the record.
  if (run.authenticated) {
    Reply(std::move(done), true);
    return;
  }
  // Read when the request is made: SetSignInFails() during the delay affects later requests only.
  const bool fails = signInFails_;
  run.host.Post(signInSeconds_, [this, &run, fails, done = std::move(done)] {
    if (fails) {
      Record("gameservices.authenticated result=0 reason=refused");
      Trace("sign-in refused");
    } else {
      // Set before `done` is called, so that the callback can report scores at once.
      run.authenticated = true;
      Record("gameservices.authenticated result=1");
      Trace("signed in as " + playerName_);
      // The notice is for a sign-in the player has not seen: the first of this player here.
      // Later launches sign in quietly, and offline nothing is reached that could sign in.
      if (!DesktopNetwork::forcedOffline() && RememberPlayer()) Notify("Signed in as " + playerName_);
    }
    if (done) done(!fails);
  });
}

bool DesktopGameServices::IsAuthenticated() {
  Run& run = ThisRun();
  Record(Line("gameservices.is_authenticated result={}", run.authenticated ? 1 : 0));
  return run.authenticated;
}

// ---- leaderboards -----------------------------------------------------------------------------

void DesktopGameServices::ReportScore(int64_t score, std::string_view leaderboardId,
                                      std::function<void(bool)> done) {
  Run& run = ThisRun();
  Record(Line("gameservices.report_score leaderboard={} score={}", leaderboardId, score));
  if (!run.authenticated) {
    Record(Line("gameservices.report_score.result leaderboard={} ok=0 reason=not_signed_in",
                       leaderboardId));
    Trace(Line("score {} for {} refused: not signed in", score, leaderboardId));
    Reply(std::move(done), false);
    return;
  }
  std::optional<ScoreEntry> best = store().ReportScore(leaderboardId, score, wallclock::NowUnixMs());
  if (best)
    Record(Line("gameservices.report_score.result leaderboard={} ok=1 best={}", leaderboardId,
                       best->score));
  else
    Record(Line("gameservices.report_score.result leaderboard={} ok=0 reason=store_error",
                       leaderboardId));
  Trace(Line("score {} for {} {}", score, leaderboardId, best ? "kept" : "not kept"));
  Reply(std::move(done), best.has_value());
}

void DesktopGameServices::ShowLeaderboardUI(std::string_view leaderboardId) {
  Run& run = ThisRun();
  Record(Line("gameservices.show_leaderboard leaderboard={}", leaderboardId));
  if (!run.authenticated) {
    Record(Line("gameservices.show_leaderboard.result leaderboard={} shown=0 reason=not_signed_in",
                       leaderboardId));
    log::Warn("game services: leaderboard {} not shown, the player is not signed in", leaderboardId);
    return;
  }
  std::string title(leaderboardId.empty() ? std::string_view("Leaderboard") : leaderboardId);
  for (const auto& [id, text] : leaderboardTitles_)
    if (id == leaderboardId) title = text;
  const std::vector<ScoreEntry> top = store().TopScores(leaderboardId, GameServicesScreen::kRows);
  std::vector<GameServicesScreen::Row> rows;
  // Rows keep the store's order and take their rank from it: scores 900, 700 and 400 become "#1",
  // "#2" and "#3", under the subtitle "You - best 900" with the default name.
  for (size_t i = 0; i < top.size(); ++i)
    rows.push_back({"#" + std::to_string(i + 1), std::to_string(top[i].score),
                    LocalDate(top[i].reportedUnixMs), i == 0});
  const std::string subtitle =
      top.empty() ? playerName_ : playerName_ + " - best " + std::to_string(top.front().score);
  ShowScreen(Screen::Leaderboard, title, subtitle, rows, "No scores yet");
  // Has to follow ShowScreen(), which clears it.
  run.screenLeaderboard = std::string(leaderboardId);
  Record(Line("gameservices.show_leaderboard.result leaderboard={} shown=1 rows={}",
                     leaderboardId, rows.size()));
}

// ---- achievements -----------------------------------------------------------------------------

std::vector<AchievementState> DesktopGameServices::ListAchievements() {
  // Defined achievements come first, in the order they were defined, with stored progress laid
  // over zeros. Stored ones without a definition follow, with the id as title and a total of one
  // step, so progress on an undefined id is still listed.
  std::vector<AchievementRecord> stored = store().Achievements();
  auto fill = [](AchievementState& s, const AchievementRecord& r) {
    s.percent = r.percent;
    s.steps = r.steps;
    // A nonzero unlock time is what marks an achievement as unlocked, here and in ReportProgress()
    // and IncrementAchievement().
    s.unlocked = r.unlockedUnixMs != 0;
    s.unlockedUnixMs = r.unlockedUnixMs;
  };
  std::vector<AchievementState> out;
  for (const Definition& d : achievements_) {
    AchievementState s{d.id, d.title, 0, 0, d.totalSteps, false, 0};
    for (const AchievementRecord& r : stored)
      if (r.id == d.id) fill(s, r);
    out.push_back(s);
  }
  for (const AchievementRecord& r : stored) {
    if (FindAchievement(r.id)) continue;
    AchievementState s{r.id, r.id, 0, 0, 1, false, 0};
    fill(s, r);
    out.push_back(s);
  }
  return out;
}

void DesktopGameServices::LoadAchievements(
    std::function<void(const std::vector<AchievementState>&)> done) {
  Run& run = ThisRun();
  Record("gameservices.load_achievements");
  std::vector<AchievementState> list;
  if (run.authenticated)
    list = ListAchievements();
  else
    Trace("achievements not loaded: not signed in");
  Record(Line("gameservices.load_achievements.result count={}", list.size()));
  if (!done) return;
  // The list travels by value, so the callback sees the state at the time of the request. Reply()
  // can't carry it, as its queue holds callbacks taking a bool. A signed-out player gets an empty
  // list, not an error.
  run.host.Post(0, [done = std::move(done), list = std::move(list)] { done(list); });
}

// Expects `wasUnlocked` as it stood before the caller changed the record, so the unlock time is
// set and announced only on the first crossing to 100 percent. The store is written before the
// announcement: when it refuses, no unlock is told of and a later report can try again.
bool DesktopGameServices::Update(AchievementRecord r, bool wasUnlocked) {
  r.updatedUnixMs = wallclock::NowUnixMs();
  const bool unlocksNow = !wasUnlocked && r.percent >= 100.0;
  if (unlocksNow) r.unlockedUnixMs = r.updatedUnixMs;
  if (!store().PutAchievement(r)) return false;
  if (unlocksNow) {
    const Definition* d = FindAchievement(r.id);
    Record(Line("gameservices.achievement.unlocked achievement={}", r.id));
    Trace("achievement unlocked: " + r.id);
    Notify("Achievement unlocked: " + (d ? d->title : r.id));
  }
  return true;
}

void DesktopGameServices::ReportProgress(std::string_view achievementId, double percent,
                                         std::function<void(bool)> done) {
  Run& run = ThisRun();
  Record(Line("gameservices.report_progress achievement={} percent={:.1f}", achievementId, percent));
  bool ok = false;
  if (!run.authenticated) {
    Trace(Line("progress on {} refused: not signed in", achievementId));
  } else {
    AchievementRecord r = store().Achievement(achievementId).value_or(AchievementRecord{std::string(achievementId)});
    const bool wasUnlocked = r.unlockedUnixMs != 0;
    // The report is held to 0 to 100 and can't lower what is stored: with 40 stored, a report of
    // 25 leaves 40 and one of 130 gives 100.
    r.percent = std::max(r.percent, std::clamp(percent, 0.0, 100.0));
    ok = Update(std::move(r), wasUnlocked);
  }
  Record(Line("gameservices.report_progress.result achievement={} ok={}", achievementId, ok ? 1 : 0));
  Reply(std::move(done), ok);
}

void DesktopGameServices::IncrementAchievement(std::string_view achievementId, int32_t steps,
                                               std::function<void(bool)> done) {
  Run& run = ThisRun();
  Record(Line("gameservices.increment achievement={} steps={}", achievementId, steps));
  bool ok = false;
  if (!run.authenticated) {
    Trace(Line("increment of {} refused: not signed in", achievementId));
  } else if (steps <= 0) {
    Trace(Line("increment of {} refused: {} steps", achievementId, steps));
  } else {
    const Definition* d = FindAchievement(achievementId);
    // Without a definition a single step completes the achievement.
    const int32_t total = d ? d->totalSteps : 1;
    AchievementRecord r = store().Achievement(achievementId).value_or(AchievementRecord{std::string(achievementId)});
    const bool wasUnlocked = r.unlockedUnixMs != 0;
    // Added in 64 bits, so a huge `steps` can't overflow before the cap. With a total of 10 and 8
    // stored, 5 more make 13, capped to 10; 100.0 * 10 / 10 is then exactly 100, which Update()
    // needs to unlock.
    r.steps = static_cast<int32_t>(std::min<int64_t>(total, int64_t{r.steps} + steps));
    // Keeps a higher percentage set by ReportProgress(): 3 of 10 steps is 30 percent, but a stored
    // 50 stays.
    r.percent = std::max(r.percent, 100.0 * r.steps / total);
    ok = Update(std::move(r), wasUnlocked);
  }
  Record(Line("gameservices.increment.result achievement={} ok={}", achievementId, ok ? 1 : 0));
  Reply(std::move(done), ok);
}

void DesktopGameServices::ShowAchievementsUI() {
  Run& run = ThisRun();
  Record("gameservices.show_achievements");
  if (!run.authenticated) {
    Record("gameservices.show_achievements.result shown=0 reason=not_signed_in");
    log::Warn("game services: achievements not shown, the player is not signed in");
    return;
  }
  std::vector<GameServicesScreen::Row> rows;
  int unlocked = 0;
  for (const AchievementState& a : ListAchievements()) {
    // Unlocked is tested first, since ReportProgress() can unlock a ten-step achievement whose
    // steps are still 0. A locked one shows its steps when it needs more than one, else its
    // percentage.
    std::string standing = a.unlocked              ? "UNLOCKED"
                           : a.totalSteps > 1      ? fmt::format("{}/{}", a.steps, a.totalSteps)
                                                   : fmt::format("{:.0f}%", a.percent);
    unlocked += a.unlocked ? 1 : 0;
    rows.push_back({a.unlocked ? "[x]" : "[ ]", a.title, std::move(standing), a.unlocked});
  }
  const std::string subtitle = fmt::format("{} - {} of {} unlocked", playerName_, unlocked, rows.size());
  ShowScreen(Screen::Achievements, "Achievements", subtitle, rows, "No achievements yet");
  Record(Line("gameservices.show_achievements.result shown=1 rows={}", rows.size()));
}

// ---- screens ----------------------------------------------------------------------------------

void DesktopGameServices::ShowScreen(Screen which, const std::string& title, const std::string& subtitle,
                                     const std::vector<GameServicesScreen::Row>& rows,
                                     const std::string& emptyText) {
  Run& run = ThisRun();
  BuildOverlays(run);
  // Both kinds share one overlay, so a screen already up is replaced, without a "screen.closed"
  // entry in the record.
  run.screen->Show(title, subtitle, rows, emptyText,
                which == Screen::Leaderboard ? "btn_leaderboard_close" : "btn_achievements_close");
  run.screenShown = which;
  run.screenLeaderboard.clear();
}

void DesktopGameServices::BuildOverlays(Run& run) {
  // The two are built together on one root; once the host is no longer attached, both are made
  // anew and emplace() drops the old ones.
  if (run.screen && run.toast && run.host.attached()) return;
  GameObject* root = run.host.Root();
  run.screen.emplace(root, [this] { CloseScreen(); });
  run.toast.emplace(root);
}

void DesktopGameServices::CloseScreen() {
  Run& run = ThisRun();
  // A second close does nothing, so the record gets no second entry for the same screen.
  if (run.screenShown == Screen::None) return;
  if (run.screen && run.host.attached()) run.screen->Hide();
  // Written before screenShown is reset, since the entry names the screen from it.
  Record(Line("gameservices.screen.closed screen={}",
                     run.screenShown == Screen::Leaderboard ? "leaderboard" : "achievements"));
  run.screenShown = Screen::None;
  run.screenLeaderboard.clear();
}

void DesktopGameServices::Notify(const std::string& text) {
  Run& run = ThisRun();
  if (!run.config.showPopups) return;
  BuildOverlays(run);
  run.toast->Show(text, OverlayHost::Now());
}

DesktopGameServices::Screen DesktopGameServices::screenShown() const {
  const Run* run = ShownRun();
  return run ? run->screenShown : Screen::None;
}

// Stays non-null after CloseScreen(), which only hides the overlay; screenShown() tells whether
// one is up. The pointer holds until the host detaches or the overlays are rebuilt.
const GameServicesScreen* DesktopGameServices::screen() const {
  const Run* run = ShownRun();
  return run && run->screen ? &*run->screen : nullptr;
}

std::optional<std::string> DesktopGameServices::toastShown() const {
  const Run* run = ShownRun();
  if (!run || !run->toast || !run->toast->shown()) return std::nullopt;
  return run->toast->text();
}

}  // namespace rv::platform
