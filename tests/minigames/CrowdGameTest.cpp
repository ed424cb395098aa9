// The crowd game in the real game scene, headless, played through its controls: the swoop,
// the droppings and the umbrella, the waves, an escape, retry and the start screen, the dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Text.h"
#include "minigames/crowd/CrowdChants.h"
#include "minigames/crowd/CrowdGameScene.h"
#include "minigames/crowd/CrowdStage.h"
#include "minigames/crowd/KpCharacter.h"
#include "tests/support/CrowdWave.h"
#include "tests/support/Taps.h"

namespace {

using rv::testing::CrowdWave;
using rv::testing::TapNamed;

std::filesystem::path Resources() { return std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"; }

constexpr int32_t kClassic = static_cast<int32_t>(CROWD_VARIANT::CLASSIC);
constexpr int32_t kPractice = static_cast<int32_t>(CROWD_VARIANT::PRACTICE);

// The first runner of the wave, the only one for now, held still at `at` heading left; no
// more runners come; the bird hovers still at `bird`.
CrowdGameScene::Runner& Stage(CrowdWave& w, rv::Vec2 at, rv::Vec2 bird) {
  // Checks in this helper are EXPECT and not ASSERT, because a fatal assertion needs a function
  // that returns void.
  EXPECT_TRUE(w.WaitForRunners(1));
  CrowdGameScene* g = w.game;
  g->m_toSpawn = 0;
  CrowdGameScene::Runner* first = nullptr;
  // Keeps the last live entry, which is the first runner because only one has entered.
  for (CrowdGameScene::Runner& r : g->m_runners)
    if (r.live) first = &r;
  EXPECT_NE(first, nullptr);
  first->enemy->gameObject()->transform().SetLocalPosition({at.x, at.y, 0.f});
  first->enemy->m_moveDirection = 1.f;
  first->enemy->m_moveSpeed = 0.f;
  first->enemy->m_moveSpeedMultiplierVertical = 0.f;
  KpCharacter* b = g->m_bird;
  b->transform().SetLocalPosition({bird.x, bird.y, 0.f});
  b->m_moveSpeed = 0.f;
  b->RunStraight(1.f);
  // Two frames let the scene take in the new positions before a test presses anything.
  w.Frames(2);
  return *first;
}

TEST(CrowdGame, ASwoopPressedOverARunnerScoresAndTheBirdClimbsBack) {
  CrowdWave w(Resources(), kPractice);
  ASSERT_TRUE(w.playing());
  // The bird is 0.3 to the right of a runner heading left, which is behind its head and inside the
  // two-point range.
  CrowdGameScene::Runner& r = Stage(w, {-0.3f, -3.5f}, {0.f, 3.f});
  ASSERT_TRUE(TapNamed(w.engine, "btn_crowd_swoop"));
  EXPECT_EQ(w.game->m_bird->m_currentState, KPCHAR_STATES::SWOOP);
  w.Frames(40);
  // Just behind the head of a runner heading left: 2.
  EXPECT_EQ(w.game->m_keeper.GetScore(), 2);
  EXPECT_EQ(w.game->m_bird->m_currentState, KPCHAR_STATES::SWOOPUP);
  EXPECT_GT(w.game->m_stage->LiveParticles(), 0);  // the hit's burst and its points
  EXPECT_EQ(r.enemy->m_currentState, KPENEMY_STATES::RUN);  // a swoop scores, it does not take out
  w.Frames(60);
  const KPCHAR_STATES s = w.game->m_bird->m_currentState;
  EXPECT_TRUE(s == KPCHAR_STATES::RUN || s == KPCHAR_STATES::RUNSTRAIGHT);

  // A dive over nobody reaches the ground and climbs back without points.
  w.game->m_bird->transform().SetLocalPosition({4.f, 3.f, 0.f});
  // The dive has changed the bird's state, so it is set up by hand again, now at x 4 and far from
  // the runner at -0.3.
  w.game->m_bird->m_moveSpeed = 0.f;
  w.game->m_bird->RunStraight(1.f);
  w.Frames(2);
  ASSERT_TRUE(TapNamed(w.engine, "btn_crowd_swoop"));
  w.Frames(60);
  EXPECT_EQ(w.game->m_keeper.GetScore(), 2);
  EXPECT_NE(w.game->m_bird->m_currentState, KPCHAR_STATES::SWOOP);
  // Compared in play units, since the ground height is given in them.
  EXPECT_GT(w.game->PlayPoint(w.game->m_bird->gameObject()).y, CrowdGameScene::kGroundY);
}

TEST(CrowdGame, AnUmbrellaCatchesTheFirstDroppingAndTheSecondTakesTheRunnerOut) {
  CrowdWave w(Resources(), kPractice);
  CrowdGameScene::Runner& r = Stage(w, {0.f, -3.5f}, {0.f, 2.f});
  // Set by hand, so the test does not depend on which props the wave hands out.
  r.umbrella = true;
  ASSERT_TRUE(TapNamed(w.engine, "btn_crowd_drop"));
  w.Frames(60);
  EXPECT_FALSE(r.umbrella);
  EXPECT_TRUE(r.live);
  // The umbrella takes the whole hit: the runner runs on and no point is given. Only the next
  // dropping counts.
  EXPECT_EQ(r.enemy->m_currentState, KPENEMY_STATES::RUN);
  EXPECT_EQ(r.enemy->m_objectHair, nullptr);  // the dropping went with the umbrella
  EXPECT_EQ(w.game->m_keeper.GetScore(), 0);

  ASSERT_TRUE(TapNamed(w.engine, "btn_crowd_drop"));
  w.Frames(60);
  EXPECT_EQ(w.game->m_keeper.GetScore(), 1);
  EXPECT_GT(r.tumble, 0.f);
  EXPECT_FALSE(r.enemy->m_textChant->gameObject()->activeSelf());
  // The tumble began somewhere within the 60 frames above, so waiting its full length again is
  // sure to outlast it.
  w.Frames(static_cast<int>(CrowdGameScene::kTumbleSeconds * 60));
  EXPECT_FALSE(r.live);
  EXPECT_FALSE(r.enemy->gameObject()->activeSelf());

  // The wave is cleared: after a break the next one, a level up.
  w.Frames(static_cast<int>(CrowdGameScene::kWaveBreak * 60) + 5);
  // The helper set the runners still to come to 0, so losing this one empties the wave and starts
  // the break.
  EXPECT_EQ(w.game->m_wave, 2);
  EXPECT_EQ(w.game->m_keeper.GetLevel(), 2);
  // The full number is still waiting, so this looks at the new wave before its first runner
  // enters.
  EXPECT_EQ(w.game->m_toSpawn, crowdwaves::For(2, kPractice).runners);
}

TEST(CrowdGame, DroppingsComeOneAtATimeAndOnlyWhileTheBirdFlies) {
  CrowdWave w(Resources(), kPractice);
  // The runner stands at x 5, out of the way of droppings that fall at x 0.
  Stage(w, {5.f, -3.5f}, {0.f, 2.f});
  w.game->Drop();
  // The bird hands out its latest dropping, so comparing pointers tells whether a press released a
  // new one.
  rv::GameObject* first = w.game->m_bird->objectBall();
  w.game->Drop();  // inside the cool-down
  EXPECT_EQ(w.game->m_bird->objectBall(), first);
  // The cast cuts off a part of a frame, so two more are added to be past the cool-down.
  w.Frames(static_cast<int>(CrowdGameScene::kDropCooldown * 60) + 2);
  w.game->Drop();
  EXPECT_NE(w.game->m_bird->objectBall(), first);
  // A dropping that meets nobody is gone at the ground.
  w.Frames(90);
  EXPECT_FALSE(first->activeSelf());
  w.game->m_bird->Swoop();
  rv::GameObject* last = w.game->m_bird->objectBall();
  // The cool-down is waited out during the dive, so it cannot be the reason why the next press
  // does nothing.
  w.Frames(static_cast<int>(CrowdGameScene::kDropCooldown * 60) + 2);
  w.game->Drop();  // diving: nothing
  EXPECT_EQ(w.game->m_bird->objectBall(), last);
}

TEST(CrowdGame, AnEscapeEndsAClassicRunAndRetryStartsANewOne) {
  CrowdWave w(Resources(), kClassic);
  // In variants up to 3 a runner at -6.0 is still in play and one at -6.7 has escaped, so this one
  // has at most 0.4 to go in half a second.
  CrowdGameScene::Runner& r = Stage(w, {-6.3f, -3.5f}, {0.f, 5.f});
  r.enemy->m_moveSpeed = CrowdGameScene::kRunnerSpeed;
  w.Frames(30);
  EXPECT_TRUE(w.game->m_keeper.IsResults());
  EXPECT_EQ(w.game->m_eState, CROWD_STATE::OVER);
  // The index is the distance from the start of the array, so it identifies the runner only while
  // that array stays in place.
  EXPECT_EQ(w.game->m_escapedRunner, static_cast<int32_t>(&r - w.game->m_runners.data()));
  EXPECT_EQ(w.game->m_keeper.GetTotalAttempts(), 1);
  EXPECT_FALSE(w.game->m_rootRunEnd->activeSelf());
  // The bot has to wait between the end of the run and the card, as there is no button to press
  // yet.
  EXPECT_EQ(w.game->BotMove().kind, MiniGameBotMove::Kind::Wait);  // the card is not up yet
  w.Frames(static_cast<int>(CrowdGameScene::kRunEndDelay * 60) + 2);
  EXPECT_TRUE(w.game->m_rootRunEnd->activeSelf());
  ASSERT_TRUE(TapNamed(w.engine, "btn_minigame_retry"));
  EXPECT_EQ(w.game->m_eState, CROWD_STATE::PLAY);
  EXPECT_FALSE(w.game->m_rootRunEnd->activeSelf());
  EXPECT_EQ(w.game->m_keeper.GetScore(), 0);
  EXPECT_EQ(w.game->m_wave, 1);
  EXPECT_EQ(w.game->LiveRunners(), 0);
  // -1 means that nobody has escaped; a retry must clear the index left by the last run.
  EXPECT_EQ(w.game->m_escapedRunner, -1);
}

TEST(CrowdGame, TheStartScreenKeepsEachVariantsBestAndPlaysTheChosenOne) {
  CrowdWave w(Resources());
  EXPECT_EQ(w.game->m_eState, CROWD_STATE::CHOOSE);
  EXPECT_TRUE(w.game->m_rootChooser->activeInHierarchy());
  EXPECT_FALSE(w.game->m_rootHud->activeSelf());
  // The key is the game's name followed by the variant number, so this is the best of variant 2
  // alone and variant 0 still reads 0.
  w.engine.prefs().SetInt("MiniBest_crowd2", 17);
  ASSERT_TRUE(TapNamed(w.engine, "btn_crowd_modes"));  // the start screen again, read afresh
  EXPECT_EQ(w.game->m_textVariantBest[2]->text, "BEST 17");
  EXPECT_EQ(w.game->m_textVariantBest[0]->text, "BEST 0");
  ASSERT_TRUE(w.Choose(2));
  EXPECT_EQ(w.game->m_eState, CROWD_STATE::PLAY);
  EXPECT_EQ(w.game->m_keeper.GetMode(), 2);
  EXPECT_EQ(w.game->m_keeper.GetBestScore(), 17);
  EXPECT_EQ(w.game->m_bird->m_currentMode, 2);
  // A variant starts at its own first level, which need not be 1.
  EXPECT_EQ(w.game->m_wave, crowdwaves::Info(2).firstLevel);
  // The default of -1 tells a missing entry from a stored variant 0.
  EXPECT_EQ(w.engine.prefs().GetInt("MiniVariant_crowd", -1), 2);
  ASSERT_TRUE(TapNamed(w.engine, "btn_crowd_modes"));
  EXPECT_EQ(w.game->m_eState, CROWD_STATE::CHOOSE);
  // The mark follows the variant played last, and going back to this screen also clears the
  // runners.
  EXPECT_TRUE(w.game->m_objectVariantMark[2]->activeSelf());
  EXPECT_FALSE(w.game->m_objectVariantMark[0]->activeSelf());
  EXPECT_EQ(w.game->LiveRunners(), 0);
}

TEST(CrowdGame, TheDumpListsTheLiveRunnersWithTheirTeamsCheers) {
  CrowdWave w(Resources(), kPractice);
  ASSERT_TRUE(w.WaitForRunners(2));
  const std::vector<MiniGameList> lists = w.game->DumpLists();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].first, "runners");
  ASSERT_EQ(lists[0].second.size(), 2u);
  for (const auto& runner : lists[0].second) {
    std::string chant;
    int64_t team = -1;
    for (const auto& [key, value] : runner) {
      // std::get throws if the dump stores another type under the key, so a changed type fails the
      // test too.
      if (key == "chant") chant = std::get<std::string>(value);
      if (key == "team") team = std::get<int64_t>(value);
    }
    bool ofItsTeam = false;
    // The dump does not say which draw was made, so the cheer may match any draw of the runner's
    // team.
    for (int32_t draw = 0; draw < crowdchants::kDraws; ++draw)
      ofItsTeam = ofItsTeam || crowdchants::Runner(static_cast<int32_t>(team), draw) == chant;
    EXPECT_TRUE(ofItsTeam) << team << " " << chant;
  }
  bool birdShown = false;
  for (const auto& [key, value] : w.game->DumpFields()) birdShown = birdShown || key == "bird_state";
  EXPECT_TRUE(birdShown);
}

}  // namespace
