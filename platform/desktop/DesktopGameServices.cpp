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

namespace rv::platform {
namespace {

// A record or trace line formatted on the stack (the heap only past its buffer): the post of
// every basket allocates nothing for its lines.
class Line {
 public:
  template <class... Args>
  explicit Line(fmt::format_string<Args...> format, Args&&... args) {
    const auto r = fmt::format_to_n(buffer_, sizeof buffer_, format, std::forward<Args>(args)...);
    if (r.size <= sizeof buffer_)
      size_ = r.size;
    else
      long_ = fmt::format(format, std::forward<Args>(args)...);
  }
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

DesktopGameServices::DesktopGameServices() {
  // Each Engine is a launch of the game: the player signs in again.
  host_.SetOnNewRun([this] {
    initialized_ = false;
    active_ = false;
    debugLog_ = false;
    authenticated_ = false;
    screenShown_ = Screen::None;
    screenLeaderboard_.clear();
  });
  host_.SetOnDetached([this] {
    replies_.clear();  // their posted calls went with the host's run
    screen_.reset();
    toast_.reset();
    screenShown_ = Screen::None;
    screenLeaderboard_.clear();
  });
  host_.SetTick([this] {
    if (toast_) toast_->Update(OverlayHost::Now());
  });
}

DesktopGameServices::~DesktopGameServices() {
  screen_.reset();
  toast_.reset();
}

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

const DesktopGameServices::Definition* DesktopGameServices::FindAchievement(std::string_view id) const {
  for (const Definition& d : achievements_)
    if (d.id == id) return &d;
  return nullptr;
}

void DesktopGameServices::Trace(std::string_view line) const {
  if (debugLog_) log::Debug("[GameServices] {}", line);
}

void DesktopGameServices::Reply(std::function<void(bool)> done, bool success) {
  if (!done) return;
  host_.Sync();  // a new run drops the replies of the last one first
  // The reply waits here and the posted call takes the oldest: a call that captures only
  // `this` needs no heap, so the post of every basket allocates nothing.
  replies_.emplace_back(std::move(done), success);
  host_.Post(0, [this] { DeliverReply(); });
}

void DesktopGameServices::DeliverReply() {
  if (replies_.empty()) return;
  auto [done, success] = std::move(replies_.front());
  replies_.erase(replies_.begin());
  done(success);
}

// ---- set-up and sign-in ----------------------------------------------------------------------

void DesktopGameServices::Initialize(const GameServicesConfig& config) {
  host_.Sync();
  config_ = config;
  initialized_ = true;
  for (const auto& [id, title] : config.leaderboards)
    if (!title.empty()) DefineLeaderboard(id, title);
  Record(Line("gameservices.initialize app={} popups={}", config.applicationId,
                     config.showPopups ? 1 : 0));
  store();
}

void DesktopGameServices::SetDebugLogEnabled(bool on) {
  host_.Sync();
  debugLog_ = on;
  Record(Line("gameservices.debug_log on={}", on ? 1 : 0));
}

void DesktopGameServices::Activate() {
  host_.Sync();
  active_ = true;
  Record("gameservices.activate");
  Trace("activated as the game's platform");
}

void DesktopGameServices::Authenticate(std::function<void(bool)> done) {
  host_.Sync();
  Record("gameservices.authenticate");
  if (!initialized_) {
    Record("gameservices.authenticated result=0 reason=not_initialized");
    log::Warn("game services: sign-in asked for before the client was initialised");
    Reply(std::move(done), false);
    return;
  }
  if (authenticated_) {
    Reply(std::move(done), true);
    return;
  }
  const bool fails = signInFails_;
  host_.Post(signInSeconds_, [this, fails, done = std::move(done)] {
    if (fails) {
      Record("gameservices.authenticated result=0 reason=refused");
      Trace("sign-in refused");
    } else {
      authenticated_ = true;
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
  host_.Sync();
  Record(Line("gameservices.is_authenticated result={}", authenticated_ ? 1 : 0));
  return authenticated_;
}

// ---- leaderboards -----------------------------------------------------------------------------

void DesktopGameServices::ReportScore(int64_t score, std::string_view leaderboardId,
                                      std::function<void(bool)> done) {
  host_.Sync();
  Record(Line("gameservices.report_score leaderboard={} score={}", leaderboardId, score));
  if (!authenticated_) {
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
  host_.Sync();
  Record(Line("gameservices.show_leaderboard leaderboard={}", leaderboardId));
  if (!authenticated_) {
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
  for (size_t i = 0; i < top.size(); ++i)
    rows.push_back({"#" + std::to_string(i + 1), std::to_string(top[i].score),
                    LocalDate(top[i].reportedUnixMs), i == 0});
  const std::string subtitle =
      top.empty() ? playerName_ : playerName_ + " - best " + std::to_string(top.front().score);
  ShowScreen(Screen::Leaderboard, title, subtitle, rows, "No scores yet");
  screenLeaderboard_ = std::string(leaderboardId);
  Record(Line("gameservices.show_leaderboard.result leaderboard={} shown=1 rows={}",
                     leaderboardId, rows.size()));
}

// ---- achievements -----------------------------------------------------------------------------

std::vector<AchievementState> DesktopGameServices::ListAchievements() {
  std::vector<AchievementRecord> stored = store().Achievements();
  auto fill = [](AchievementState& s, const AchievementRecord& r) {
    s.percent = r.percent;
    s.steps = r.steps;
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
  host_.Sync();
  Record("gameservices.load_achievements");
  std::vector<AchievementState> list;
  if (authenticated_)
    list = ListAchievements();
  else
    Trace("achievements not loaded: not signed in");
  Record(Line("gameservices.load_achievements.result count={}", list.size()));
  if (!done) return;
  host_.Post(0, [done = std::move(done), list = std::move(list)] { done(list); });
}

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
  host_.Sync();
  Record(Line("gameservices.report_progress achievement={} percent={:.1f}", achievementId, percent));
  bool ok = false;
  if (!authenticated_) {
    Trace(Line("progress on {} refused: not signed in", achievementId));
  } else {
    AchievementRecord r = store().Achievement(achievementId).value_or(AchievementRecord{std::string(achievementId)});
    const bool wasUnlocked = r.unlockedUnixMs != 0;
    r.percent = std::max(r.percent, std::clamp(percent, 0.0, 100.0));
    ok = Update(std::move(r), wasUnlocked);
  }
  Record(Line("gameservices.report_progress.result achievement={} ok={}", achievementId, ok ? 1 : 0));
  Reply(std::move(done), ok);
}

void DesktopGameServices::IncrementAchievement(std::string_view achievementId, int32_t steps,
                                               std::function<void(bool)> done) {
  host_.Sync();
  Record(Line("gameservices.increment achievement={} steps={}", achievementId, steps));
  bool ok = false;
  if (!authenticated_) {
    Trace(Line("increment of {} refused: not signed in", achievementId));
  } else if (steps <= 0) {
    Trace(Line("increment of {} refused: {} steps", achievementId, steps));
  } else {
    const Definition* d = FindAchievement(achievementId);
    const int32_t total = d ? d->totalSteps : 1;
    AchievementRecord r = store().Achievement(achievementId).value_or(AchievementRecord{std::string(achievementId)});
    const bool wasUnlocked = r.unlockedUnixMs != 0;
    r.steps = static_cast<int32_t>(std::min<int64_t>(total, int64_t{r.steps} + steps));
    r.percent = std::max(r.percent, 100.0 * r.steps / total);
    ok = Update(std::move(r), wasUnlocked);
  }
  Record(Line("gameservices.increment.result achievement={} ok={}", achievementId, ok ? 1 : 0));
  Reply(std::move(done), ok);
}

void DesktopGameServices::ShowAchievementsUI() {
  host_.Sync();
  Record("gameservices.show_achievements");
  if (!authenticated_) {
    Record("gameservices.show_achievements.result shown=0 reason=not_signed_in");
    log::Warn("game services: achievements not shown, the player is not signed in");
    return;
  }
  std::vector<GameServicesScreen::Row> rows;
  int unlocked = 0;
  for (const AchievementState& a : ListAchievements()) {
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
  BuildOverlays();
  screen_->Show(title, subtitle, rows, emptyText,
                which == Screen::Leaderboard ? "btn_leaderboard_close" : "btn_achievements_close");
  screenShown_ = which;
  screenLeaderboard_.clear();
}

void DesktopGameServices::BuildOverlays() {
  if (screen_ && toast_ && host_.attached()) return;
  GameObject* root = host_.Root();
  screen_.emplace(root, [this] { CloseScreen(); });
  toast_.emplace(root);
}

void DesktopGameServices::CloseScreen() {
  host_.Sync();
  if (screenShown_ == Screen::None) return;
  if (screen_ && host_.attached()) screen_->Hide();
  Record(Line("gameservices.screen.closed screen={}",
                     screenShown_ == Screen::Leaderboard ? "leaderboard" : "achievements"));
  screenShown_ = Screen::None;
  screenLeaderboard_.clear();
}

void DesktopGameServices::Notify(const std::string& text) {
  if (!config_.showPopups) return;
  BuildOverlays();
  toast_->Show(text, OverlayHost::Now());
}

DesktopGameServices::Screen DesktopGameServices::screenShown() const {
  return host_.attached() ? screenShown_ : Screen::None;
}

const GameServicesScreen* DesktopGameServices::screen() const {
  return screen_ && host_.attached() ? &*screen_ : nullptr;
}

std::optional<std::string> DesktopGameServices::toastShown() const {
  if (!toast_ || !host_.attached() || !toast_->shown()) return std::nullopt;
  return toast_->text();
}

}  // namespace rv::platform
