#pragma once
#include <filesystem>
#include <string>

namespace rv::platform {

/// How a run of the desktop build meets the outside world.
struct DesktopSetupDef {
  /// Where the outbox, the installed-package list, shared pictures and the file provider's
  /// files live (the folder must exist); empty keeps them in memory.
  std::filesystem::path dataDir;
  /// Hand opened addresses to the desktop's opener (a windowed run); off: record only.
  bool launchBrowser = false;
  /// The game's own package identifier (its file provider is this + ".provider").
  std::string ownPackage = "com.tuvo.rimvale";
};

/// Points the desktop share sheet, outbox, notification service, package manager and file
/// provider at `def` (the game-services client is set up separately). Call before the
/// engine starts; calling again replaces the earlier set-up.
void ConfigureDesktop(const DesktopSetupDef& def);

}  // namespace rv::platform
