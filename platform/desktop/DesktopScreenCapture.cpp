#include "platform/desktop/DesktopScreenCapture.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/window/OffscreenRenderer.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"

namespace rv::platform {

// Runs the captures in the late-update phase: everything of the frame has moved by then.
class DesktopScreenCapture::FrameEnd final : public Component {
 public:
  DesktopScreenCapture* owner = nullptr;
  void LateUpdate() override {
    if (owner) owner->WritePending();
  }
};

ScreenCapture& ScreenCapture::Get() { return ServiceSlot<ScreenCapture>::Get<&DesktopScreenCapture::Default>(); }
void ScreenCapture::Install(ScreenCapture* c) { ServiceSlot<ScreenCapture>::Install(c); }

DesktopScreenCapture& DesktopScreenCapture::Default() {
  static DesktopScreenCapture c;
  return c;
}

DesktopScreenCapture::DesktopScreenCapture() {
  host_.SetOnDetached([this] {
    frameEnd_ = nullptr;
    offscreen_.reset();  // its textures belong to that run's drawing
  });
  host_.SetOnNewRun([this] { pending_.clear(); });
}

DesktopScreenCapture::~DesktopScreenCapture() {
  if (frameEnd_) frameEnd_->owner = nullptr;
}

void DesktopScreenCapture::CaptureToFile(const std::filesystem::path& file) {
  host_.Sync();
  OutsideRecord::Get().Add("screen.capture " + file.string());
  if (!frameEnd_ || !host_.attached()) {
    frameEnd_ = host_.Root()->AddComponent<FrameEnd>();
    frameEnd_->owner = this;
  }
  pending_.push_back(file);
}

void DesktopScreenCapture::WritePending() {
  if (pending_.empty()) return;
  std::vector<std::filesystem::path> files;
  files.swap(pending_);
  Engine& engine = Engine::Get();
  std::string error;
  if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>();
  if (offscreen_->isOpen() &&
      (offscreen_->width() != engine.screen().width || offscreen_->height() != engine.screen().height))
    offscreen_ = std::make_unique<OffscreenRenderer>();
  const bool drawn = offscreen_->Open(engine.screen().width, engine.screen().height, &error);
  if (drawn) offscreen_->Render(engine);
  for (const std::filesystem::path& f : files) {
    std::string why = error;
    if (drawn && offscreen_->SavePng(f, &why)) {
      OutsideRecord::Get().Add("screen.capture.written " + f.string());
      continue;
    }
    OutsideRecord::Get().Add("screen.capture.failed " + f.string());
    log::Warn("the screenshot {} could not be written: {}", f.string(), why);
  }
}

}  // namespace rv::platform
