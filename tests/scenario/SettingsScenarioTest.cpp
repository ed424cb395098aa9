// The settings panel as a player uses it, in headless runs of the game: from the title and
// from the pause screen, the levels kept across a restart, the reset that asks first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ScriptedRun.h"

namespace {

using rv::testing::ReadFile;
using rv::testing::RunRimvale;
using rv::testing::TempDir;
using rv::testing::WriteFile;

constexpr int kFrames = 200;
const std::string kConsent = "2 tap toggle_privacy\n5 tap btn_privacy_ok\n";

std::string TextOf(const nlohmann::json& state, const std::string& name) {
  for (const auto& t : state["texts"])
    if (t["name"] == name) return t["text"];
  return {};
}
bool Shows(const nlohmann::json& state, const std::string& name) { return !TextOf(state, name).empty(); }

// One run on `data` (kept between runs of one test); `script` is written beside it.
nlohmann::json RunGame(TempDir& dir, const std::string& data, const std::string& script, const std::string& extra = "") {
  return rv::testing::RunScripted(dir, data, script, kFrames, extra);
}

// Levels set on the panel reach the audio at once, are kept, and come back at the next start
// before anything is opened.
TEST(SettingsScenario, VolumesReachTheAudioAndComeBackAtTheNextStart) {
  TempDir dir;
  const std::string data = dir / "data";
  auto set = RunGame(dir, data,
                 kConsent + "30 tap btn_settings\n40 tap btn_sfx_down\n50 tap btn_sfx_down\n60 tap btn_sfx_down\n"
                            "70 tap btn_music_down\n80 tap btn_music_up\n90 tap btn_music_down\n");
  ASSERT_FALSE(set.is_null());
  EXPECT_NEAR(set["audio"]["effects_volume"].get<double>(), 0.7, 1e-6);
  EXPECT_NEAR(set["audio"]["music_volume"].get<double>(), 0.9, 1e-6);
  EXPECT_EQ(TextOf(set, "sfx_value"), "70%");
  EXPECT_EQ(TextOf(set, "music_value"), "90%");

  auto again = RunGame(dir, data, "");
  ASSERT_FALSE(again.is_null());
  EXPECT_NEAR(again["audio"]["effects_volume"].get<double>(), 0.7, 1e-6);
  EXPECT_NEAR(again["audio"]["music_volume"].get<double>(), 0.9, 1e-6);
  auto shown = RunGame(dir, data, "30 tap btn_settings\n");
  ASSERT_FALSE(shown.is_null());
  EXPECT_EQ(TextOf(shown, "sfx_value"), "70%");
  EXPECT_EQ(TextOf(shown, "music_value"), "90%");

  // The steps stop at silence and at full.
  std::string down = "30 tap btn_settings\n";
  for (int f = 40; f < 180; f += 10) down += std::to_string(f) + " tap btn_sfx_down\n";
  auto silent = RunGame(dir, data, down);
  ASSERT_FALSE(silent.is_null());
  EXPECT_EQ(silent["audio"]["effects_volume"].get<double>(), 0.0);
  EXPECT_EQ(silent["prefs"]["EffectsVolume"], 0);
}

// Full screen in a run without a window is a choice for the next start: it is stored.
TEST(SettingsScenario, FullScreenIsStoredForTheNextStart) {
  TempDir dir;
  const std::string data = dir / "data";
  auto on = RunGame(dir, data, kConsent + "30 tap btn_settings\n40 tap btn_fullscreen\n");
  ASSERT_FALSE(on.is_null());
  EXPECT_EQ(on["prefs"]["FullScreen"], 1);
  auto off = RunGame(dir, data, "30 tap btn_settings\n40 tap btn_fullscreen\n");
  ASSERT_FALSE(off.is_null());
  EXPECT_EQ(off["prefs"]["FullScreen"], 0);
}

// The reset asks first; NO (or the back key on the question) keeps everything, YES erases
// what --reset-progress erases and the game starts over on a fresh title, still running.
TEST(SettingsScenario, ResetAsksFirstAndOnlyYesErases) {
  struct Case {
    const char* answer;
    bool erased;
  };
  const Case cases[] = {{"110 tap btn_reset_no\n", false}, {"110 key escape\n", false}, {"110 tap btn_reset_yes\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TempDir dir;
    const std::string data = dir / "data";
    const std::string ask = kConsent + "30 tap btn_settings\n40 tap btn_sfx_down\n100 tap btn_reset_progress\n";
    auto asking = RunGame(dir, data, ask, "--mode 2");
    ASSERT_FALSE(asking.is_null());
    ASSERT_EQ(TextOf(asking, "EraseTitle"), "ERASE ALL PROGRESS?") << "the question shows";
    ASSERT_TRUE(asking["prefs"].contains("PrivacyOk")) << "asking erased nothing";

    TempDir answered;
    auto state = RunGame(answered, data, ask + c.answer);
    ASSERT_FALSE(state.is_null());
    EXPECT_EQ(state["frame"], kFrames) << "the game goes on";
    EXPECT_FALSE(Shows(state, "EraseTitle")) << "the question closed";
    if (c.erased) {
      EXPECT_FALSE(state["prefs"].contains("PrivacyOk"));
      EXPECT_EQ(state["prefs"]["Mode"], 0);
      EXPECT_FALSE(state["prefs"].contains("EffectsVolume"));
      // What the game stores again on its fresh title is what a first start stores.
      TempDir fresh;
      auto first = RunGame(fresh, fresh / "data", "");
      ASSERT_FALSE(first.is_null());
      std::vector<std::string> keys, firstKeys;
      for (auto& [k, v] : state["prefs"].items()) keys.push_back(k);
      for (auto& [k, v] : first["prefs"].items()) firstKeys.push_back(k);
      EXPECT_EQ(keys, firstKeys);
      EXPECT_EQ(state["audio"]["effects_volume"].get<double>(), 1.0) << "the erased level is full again";
      EXPECT_TRUE(Shows(state, "Agree")) << "a fresh title asks for consent";
      EXPECT_FALSE(Shows(state, "sfx_value")) << "the panel went with the old scene";
    } else {
      EXPECT_TRUE(state["prefs"].contains("PrivacyOk"));
      EXPECT_EQ(state["prefs"]["Mode"], 2);
      EXPECT_EQ(state["prefs"]["EffectsVolume"], 80);
      EXPECT_EQ(TextOf(state, "sfx_value"), "80%") << "the panel stays open";
    }
  }
}

// The back key closes the panel (the top-most) and nothing else: from the title the game
// stays on the title; from the pause screen the run stays paused.
TEST(SettingsScenario, EscapeClosesThePanelAndTheGameGoesOn) {
  TempDir titleDir, pauseDir;
  auto title = RunGame(titleDir, titleDir / "data", kConsent + "30 tap btn_settings\n60 key escape\n");
  ASSERT_FALSE(title.is_null());
  EXPECT_EQ(title["frame"], kFrames);
  EXPECT_FALSE(Shows(title, "sfx_value"));
  EXPECT_TRUE(Shows(title, "Logo"));
  EXPECT_EQ(title["game"]["state"], "TITLE_SCREEN");

  const std::string paused = kConsent + "20 tap btn_play\n40 tap btn_pause\n50 tap btn_pause_settings\n";
  TempDir openDir;
  auto open = RunGame(openDir, openDir / "data", paused + "60 tap btn_sfx_down\n");
  ASSERT_FALSE(open.is_null());
  EXPECT_EQ(TextOf(open, "sfx_value"), "90%") << "opened from the pause screen";
  EXPECT_NEAR(open["audio"]["effects_volume"].get<double>(), 0.9, 1e-6);
  auto closed = RunGame(pauseDir, pauseDir / "data", paused + "70 key escape\n");
  ASSERT_FALSE(closed.is_null());
  EXPECT_EQ(closed["frame"], kFrames);
  EXPECT_FALSE(Shows(closed, "sfx_value"));
  EXPECT_EQ(closed["game"]["paused"], true) << "only the panel closed";
  EXPECT_TRUE(Shows(closed, "Title")) << "the pause screen is still there";

  // A reset from the pause screen starts over on a title that runs.
  TempDir resetDir;
  auto reset = RunGame(resetDir, resetDir / "data", paused + "60 tap btn_reset_progress\n70 tap btn_reset_yes\n");
  ASSERT_FALSE(reset.is_null());
  EXPECT_EQ(reset["game"]["state"], "TITLE_SCREEN");
  EXPECT_EQ(reset["game"]["paused"], false);
  EXPECT_EQ(reset["game"]["time_scale"], 1.0);
}

}  // namespace
