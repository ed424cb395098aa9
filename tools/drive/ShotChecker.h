#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/drive/ShotLab.h"

namespace rv {
class Engine;
}

namespace rv::basketball {

/// A run of consecutive hold times, in whole frames of 1/60 s, that all score.
struct HoldWindow {
  int firstFrame = 0;
  int lastFrame = 0;
  int width() const { return lastFrame - firstFrame + 1; }
  double firstSeconds() const { return firstFrame / 60.0; }
  double lastSeconds() const { return lastFrame / 60.0; }
  double centreSeconds() const { return (firstFrame + lastFrame) / 120.0; }
  /// The hold a player (or the autoplay) aims for: the window's middle frame.
  int centreFrame() const { return (firstFrame + lastFrame) / 2; }
  bool operator==(const HoldWindow&) const = default;
};

/// The playability rule: a window at least this many frames wide ...
inline constexpr int kMinWindowFrames = 3;
/// ... centred between these holds (seconds).
inline constexpr double kMinWindowCentre = 0.3;
inline constexpr double kMaxWindowCentre = 1.5;
/// Whether some window meets the rule.
bool MeetsRule(const std::vector<HoldWindow>& windows);
/// The window a player should aim for: the widest that meets the rule (the one nearest the
/// middle of the allowed centres on a tie); nothing when none does.
std::optional<HoldWindow> BestWindow(const std::vector<HoldWindow>& windows);

/// How densely the checker samples.
struct ShotSampling {
  int minHoldFrames = 6;    ///< 0.1 s
  int maxHoldFrames = 360;  ///< 6 s: the hold is not capped, so long holds must end their shot too
  /// Throws per hold for a still layout (each with its own seed and fixed-step phase); a
  /// hold counts only if all of them score. A throw that scores without touching ring or
  /// board draws nothing random that matters, so one such throw settles the hold.
  int stillSamples = 4;
  /// Throws per hold for a gliding hoop or shooter, at evenly spaced phases of the glide.
  int glideSamples = 12;
  uint64_t seed = 20240601;
};

/// One line of the checker's report.
struct LineResult {
  ShotLine line;
  std::vector<HoldWindow> windows;
  /// Runs of holds (frames) whose every throw scored clean: the swishes a player can aim for.
  /// For a gliding hoop or shooter, those of the press frame swishPressFrame (see CheckLine).
  std::vector<HoldWindow> swishes;
  /// Frames from the layout to the press the swishes of a glide belong to; −1 for a still line.
  int swishPressFrame = -1;
  /// Holds whose ball was still in play at the timeout: no basket and no miss ever came.
  std::vector<int> unresolvedHolds;
  std::string problem;  ///< why the line could not be laid out; "" when it could
  std::string layout;   ///< ShotLab::Describe of the line
  bool meetsRule() const { return problem.empty() && unresolvedHolds.empty() && MeetsRule(windows); }
  /// The widest swish run, in frames (0 when no hold swishes).
  int swishFrames() const;
};

/// The scoring hold windows of `line`, sampled as `sampling` says. The verdict depends on the
/// shots `lab` threw before (pool rotation, physics history): use a fresh lab for a verdict
/// that is the same in every run.
LineResult CheckLine(ShotLab& lab, const ShotLine& line, const ShotSampling& sampling = {});

/// `mode=<N> level=<L> windows=<a>-<b>[,<a>-<b>...]`, holds in seconds with three decimals;
/// an empty `windows=` when nothing scores.
std::string FormatLine(const LineResult& result);
/// Bounds of the numbers a report line may hold.
inline constexpr int32_t kMaxReportMode = 999;
inline constexpr int32_t kMaxReportLevel = 1'000'000;
/// Reads a line written by FormatLine (trailing spaces allowed); nothing for any other text,
/// with `error` (when given) saying what was wrong, e.g. "mode 99999999999 is out of range
/// (0 to 999)".
std::optional<LineResult> ParseLine(std::string_view text, std::string* error = nullptr);
/// Every line of a whole report; blank lines and summary lines (FormatSummary) are skipped, and each line that cannot be read
/// is left out with an error "<source>: line <n>: <what was wrong>" (lines count from 1).
std::vector<LineResult> ParseReport(std::string_view text, std::string_view source, std::vector<std::string>* errors);
/// How a summary line starts.
inline constexpr std::string_view kSummaryPrefix = "curve ";
/// The difficulty of a line, for plotting the curve: `curve mode=<N> level=<L> width=<frames>
/// centre=<s> swish=<frames> holds=<scoring frames> swishes=<a>-<b>[,...] <layout>`: width and
/// centre of the window to aim for (BestWindow; 0 when none meets the rule), the widest swish
/// run, the holds that score, the swish runs in seconds as the windows are written; for a
/// gliding hoop or shooter ` swishpress=<s>` follows: the press, seconds after the layout,
/// whose swishes they are. Starts with "curve", so readers of the report skip it (see ParseReport).
std::string FormatSummary(const LineResult& result);

/// What to check.
struct ShotCheckOptions {
  std::optional<int32_t> mode;             ///< one mode position; all when unset
  std::optional<int32_t> firstLevel, lastLevel;  ///< limit the levels / rows of that mode
  std::vector<std::filesystem::path> resourceRoots;
  ShotSampling sampling;
};

/// Checks every selected line in a fresh ShotLab, writing each line and its summary to `out`
/// as it is done (and handing it to `onLine` when given). Returns 0 when every line meets the
/// rule and every hold ended its shot, 1 otherwise (an unresolved hold is also reported on
/// stderr), 2 for a mode position that does not exist (with a message on stderr).
int CheckShots(const ShotCheckOptions& options, std::ostream& out,
               const std::function<void(const LineResult&)>& onLine = {});

/// `rimvale --check-shots [--mode N]`: CheckShots with the resource folders of `host`, whose
/// scene, preferences and outside services are left alone. The labs' Engines take over the
/// game's class-wide state while they live, so `host` must not go on to run the game
/// afterwards: call this instead of building the scene, and exit with the code it returns.
int RunShotChecker(Engine& host, std::optional<int> mode, std::ostream& out);

}  // namespace rv::basketball
