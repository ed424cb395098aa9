#include "app/Presentation.h"

#include <SDL.h>

#include <cstdio>

#include "app/FramePacing.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/window/OffscreenRenderer.h"
#include "engine/window/Window.h"
#include "shell/PlayerSettings.h"

namespace rv::app {
namespace {

// No window, no device: exact 1/60 s frames. The frame is drawn only when a screenshot is
// asked for, with the software renderer.
class HeadlessPresentation final : public Presentation {
 public:
  float BeginFrame(Engine&) override { return Time::kHeadlessFrame; }
  void EndFrame(Engine&) override {}
  bool SaveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) override {
    OffscreenRenderer offscreen;
    if (!offscreen.Open(engine.screen().frameWidth, engine.screen().height, error)) return false;
    offscreen.Render(engine);
    return offscreen.SavePng(file, error);
  }
};

// A real window: measured frames, paced to the game's target frame rate when the display
// does not pace them.
class WindowedPresentation final : public Presentation {
 public:
  ~WindowedPresentation() override {
    if (engine_) engine_->SetDisplay(nullptr);
  }
  bool Open(Engine& engine, const Options& opt, std::string* error) {
    WindowDef def;
    def.logicalWidth = engine.screen().width;
    def.logicalHeight = engine.screen().height;
    if (!window_.Open(def, error)) return false;
    // The command line decides for this run; otherwise the player's setting. Full screen is
    // the F11 switch's borderless window: the desktop's full-screen state leaves a cut-off
    // picture where no window manager runs.
    if (opt.fullscreen || (!opt.windowed && PlayerSettings::StoredFullscreen(engine.prefs())))
      window_.SetFullscreen(true);
    engine.SetDisplay(&window_);
    engine_ = &engine;
    displayHz_ = window_.displayRefreshRate();
    last_ = SDL_GetPerformanceCounter();
    return true;
  }
  float BeginFrame(Engine& engine) override {
    playerActed_ = window_.PumpEvents(engine) > 0;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t now = SDL_GetPerformanceCounter();
    const double spent = double(now - last_) / double(freq);
    const double delay =
        PacingDelaySeconds(spent, window_.vsync(), engine.time().targetFrameRate, displayHz_);
    if (delay > 0) {
      SDL_Delay(static_cast<uint32_t>(delay * 1000.0));
      now = SDL_GetPerformanceCounter();
    }
    float dt = static_cast<float>(double(now - last_) / double(freq));
    last_ = now;
    return dt;
  }
  bool playerActed() const override { return playerActed_; }
  void EndFrame(Engine& engine) override { window_.Present(engine); }
  bool SaveScreenshot(Engine&, const std::filesystem::path& file, std::string* error) override {
    return window_.SaveScreenshot(file, error);
  }

 private:
  Window window_;
  Engine* engine_ = nullptr;  ///< holds the window as its display while open
  uint64_t last_ = 0;
  int displayHz_ = 0;
  bool playerActed_ = false;
};

}  // namespace

std::unique_ptr<Presentation> Presentation::Create(Engine& engine, const Options& opt) {
  if (opt.headless) return std::make_unique<HeadlessPresentation>();
  auto w = std::make_unique<WindowedPresentation>();
  std::string error;
  if (!w->Open(engine, opt, &error)) {
    std::fprintf(stderr, "rimvale: cannot open the game window: %s (try --headless)\n", error.c_str());
    return nullptr;
  }
  return w;
}

}  // namespace rv::app
