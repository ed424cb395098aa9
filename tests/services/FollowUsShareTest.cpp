#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "foundation/ZGameMgr.h"
#include "platform/desktop/DesktopFileProvider.h"
#include "platform/desktop/DesktopSetup.h"
#include "platform/interfaces/PackageManager.h"
#include "platform/interfaces/ScreenCapture.h"
#include "platform/interfaces/ShareSheet.h"
#include "services/ZFollowUsMgr.h"
#include "services/ZRateUsMgr.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/RunBinary.h"
#include "services/OutsideServices.h"

namespace {
namespace fs = std::filesystem;

// A capture that writes only when the test says so.
struct SlowCapture : rv::platform::ScreenCapture {
  std::vector<fs::path> asked;
  void CaptureToFile(const fs::path& file) override { asked.push_back(file); }
  // Writes to the path requested last, so a capture must have been asked for first.
  void Write(const std::string& content) { rv::testing::WriteFile(asked.back().string(), content); }
};

// Keeps copies of the intent and title, since the title arrives as a view that may not outlive the
// call.
struct RecordingSheet : rv::platform::ShareSheet {
  struct Shared {
    rv::platform::ShareIntent intent;
    bool chooser;
    std::string title;
  };
  std::vector<Shared> shared;
  void Share(const rv::platform::ShareIntent& i, bool chooser, std::string_view title) override {
    shared.push_back({i, chooser, std::string(title)});
  }
};

struct ShareTest : ::testing::Test {
  // One folder serves as the provider's root, the preferences folder and the place where the
  // screenshot is expected.
  rv::testing::TempDir dir;
  SlowCapture capture;
  RecordingSheet sheet;
  std::optional<rvtest::GameScreen> screen;
  ZGameMgr* mgr = nullptr;
  std::string authority;

  void SetUp() override {
    rv::platform::ScreenCapture::Install(&capture);
    rv::platform::ShareSheet::Install(&sheet);
    authority = rv::platform::ProviderAuthority(rv::platform::PackageManager::Get().OwnPackageName());
    screen.emplace();  // the provider table belongs to its engine's run
    rv::platform::DesktopFileProvider::Default().Declare(authority, dir.path);
    screen->engine.prefs().Open(dir.path);
    mgr = screen->engine.CreateObject("GameMgr")->AddComponent<ZGameMgr>();
    mgr->m_services = &OutsideServices::Get();
    mgr->GAME_HASHTAG = "#Rimvale";
    mgr->LIKEUS_URL_ANDROID = "https://friends.rimvale.example/rimvalegame";
    mgr->RATEUS_URL_ANDROID = "market://details?id=com.tuvo.rimvale";
  }
  void TearDown() override {
    screen.reset();
    rv::platform::ScreenCapture::Install(nullptr);
    rv::platform::ShareSheet::Install(nullptr);
    rv::platform::DesktopFileProvider::Default().Reset();
  }
};

TEST_F(ShareTest, ShareSendsTheFreshScreenshotWithNoTextAndTheHashtagAsSubject) {
  const fs::path shot = dir.path / "rimvale_screenshot.png";
  // A leftover picture is planted because a check that only looks for the file would otherwise
  // find this one and send it.
  rv::testing::WriteFile(shot.string(), "the picture of an earlier share");
  ZFollowUsMgr::Instance()->Share();
  ASSERT_EQ(capture.asked, std::vector<fs::path>{shot});
  EXPECT_FALSE(fs::exists(shot)) << "the earlier file is gone before the capture";

  screen->Run(1.2);
  EXPECT_TRUE(sheet.shared.empty()) << "nothing is sent before the picture exists";
  EXPECT_EQ(screen->CountLog("ScreenshotWriteCheckExistsNot"), 3);  // at 0, 0.5 and 1.0 s
  capture.Write("the fresh picture");
  // The picture is written at 1.2 s, between the checks at 1.0 and 1.5 s. Running on to 1.7 s
  // takes in exactly one more check, which finds it.
  screen->Run(0.5);
  ASSERT_EQ(sheet.shared.size(), 1u);
  EXPECT_EQ(screen->CountLog("ScreenshotWriteCheckExists"), 1);
  const auto& s = sheet.shared[0];
  EXPECT_EQ(s.intent.action, "send");
  EXPECT_EQ(s.intent.mimeType, "image/png");
  EXPECT_EQ(s.intent.text, "");
  EXPECT_EQ(s.intent.subject, "#Rimvale");
  EXPECT_TRUE(s.chooser);
  EXPECT_EQ(s.title, "Select sharing app");
  // Through the game's own provider, readable by the receiver; never a plain path.
  EXPECT_EQ(s.intent.stream, "content://" + authority + "/files/rimvale_screenshot.png");
  EXPECT_TRUE(s.intent.grantReadPermission);
  // Resolving the content address back to a file shows that the receiver gets the new picture, not
  // the planted one.
  const auto file = rv::platform::FileProvider::Get().Resolve(s.intent.stream);
  ASSERT_TRUE(file);
  EXPECT_EQ(rv::testing::ReadFile(file->string()), "the fresh picture");
  // Two more seconds would fit four further checks, so a check still running would send the file
  // again.
  screen->Run(2.0);
  EXPECT_EQ(sheet.shared.size(), 1u) << "the check ends with the share";
}

// The like page opens exactly as configured, while the rate page's market link is turned into a
// web store address with the same package id.
TEST_F(ShareTest, PagesOpenTheGameManagersAddresses) {
  ZFollowUsMgr::Instance()->LikeUs();
  ZRateUsMgr::Instance()->RateUs();
  EXPECT_EQ(rvtest::GameScreen::CountCalls("open.address https://friends.rimvale.example/rimvalegame"), 1);
  EXPECT_EQ(rvtest::GameScreen::CountCalls("open.address https://store.rimvale.example/store/apps/details?id=com.tuvo.rimvale"), 1);
}

}  // namespace
