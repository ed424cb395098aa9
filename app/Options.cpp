#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

namespace rv::app {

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
  auto* seed = cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_flag("--offline", o.offline, "Behave as if there were no network connection");
  cli.add_option("--mode", o.mode, "Store N as the current mode before the game starts")
      ->check(CLI::NonNegativeNumber);
  auto* headless = cli.add_flag("--headless", o.headless, "No window and no audio device");
  cli.add_option("--frames", o.frames, "Run exactly N frames, then quit")->check(CLI::PositiveNumber);
  cli.add_option("--script", o.script, "Input events by frame number")->check(CLI::ExistingFile);
  cli.add_option("--dump-state", o.dumpState, "Write the final state as JSON to FILE");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to FILE");
  cli.add_option("--log-level", logLevel, "trace|debug|info|warn|error (default warn)")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error"}));
  auto* reset = cli.add_flag("--reset-progress", o.resetProgress,
                             "Erase all stored progress (asks first unless --yes), then exit");
  cli.add_flag("--yes", o.yes, "With --reset-progress: do not ask")->needs(reset);
  cli.add_flag("--check-shots", o.checkShots,
               "Simulate every mode's shots and print the scoring hold windows, then exit");
  cli.add_flag("--notifications", o.notifications, "List the scheduled reminders, then exit");
  cli.add_flag("--autoplay", o.autoplay, "Let the bot play the current mode");
  headless->needs(cli.get_option("--frames"));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    std::string msg = e.what();
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    std::fprintf(stderr, "rimvale: %s; see --help\n", msg.c_str());
    return 2;
  }
  o.seedGiven = seed->count() > 0;
  log::ParseLevel(logLevel, o.logLevel);
  return std::nullopt;
}

}  // namespace rv::app
