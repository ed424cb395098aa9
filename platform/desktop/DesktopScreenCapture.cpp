/*
 * Saves pictures of the running game by queuing the requested paths and drawing the frame once for
 * all of them in the late-update phase. CaptureToFile puts a small component under an overlay
 * host, and its LateUpdate calls back into WritePending. Queue, component and renderer are kept
 * together per engine run, so they end with it.
 */
#include "platform/desktop/DesktopScreenCapture.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/window/OffscreenRenderer.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"
#include "platform/overlays/OverlayHost.h"

namespace rv::platform {

// Runs the captures in the late-update phase: everything of the frame has moved by then.
class DesktopScreenCapture::FrameEnd final : public Component {
 public:
  // Null once the Run is gone, which is how LateUpdate knows that `run` must not be used either.
  DesktopScreenCapture* owner = nullptr;
  Run* run = nullptr;
  void LateUpdate() override {
    if (owner) owner->WritePending(*run);
  }
};

// The captures one engine's run waits for, and what draws them there.
struct DesktopScreenCapture::Run {
  explicit Run(DesktopScreenCapture&) {
    // When the host is detached the component pointer is dropped, so the next capture adds a new
    // component instead of using the old one.
    host.SetOnDetached([this] {
      frameEnd = nullptr;
      offscreen.reset();  // its textures belong to that run's drawing
    });
  }
  ~Run() {
    // The component belongs to its game object and may outlive this Run, so it is told to stop
    // calling back.
    if (frameEnd) frameEnd->owner = nullptr;
  }
  OverlayHost host{"(platform) screen capture", -1};
  FrameEnd* frameEnd = nullptr;
  std::unique_ptr<OffscreenRenderer> offscreen;
  std::vector<std::filesystem::path> pending;
};

ScreenCapture& ScreenCapture::Get() { return ServiceSlot<ScreenCapture>::Get<&DesktopScreenCapture::Default>(); }
void ScreenCapture::Install(ScreenCapture* c) { ServiceSlot<ScreenCapture>::Install(c); }

DesktopScreenCapture& DesktopScreenCapture::Default() {
  static DesktopScreenCapture c;
  return c;
}

DesktopScreenCapture::DesktopScreenCapture() = default;
DesktopScreenCapture::~DesktopScreenCapture() = default;

size_t DesktopScreenCapture::pending() const {
  const Run* run = runs_.Existing();
  return run ? run->pending.size() : 0;
}

void DesktopScreenCapture::CaptureToFile(const std::filesystem::path& file) {
  OutsideRecord::Get().Add("screen.capture " + file.string());
  Engine::Get();  // a capture draws the running engine: without one it stops here, saying so
  Run& run = *runs_.Current();
  run.host.Sync();
  // One component serves all captures of a run: it is added at the first request, or again after
  // the host has lost its place.
  if (!run.frameEnd || !run.host.attached()) {
    run.frameEnd = run.host.Root()->AddComponent<FrameEnd>();
    run.frameEnd->owner = this;
    run.frameEnd->run = &run;
  }
  run.pending.push_back(file);
}

void DesktopScreenCapture::WritePending(Run& run) {
  if (run.pending.empty()) return;
  std::vector<std::filesystem::path> files;
  // The queue is emptied before drawing, so each request is tried once: a failed one is reported
  // and not repeated in the next frame.
  files.swap(run.pending);
  Engine& engine = Engine::Get();
  std::string error;
  std::unique_ptr<OffscreenRenderer>& offscreen = run.offscreen;
  if (!offscreen) offscreen = std::make_unique<OffscreenRenderer>();
  // A renderer opened at another size is replaced. If it was opened at 800x600 and the screen is
  // now 1024x768, a fresh one is opened at the new size.
  if (offscreen->isOpen() &&
      (offscreen->width() != engine.screen().width || offscreen->height() != engine.screen().height))
    offscreen = std::make_unique<OffscreenRenderer>();
  const bool drawn = offscreen->Open(engine.screen().width, engine.screen().height, &error);
  // One drawing serves every file in the batch.
  if (drawn) offscreen->Render(engine);
  for (const std::filesystem::path& f : files) {
    // Starts from the error of Open, so when nothing could be drawn each file is reported with
    // that reason.
    std::string why = error;
    if (drawn && offscreen->SavePng(f, &why)) {
      OutsideRecord::Get().Add("screen.capture.written " + f.string());
      continue;
    }
    OutsideRecord::Get().Add("screen.capture.failed " + f.string());
    log::Warn("the screenshot {} could not be written: {}", f.string(), why);
  }
}

}  // namespace rv::platform
