#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/desktop/ServiceRuns.h"
#include "platform/interfaces/ScreenCapture.h"

namespace rv {
class OffscreenRenderer;
}

namespace rv::platform {

/// Desktop capture: draws the frame with the software renderer over an offscreen surface
/// (the same drawing code as the window), so it works headless too. Requests and results
/// are written to the record of outside calls ("screen.capture ..."). A capture asked for
/// in a frame whose late updates have already run is written at the end of the next frame.
/// What waits to be written belongs to the engine run it was asked for in (ServiceRuns).
class DesktopScreenCapture final : public ScreenCapture {
 public:
  DesktopScreenCapture();
  ~DesktopScreenCapture() override;
  /// The built-in capture that ScreenCapture::Get returns when nothing is installed.
  static DesktopScreenCapture& Default();

  void CaptureToFile(const std::filesystem::path& file) override;
  /// Captures asked for and not written yet.
  size_t pending() const;

 private:
  class FrameEnd;
  struct Run;
  void WritePending(Run& run);

  ServiceRuns<DesktopScreenCapture, Run> runs_{*this};
};

}  // namespace rv::platform
