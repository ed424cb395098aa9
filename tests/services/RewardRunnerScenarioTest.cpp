#include <gtest/gtest.h>

#include "app/ElementLocator.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "platform/desktop/DesktopVideoAds.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/Scenes.h"
#include "scene/services/ServicesScene.h"
#include "services/ZRewardsMgr.h"
#include "shell/GameScene.h"
#include "tests/support/RunBinary.h"

namespace {

int Count(const std::string& prefix) {
  int n = 0;
  for (const auto& e : rv::platform::OutsideRecord::Get().entries()) n += e.call.rfind(prefix, 0) == 0;
  return n;
}

// The game scene as the headless runner builds it, with the services' scene data, played
// by an input script: consent, a run in the endless mode lost with a shot too short, the
// results step's offer, its press, the video, the coins.
TEST(RewardRunnerScenario, AScriptedLostRunEarnsTheOfferedCoins) {
  rv::testing::TempDir dir;
  rv::platform::OutsideRecord::Get().Clear();
  // Ready before the run ends: the results step offers the video only once it can be played.
  rv::platform::DesktopVideoAds::Default().SetReadySeconds(1.0);
  rv::platform::DesktopVideoAds::Default().SetVideoSeconds(5.0);
  rv::Engine engine(rv::EngineDef{7});
  ASSERT_TRUE(engine.prefs().Open(dir.path));
  engine.prefs().SetInt("Mode", 2);  // an endless mode: one miss ends the run
  // Past a new player's tutorial, which would keep the hint strip, and the offer in it, until
  // the next run's first press.
  engine.prefs().SetInt("Score_SHOOTER", 5);
  engine.resources().SetRoots({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  rv::ClipSynth::SynthesizeAll(engine.clips());
  rv::scene::RegisterScenes(engine);
  engine.LoadSceneNow(rv::scene::kGameScene);
  rv::scene::BuildServices(engine, {engine.Find("GameCanvas"), GameScene::instance, nullptr});

  std::string error;
  auto script = rv::app::ParseScript(R"(
    5 tap toggle_privacy
    8 tap btn_privacy_ok
    12 tap btn_play
    40 down
    41 up
    400 tap btn_reward
  )", "scenario", &error);
  ASSERT_TRUE(script) << error;
  rv::app::ScriptPlayer player(std::move(*script), rv::app::LocateElement);
  ZRewardsMgr* rewards = ZRewardsMgr::instance;
  ASSERT_TRUE(rewards);
  int64_t frame = 0;
  auto runTo = [&](int64_t last) {
    for (; frame <= last; ++frame) {
      player.BeforeFrame(engine, frame);
      engine.Frame(1.f / 60);
    }
  };
  runTo(399);
  EXPECT_EQ(engine.prefs().GetInt("PrivacyOk"), 1);
  ASSERT_TRUE(rewards->m_objectButtons->activeSelf()) << "the results step offered a reward";
  EXPECT_EQ(rewards->m_currentRewardType, REWARD_TYPES::WATCHVIDEO);
  const int32_t coins = GameScene::instance->GetCurrentCoins();
  runTo(401);
  EXPECT_FALSE(rewards->m_objectButtons->activeSelf());
  EXPECT_EQ(Count("video.show placement=rewardedVideo"), 1);
  runTo(401 + 5 * 60 + 2);  // the video has played and its result is in
  EXPECT_EQ(Count("video.result placement=rewardedVideo outcome=finished"), 1);
  EXPECT_EQ(GameScene::instance->GetCurrentCoins(), coins);
  runTo(frame + 30);
  EXPECT_EQ(GameScene::instance->GetCurrentCoins(), coins + 50);
  EXPECT_TRUE(rewards->m_objectGetCash->activeSelf());
}

}  // namespace
