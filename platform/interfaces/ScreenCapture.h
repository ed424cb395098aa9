#pragma once
#include <filesystem>

namespace rv::platform {

/// Screen capture to a file. Main thread only.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  /// Writes a PNG of the screen to `file` at the end of the frame (after the late updates):
  /// the file does not exist yet when the call returns.
  virtual void CaptureToFile(const std::filesystem::path& file) = 0;

  /// The capture the game uses (the desktop one unless a test installs another). Not owned
  /// by the caller.
  static ScreenCapture& Get();
  /// Installs `c` (not owned); nullptr restores the desktop one.
  static void Install(ScreenCapture* c);
};

}  // namespace rv::platform
