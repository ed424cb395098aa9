/*
 * Opens the games panel over a game screen and checks what it shows, which store lookups it makes
 * and what a press does. Each fixture test goes through Build, which writes the game list, points
 * the store links at a local server and constructs the panel, then marks packages as installed and
 * calls Initialize to open it. Store answers reach the buttons while frames run, so the tests call
 * WaitForStore before reading a result that depends on them. The package manager, web client and
 * store address are process-wide and are put back in TearDown. The notch test at the end uses the
 * complete services game instead of the fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopPackageManager.h"
#include "platform/desktop/DesktopWebClient.h"
#include "platform/interfaces/StoreLinks.h"
#include "scene/services/PromoLibrary.h"
#include "scene/services/TuvoCadePanel.h"
#include "services/TuvoCadeBtn.h"
#include "services/TuvoCadeBtnTag.h"
#include "services/ZTuvoCade.h"
#include "shell/GameScene.h"
#include "tests/platform/LocalHttpServer.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/RunBinary.h"

namespace {
namespace fs = std::filesystem;
using rv::platform::DesktopPackageManager;

// Six entries, of which com.tuvo.rimvale is the package set as the test's own, so totals read
// "x/5". The entry with tag 0 becomes the featured game, which leaves four for the grid. Tags 1, 2
// and 4 show as NEW, HOT and FREE, and PixelPond's "1" given as text must act like the number 1.
constexpr const char* kGameData = R"({"GameList": [
  {"bundleId": "com.tuvo.rimvale", "gameName": "Rimvale", "tag": 1},
  {"bundleId": "com.tuvo.skyhopper", "gameName": "SkyHopper", "tag": 0},
  {"bundleId": "com.tuvo.pixelpond", "gameName": "PixelPond", "tag": "1"},
  {"bundleId": "com.tuvo.lavaleap", "gameName": "LavaLeap", "tag": 2},
  {"bundleId": "com.tuvo.gone", "gameName": "Gone", "tag": 2},
  {"bundleId": "com.tuvo.moonmarbles", "gameName": "MoonMarbles", "tag": 4}
]})";

// The panel over a game screen, with the store on a local server (404 for "com.tuvo.gone")
// and the installed packages in a folder of the test.
struct TuvoCadeTest : ::testing::Test {
  // Declared first so that it is destroyed last: the package manager, web client and server that
  // follow are gone before the folder is removed.
  rv::testing::TempDir dir;
  DesktopPackageManager packages;
  rv::platform::DesktopWebClient web;
  std::optional<rvtest::LocalHttpServer> store;
  std::optional<rvtest::GameScreen> screen;
  ZTuvoCade* panel = nullptr;

  void SetUp() override {
    store.emplace([](const std::string&) { return 200; });
    packages.SetDataDirectory(dir.path);
    packages.SetOwnPackageName("com.tuvo.rimvale");
    rv::platform::PackageManager::Install(&packages);
    rv::platform::WebClient::Install(&web);
  }
  void TearDown() override {
    // The screen goes while both services are still installed, so nothing in the scene is torn
    // down against an empty slot. The web base is global and would otherwise keep pointing later
    // tests at a server that has stopped.
    screen.reset();
    rv::platform::PackageManager::Install(nullptr);
    rv::platform::WebClient::Install(nullptr);
    rv::platform::StoreLinks::SetWebBase(rv::platform::StoreLinks::kDefaultWebBase);
  }
  // The order counts: the new server replaces the one from SetUp before its base is read, and the
  // list file and resource root are in place before the panel is built. Packages may still be
  // marked as installed afterwards, as long as that happens before Initialize.
  void Build(const std::string& data, std::function<int(const std::string&)> storeAnswer) {
    store.emplace(std::move(storeAnswer));
    ASSERT_TRUE(store->ok());
    rv::platform::StoreLinks::SetWebBase(store->base());
    fs::create_directories(dir.path / "res/TuvoCade");
    rv::testing::WriteFile(dir / "res/TuvoCade/GameData.json", data);
    screen.emplace();
    screen->engine.resources().SetRoots({dir.path / "res"});
    rv::scene::RegisterPromoMedia();
    panel = rv::scene::BuildTuvoCadePanel(screen->engine);
    screen->Frame();
  }
  // Frames with real time between them until the store has answered every check (at most
  // about 5 s).
  void WaitForStore() {
    // 500 rounds of 10 ms make the 5 s limit. The sleep gives the requests real time, which
    // simulated frames alone would not, and the frame lets finished answers be handled.
    for (int i = 0; i < 500 && web.inFlight() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      screen->Frame();
    }
    // Runs even when nothing was in flight and the loop body was skipped.
    screen->Frame();
    ASSERT_EQ(web.inFlight(), 0u);
  }
  // Null when no grid button carries the name. BadgeShown and BadgeText dereference the result, so
  // give them just names that are listed.
  TuvoCadeBtn* Button(const std::string& game) {
    for (TuvoCadeBtn* b : panel->TuvoGameListBtn)
      if (b->data.GameName == game) return b;
    return nullptr;
  }
  bool BadgeShown(const std::string& game) { return Button(game)->gameTag->gameObject()->activeSelf(); }
  std::string BadgeText(const std::string& game) { return Button(game)->gameTag->m_TextComponent->text; }
};

// SkyHopper and LavaLeap are installed, giving "2/5": the featured game counts although it is not
// in the grid. PixelPond, Gone and MoonMarbles remain to be looked up, hence three requests.
TEST_F(TuvoCadeTest, TheCounterCountsInstalledGamesBesideTheOwnEntry) {
  Build(kGameData, [](const std::string&) { return 200; });
  packages.SetInstalled("com.tuvo.skyhopper", true);
  packages.SetInstalled("com.tuvo.lavaleap", true);
  panel->Initialize();
  EXPECT_EQ(panel->Text_totalGamesDownload->text, "2/5");
  ASSERT_EQ(panel->TuvoGameList.size(), 4u) << "the featured game is not in the grid, the own game nowhere";
  EXPECT_EQ(panel->currentFeatured.GameName, "SkyHopper");
  EXPECT_TRUE(panel->FeaturedGame->gameObject()->activeSelf());
  EXPECT_FALSE(BadgeShown("LavaLeap"));
  EXPECT_TRUE(BadgeShown("PixelPond"));
  EXPECT_EQ(BadgeText("PixelPond"), "NEW");
  EXPECT_EQ(BadgeText("MoonMarbles"), "FREE");
  WaitForStore();
  // Only games not installed are looked up, with the identifier as the "id" query.
  const auto requests = store->requests();
  EXPECT_EQ(requests.size(), 3u);
  // rfind with position 0 finds a match at the start or not at all, which makes this a prefix
  // test.
  for (const std::string& r : requests) EXPECT_EQ(r.rfind("GET /store/apps/details?id=com.tuvo.", 0), 0u) << r;
}

// Two different failures, to show that the panel treats 404 alone as an unknown game; the 500 for
// LavaLeap must leave it usable.
int StoreAnswer(const std::string& target) {
  if (target.find("id=com.tuvo.gone") != std::string::npos) return 404;
  if (target.find("id=com.tuvo.lavaleap") != std::string::npos) return 500;
  return 200;
}

TEST_F(TuvoCadeTest, AGameTheStoreDoesNotKnowIsGreyedOutAndDisabled) {
  Build(kGameData, StoreAnswer);
  panel->Initialize();
  TuvoCadeBtn* gone = Button("Gone");
  ASSERT_TRUE(gone);
  EXPECT_TRUE(gone->m_ButtonComponent->interactable()) << "until the store has answered";
  WaitForStore();
  // Gone came with tag 2; the 404 turned it into 3, the tag behind the SOON badge.
  EXPECT_EQ(gone->data.Tag, 3);
  EXPECT_FALSE(gone->m_ButtonComponent->interactable());
  EXPECT_EQ(gone->m_ImageComponent->color, TuvoCadeBtn::kGrey);
  EXPECT_TRUE(BadgeShown("Gone"));
  EXPECT_EQ(BadgeText("Gone"), "SOON");
  EXPECT_EQ(screen->CountLog("response: 404_" + store->base() + "/store/apps/details?id=com.tuvo.gone_2"), 1);

  // Any other answer marks the game as known and keeps its badge as it was.
  TuvoCadeBtn* lava = Button("LavaLeap");
  EXPECT_EQ(lava->data.Tag, -1);
  EXPECT_TRUE(lava->m_ButtonComponent->interactable());
  EXPECT_EQ(BadgeText("LavaLeap"), "HOT");
  EXPECT_EQ(Button("PixelPond")->data.Tag, -1);

  // The greyed game stays so when the panel opens again.
  panel->m_isInteractable = true;
  // ButtonCallback ignores presses until the slide-in has ended, and the wait above may have run
  // too few frames for that, so the flag is set by hand first. The 0.6 s then cover the slide-out.
  panel->ButtonCallback(0);
  screen->Run(0.6);
  panel->Initialize();
  EXPECT_FALSE(gone->m_ButtonComponent->interactable());
}

TEST_F(TuvoCadeTest, AGameInstalledWhileThePanelIsClosedLosesItsBadgeAtTheNextOpening) {
  Build(kGameData, [](const std::string&) { return 200; });
  panel->Initialize();
  screen->Run(0.6);
  EXPECT_TRUE(BadgeShown("PixelPond"));
  EXPECT_EQ(panel->Text_totalGamesDownload->text, "0/5");
  ASSERT_TRUE(screen->Tap("btn_tuvocade_close"));
  screen->Run(0.6);
  EXPECT_FALSE(panel->PanelEnabled);

  packages.SetInstalled("com.tuvo.pixelpond", true);
  EXPECT_TRUE(BadgeShown("PixelPond")) << "nothing changes while closed";
  panel->Initialize();
  EXPECT_FALSE(BadgeShown("PixelPond"));
  EXPECT_TRUE(BadgeShown("MoonMarbles"));
  // PixelPond is installed by now, yet the text does not become "1/5": reopening updates the
  // badges but not the counter.
  EXPECT_EQ(panel->Text_totalGamesDownload->text, "0/5") << "the count of the first opening stays";
  EXPECT_EQ(screen->CountLog("Refresh!"), 1);
  WaitForStore();
}

TEST_F(TuvoCadeTest, ThePanelSlidesInAndTakesPressesOnlyOnceItHasArrived) {
  Build(kGameData, [](const std::string&) { return 200; });
  EXPECT_FALSE(panel->PanelEnabled);
  EXPECT_EQ(screen->HitAtCentre(), "TouchInputManager") << "a closed panel takes nothing";
  panel->Initialize();
  EXPECT_TRUE(panel->PanelEnabled);
  // Opening places the root a full slide distance below its resting position of 0, before any
  // frame has run.
  EXPECT_FLOAT_EQ(panel->GameRoot->transform().localPosition().y, -ZTuvoCade::kSlideDistance);
  EXPECT_NE(screen->HitAtCentre(), "TouchInputManager");
  screen->Run(0.2);
  panel->ButtonCallback(0);  // the back key during the slide
  screen->Run(0.2);
  EXPECT_TRUE(panel->PanelEnabled);
  EXPECT_TRUE(panel->m_isInteractable);
  // An accepted close hides the background at once, as the second half of this test shows, so a
  // background still active proves the early press was dropped.
  EXPECT_TRUE(panel->TuvoBackground->activeSelf());
  screen->Run(0.2);
  EXPECT_FLOAT_EQ(panel->GameRoot->transform().localPosition().y, 0.f);

  panel->ButtonCallback(0);
  EXPECT_FALSE(panel->TuvoBackground->activeSelf());
  EXPECT_FALSE(panel->m_isInteractable);
  // PanelEnabled outlasts the press: still set after 0.3 s, cleared by 0.4 s. Code that needs the
  // panel out of the way must wait for it, not for the background.
  screen->Run(0.3);
  EXPECT_TRUE(panel->PanelEnabled) << "still sliding out";
  screen->Run(0.1);
  EXPECT_FALSE(panel->PanelEnabled);
  EXPECT_EQ(screen->HitAtCentre(), "TouchInputManager");
  WaitForStore();
}

TEST_F(TuvoCadeTest, PressingAGameStartsItOrOpensItsStorePageAndClosesThePanel) {
  Build(kGameData, [](const std::string&) { return 200; });
  packages.SetInstalled("com.tuvo.lavaleap", true);
  panel->Initialize();
  screen->Run(0.4);
  ASSERT_TRUE(screen->Tap("btn_tuvo_LavaLeap"));
  EXPECT_EQ(rvtest::GameScreen::CountCalls("package.launch com.tuvo.lavaleap started=1"), 1);
  // No frames are run between the press and this check: starting a game skips the slide-out that
  // the close button goes through.
  EXPECT_FALSE(panel->PanelEnabled) << "closed at once";
  EXPECT_FALSE(panel->TuvoBackground->activeSelf());

  panel->Initialize();
  screen->Run(0.4);
  ASSERT_TRUE(screen->Tap("btn_tuvo_MoonMarbles"));
  EXPECT_EQ(rvtest::GameScreen::CountCalls("open.address " + store->base() +
                                           "/store/apps/details?id=com.tuvo.moonmarbles"),
            1);
  EXPECT_FALSE(panel->PanelEnabled);
  WaitForStore();
}

TEST_F(TuvoCadeTest, BrokenEntriesAreNamedAndTheOthersStayListed) {
  Build(R"({"GameList": [
    {"bundleId": "com.tuvo.rimvale", "gameName": "Rimvale", "tag": 1},
    {"bundleId": "com.tuvo.ok", "gameName": "Fine", "tag": 1},
    {"bundleId": "com.tuvo.x&evil=1", "gameName": "Evil", "tag": 1},
    {"bundleId": "com.tuvo.words", "gameName": "Words", "tag": "two"},
    {"gameName": "NoId", "tag": 1},
    "not an object",
    {"bundleId": "com.tuvo.path", "gameName": "../../etc", "tag": 1}
  ]})",
        [](const std::string&) { return 200; });
  panel->Initialize();
  ASSERT_EQ(panel->TuvoGameList.size(), 1u);
  EXPECT_EQ(panel->TuvoGameList[0].GameName, "Fine");
  EXPECT_FALSE(panel->FeaturedGame->gameObject()->activeSelf()) << "no featured entry: the slot stays empty";
  int named = 0;
  for (const std::string& line : screen->Log())
    named += line.rfind("TuvoCade/GameData.json: entry ", 0) == 0;
  // Seven entries, less the own game, which is skipped without a message, and "Fine", leave five:
  // the identifier with "&", the tag in words, the missing identifier, the bare string and the
  // name with path characters.
  EXPECT_EQ(named, 5);
  WaitForStore();
  for (const std::string& r : store->requests()) EXPECT_EQ(r.find("evil"), std::string::npos) << r;
}

TEST(TuvoCadeNotch, TheTopBarMovesDownOnANotchedScreenAndAMissingListLeavesThePanelEmpty) {
  servicestest::ServicesGame g;
  g.game.game->m_hasNotch = true;
  g.game.game->m_NotchOffset = 40.f;
  ZTuvoCade* panel = g.parts.tuvoCade;
  // Read before Initialize, which applies the notch offset. Anchored positions grow upwards, so
  // moving down subtracts 40, while ScreenRect counts from the top and the region's edge there is
  // at plus 40.
  const rv::Vec2 bar = panel->m_TopBarRect->anchoredPosition();
  panel->Initialize();
  EXPECT_FLOAT_EQ(panel->m_TopBarRect->anchoredPosition().y, bar.y - 40.f);
  g.Run(0.6);  // slid in
  EXPECT_NEAR(panel->m_GamesRegionRect->ScreenRect().y, 40.f, 0.5f) << "the region's top edge is 40 down";
  const rv::Rect list = panel->m_GamesRegionRect->gameObject()->FindChild("TuvoCadeList")->GetComponent<rv::RectTransform>()->ScreenRect();
  EXPECT_NEAR(list.y, 40.f + 120.f + 20.f, 0.5f) << "the list starts under the moved top bar";
  EXPECT_TRUE(panel->TuvoGameList.empty());
  EXPECT_EQ(panel->Text_totalGamesDownload->text, "0/0");
}

}  // namespace
