// The game window on SDL's dummy video driver: opening, event translation, screenshots.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/Window.h"

namespace rv {
namespace {

struct AppWatcher : Component {
  std::vector<std::string> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to precede window.Open: SDL picks its video driver from this variable when video starts,
    // and the dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine = std::make_unique<Engine>();
    watcher = engine->CreateObject("watcher")->AddComponent<AppWatcher>();
    std::string error;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on an unopened
    // window.
    ASSERT_TRUE(window.Open({}, &error)) << error;
    engine->Frame(1.f / 60.f);  // the watcher starts
    // Pumping first moves pending system events into the queue so that the flush gets them too;
    // otherwise a late focus event could end up in a test's expected sequence.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever opening the window queued
    watcher->seen.clear();
  }
  void TearDown() override {
    // The window closes while the engine still exists. After the reset, watcher points at a
    // destroyed object.
    window.Close();
    engine.reset();
  }
  Uint32 WindowId() const { return SDL_GetWindowID(window.sdlWindow()); }
  // Takes the event by value, so a test can reuse its own copy afterwards. SDL_PushEvent gives 1
  // on success, 0 when a filter drops the event and a negative number on error.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  void Key(Uint32 type, SDL_Keycode key, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = WindowId();
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Push(e);
  }
  void WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId();
    e.window.event = what;
    Push(e);
  }
  /// Pumps the window's events and runs a frame, so the input reaches the game.
  void Step() {
    window.PumpEvents(*engine);
    engine->Frame(1.f / 60.f);
  }

  std::unique_ptr<Engine> engine;
  AppWatcher* watcher = nullptr;
  Window window;
};

TEST_F(WindowTest, OpensPortraitWithALogicalSize) {
  int w = 0, h = 0, lw = 0, lh = 0;
  SDL_GetWindowSize(window.sdlWindow(), &w, &h);
  EXPECT_GT(h, w);
  EXPECT_NEAR(static_cast<float>(w) / h, 720.f / 1280.f, 0.02f);
  SDL_RenderGetLogicalSize(window.sdlRenderer(), &lw, &lh);
  EXPECT_EQ(lw, 720);
  EXPECT_EQ(lh, 1280);
  EXPECT_GT(window.renderer().rasterScale(), 0.f);
}

TEST_F(WindowTest, SpaceAndEscapeBecomePlayAreaPressesAndTheBackKey) {
  const Vec2 play = engine->input().playAreaPoint();
  Key(SDL_KEYDOWN, SDLK_SPACE);
  Step();
  EXPECT_TRUE(engine->input().GetPointerDown());
  EXPECT_EQ(engine->input().pointerPosition(), play);
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.sym = SDLK_SPACE;
  // SDL marks the key-down events of a held key this way. Such an event must not start another
  // press, yet the pointer stays down until the key-up.
  repeat.key.repeat = 1;
  Push(repeat);
  Step();
  EXPECT_FALSE(engine->input().GetPointerDown());  // held keys repeat, presses do not
  EXPECT_TRUE(engine->input().GetPointer());
  Key(SDL_KEYUP, SDLK_SPACE);
  Step();
  EXPECT_TRUE(engine->input().GetPointerUp());
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Step();
  EXPECT_TRUE(engine->input().GetBackKeyDown());
}

TEST_F(WindowTest, MouseAndTouchArriveInLogicalPixels) {
  // Where the logical point (180, 960) lies in the (smaller, letterboxed) window.
  int wx = 0, wy = 0;
  SDL_RenderLogicalToWindow(window.sdlRenderer(), 180.f, 960.f, &wx, &wy);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.windowID = WindowId();
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = wx;
  down.button.y = wy;
  Push(down);
  Step();
  ASSERT_TRUE(engine->input().GetPointerDown());
  // The window point was rounded to whole pixels, and in a smaller window one of them spans more
  // than one logical pixel, hence the tolerance of 3.
  EXPECT_NEAR(engine->input().pointerPosition().x, 180.f, 3.f);
  EXPECT_NEAR(engine->input().pointerPosition().y, 960.f, 3.f);
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  Push(up);
  Step();
  EXPECT_TRUE(engine->input().GetPointerUp());

  // Mouse events made from touches are ignored: the finger events carry the touch.
  SDL_Event fake = down;
  fake.button.which = SDL_TOUCH_MOUSEID;
  Push(fake);
  Step();
  EXPECT_FALSE(engine->input().GetPointerDown());

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.windowID = WindowId();
  finger.tfinger.fingerId = 7;
  // Finger positions are fractions of the window, so 0.5, 0.5 is its centre and has to arrive as
  // (360, 640).
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.5f;
  Push(finger);
  SDL_Event second = finger;  // a second finger is not the pointer
  second.tfinger.fingerId = 8;
  second.tfinger.x = 0.1f;
  Push(second);
  Step();
  ASSERT_TRUE(engine->input().GetPointerDown());
  EXPECT_NEAR(engine->input().pointerPosition().x, 360.f, 3.f);
  EXPECT_NEAR(engine->input().pointerPosition().y, 640.f, 3.f);
  // Lifts finger 8 first: that must not release the pointer, which belongs to finger 7 until its
  // own lift further down.
  SDL_Event lift = second;
  lift.type = SDL_FINGERUP;
  Push(lift);
  Step();
  EXPECT_FALSE(engine->input().GetPointerUp());
  lift.tfinger.fingerId = 7;
  lift.tfinger.x = 0.5f;
  Push(lift);
  Step();
  EXPECT_TRUE(engine->input().GetPointerUp());
}

TEST_F(WindowTest, MinimisingPausesFocusIsReportedAndClosingQuits) {
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Step();
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  Step();
  WindowEvent(SDL_WINDOWEVENT_RESTORED);  // not minimised: nothing to resume
  // Both focus events wait for one Step, so they have to be reported separately and in order.
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Step();
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
  EXPECT_FALSE(engine->quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  window.PumpEvents(*engine);
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreen) {
  EXPECT_FALSE(window.fullscreen());
  Key(SDL_KEYDOWN, SDLK_F11);
  // Fullscreen changes during the pump, so these checks need no frame. F11 turns it on, plain
  // Enter leaves it on and Alt+Enter turns it off, which shows that both shortcuts flip one state.
  window.PumpEvents(*engine);
  EXPECT_TRUE(window.fullscreen());
  Key(SDL_KEYDOWN, SDLK_RETURN);  // plain Enter does nothing
  window.PumpEvents(*engine);
  EXPECT_TRUE(window.fullscreen());
  Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
  window.PumpEvents(*engine);
  EXPECT_FALSE(window.fullscreen());
}

TEST_F(WindowTest, ScreenshotReadsTheFrameBack) {
  GameObject* cam = engine->CreateObject("camera");
  Camera* camera = cam->AddComponent<Camera>();
  // Half the view height in world units, so the view is 1280 high and 720 wide. The sprite below,
  // 360 wide around x = -180, then covers -360 to 0.
  camera->orthographicSize = 640;
  camera->backgroundColor = {0, 0, 1, 1};
  // The left half of the view red.
  GameObject* g = engine->CreateObject("left");
  g->transform().SetPosition({-180, 0, 0});
  g->AddComponent<SpriteRenderer>(Sprite::Solid({1, 0, 0, 1}), Vec2{360, 1280});
  engine->Frame(1.f / 60.f);
  window.Present(*engine);
  const auto path = std::filesystem::temp_directory_path() / ("rv_window_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(window.SaveScreenshot(path, &error)) << error;
  int w = 0, h = 0, n = 0;
  // The final 3 asks for RGB whatever the file holds, which is why the lookup below steps 3 bytes
  // per pixel; n gets the file's own channel count.
  unsigned char* px = stbi_load(path.string().c_str(), &w, &h, &n, 3);
  // Removed before the check so that a failed decode leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_NE(px, nullptr);
  EXPECT_GT(h, w);
  auto at = [&](int x, int y) { return px + (static_cast<size_t>(y) * w + x) * 3; };
  // Sampled at a quarter and three quarters of the width, well away from the colour edge in the
  // middle.
  const unsigned char* left = at(w / 4, h / 2);
  const unsigned char* right = at(w * 3 / 4, h / 2);
  EXPECT_GT(left[0], 200);
  EXPECT_LT(left[2], 50);
  EXPECT_LT(right[0], 50);
  EXPECT_GT(right[2], 200);
  stbi_image_free(px);
}

// A window wider than the portrait shape draws a wider frame (the world fills the sides) and
// keeps the interface area in its middle: pointer positions stay in interface pixels.
TEST_F(WindowTest, AWideWindowWidensTheFrameAndKeepsTheInterfaceInTheMiddle) {
  SDL_SetWindowSize(window.sdlWindow(), 1600, 900);
  WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  Step();
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(window.sdlRenderer(), &lw, &lh);
  EXPECT_EQ(lh, 1280);
  // The height stays 1280 and the width follows the window's shape: 1280 * 1600 / 900 is about
  // 2275.6, and the logical width is a whole number.
  EXPECT_NEAR(lw, 1280.0 * 1600 / 900, 1);
  EXPECT_EQ(window.frameWidth(), lw);
  // Where the interface area starts in the wider frame, about 778. A press at frame x 958 must
  // therefore arrive as 180.
  const float ox = (lw - 720) * 0.5f;
  int wx = 0, wy = 0;
  SDL_RenderLogicalToWindow(window.sdlRenderer(), ox + 180.f, 960.f, &wx, &wy);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.windowID = WindowId();
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = wx;
  down.button.y = wy;
  Push(down);
  Step();
  ASSERT_TRUE(engine->input().GetPointerDown());
  EXPECT_NEAR(engine->input().pointerPosition().x, 180.f, 3.f);
  EXPECT_NEAR(engine->input().pointerPosition().y, 960.f, 3.f);

  // Back to a tall window: the frame is the interface again, letterboxed.
  SDL_SetWindowSize(window.sdlWindow(), 450, 900);
  // 450 by 900 is narrower than 720 by 1280 (0.5 against 0.5625), so the bars go above and below:
  // the picture takes 800 of the 900 pixels of height.
  WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  Step();
  SDL_RenderGetLogicalSize(window.sdlRenderer(), &lw, &lh);
  EXPECT_EQ(lw, 720);
  EXPECT_EQ(lh, 1280);
}

}  // namespace
}  // namespace rv
