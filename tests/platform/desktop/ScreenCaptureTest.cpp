#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "platform/desktop/DesktopScreenCapture.h"
#include "platform/overlays/ImageThumbnail.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/RunBinary.h"

namespace {

// Asks for a capture from its update, as the game does, and looks for the file at once.
struct CaptureOnce : rv::Component {
  std::filesystem::path file;
  bool askNow = false;
  bool existedInUpdate = true;
  void Update() override {
    if (!askNow) return;
    askNow = false;
    rv::platform::DesktopScreenCapture::Default().CaptureToFile(file);
    existedInUpdate = std::filesystem::exists(file);
  }
};

TEST(ScreenCapture, ThePictureIsWrittenAtTheEndOfTheFrameItWasAskedIn) {
  rv::testing::TempDir dir;
  rvtest::GameScreen s;
  auto* g = s.engine.CreateObject("Capturer");
  rv::ui::CreateImage(g->engine().Find("GameCanvas"), {"Red", {0.5f, 0.5f}, {0, 0}, {720, 1280}},
                      rv::Color(1, 0, 0, 1))
      ->raycastTarget = false;
  auto* c = g->AddComponent<CaptureOnce>();
  c->file = dir.path / "first.png";
  s.Frame();
  c->askNow = true;
  s.Frame();  // the capture object is made in this frame: it writes at the end of the next
  s.Frame();
  EXPECT_FALSE(c->existedInUpdate);
  ASSERT_TRUE(std::filesystem::exists(c->file));

  c->file = dir.path / "second.png";
  c->askNow = true;
  s.Frame();
  EXPECT_FALSE(c->existedInUpdate);
  ASSERT_TRUE(std::filesystem::exists(c->file)) << "written in the same frame once the capture object exists";
  rv::platform::ImageThumbnail pic;
  ASSERT_TRUE(pic.Load(c->file));
  EXPECT_EQ(pic.CellColor(pic.columns() / 2, pic.rows() / 2), rv::Color(1, 0, 0, 1));
  EXPECT_EQ(rvtest::GameScreen::CountCalls("screen.capture.written "), 2);
}

// An engine made and gone inside another writes its own captures; the one the outer run asked
// for still waits for the outer run's next frame.
TEST(ScreenCapture, AnEngineMadeInsideAnotherLeavesTheOuterRunsCaptureWaiting) {
  rv::testing::TempDir dir;
  rv::platform::DesktopScreenCapture capture;
  rvtest::GameScreen outer;
  capture.CaptureToFile(dir.path / "outer.png");
  ASSERT_EQ(capture.pending(), 1u);
  {
    rvtest::GameScreen inner;
    EXPECT_EQ(capture.pending(), 0u);
    capture.CaptureToFile(dir.path / "inner.png");
    inner.Frames(2);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "inner.png"));
  }
  EXPECT_EQ(capture.pending(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.path / "outer.png"));
  outer.Frames(2);
  EXPECT_TRUE(std::filesystem::exists(dir.path / "outer.png"));
  EXPECT_EQ(capture.pending(), 0u);
}

}  // namespace
