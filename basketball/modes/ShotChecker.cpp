/*
 * Rates throwing spots by simulating shots: for each line it finds the hold lengths that score and
 * joins them into windows. CheckShots lists the lines and gives each a new ShotLab; CheckLine
 * throws the candidate holds under several waits and seeds, and BestWindow picks the window that
 * the rule accepts. FormatLine and ParseLine turn a result into a text line and back. Holds are
 * counted in frames, 60 to the second.
 */
#include "basketball/modes/ShotChecker.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <regex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace rv::basketball {

namespace {
// The first frames after a layout: the first lets the modes' tweens start; the others vary
// where the release falls between two fixed physics steps (they repeat every 6 frames).
constexpr int kSettleFrames = 3;

struct Sample {
  int waitFrames;
  uint64_t seed;
};

// The seeds derive only from the base seed, the line and the sample number, so a line can be
// checked again with the same throws. For a gliding hoop the waits spread over one period: 2 s is
// 120 frames, so 4 samples wait 3, 33, 63 and 93 frames. A still hoop gets successive waits: 3, 4,
// 5.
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

// Windows too narrow or centred outside the allowed range are skipped. The widest of the rest
// wins; between equal widths, the one centred nearer the middle of the range, and on a full tie
// the earlier one.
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

LineResult CheckLine(ShotLab& lab, const ShotLine& line, const ShotSampling& sampling) {
  LineResult result;
  result.line = line;
  result.problem = lab.LineProblem(line);
  if (!result.problem.empty()) return result;
  const float period = lab.GlidePeriod(line);
  const std::vector<Sample> samples = SamplesFor(line, period, sampling);
  const bool still = period <= 0.f;
  // Every second hold first; the ones between only next to a scoring one. A window of two
  // frames or more is thus found whole; a lone scoring frame between two misses may be missed.
  const int n = sampling.maxHoldFrames - sampling.minHoldFrames + 1;
  if (n <= 0) return result;
  std::vector<signed char> scores(static_cast<size_t>(n), -1);  // -1 not tried, 0 misses, 1 scores
  // Simulates a hold at most once, since its slot keeps the verdict for later calls. A hold counts
  // only if every sample tried scores, so the first miss ends the loop.
  auto tryHold = [&](int k) {
    signed char& slot = scores[static_cast<size_t>(k - sampling.minHoldFrames)];
    if (slot >= 0) return slot == 1;
    int clean = 0;
    slot = 1;
    for (const Sample& s : samples) {
      ShotOutcome o = lab.Shoot(line, k, s.waitFrames, s.seed);
      if (!o.scored) {
        slot = 0;
        break;
      }
      // Two clean baskets at two step phases: nothing random touched the ball.
      if (still && o.clean && ++clean == 2) break;
    }
    return slot == 1;
  };
  for (int k = sampling.minHoldFrames; k <= sampling.maxHoldFrames; k += 2) tryHold(k);
  // With holds 10 to 14, the first pass tries 10, 12 and 14, and this one 11 and 13 if a neighbour
  // scored. The test against maxHoldFrames keeps the look ahead inside the array.
  for (int k = sampling.minHoldFrames + 1; k <= sampling.maxHoldFrames; k += 2) {
    const bool before = scores[static_cast<size_t>(k - 1 - sampling.minHoldFrames)] == 1;
    const bool after = k < sampling.maxHoldFrames && scores[static_cast<size_t>(k + 1 - sampling.minHoldFrames)] == 1;
    if (before || after) tryHold(k);
  }
  std::optional<HoldWindow> open;
  for (int k = sampling.minHoldFrames; k <= sampling.maxHoldFrames; ++k) {
    // Untried holds (-1) break a window just as misses do. Scores at 12, 13, 14 and 18 give the
    // windows 12-14 and 18-18.
    if (scores[static_cast<size_t>(k - sampling.minHoldFrames)] != 1) continue;
    if (open && open->lastFrame == k - 1) {
      open->lastFrame = k;
    } else {
      if (open) result.windows.push_back(*open);
      open = HoldWindow{k, k};
    }
  }
  if (open) result.windows.push_back(*open);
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

// Accepts only a whole line in FormatLine's form; nothing after "windows=" is valid and gives no
// windows. A problem is not part of the text, so it does not come back.
std::optional<LineResult> ParseLine(const std::string& text) {
  static const std::regex kLine(R"(^mode=(\d+) level=(-?\d+) windows=((?:\d+\.\d{3}-\d+\.\d{3})(?:,\d+\.\d{3}-\d+\.\d{3})*)?\s*$)");
  static const std::regex kWindow(R"((\d+\.\d{3})-(\d+\.\d{3}))");
  std::smatch m;
  if (!std::regex_match(text, m, kLine)) return std::nullopt;
  LineResult r;
  r.line.mode = std::stoi(m[1]);
  r.line.level = std::stoi(m[2]);
  const std::string windows = m[3];
  for (std::sregex_iterator it(windows.begin(), windows.end(), kWindow), end; it != end; ++it) {
    HoldWindow w;
    // Three decimals are enough to regain the frame: 0.217 s is 13.02 frames, rounded to 13.
    w.firstFrame = static_cast<int>(std::lround(std::stod((*it)[1]) * 60.0));
    w.lastFrame = static_cast<int>(std::lround(std::stod((*it)[2]) * 60.0));
    r.windows.push_back(w);
  }
  return r;
}

// Returns 2 for a mode out of range, 1 when some line fails the rule and 0 otherwise, also when
// the level bounds leave no line to check.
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
    out << FormatLine(r) << "\n" << std::flush;
    if (!r.problem.empty()) log::Error("check-shots: mode {} level {}: {}", line.mode, line.level, r.problem);
    allPass = allPass && r.meetsRule();
    if (onLine) onLine(r);
  }
  return allPass ? 0 : 1;
}

int RunShotChecker(Engine& host, std::optional<int> mode, std::ostream& out) {
  ShotCheckOptions options;
  options.mode = mode;
  // Only the resource roots come from the host; the shots run in the labs' own engines.
  options.resourceRoots = host.resources().roots();
  return CheckShots(options, out);
}

}  // namespace rv::basketball
