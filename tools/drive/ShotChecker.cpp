#include "tools/drive/ShotChecker.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "basketball/modes/CSVReaderPlus.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace rv::basketball {

namespace {
// The first frames after a layout: the first lets the modes' tweens start; the others vary
// where the release falls between two fixed physics steps (they repeat every 6 frames).
constexpr int kSettleFrames = 3;

struct Sample {
  int waitFrames;
  uint64_t seed;
};

std::vector<Sample> SamplesFor(const ShotLine& line, float glidePeriod, const ShotSampling& s) {
  std::vector<Sample> samples;
  const uint64_t base = s.seed + static_cast<uint64_t>(line.mode) * 1000003u + static_cast<uint64_t>(line.level) * 7919u;
  if (glidePeriod > 0.f) {
    const int n = std::max(1, s.glideSamples);
    const double periodFrames = glidePeriod * 60.0;
    for (int i = 0; i < n; ++i)
      samples.push_back({kSettleFrames + static_cast<int>(std::lround(periodFrames * i / n)), base + 104729u * i});
  } else {
    for (int i = 0; i < std::max(1, s.stillSamples); ++i) samples.push_back({kSettleFrames + i, base + 104729u * i});
  }
  return samples;
}
}  // namespace

bool MeetsRule(const std::vector<HoldWindow>& windows) { return BestWindow(windows).has_value(); }

std::optional<HoldWindow> BestWindow(const std::vector<HoldWindow>& windows) {
  std::optional<HoldWindow> best;
  const double middle = (kMinWindowCentre + kMaxWindowCentre) / 2;
  for (const HoldWindow& w : windows) {
    if (w.width() < kMinWindowFrames) continue;
    const double c = w.centreSeconds();
    if (c < kMinWindowCentre || c > kMaxWindowCentre) continue;
    if (!best || w.width() > best->width() ||
        (w.width() == best->width() && std::abs(c - middle) < std::abs(best->centreSeconds() - middle)))
      best = w;
  }
  return best;
}

int LineResult::swishFrames() const {
  int w = 0;
  for (const HoldWindow& h : swishes) w = std::max(w, h.width());
  return w;
}

namespace {
std::vector<HoldWindow> Runs(const std::vector<signed char>& marks, int firstFrame) {
  std::vector<HoldWindow> runs;
  std::optional<HoldWindow> open;
  for (size_t i = 0; i < marks.size(); ++i) {
    const int k = firstFrame + static_cast<int>(i);
    if (marks[i] != 1) continue;
    if (open && open->lastFrame == k - 1) {
      open->lastFrame = k;
    } else {
      if (open) runs.push_back(*open);
      open = HoldWindow{k, k};
    }
  }
  if (open) runs.push_back(*open);
  return runs;
}
}  // namespace

namespace {
// How far past the holds that score at every phase a phase's own swishes are looked for.
constexpr int kPhaseReachFrames = 30;

// A gliding hoop or shooter: where the glide is at the press decides the hold, so no one hold
// swishes at every phase. The swish to aim for is a run of holds that swish when pressed at one
// phase and again one frame later (the release then falls at another step phase); the widest
// run of any phase is kept, with that phase.
void PhaseSwishes(ShotLab& lab, const ShotLine& line, const std::vector<Sample>& samples, const ShotSampling& sampling,
                  LineResult& result) {
  if (result.windows.empty()) return;
  const int lo = std::max(sampling.minHoldFrames, result.windows.front().firstFrame - kPhaseReachFrames);
  const int hi = std::min(sampling.maxHoldFrames, result.windows.back().lastFrame + kPhaseReachFrames);
  int widest = 0;
  for (const Sample& s : samples) {
    std::vector<signed char> clean(static_cast<size_t>(hi - lo + 1), 0);
    for (int k = lo; k <= hi; ++k) {
      const ShotOutcome first = lab.Shoot(line, k, s.waitFrames, s.seed);
      if (!first.scored || !first.clean) continue;
      const ShotOutcome later = lab.Shoot(line, k, s.waitFrames + 1, s.seed + 1);
      clean[static_cast<size_t>(k - lo)] = later.scored && later.clean ? 1 : 0;
    }
    std::vector<HoldWindow> runs = Runs(clean, lo);
    int w = 0;
    for (const HoldWindow& r : runs) w = std::max(w, r.width());
    if (w > widest) {
      widest = w;
      result.swishes = std::move(runs);
      result.swishPressFrame = s.waitFrames;
    }
  }
}
}  // namespace

LineResult CheckLine(ShotLab& lab, const ShotLine& line, const ShotSampling& sampling) {
  LineResult result;
  result.line = line;
  result.problem = lab.LineProblem(line);
  if (!result.problem.empty()) return result;
  result.layout = lab.Describe(line);
  const float period = lab.GlidePeriod(line);
  const std::vector<Sample> samples = SamplesFor(line, period, sampling);
  const bool still = period <= 0.f;
  const int n = sampling.maxHoldFrames - sampling.minHoldFrames + 1;
  if (n <= 0) return result;
  // Every hold is thrown until one of its samples misses: each must end its shot, and a hold
  // scores only if all of them score.
  std::vector<signed char> scores(static_cast<size_t>(n), 0);
  std::vector<signed char> clean(static_cast<size_t>(n), 0);
  for (int k = sampling.minHoldFrames; k <= sampling.maxHoldFrames; ++k) {
    const size_t at = static_cast<size_t>(k - sampling.minHoldFrames);
    int cleanThrows = 0;
    bool all = true, allClean = true;
    for (const Sample& s : samples) {
      ShotOutcome o = lab.Shoot(line, k, s.waitFrames, s.seed);
      if (o.unresolved) result.unresolvedHolds.push_back(k);
      if (!o.scored) {
        all = false;
        break;
      }
      allClean = allClean && o.clean;
      // Two clean baskets at two step phases: nothing random touched the ball.
      if (still && o.clean && ++cleanThrows == 2) break;
    }
    scores[at] = all ? 1 : 0;
    clean[at] = all && allClean ? 1 : 0;
  }
  result.windows = Runs(scores, sampling.minHoldFrames);
  if (still)
    result.swishes = Runs(clean, sampling.minHoldFrames);
  else
    PhaseSwishes(lab, line, samples, sampling, result);
  return result;
}

std::string FormatLine(const LineResult& r) {
  std::string s = "mode=" + std::to_string(r.line.mode) + " level=" + std::to_string(r.line.level) + " windows=";
  char buf[64];
  for (size_t i = 0; i < r.windows.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%s%.3f-%.3f", i ? "," : "", r.windows[i].firstSeconds(), r.windows[i].lastSeconds());
    s += buf;
  }
  return s;
}

namespace {
// Reads the text of a report line piece by piece; the first problem stops it. A linear scan:
// std::regex recursed once per character and overflowed the stack on a line of about 60 KB.
class LineScanner {
 public:
  explicit LineScanner(std::string_view text) : rest_(text) {}

  bool Literal(std::string_view word) {
    if (rest_.substr(0, word.size()) == word) {
      rest_.remove_prefix(word.size());
      return true;
    }
    return Fail(fmt::format("expected \"{}\" at \"{}\"", word, Shown()));
  }
  /// A whole number in [lo, hi], with a minus sign only when lo is negative.
  bool Whole(const char* what, int32_t lo, int32_t hi, int32_t& out) {
    const std::string_view digits = Token(lo < 0, false);
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (digits.empty() || ptr != digits.data() + digits.size())
      return Fail(fmt::format("{} \"{}\" is not a whole number", what, Shown()));
    if (ec != std::errc() || v < lo || v > hi)
      return Fail(fmt::format("{} {} is out of range ({} to {})", what, digits, lo, hi));
    rest_.remove_prefix(digits.size());
    out = static_cast<int32_t>(v);
    return true;
  }
  /// Hold seconds written with exactly three decimals, in [0, kMaxHoldSeconds], as frames.
  bool Seconds(int& frames) {
    const std::string_view digits = Token(false, true);
    const size_t dot = digits.find('.');
    if (dot == std::string_view::npos || dot == 0 || digits.size() - dot - 1 != 3)
      return Fail(fmt::format("hold \"{}\" is not seconds with three decimals", Shown()));
    double v = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || ptr != digits.data() + digits.size() || v > kMaxHoldSeconds)
      return Fail(fmt::format("hold {} is out of range (0.000 to {:.3f})", digits, kMaxHoldSeconds));
    rest_.remove_prefix(digits.size());
    frames = static_cast<int>(std::lround(v * 60.0));
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }
  bool Peek(char c) const { return !rest_.empty() && rest_.front() == c; }
  void Skip() { rest_.remove_prefix(1); }
  void SkipTrailingSpace() {
    while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.back()))) rest_.remove_suffix(1);
  }
  bool Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }
  const std::string& error() const { return error_; }

 private:
  static constexpr double kMaxHoldSeconds = 60.0;
  // The leading run of digits (and one leading '-', and '.', when allowed), at most 24
  // characters: enough for any number in range, short enough to quote in a message.
  std::string_view Token(bool minus, bool dot) const {
    size_t n = 0;
    if (minus && n < rest_.size() && rest_[n] == '-') ++n;
    while (n < rest_.size() && n < 24 && (std::isdigit(static_cast<unsigned char>(rest_[n])) || (dot && rest_[n] == '.')))
      ++n;
    return rest_.substr(0, n);
  }
  std::string Shown() const {
    std::string shown(rest_.substr(0, 24));
    if (rest_.size() > 24) shown += "...";
    return shown;
  }

  std::string_view rest_;
  std::string error_;
};
}  // namespace

std::optional<LineResult> ParseLine(std::string_view text, std::string* error) {
  LineScanner in(text);
  in.SkipTrailingSpace();
  LineResult r;
  bool ok = in.Literal("mode=") && in.Whole("mode", 0, kMaxReportMode, r.line.mode) && in.Literal(" level=") &&
            in.Whole("level", -1, kMaxReportLevel, r.line.level) && in.Literal(" windows=");
  while (ok && !in.AtEnd()) {
    if (!r.windows.empty() && !in.Literal(",")) break;
    HoldWindow w;
    ok = in.Seconds(w.firstFrame) && in.Literal("-") && in.Seconds(w.lastFrame);
    if (ok && w.lastFrame < w.firstFrame) ok = in.Fail("a window ends before it starts");
    if (ok) r.windows.push_back(w);
  }
  if (!in.error().empty()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return r;
}

std::vector<LineResult> ParseReport(std::string_view text, std::string_view source, std::vector<std::string>* errors) {
  std::vector<LineResult> out;
  int number = 0;
  for (std::string_view line : CSVReaderPlus::SplitLines(text)) {
    ++number;
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (line.starts_with(kSummaryPrefix)) continue;  // a FormatSummary line
    std::string why;
    if (auto r = ParseLine(line, &why))
      out.push_back(std::move(*r));
    else if (errors)
      errors->push_back(fmt::format("{}: line {}: {}", source, number, why));
  }
  return out;
}

std::string FormatSummary(const LineResult& r) {
  const std::optional<HoldWindow> best = BestWindow(r.windows);
  int holds = 0;
  for (const HoldWindow& w : r.windows) holds += w.width();
  char buf[128];
  std::snprintf(buf, sizeof buf, "%smode=%d level=%d width=%d centre=%.3f swish=%d holds=%d", kSummaryPrefix.data(), r.line.mode,
                r.line.level, best ? best->width() : 0, best ? best->centreSeconds() : 0.0, r.swishFrames(), holds);
  std::string s = buf;
  s += " swishes=";
  for (size_t i = 0; i < r.swishes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%s%.3f-%.3f", i ? "," : "", r.swishes[i].firstSeconds(), r.swishes[i].lastSeconds());
    s += buf;
  }
  if (r.swishPressFrame >= 0) {
    std::snprintf(buf, sizeof buf, " swishpress=%.3f", r.swishPressFrame / 60.0);
    s += buf;
  }
  if (!r.layout.empty()) s += " " + r.layout;
  return s;
}

int CheckShots(const ShotCheckOptions& options, std::ostream& out,
               const std::function<void(const LineResult&)>& onLine) {
  std::vector<ShotLine> lines;
  {
    ShotLab lab(options.resourceRoots);
    if (options.mode && (*options.mode < 0 || *options.mode >= lab.modeCount())) {
      std::fprintf(stderr, "rimvale: --mode %d is not a basketball mode (0 to %d)\n", *options.mode, lab.modeCount() - 1);
      return 2;
    }
    lines = lab.Lines(options.mode);
  }
  bool allPass = true;
  for (const ShotLine& line : lines) {
    if (options.firstLevel && line.level < *options.firstLevel) continue;
    if (options.lastLevel && line.level > *options.lastLevel) continue;
    // A fresh court for every line, so that a line's verdict does not depend on which lines
    // were checked before it.
    ShotLab lab(options.resourceRoots);
    LineResult r = CheckLine(lab, line, options.sampling);
    out << FormatLine(r) << "\n" << FormatSummary(r) << "\n" << std::flush;
    if (!r.problem.empty()) log::Error("check-shots: mode {} level {}: {}", line.mode, line.level, r.problem);
    if (!r.unresolvedHolds.empty())
      std::fprintf(stderr, "rimvale: check-shots: mode %d level %d: a hold of %d frames left its ball in play with no basket and no miss\n",
                   line.mode, line.level, r.unresolvedHolds.front());
    allPass = allPass && r.meetsRule();
    if (onLine) onLine(r);
  }
  return allPass ? 0 : 1;
}

int RunShotChecker(Engine& host, std::optional<int> mode, std::ostream& out) {
  ShotCheckOptions options;
  options.mode = mode;
  options.resourceRoots = host.resources().roots();
  return CheckShots(options, out);
}

}  // namespace rv::basketball
