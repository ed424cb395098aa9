/*
 * Plays through the privacy panel of a game started without consent, using queued pointer events
 * instead of direct calls. Raycasts show whether the panel covers the title, the preference store
 * shows whether consent was saved, and the audio pool shows how many clicks were started. The test
 * is one continuous story: each tap builds on the toggle state left by the one before.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenRectOf.h"
#include "engine/ui/Toggle.h"
#include "foundation/ZAudioMgr.h"
#include "services/ZPrivacyMgr.h"
#include "shell/GameScene.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

// Clicks started on the audio pool with `clip` (each new click takes a free source).
int ClicksOf(const rv::AudioClip* clip) {
  int n = 0;
  // A null source counts as zero, and each source that is still playing the clip adds one. A click
  // that has finished is no longer counted.
  for (rv::AudioSource* s : ZAudioMgr::Instance()->m_listAudioSource()) n += s && s->clip() == clip && s->isPlaying();
  return n;
}

struct PrivacyTest : ::testing::Test {
  std::optional<shelltest::Game> game;
  ZPrivacyMgr* privacy = nullptr;
  rv::Toggle* box = nullptr;
  rv::Button* ok = nullptr;
  const rv::AudioClip* click = nullptr;

  void SetUp() override {
    game.emplace(std::vector<shelltest::ModeSpec>{{"Alpha"}}, std::filesystem::path{}, /*consent=*/false);
    // The panel, the toggle and the button are looked up only after a first frame has run.
    game->Frame();
    privacy = game->game->m_objPrivacyPolicy->GetComponent<ZPrivacyMgr>();
    ASSERT_TRUE(privacy);
    rv::AudioClip c;
    c.name = "test_click";
    // Long enough for the first click to be still playing when the second is checked, which is why
    // the expected count goes from 1 to 2.
    c.samples.assign(rv::AudioClip::kSampleRate, 1000);  // one second
    click = game->engine.clips().Add(std::move(c));
    privacy->m_audioBtn = click;
    box = game->engine.FindIncludingInactive("toggle_privacy")->GetComponent<rv::Toggle>();
    ok = privacy->m_OkButton;
  }
  // Press and release are handled in separate frames at the centre of the element. True means only
  // that the element was found and the events were sent, not that it reacted, so callers check the
  // effect themselves.
  bool Tap(const std::string& name) {
    auto r = rv::ui::ScreenRectOfNamed(game->engine, name);
    if (!r) return false;
    game->engine.input().Queue({rv::InputEvent::Type::PointerDown, r->Center()});
    game->Frame();
    game->engine.input().Queue({rv::InputEvent::Type::PointerUp, r->Center()});
    game->Frame();
    return true;
  }
  // Name of the object that a press at the element's centre would reach, which may be something
  // lying over it; empty when the element has no rectangle or nothing is hit.
  std::string HitAt(const std::string& name) {
    auto r = rv::ui::ScreenRectOfNamed(game->engine, name);
    rv::GameObject* g = r ? game->engine.input().raycaster()->Raycast(r->Center()) : nullptr;
    return g ? g->name() : "";
  }
};

TEST_F(PrivacyTest, OkWaitsForTheTickAndEveryChangeClicks) {
  ASSERT_TRUE(game->game->m_objPrivacyPolicy->activeSelf()) << "a first start shows the panel";
  EXPECT_FALSE(ok->interactable());
  EXPECT_NE(HitAt("btn_play"), "btn_play") << "the title behind takes no press";
  ASSERT_TRUE(Tap("btn_privacy_ok"));
  EXPECT_TRUE(game->game->m_objPrivacyPolicy->activeSelf()) << "OK does nothing before the tick";
  EXPECT_FALSE(game->prefs().HasKey("PrivacyOk"));

  ASSERT_TRUE(Tap("toggle_privacy"));
  EXPECT_TRUE(box->isOn());
  EXPECT_TRUE(ok->interactable());
  EXPECT_EQ(ClicksOf(click), 1);
  // This tap removes the tick, so OK is locked again, yet it clicks just like setting the tick
  // did.
  ASSERT_TRUE(Tap("toggle_privacy"));
  EXPECT_FALSE(ok->interactable());
  EXPECT_EQ(ClicksOf(click), 2);

  // The policy page opens; the panel and the box stay as they are.
  ASSERT_TRUE(Tap("toggle_privacy"));
  ASSERT_TRUE(Tap("btn_privacy_policy"));
  EXPECT_EQ(shelltest::Game::CountCalls("open.address " + privacy->m_policyUrl), 1);
  EXPECT_TRUE(game->game->m_objPrivacyPolicy->activeSelf());
  EXPECT_TRUE(ok->interactable());

  ASSERT_TRUE(Tap("btn_privacy_ok"));
  EXPECT_FALSE(game->game->m_objPrivacyPolicy->activeSelf());
  EXPECT_EQ(game->prefs().GetInt("PrivacyOk"), 1);
  EXPECT_EQ(HitAt("btn_play"), "btn_play");
}

}  // namespace
