#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/interfaces/ScreenCapture.h"
#include "platform/overlays/OverlayHost.h"

namespace rv {
class OffscreenRenderer;
}

namespace rv::platform {

/// Desktop capture: draws the frame with the software renderer over an offscreen surface
/// (the same drawing code as the window), so it works headless too. Requests and results
/// are written to the record of outside calls ("screen.capture ..."). A capture asked for
/// in a frame whose late updates have already run is written at the end of the next frame.
class DesktopScreenCapture final : public ScreenCapture {
 public:
  DesktopScreenCapture();
  ~DesktopScreenCapture() override;
  /// The built-in capture that ScreenCapture::Get returns when nothing is installed.
  static DesktopScreenCapture& Default();

  void CaptureToFile(const std::filesystem::path& file) override;
  /// Captures asked for and not written yet.
  size_t pending() const { return pending_.size(); }

 private:
  class FrameEnd;
  void WritePending();

  OverlayHost host_{"(platform) screen capture", -1};
  FrameEnd* frameEnd_ = nullptr;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  std::vector<std::filesystem::path> pending_;
};

}  // namespace rv::platform
