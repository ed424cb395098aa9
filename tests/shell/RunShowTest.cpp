// What a mode's hook finds when it runs: the modes rely on the order in which the game scene
// runs their hooks among its own steps (the state, the score, the coins, the screens).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using shelltest::Game;

struct Seen {
  std::string hook;
  GAME_STATE state;
  int score, level, coins, attempts;
  bool miss, message, title;
  std::string tag;
  GameScene::Transition pending;

  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << s.hook << ": state " << static_cast<int>(s.state) << " score " << s.score << " level " << s.level
            << " coins " << s.coins << " attempts " << s.attempts << " miss " << s.miss << " message " << s.message
            << " title " << s.title << " tag '" << s.tag << "' pending " << static_cast<int>(s.pending);
}

bool Shown(const rv::GameObject* o) { return o && o->activeInHierarchy(); }

// Every hook of every mode writes down what it finds.
std::vector<Seen>& Watch(Game& g) {
  static std::vector<Seen> seen;
  seen.clear();
  for (shelltest::TestMode* m : g.modes)
    m->onHook = [&g](const std::string& hook) {
      GameScene& s = *g.game;
      seen.push_back({hook, s.m_eState, s.m_currentScore, s.m_currentLevel, s.m_currentHits, s.m_currentAttempts,
                      Shown(s.m_objectMiss), s.m_textMiss && Shown(s.m_textMiss->gameObject()),
                      Shown(s.m_objTitleGroup), s.m_textLevel ? s.m_textLevel->text : "", s.pendingTransition()});
    };
  return seen;
}

using T = GameScene::Transition;
constexpr GAME_STATE kIdle = GAME_STATE::IDLE, kShoot = GAME_STATE::SHOOT, kResults = GAME_STATE::RESULTS,
                     kStart = GAME_STATE::START, kTitle = GAME_STATE::TITLE_SCREEN;

// An endless run: set up, a press, a basket of 2, a miss, a continue, a second miss, home.
TEST(RunShow, AnEndlessRunsHooksFindTheSceneAsTheModesExpect) {
  Game g({{"Alpha"}});
  std::vector<Seen>& seen = Watch(g);
  g.StartRun();
  g.game->ButtonDown();
  g.game->Score(2, false);
  g.game->Die();
  g.game->CancelTransition();  // as the video does before it continues
  g.game->ContinueLevel();
  g.game->ButtonDown();
  g.game->Die();
  g.game->ShowTitleScreen();
  const std::vector<Seen> expected = {
      // The run is set up and idle before its mode sets up; the last run's miss is gone.
      {"setup", kIdle, 0, 0, 0, 0, false, false, false, "BEST", T::None},
      // The press reaches the mode before the state says the run is played.
      {"down", kIdle, 0, 0, 0, 0, false, false, false, "BEST", T::None},
      // The points are counted before the mode hears of the basket; its coin comes after.
      {"score", kShoot, 2, 2, 0, 0, false, false, false, "BEST", T::None},
      // The miss is said before the mode hears of it; the run ends and counts after.
      {"die", kShoot, 2, 2, 1, 0, true, true, false, "BEST", T::None},
      // The continue clears the miss and names itself under the score before the mode goes on.
      {"continue", kStart, 2, 2, 1, 1, false, false, false, "Continue", T::None},
      {"down", kStart, 2, 2, 1, 1, false, false, false, "Continue", T::None},
      {"die", kShoot, 2, 2, 1, 1, true, true, false, "SCORE", T::None},
      // Home: the title is up and the pending results are dropped before the mode unloads;
      // the run's miss goes after.
      {"unload", kTitle, 2, 2, 1, 2, true, true, true, "SCORE", T::None},
  };
  EXPECT_EQ(seen, expected);
}

// A level mode: a basket passes the level; the next run, 3 s later, starts at the new level.
TEST(RunShow, ALevelPassedSetsTheNextLevelUpAfterItsPause) {
  Game g({{"Levels", GAME_TYPE::LEVEL}});
  std::vector<Seen>& seen = Watch(g);
  g.StartRun();
  g.game->ButtonDown();
  g.game->Score(3, false);
  EXPECT_EQ(g.game->m_eState, kResults);
  EXPECT_EQ(g.game->pendingTransition(), T::SetupLevel);
  g.Run(GameScene::kSuccessPause);
  const std::vector<Seen> expected = {
      {"setup", kIdle, 1, 1, 0, 0, false, false, false, "LEVEL", T::None},
      {"down", kIdle, 1, 1, 0, 0, false, false, false, "LEVEL", T::None},
      // One level up for any basket, heard before the success ends the run.
      {"score", kShoot, 2, 2, 0, 0, false, false, false, "LEVEL", T::None},
      {"setup", kIdle, 2, 2, 1, 0, false, false, false, "LEVEL", T::None},
  };
  EXPECT_EQ(seen, expected);
}

}  // namespace
