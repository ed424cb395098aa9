/*
 * Shows the engine in an SDL window and feeds the player's input back to it. Open creates the
 * window and renderer, PumpEvents drains SDL's events into the engine's Input, and Present draws
 * and shows a frame. frameWidth_ ties these together: it is the logical width drawn, at least the
 * interface's own, and it is recomputed whenever the output changes size. Pointer positions are
 * shifted by half the surplus so that Input sees interface coordinates. Close undoes whatever part
 * of Open was done.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"

namespace rv {

Window::Window() = default;

Window::~Window() { Close(); }

bool Window::Open(const WindowDef& def, std::string* error) {
  // A window that is already open is kept as it is, and the new definition is ignored.
  if (isOpen()) return true;
  def_ = def;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
      return false;
    }
    // Remembers that this window started the video subsystem, so that Close shuts down only what
    // was started here.
    sdlStarted_ = true;
  }
  // With no display SDL falls back on a driver that draws into memory: the game would run
  // unseen at full speed. Only a run that asks for such a driver by name gets one.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((name == "offscreen" || name == "dummy" || name == "evdev") && !(asked && name == asked)) {
    if (error)
      *error = "no display to show it on (SDL found only its invisible '" + name +
               "' video driver; is DISPLAY or WAYLAND_DISPLAY set?)";
    Close();
    return false;
  }

  // Portrait, about 85% of the usable desktop height.
  SDL_Rect usable{0, 0, 1920, 1080};
  // When the usable area cannot be read, the whole display mode stands in for it.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) usable = {0, 0, mode.w, mode.h};
  }
  // For a 9:16 interface on a usable area of 1920 x 1080, h becomes 918 and w 516, well under the
  // width limit of 1824.
  const float aspect = static_cast<float>(def.logicalWidth) / static_cast<float>(std::max(1, def.logicalHeight));
  int h = static_cast<int>(static_cast<float>(usable.h) * 0.85f);
  int w = static_cast<int>(std::lround(static_cast<float>(h) * aspect));
  // On a narrow desktop the width is the limit instead: it is capped at 95% and the height is
  // derived again to keep the aspect.
  if (static_cast<float>(w) > static_cast<float>(usable.w) * 0.95f) {
    w = static_cast<int>(static_cast<float>(usable.w) * 0.95f);
    h = static_cast<int>(std::lround(static_cast<float>(w) / aspect));
  }
  w = std::max(w, 180);
  h = std::max(h, 320);

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    Close();
    return false;
  }
  fullscreen_ = def.fullscreen;
  // Stored even when starting in fullscreen, so that ToggleFullscreen has a size and position to
  // go back to.
  windowedW_ = w;
  windowedH_ = h;
  windowedX_ = windowedY_ = SDL_WINDOWPOS_CENTERED;

  // Accelerated with vsync; some drivers (the dummy one among them) refuse that, so step down.
  const Uint32 attempts[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED,
                             SDL_RENDERER_SOFTWARE, 0};
  for (Uint32 f : attempts) {
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, f);
    if (sdlRenderer_) break;
  }
  if (!sdlRenderer_) {
    if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
    Close();
    return false;
  }
  // The renderer itself is asked about vsync, since what was requested does not prove what was
  // granted.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  log::Info("window {}x{}, renderer {}{}", w, h, info.name ? info.name : "?", vsync_ ? " with vsync" : "");

  SDL_SetWindowMinimumSize(window_, def.logicalWidth / 4, def.logicalHeight / 4);
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  // Must follow the creation of renderer_, because UpdateRasterScale returns early without one.
  UpdateFrameWidth();
  return true;
}

// Tears down in reverse order of creation: the Renderer before the SDL renderer it draws with,
// then the window, then the subsystem. Everything is cleared on the way, so repeated calls are
// harmless, and a failed Open or the destructor can call it at any stage.
void Window::Close() {
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  sdlRenderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  sdlStarted_ = false;
  lastEngine_ = nullptr;
}

// Widens the logical frame when the output is wider in proportion than the interface; otherwise
// the width stays at logicalWidth and SDL letterboxes the rest. A 1080 x 1920 interface on a 1920
// x 1080 output gives 1920 * 1920 / 1080, rounded to 3413. The ratios are compared by
// cross-multiplying in long long, which avoids both division and int overflow.
void Window::UpdateFrameWidth() {
  if (!sdlRenderer_) return;
  int ow = 0, oh = 0;
  int width = def_.logicalWidth;
  if (SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh) == 0 && ow > 0 && oh > 0 &&
      static_cast<long long>(ow) * def_.logicalHeight > static_cast<long long>(oh) * def_.logicalWidth)
    width = static_cast<int>(std::lround(static_cast<double>(def_.logicalHeight) * ow / oh));
  if (width != frameWidth_) {
    frameWidth_ = width;
    SDL_RenderSetLogicalSize(sdlRenderer_, frameWidth_, def_.logicalHeight);
  }
  // Runs even when the width is unchanged, since a window resized in proportion keeps its frame
  // width but needs another raster scale.
  UpdateRasterScale();
}

// Tells the Renderer how many output pixels one logical pixel covers, taking the smaller of the
// two ratios because the view must fit both ways. In the 1920 x 1080 example above both come to
// about 0.56. The result is held between 0.5 and 4.
void Window::UpdateRasterScale() {
  if (!sdlRenderer_ || !renderer_) return;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  const float frameW = static_cast<float>(std::max(frameWidth_, def_.logicalWidth));
  const float scale =
      std::min(static_cast<float>(ow) / frameW, static_cast<float>(oh) / static_cast<float>(def_.logicalHeight));
  renderer_->SetRasterScale(std::clamp(scale, 0.5f, 4.f));
}

void Window::ToggleFullscreen() {
  if (!window_) return;
  // A window opened with def.fullscreen carries SDL's own fullscreen flag, so that flag is dropped
  // before the borderless size or the windowed geometry is applied.
  fullscreen_ = !fullscreen_;
  // A borderless window the size of the display rather than the window manager's full-screen
  // state: without a window manager that state leaves the window at its old size while the
  // picture is drawn for the display's, cut off, and leaving it does not bring it back.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) SDL_SetWindowFullscreen(window_, 0);
  if (fullscreen_) {
    // The geometry must be saved before the border, position and size change, or there would be
    // nothing to return to.
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    // Starts as the current size, which serves as the fallback if the display bounds cannot be
    // read.
    SDL_Rect display{0, 0, windowedW_, windowedH_};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowedW_, windowedH_);
    SDL_SetWindowPosition(window_, windowedX_, windowedY_);
  }
  UpdateFrameWidth();
}

// PumpEvents' input on its way to Input, in the interface's logical pixels. Motion is
// coalesced: one move per run of motion events keeps the input queue short.
class Window::EventQueue {
 public:
  // ox_ is the width of the strip left of the interface: a frame of 3413 around an interface of
  // 1080 gives 1166.5. A pointer in that strip therefore gets a negative x.
  EventQueue(Input& input, float frameWidth, float logicalWidth, float logicalHeight)
      : input_(input), fw_(frameWidth), ox_((frameWidth - logicalWidth) * 0.5f), lh_(logicalHeight) {}
  // Delivers the last pending move when PumpEvents returns; without it a run of motion at the end
  // of the event list would be lost.
  ~EventQueue() { Flush(); }
  EventQueue(const EventQueue&) = delete;
  EventQueue& operator=(const EventQueue&) = delete;

  Input& input() { return input_; }
  // Only the latest position is kept; it waits here until another event or the destructor flushes
  // it.
  void Move(Vec2 to) {
    moved_ = true;
    movedTo_ = to;
  }
  // The pending move goes first, so a press, release or wheel step is seen by Input after the
  // motion that preceded it.
  void Push(const InputEvent& e) {
    Flush();
    input_.Queue(e);
  }
  void Push(InputEvent::Type type, Vec2 at) { Push(InputEvent{type, at}); }
  void Flush() {
    if (moved_) input_.Queue({InputEvent::Type::PointerMove, movedTo_});
    moved_ = false;
  }
  // Pointer positions arrive over the whole frame; the interface area sits in its middle.
  Vec2 FromMouse(int x, int y) const { return {static_cast<float>(x) - ox_, static_cast<float>(y)}; }
  // Finger positions are normalised over the logical view.
  Vec2 FromFinger(float x, float y) const { return {x * fw_ - ox_, y * lh_}; }

 private:
  Input& input_;
  const float fw_, ox_, lh_;
  bool moved_ = false;
  Vec2 movedTo_{};
};

namespace {
// Key releases are not counted, nor are window events. The test looks at the raw type alone, so
// events that are later skipped, such as key repeats or mouse events made from touches, do count.
bool IsPlayerInput(uint32_t type) {
  switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN: return true;
    default: return false;
  }
}
}  // namespace

// Handles every waiting event and returns how many were player input. A quit request does not end
// the loop; the remaining events are still handled.
int Window::PumpEvents(Engine& engine) {
  int inputs = 0;
  // Set before the events are translated, so the engine's screen and the queue's offset start from
  // the same frame width.
  engine.screen().frameWidth = std::max(frameWidth_, def_.logicalWidth);
  EventQueue queue(engine.input(), static_cast<float>(std::max(frameWidth_, def_.logicalWidth)),
                   static_cast<float>(def_.logicalWidth), static_cast<float>(def_.logicalHeight));
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (IsPlayerInput(e.type)) ++inputs;
    switch (e.type) {
      case SDL_QUIT: engine.Quit(); break;
      case SDL_WINDOWEVENT: OnWindowEvent(engine, e); break;
      case SDL_KEYDOWN: OnKeyDown(e, queue); break;
      case SDL_KEYUP:
        // Ends the press that OnKeyDown began for the space bar, at the play area point Input
        // reports.
        if (e.key.keysym.sym == SDLK_SPACE) queue.Push(InputEvent::Type::PointerUp, queue.input().playAreaPoint());
        break;
      default: OnPointerEvent(e, queue); break;
    }
  }
  return inputs;
}

void Window::OnWindowEvent(Engine& engine, const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      // minimized_ pairs the calls: repeated minimise events queue one pause, and the events below
      // queue a resume only after a pause. A window that is merely shown or maximised therefore
      // resumes nothing.
      if (!minimized_) engine.QueueApplicationPause(true);
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (minimized_) engine.QueueApplicationPause(false);
      minimized_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.QueueApplicationFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.QueueApplicationFocus(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      UpdateFrameWidth();
      // Written again here so that the engine has the new width already in this pump, not just
      // from the next one.
      engine.screen().frameWidth = std::max(frameWidth_, def_.logicalWidth);
      break;
    case SDL_WINDOWEVENT_CLOSE: engine.Quit(); break;
    default: break;
  }
}

// Reduces mouse and touch to one pointer: the left button or a single finger presses and releases,
// and motion goes through the queue's coalescing.
void Window::OnPointerEvent(const SDL_Event& e, EventQueue& queue) {
  switch (e.type) {
    // Mouse coordinates arrive in logical pixels (the renderer's logical size converts them).
    // Touches also produce mouse events; those are skipped in favour of the finger events.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      queue.Push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                 queue.FromMouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      queue.Move(queue.FromMouse(e.motion.x, e.motion.y));
      break;
    // The wheel acts where the pointer is (Input keeps that; the event's own position is
    // not in logical pixels).
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL reports reversed values when the system's scroll direction is flipped; multiplying by
      // -1 brings both settings to the same sign.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      InputEvent wheel{InputEvent::Type::Scroll, {}};
      wheel.scroll = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
      // Push flushes the pending move first, so Input's stored pointer is up to date when the
      // scroll arrives.
      queue.Push(wheel);
      break;
    }
    case SDL_FINGERDOWN:
      // fingerId_ is -1 while no finger is followed. The first finger down becomes the pointer,
      // and others are ignored until it lifts.
      if (fingerId_ != -1) break;
      fingerId_ = static_cast<long long>(e.tfinger.fingerId);
      queue.Push(InputEvent::Type::PointerDown, queue.FromFinger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (static_cast<long long>(e.tfinger.fingerId) != fingerId_) break;
      queue.Move(queue.FromFinger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (static_cast<long long>(e.tfinger.fingerId) != fingerId_) break;
      // Frees the slot, so the next finger to go down can become the pointer. Fingers already
      // resting on the screen do not take over.
      fingerId_ = -1;
      queue.Push(InputEvent::Type::PointerUp, queue.FromFinger(e.tfinger.x, e.tfinger.y));
      break;
    default: break;
  }
}

void Window::OnKeyDown(const SDL_Event& e, EventQueue& queue) {
  // Holding a key acts once; otherwise a held space bar would press again and again, and a held
  // F11 would keep switching modes.
  if (e.key.repeat) return;
  switch (e.key.keysym.sym) {
    case SDLK_SPACE:
      // Space acts both as the start key and as a pointer press; the press lasts until the key is
      // released in PumpEvents.
      queue.Push(InputEvent::Type::StartKey, {});
      queue.Push(InputEvent::Type::PointerDown, queue.input().playAreaPoint());
      break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: queue.Push(InputEvent::Type::BackKey, {}); break;
    case SDLK_F11: ToggleFullscreen(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // Alt+Enter switches fullscreen and is not passed on as a start key.
      if (e.key.keysym.mod & KMOD_ALT)
        ToggleFullscreen();
      else
        queue.Push(InputEvent::Type::StartKey, {});
      break;
    default: break;
  }
}

void Window::Present(Engine& engine) {
  if (!renderer_) return;
  // Kept so that SaveScreenshot can draw the frame again. It is not owned, so the engine must
  // still exist when a screenshot is taken.
  lastEngine_ = &engine;
  renderer_->Render(engine);
  SDL_RenderPresent(sdlRenderer_);
}

// Gives 0 when there is no window or the mode cannot be read. SDL also uses 0 for an unspecified
// rate, so callers must treat 0 as unknown.
int Window::displayRefreshRate() const {
  SDL_DisplayMode mode{};
  if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool Window::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
  if (!renderer_) {
    if (error) *error = "no window";
    return false;
  }
  // The back buffer's contents are undefined after presenting, so the frame is drawn anew before
  // it is read.
  if (lastEngine_) renderer_->Render(*lastEngine_);
  // Where the letterboxed view lies in output pixels.
  SDL_Rect view{};
  float sx = 1, sy = 1;
  int lw = 0, lh = 0, ow = 0, oh = 0;
  // Viewport, scale and logical size are taken now because the reset below wipes them, and both
  // the crop and the restoring need them.
  SDL_RenderGetViewport(sdlRenderer_, &view);
  SDL_RenderGetScale(sdlRenderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(sdlRenderer_, &lw, &lh);
  if (SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) {
    if (error) *error = std::string("no frame to read: ") + SDL_GetError();
    return false;
  }
  // Read the whole output in plain pixels (how SDL rounds a scaled viewport varies), then crop.
  SDL_RenderSetLogicalSize(sdlRenderer_, 0, 0);
  SDL_RenderSetScale(sdlRenderer_, 1.f, 1.f);
  SDL_RenderSetViewport(sdlRenderer_, nullptr);
  std::vector<uint32_t> full(static_cast<size_t>(ow) * static_cast<size_t>(oh));
  const int read = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, full.data(), ow * 4);
  // Restored before the result is checked, so a failed read also leaves the renderer set up for
  // the next frame.
  if (lw > 0) SDL_RenderSetLogicalSize(sdlRenderer_, lw, lh);
  if (read != 0) {
    if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  // The viewport is in scaled units, so multiplying by the scale gives output pixels: an x of 100
  // at scale 0.5 starts the crop at 50. The clamps keep the crop at least one pixel in size and
  // inside the buffer despite rounding.
  const int x0 = std::clamp(static_cast<int>(std::lround(static_cast<float>(view.x) * sx)), 0, ow - 1);
  const int y0 = std::clamp(static_cast<int>(std::lround(static_cast<float>(view.y) * sy)), 0, oh - 1);
  const int w = std::clamp(static_cast<int>(std::lround(static_cast<float>(view.w) * sx)), 1, ow - x0);
  const int h = std::clamp(static_cast<int>(std::lround(static_cast<float>(view.h) * sy)), 1, oh - y0);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    const size_t to = static_cast<size_t>(y) * static_cast<size_t>(w);
    const size_t from = static_cast<size_t>(y0 + y) * static_cast<size_t>(ow) + static_cast<size_t>(x0);
    // Forces full alpha so the picture is opaque: 0x00123456 becomes 0xFF123456.
    for (int x = 0; x < w; ++x) pixels[to + static_cast<size_t>(x)] = full[from + static_cast<size_t>(x)] | 0xFF000000u;
  }
  return WritePng(path, pixels.data(), w, h, w * 4, error);
}

}  // namespace rv
