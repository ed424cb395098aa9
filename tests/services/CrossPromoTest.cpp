/*
 * Tests cross promotion from JSON records on disk to the button the player presses. PromoScreen
 * writes a test's records into a temporary resource root, starts a game screen over it, then
 * builds the panel and loads the list. The tests show a promotion, press it, and read the outcome
 * from the panel's fields, the preferences and the log of opened addresses. The last test loads
 * the source tree's own records instead and checks that each has an icon, a clip and a link that
 * resolves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopAddressOpener.h"
#include "platform/interfaces/StoreLinks.h"
#include "platform/overlays/VideoPlayer.h"
#include "services/PromoMedia.h"
#include "scene/services/CrossPromoPanel.h"
#include "scene/services/PromoLibrary.h"
#include "services/CrossPromoRecords.h"
#include "services/ZCrossPromo.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/RunBinary.h"

namespace {
namespace fs = std::filesystem;

// Joins the strings without JSON escaping, so a title or link must hold no quotes or backslashes.
// The main colour has three components and the sub colour four, which puts both accepted forms
// through the loader.
std::string Record(const std::string& title, const std::string& link) {
  return R"({"androidLink": ")" + link + R"(", "title": ")" + title +
         R"(", "description": "d", "mainColor": [1, 0, 0], "subColor": [0, 0, 1, 1]})";
}

// Resources with the given records, a game screen and the panel built from them.
struct PromoScreen {
  // Declared before the screen so that it is destroyed after it: the engine's resource root points
  // into this folder.
  rv::testing::TempDir dir;
  // Optional so that the engine starts in the constructor's body, after the record files are
  // written.
  std::optional<rvtest::GameScreen> screen;
  ZCrossPromo* promo = nullptr;

  // The order matters: the preferences are opened and the resource root is set before
  // LoadCrossPromo, so the list comes from these records and leaves out promotions retired in an
  // earlier run. Without a prefs path, no preference folder is opened here.
  explicit PromoScreen(const std::vector<std::pair<std::string, std::string>>& records, const fs::path& prefs = {}) {
    fs::create_directories(dir.path / "CrossPromo/Data");
    for (const auto& [name, text] : records) rv::testing::WriteFile(dir / ("CrossPromo/Data/" + name + ".json"), text);
    screen.emplace();
    if (!prefs.empty()) screen->engine.prefs().Open(prefs);
    screen->engine.resources().SetRoots({dir.path});
    rv::scene::RegisterPromoMedia();
    promo = rv::scene::BuildCrossPromoPanel(screen->engine.Find("GameCanvas"));
    promo->LoadCrossPromo();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& p : promo->listOfCrossPromos) out.push_back(p.name);
    return out;
  }
};

TEST(CrossPromo, PressingAPromotionRetiresItNowAndForLaterLaunches) {
  // Kept outside PromoScreen so that the saved presses outlive the first screen and reach the
  // second.
  rv::testing::TempDir prefs;
  const std::vector<std::pair<std::string, std::string>> records = {
      {"LavaLeap", Record("LAVA LEAP", "market://details?id=com.tuvo.lavaleap")},
      {"PixelPond", Record("PIXEL POND", "market://details?id=com.tuvo.pixelpond")},
      {"SkyHopper", Record("SKY HOPPER", "market://details?id=com.tuvo.skyhopper")},
  };
  {
    PromoScreen p(records, prefs.path);
    EXPECT_EQ(p.Names(), (std::vector<std::string>{"LavaLeap", "PixelPond", "SkyHopper"}));
    p.promo->ShowCrossPromo(true);
    // Copied before the tap, because the press already prepares the next promotion and changes
    // curCrossPromo.
    const std::string pressed = p.promo->curCrossPromo.name;
    ASSERT_FALSE(pressed.empty());
    EXPECT_EQ(p.promo->textTitle->text, p.promo->curCrossPromo.title);
    ASSERT_TRUE(p.screen->Tap("btn_crosspromo"));
    EXPECT_FALSE(p.promo->objCrossPromoGroup->activeSelf());
    // A retired promotion is stored under its record name with the value 1.
    EXPECT_EQ(p.screen->engine.prefs().GetInt(pressed), 1);
    EXPECT_EQ(p.Names().size(), 2u);
    EXPECT_NE(p.promo->curCrossPromo.name, pressed) << "the next one prepared is another";
    // The market link is expected to open as a web address. The package ends in the record name in
    // lower case, so whichever promotion was shown, the address can be worked out: LavaLeap gives
    // com.tuvo.lavaleap.
    EXPECT_EQ(rvtest::GameScreen::CountCalls("open.address " + std::string(rv::platform::StoreLinks::kDefaultWebBase) +
                                             "/store/apps/details?id=com.tuvo." + [&] {
                                               std::string s = pressed;
                                               for (char& c : s) c = static_cast<char>(std::tolower(c));
                                               return s;
                                             }()),
              1);
  }
  // The first screen is gone by now. This one writes all three records again into a new folder, so
  // only the shared preferences can bring the list down to two.
  PromoScreen again(records, prefs.path);
  EXPECT_EQ(again.Names().size(), 2u) << "still retired after a restart";
}

TEST(CrossPromo, TheLastPromotionPressedLeavesNothingToShow) {
  PromoScreen p({{"MoonMarbles", Record("MOON MARBLES", "https://a.example/mm")}});
  ASSERT_TRUE(p.promo->CanShowCrossPromo());
  p.promo->ShowCrossPromo(true);
  p.promo->Button_CallBack();
  EXPECT_FALSE(p.promo->CanShowCrossPromo());
  EXPECT_FALSE(p.promo->objCrossPromoGroup->activeSelf());
  // Nothing runs any more: the button keeps whatever colour it has.
  p.promo->buttonUI->color = rv::Color::White();
  // White is neither of the record's colours, and 1.5 s covers three blink steps of 0.5 s, so a
  // blink still running would have repainted the button.
  p.screen->Run(1.5);
  EXPECT_EQ(p.promo->buttonUI->color, rv::Color::White());
}

TEST(CrossPromo, ThePreparedPromotionPlaysItsClipShowsItsIconAndBlinks) {
  PromoScreen p({{"SkyHopper", Record("SKY HOPPER", "https://a.example/sh")}});
  p.promo->ShowCrossPromo(true);
  // The blink starts on the main colour, is on the sub colour after 0.5 s and back on the main one
  // after 1 s. The three-component main colour gets an alpha of 1.
  EXPECT_EQ(p.promo->buttonUI->color, rv::Color(1, 0, 0, 1));
  p.screen->Run(0.5);
  EXPECT_EQ(p.promo->buttonUI->color, rv::Color(0, 0, 1, 1));
  p.screen->Run(0.5);
  EXPECT_EQ(p.promo->buttonUI->color, rv::Color(1, 0, 0, 1));
  ASSERT_TRUE(p.promo->videoPlayer->clip());
  EXPECT_EQ(p.promo->videoPlayer->clip()->name, "SkyHopper");
  EXPECT_TRUE(p.promo->videoPlayer->isPlaying());
  EXPECT_EQ(p.promo->videoPlayer->output(), p.promo->rawImage);
  EXPECT_TRUE(p.promo->gameIcon->sprite.has_value());
  EXPECT_EQ(p.promo->textDescription->text, "d");
}

TEST(CrossPromo, UnreadableRecordsAreNamedAndTheRestStayUsable) {
  // Each bad record fails for its own reason: no title, a colour component of 2, text that isn't
  // JSON, and a hyphen in the name of an otherwise well-formed record.
  PromoScreen p({
      {"Good", Record("GOOD", "https://a.example/g")},
      {"NoTitle", R"({"androidLink": "x", "mainColor": [1,1,1], "subColor": [1,1,1]})"},
      {"BadColor", R"({"androidLink": "x", "title": "t", "mainColor": [2,0,0], "subColor": [1,1,1]})"},
      {"NotJson", "{ this is not"},
      {"bad-name", Record("BAD", "x")},
  });
  EXPECT_EQ(p.Names(), std::vector<std::string>{"Good"});
  std::vector<std::string> errors;
  // Loads the same folder a second time, directly, to collect the messages.
  CrossPromoRecords::LoadAll(p.screen->engine.resources(), &errors);
  ASSERT_EQ(errors.size(), 4u);
  for (const char* name : {"NoTitle", "BadColor", "NotJson", "bad-name"}) {
    bool named = false;
    // The name is searched for together with its quotes, so a match inside a longer word doesn't
    // count.
    for (const std::string& e : errors) named = named || e.find(std::string("\"") + name + "\"") != std::string::npos;
    EXPECT_TRUE(named) << name;
  }
}

TEST(CrossPromo, TheShippedPromotionsAllLoad) {
  rv::Engine engine;  // the media library belongs to an engine's run
  rv::Resources r;
  r.SetRoots({fs::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  std::vector<std::string> errors;
  const auto list = CrossPromoRecords::LoadAll(r, &errors);
  // The streamed message is evaluated only when the check fails, so front() isn't called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_GE(list.size(), 4u);
  rv::scene::RegisterPromoMedia();
  // The record name is also the key to the media: the same name must exist under Icons and under
  // Videos.
  for (const CrossPromoData& d : list) {
    EXPECT_TRUE(PromoMedia::Icon("CrossPromo/Icons/" + d.name)) << d.name;
    EXPECT_TRUE(PromoMedia::Clip("CrossPromo/Videos/" + d.name)) << d.name;
    EXPECT_TRUE(rv::platform::DesktopAddressOpener::Resolve(d.androidLink, nullptr)) << d.name;
  }
}

}  // namespace
