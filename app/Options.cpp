/*
 * Turns the command line into an Options value, or into an exit code when the program should stop
 * at once. CLI11 checks the grammar, the files that must exist and which options need or exclude
 * each other. Numbers are taken as plain text and checked after the parse, so that their ranges
 * and error lines are decided here. Every refusal prints one line on stderr and gives 2; help and
 * version give 0.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <limits>

#include "scene/basketball/modes/ModeLayout.h"
#include "scene/minigames/MiniGameCatalogue.h"

namespace rv::app {
namespace {

constexpr int64_t kMaxFrames = 100'000'000;  // about 19 days of 1/60 s frames
constexpr uint64_t kMaxWindowSide = 16384;   // pixels

// `text` as a whole number in [lo, hi]: digits only (no sign, no spaces, no exponent), so a
// "-1" is never wrapped into a huge unsigned value. Nothing on any other text.
std::optional<uint64_t> WholeNumber(const std::string& text, uint64_t lo, uint64_t hi) {
  // The first character is tested before parsing, which turns away empty text and signs. Then the
  // whole text must be used up: "12x" stops at the x and is refused, and a number above 2^64-1
  // comes back as an error instead of wrapping.
  uint64_t v = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || v < lo || v > hi) return std::nullopt;
  return v;
}

// The one-line refusal of a bad value; the exit code of a bad command line.
int BadValue(const char* option, uint64_t lo, uint64_t hi, const std::string& extra = {}) {
  // The casts match %llu, because uint64_t is not unsigned long long on every platform.
  std::fprintf(stderr, "rimvale: %s must be between %llu and %llu%s; see --help\n", option,
               static_cast<unsigned long long>(lo), static_cast<unsigned long long>(hi), extra.c_str());
  return 2;
}

// The result begins with a space and a bracket so that it can be put straight after a help text or
// a range in an error line.
std::string ModeList() {
  std::string list = " (";
  for (int32_t i = 0; i < scene::modes::kModeCount; ++i)
    list += (i ? ", " : "") + std::to_string(i) + " " + scene::modes::kModeNames[i];
  return list + ")";
}

std::string MiniGameList() {
  std::string list;
  for (const auto& g : scene::minigames::kMiniGames) list += (list.empty() ? "" : ", ") + std::string(g.name);
  return list;
}

}  // namespace

// An empty result means the run may go on. After a refusal the options may be partly filled,
// because the parser writes bound fields before the later checks run, so the caller should use
// only the code.
std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"Rimvale - arcade basketball. Hold to charge a shot, release to throw.", "rimvale"};
  cli.set_version_flag("--version", std::string("rimvale ") + RIMVALE_VERSION);
  std::string logLevel = "warn";
  auto* windowed = cli.add_flag("--windowed", o.windowed, "Play in a window (the default)");
  cli.add_flag("--fullscreen", o.fullscreen, "Play full screen")->excludes(windowed);
  cli.add_option("--data-dir", o.dataDir,
                 "Where progress, screenshots and records live (default $XDG_DATA_HOME/rimvale)");
  cli.add_option("--resources", o.resources, "Folder of text resources to use first")
      ->check(CLI::ExistingDirectory);
  // The parser keeps references to these strings and fills them during parse, so they have to live
  // until then. The option pointers are kept to ask afterwards whether each option was given.
  std::string seedText, modeText, framesText;
  auto* seed = cli.add_option("--seed", seedText, "Seed of the random generator (0 to 2^64-1)")->type_name("UINT");
  cli.add_flag("--offline", o.offline, "Behave as if there were no network connection");
  auto* mode = cli.add_option("--mode", modeText, "Store N as the current mode before the game starts" + ModeList())
                   ->type_name("N");
  auto* headless = cli.add_flag("--headless", o.headless, "No window and no audio device");
  auto* frames = cli.add_option("--frames", framesText, "Run exactly N frames, then quit (1 to 100000000)")
                     ->type_name("N");
  cli.add_option("--script", o.script, "Input events by frame number")->check(CLI::ExistingFile);
  cli.add_option("--dump-state", o.dumpState, "Write the final state as JSON to FILE");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to FILE");
  auto* audioOut = cli.add_option("--audio-out", o.audioOut,
                                  "With --headless: mix the run's sound as a sound card would and write it to FILE (WAV)");
  // Only these five words pass, so the conversion at the end of the function never sees another
  // one.
  cli.add_option("--log-level", logLevel, "trace|debug|info|warn|error (default warn)")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error"}));
  auto* reset = cli.add_flag("--reset-progress", o.resetProgress,
                             "Erase all stored progress (asks first unless --yes), then exit");
  cli.add_flag("--yes", o.yes, "With --reset-progress: do not ask")->needs(reset);
  cli.add_flag("--check-shots", o.checkShots,
               "Simulate every mode's shots and print the scoring hold windows, then exit");
  cli.add_flag("--check-flips", o.checkFlips,
               "Throw the bottle flip's platforms 1-10 of every course with every hold and print the landing hold "
               "windows, then exit");
  cli.add_flag("--notifications", o.notifications, "List the scheduled reminders, then exit");
  cli.add_flag("--autoplay", o.autoplay, "Let the bot play the current mode");
  std::string variantText;
  // The name is not checked by the parser but after it, because the entry found there also gives
  // the range for --variant.
  auto* minigame = cli.add_option("--minigame", o.minigame,
                                  "Start the bundled mini-game NAME instead of the title (" + MiniGameList() + ")")
                       ->type_name("NAME");
  auto* variant = cli.add_option("--variant", variantText, "With --minigame: play its variant N (default: the last played)")
                      ->type_name("N")
                      ->needs(minigame);
  std::string windowSizeText;
  auto* windowSize =
      cli.add_option("--window-size", windowSizeText,
                     "With --headless: lay the screens out and draw them as a W x H window would (e.g. 1280x720)")
          ->type_name("WxH")
          ->needs(headless);
  // A run without a window must have a frame count to end it. The needs chain up: --audio-out or
  // --window-size requires --headless, which in turn requires --frames. The lookup by name works
  // only once --frames has been added.
  headless->needs(cli.get_option("--frames"));
  audioOut->needs(headless);
  // Help and version requests arrive as exceptions derived from ParseError, so they must be caught
  // before it, or they would end as errors with code 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    // Trailing newlines and spaces are cut so that the hint about --help stays on the same line.
    std::string msg = e.what();
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    std::fprintf(stderr, "rimvale: %s; see --help\n", msg.c_str());
    return 2;
  }
  // Recorded separately because 0 is a valid seed; without the option the caller seeds from the
  // clock.
  o.seedGiven = seed->count() > 0;
  constexpr uint64_t kMaxU64 = std::numeric_limits<uint64_t>::max();
  if (o.seedGiven) {
    auto v = WholeNumber(seedText, 0, kMaxU64);
    if (!v) return BadValue("--seed", 0, kMaxU64);
    o.seed = *v;
  }
  // Zero is refused, so a run with a frame count has at least one frame to do.
  if (frames->count() > 0) {
    auto v = WholeNumber(framesText, 1, kMaxFrames);
    if (!v) return BadValue("--frames", 1, kMaxFrames);
    o.frames = static_cast<int64_t>(*v);
  }
  // Modes count from 0, so the highest one accepted is the count less one. The refusal lists the
  // modes by number and name.
  if (mode->count() > 0) {
    const auto last = static_cast<uint64_t>(scene::modes::kModeCount - 1);
    auto v = WholeNumber(modeText, 0, last);
    if (!v) return BadValue("--mode", 0, last, ModeList());
    o.mode = static_cast<int32_t>(*v);
  }
  if (minigame->count() > 0) {
    const scene::minigames::MiniGameEntry* game = scene::minigames::FindMiniGame(o.minigame);
    if (!game) {
      std::fprintf(stderr, "rimvale: --minigame '%s' is not a bundled game (%s); see --help\n", o.minigame.c_str(),
                   MiniGameList().c_str());
      return 2;
    }
    // The parser has already made sure that --variant comes with --minigame, so testing it inside
    // this block misses no case. The upper limit differs from game to game.
    if (variant->count() > 0) {
      const auto last = static_cast<uint64_t>(game->variants - 1);
      auto v = WholeNumber(variantText, 0, last);
      if (!v) return BadValue("--variant", 0, last, " for " + o.minigame);
      o.variant = static_cast<int32_t>(*v);
    }
  }
  if (windowSize->count() > 0) {
    // Only the shape matters: the frame is the screen's height tall and as wide as the
    // window's shape makes it, never narrower than the interface.
    const size_t x = windowSizeText.find('x');
    // For "1280x720" the x is at position 4, which gives "1280" and "720". Without an x the first
    // part is the whole text and the height stays empty, so the value is refused. "1280x720x2"
    // fails too, as "720x2" is not a number.
    const auto w = WholeNumber(windowSizeText.substr(0, x), 1, kMaxWindowSide);
    const auto h = x == std::string::npos ? std::nullopt : WholeNumber(windowSizeText.substr(x + 1), 1, kMaxWindowSide);
    if (!w || !h) {
      std::fprintf(stderr, "rimvale: --window-size '%s' is not WxH with W and H from 1 to %llu; see --help\n",
                   windowSizeText.c_str(), static_cast<unsigned long long>(kMaxWindowSide));
      return 2;
    }
    // Both sides fit an int, and the lower limit of 1 matters: the caller divides by the height
    // and takes a width above 0 as the sign that a size was given.
    o.windowWidth = static_cast<int>(*w);
    o.windowHeight = static_cast<int>(*h);
  }
  // Done last and for the default too, so "warn" goes through the same conversion as a level given
  // by the user.
  log::ParseLevel(logLevel, o.logLevel);
  return std::nullopt;
}

}  // namespace rv::app
