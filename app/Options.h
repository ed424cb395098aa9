#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace rv::app {

/// The command line, as the design's contract defines it.
struct Options {
  bool windowed = false;
  bool fullscreen = false;
  std::string dataDir;       ///< empty: the XDG data directory
  std::string resources;     ///< empty: the default roots
  uint64_t seed = 0;
  bool seedGiven = false;
  bool offline = false;
  std::optional<int32_t> mode;
  bool headless = false;
  std::optional<int64_t> frames;
  std::string script;
  std::string dumpState;
  std::string screenshot;
  std::string audioOut;        ///< --audio-out: the headless run's mix as a WAV file
  log::Level logLevel = log::Level::Warn;
  bool resetProgress = false;  ///< --reset-progress: wipe the stored progress and exit
  bool yes = false;            ///< --yes: no confirmation question
  bool checkShots = false;     ///< --check-shots: the shot checker, then exit
  bool checkFlips = false;     ///< --check-flips: the bottle flip's checker, then exit
  bool notifications = false;  ///< --notifications: list the scheduled reminders, then exit
  bool autoplay = false;       ///< --autoplay: the bot plays through the input path
  std::string minigame;        ///< --minigame NAME: start that bundled mini-game; empty: none
  std::optional<int32_t> variant;  ///< --variant N of the mini-game
  int windowWidth = 0;             ///< --window-size W x H of a headless run; 0: the screen's own
  int windowHeight = 0;
};

/// Parses argv. Returns an exit code when the program must stop now (0 after --help or
/// --version, 2 after a bad command line, with the message already printed), nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace rv::app
