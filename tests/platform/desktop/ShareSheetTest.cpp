/*
 * Shares pictures and links through the desktop share sheet while an engine runs, then checks what
 * the overlay shows, which copy was kept and what the outbox recorded. A picture goes from a PNG
 * on disk, through an address made by the file provider, into a share intent, and from there to
 * the sheet. The fixture gives the sheet, the outbox and the provider one temporary directory. The
 * provider is a process-wide default, so it is reset around each test. The sheet's state follows
 * the engine in force, which the nested engine test relies on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/PngFile.h"
#include "platform/desktop/DesktopFileProvider.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/Outbox.h"
#include "platform/overlays/ImageThumbnail.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/RunBinary.h"

namespace {
using rv::platform::DesktopShareSheet;
using rv::platform::ShareIntent;

// A 40 x 80 picture: red top half, blue bottom half.
void WritePicture(const std::filesystem::path& file) {
  // The words hold alpha in the top byte, then red, green and blue, so 0xFFFF0000 is opaque red
  // and 0xFF0000FF opaque blue.
  std::vector<uint32_t> px(size_t{40} * 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 40; ++x) px[static_cast<size_t>(y) * 40 + x] = y < 40 ? 0xFFFF0000u : 0xFF0000FFu;
  std::string error;
  // The stride is in bytes: 40 pixels of 4 bytes make 160. A failed assertion here leaves only
  // this helper, and the calling test runs on with the failure recorded.
  ASSERT_TRUE(rv::WritePng(file, px.data(), 40, 80, 40 * 4, &error)) << error;
}

struct ShareSheetTest : ::testing::Test {
  // Members are destroyed from the last to the first, so the screen and its engine go before the
  // sheet, and the sheet before the outbox whose address it was given.
  rv::testing::TempDir dir;
  rv::platform::Outbox outbox;
  DesktopShareSheet sheet;
  std::optional<rvtest::GameScreen> screen;

  void SetUp() override {
    outbox.SetDataDirectory(dir.path);
    sheet.SetOutbox(&outbox);
    sheet.SetDataDirectory(dir.path);
    screen.emplace();  // the provider table belongs to its engine's run
    rv::platform::DesktopFileProvider::Default().Reset();
    rv::platform::DesktopFileProvider::Default().Declare("com.tuvo.rimvale.provider", dir.path);
  }
  // This runs before the members are destroyed, so the screen's engine still exists when the table
  // is reset.
  void TearDown() override { rv::platform::DesktopFileProvider::Default().Reset(); }
  // The address is dereferenced unchecked, so the provider must be declared for this directory
  // first. The file need not exist: one test deletes it and still builds an intent for it.
  ShareIntent Picture(bool grant) {
    ShareIntent i;
    i.mimeType = "image/png";
    i.subject = "#Rimvale";
    i.text = "";
    i.stream = *rv::platform::FileProvider::Get().GetUriForFile("com.tuvo.rimvale.provider", dir.path / "shot.png");
    i.grantReadPermission = grant;
    return i;
  }
};

TEST_F(ShareSheetTest, ShowsThePictureTextAndSubjectKeepsACopyAndRecordsTheShare) {
  WritePicture(dir.path / "shot.png");
  sheet.Share(Picture(true), true, "Select sharing app");
  ASSERT_TRUE(sheet.shown());
  const rv::platform::ShareSheetOverlay* o = sheet.overlay();
  EXPECT_EQ(o->title(), "Select sharing app");
  EXPECT_EQ(o->subject(), "Subject: #Rimvale");
  EXPECT_EQ(o->text(), "(no text)");
  ASSERT_FALSE(sheet.lastSaved().empty());
  EXPECT_EQ(sheet.lastSaved().parent_path(), dir.path / DesktopShareSheet::kSharedFolder);
  EXPECT_EQ(o->savedLine(), "Picture saved to " + sheet.lastSaved().string());
  // The copy is what is shown: red above, blue below.
  const rv::platform::ImageThumbnail& pic = o->picture();
  ASSERT_TRUE(pic.loaded());
  EXPECT_FLOAT_EQ(pic.aspect(), 0.5f);
  EXPECT_EQ(pic.CellColor(0, 0), rv::Color(1, 0, 0, 1));
  // The last cell lies in the bottom right corner, so with the first one it proves that the rows
  // are not upside down.
  EXPECT_EQ(pic.CellColor(pic.columns() - 1, pic.rows() - 1), rv::Color(0, 0, 1, 1));

  // The game's file may go; the shared copy stays.
  std::filesystem::remove(dir.path / "shot.png");
  EXPECT_TRUE(std::filesystem::exists(sheet.lastSaved()));
  const auto shares = outbox.Shares();
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].subject, "#Rimvale");
  EXPECT_EQ(shares[0].mimeType, "image/png");
  EXPECT_EQ(shares[0].savedFile, sheet.lastSaved().string());
  EXPECT_EQ(shares[0].chooserTitle, "Select sharing app");
  EXPECT_EQ(rvtest::GameScreen::CountCalls("share.sheet action=send type=image/png subject=\"#Rimvale\""), 1);

  EXPECT_EQ(screen->HitAtCentre(), "ShareSheet") << "the sheet takes the presses";
  ASSERT_TRUE(screen->Tap("btn_share_close"));
  EXPECT_FALSE(sheet.shown());
  EXPECT_EQ(screen->HitAtCentre(), "TouchInputManager");
}

// An engine made and gone inside another shows its own sheet; the outer run's stays on screen.
TEST_F(ShareSheetTest, AnEngineMadeInsideAnotherLeavesTheOuterRunsSheetOnScreen) {
  ShareIntent link;
  link.stream = "https://example.invalid/rimvale";
  sheet.Share(link, true, "Outer");
  ASSERT_TRUE(sheet.shown());
  {
    rvtest::GameScreen inner;
    // The same sheet object answers for the inner engine here, which has shown nothing yet,
    // although the outer sheet is still open.
    EXPECT_FALSE(sheet.shown());
    sheet.Share(link, true, "Inner");
    ASSERT_TRUE(sheet.shown());
    EXPECT_EQ(sheet.overlay()->title(), "Inner");
  }
  ASSERT_TRUE(sheet.shown());
  EXPECT_EQ(sheet.overlay()->title(), "Outer");
  sheet.Close();
  EXPECT_FALSE(sheet.shown());
}

TEST_F(ShareSheetTest, AnAttachmentTheReceiverMayNotReadIsNotSent) {
  WritePicture(dir.path / "shot.png");
  sheet.Share(Picture(false), true, "Select sharing app");
  EXPECT_TRUE(sheet.lastSaved().empty());
  EXPECT_FALSE(sheet.overlay()->picture().loaded());
  EXPECT_EQ(sheet.overlay()->savedLine(), "Nothing attached: the receiver was not allowed to read it");

  std::filesystem::remove(dir.path / "shot.png");
  // Reading is granted this time but the file is gone. The sheet still opens and gives the reason,
  // and without a chooser the passed title gives way to "Share".
  sheet.Share(Picture(true), false, "ignored without a chooser");
  EXPECT_EQ(sheet.overlay()->title(), "Share");
  EXPECT_NE(sheet.overlay()->savedLine().find("does not exist"), std::string::npos);

  ShareIntent link;
  link.mimeType = "text/plain";
  link.stream = "https://a.example/";
  sheet.Share(link, true, "t");
  EXPECT_EQ(sheet.overlay()->savedLine(), "Link: https://a.example/");
  // The refused picture, the missing one and the link are all recorded, so a share counts even
  // when nothing could be attached.
  EXPECT_EQ(outbox.Shares().size(), 3u);
}

}  // namespace
