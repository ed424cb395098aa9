#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/DisplayControl.h"

struct SDL_Window;
union SDL_Event;
struct SDL_Renderer;

namespace rv {

class Engine;
class Renderer;

/// What the game window starts with.
struct WindowDef {
  std::string title = "Rimvale";
  int logicalWidth = 720;    ///< pixels of the engine's screen (portrait)
  int logicalHeight = 1280;
  bool fullscreen = false;   ///< desktop fullscreen
};

/// The desktop window: portrait, resizable, sharp on HiDPI. A window taller than the logical
/// size's shape is letterboxed; a wider one keeps the logical interface area in its middle and
/// shows more of the world at the sides. Pointer coordinates arrive in the interface area's
/// logical pixels. Owns the SDL window, its renderer
/// and the Renderer that draws into it; starts SDL's video subsystem and stops it again.
class Window final : public DisplayControl {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Opens the window, sized to ~85% of the desktop's usable height. The renderer is
  /// accelerated with vsync when possible, else software without vsync. false with `error`
  /// filled when no window can be made, or when the only video driver SDL finds shows
  /// nothing (no display) and SDL_VIDEODRIVER did not ask for it.
  bool Open(const WindowDef& def, std::string* error);
  bool isOpen() const { return window_ != nullptr; }
  void Close();

  /// Turns window events into engine input: left button / first finger -> pointer, Space ->
  /// a press of the play area, Escape -> back key, minimise/restore -> application pause,
  /// focus -> application focus, close -> Engine::Quit; F11 and Alt+Enter toggle fullscreen.
  /// Keeps the engine's Screen::frameWidth at the drawn frame's width.
  /// Returns how many of the person's inputs (presses, releases, moves, keys) arrived.
  int PumpEvents(Engine& engine);
  /// Draws the engine's frame and shows it.
  void Present(Engine& engine);
  /// Writes the last presented frame (at the window's output resolution, without letterbox
  /// bars) as a PNG. Draws the frame again off screen first, since a presented back buffer
  /// cannot be read back reliably.
  bool SaveScreenshot(const std::filesystem::path& path, std::string* error);

  void ToggleFullscreen();
  bool fullscreen() const override { return fullscreen_; }
  void SetFullscreen(bool on) override {
    if (on != fullscreen_) ToggleFullscreen();
  }
  /// Whether the renderer says it paces frames to the display (vsync). A claim only: some
  /// drivers make it and present at once.
  bool vsync() const { return vsync_; }
  /// The display's refresh rate in Hz; 0 when the display does not say.
  int displayRefreshRate() const;
  Renderer& renderer() { return *renderer_; }
  /// Logical width of the drawn frame: the interface's, or more in a wide window.
  int frameWidth() const { return frameWidth_; }
  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }

 private:
  class EventQueue;
  // PumpEvents' parts: the window's own events, the pointer's (mouse, wheel, finger), keys.
  void OnWindowEvent(Engine& engine, const SDL_Event& e);
  void OnPointerEvent(const SDL_Event& e, EventQueue& queue);
  void OnKeyDown(const SDL_Event& e, EventQueue& queue);
  void UpdateRasterScale();
  /// Fits the drawn frame to the window's shape: as wide as the window is, never narrower
  /// than the interface.
  void UpdateFrameWidth();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  Engine* lastEngine_ = nullptr;
  WindowDef def_;
  int frameWidth_ = 0;  ///< logical width of the drawn frame (≥ the interface's)
  bool fullscreen_ = false;
  // The window's place and size before it went full screen (screen pixels).
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
  bool vsync_ = false;
  bool minimized_ = false;
  bool sdlStarted_ = false;
  long long fingerId_ = -1;  // the finger acting as the pointer, -1 when none
};

}  // namespace rv
