/*
 * Checks what the modes share: their stored scores and attempts, switching between them, the list
 * that picks one, and how presses reach them. The modes are test doubles that record their hook
 * calls, so a test can compare the order of calls as well as the scene's state. Some tests call
 * the scene directly, while others queue pointer events and run frames so that the press passes
 * through the engine's input and the buttons on screen.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRectOf.h"
#include "engine/ui/Text.h"
#include "shell/ModeSelectManager.h"
#include "shell/ModesEntry.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using shelltest::Game;
using shelltest::TestMode;

// One level mode followed by two endless ones, so that stepping through the list crosses between
// the two types.
const std::vector<shelltest::ModeSpec> kModes = {{"Levels", GAME_TYPE::LEVEL}, {"Alpha"}, {"Beta"}};

TEST(ModeStore, BestScoresAndAttemptsPersistPerMode) {
  Game g(kModes);
  g.Frame();
  TestMode& level = *g.modes[0];
  TestMode& endless = *g.modes[1];
  EXPECT_EQ(endless.GetBestScore(), 0);
  EXPECT_FALSE(g.prefs().HasKey("Score_Alpha")) << "reading an endless best stores nothing";
  // With the key removed, the read itself has to store the starting level.
  g.prefs().DeleteKey("Score_Levels");
  EXPECT_EQ(level.GetBestScore(), 1);
  EXPECT_EQ(g.prefs().GetInt("Score_Levels"), 1) << "a level mode starts at level 1";

  g.prefs().SetInt("Score_Alpha", 7);
  // Without the flag a lower score leaves the best alone: 5 does not replace 7. With the flag, 5
  // is stored although it is lower, and after that 6 wins as a normal improvement.
  endless.UpdateScore(5, false);
  EXPECT_EQ(endless.GetBestScore(), 7);
  endless.UpdateScore(5, true);
  EXPECT_EQ(endless.GetBestScore(), 5);
  endless.UpdateScore(6, false);
  EXPECT_EQ(endless.GetBestScore(), 6);
  endless.ResetScore();
  EXPECT_FALSE(g.prefs().HasKey("Score_Alpha"));

  for (int i = 0; i < 3; ++i) endless.UpdateAttempts(1);
  EXPECT_EQ(endless.GetTotalAttempts(), 3);
  EXPECT_EQ(endless.Attempts, 3);
  // Zero clears the count instead of adding nothing to it. The default of -1 shows that the key
  // still exists and holds 0.
  endless.UpdateAttempts(0);
  EXPECT_EQ(g.prefs().GetInt("Attempts_Alpha", -1), 0);
  EXPECT_EQ(level.GetTotalAttempts(), 0) << "each mode has its own count";
}

TEST(ModeStore, UpdateCameraPlacesTheMainCamera) {
  Game g(kModes);
  rv::GameObject* cam = g.engine.CreateObject("Main Camera");
  auto* camera = cam->AddComponent<rv::Camera>();
  g.Frame();
  // The values are position, rotation in degrees, orthographic size, and the near and far clip
  // planes, as the checks below read them back.
  CameraStats stats{{12, -30, -10}, {0, 0, 15}, 420.f, 1.f, 500.f};
  g.modes[1]->UpdateCamera(stats);
  EXPECT_EQ(cam->transform().position(), (rv::Vec3{12, -30, -10}));
  EXPECT_NEAR(cam->transform().eulerAngles().z, 15.f, 1e-3f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 420.f);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 1.f);
  EXPECT_FLOAT_EQ(camera->farClipPlane, 500.f);
}

TEST(ModeSwitch, ChangeModeWrapsBothWaysAndCallsTheHooksInOrder) {
  Game g(kModes);
  g.StartRun();
  // True steps back and false steps forward. With three modes, back from 0 gives 2 and forward
  // from 2 gives 0.
  g.game->ChangeMode(true);
  EXPECT_EQ(g.game->GetMode(), 2) << "previous of the first is the last";
  EXPECT_EQ(g.prefs().GetInt("Mode"), 2);
  EXPECT_EQ(g.game->m_textModes->text, "Beta");
  EXPECT_EQ(g.modes[0]->calls.back(), "unload");
  // Mode 2 has not been used before, so its whole record can be compared: the soft setup comes
  // first, then the setup.
  EXPECT_EQ(g.modes[2]->calls, (std::vector<std::string>{"setup-soft", "setup"}));
  EXPECT_FALSE(g.modes[0]->gameObject()->activeSelf());
  EXPECT_TRUE(g.modes[2]->gameObject()->activeSelf());
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
  g.game->ChangeMode(false);
  EXPECT_EQ(g.game->GetMode(), 0) << "next of the last is the first";
  // The tag names what the number stands for, so it has to change along with the type of the mode.
  EXPECT_EQ(g.game->m_textLevel->text, "LEVEL");
  g.game->ChangeMode(false);
  EXPECT_EQ(g.game->GetMode(), 1);
  EXPECT_EQ(g.game->m_textLevel->text, "BEST");
}

TEST(ModeSwitch, ChangingModeDuringThePauseAfterADeathDropsTheResults) {
  Game g(kModes);
  g.StartRun();
  g.game->ButtonDown();
  g.game->Die();
  g.Run(0.5);
  shelltest::LogMark mark;
  g.game->ChangeMode(false);
  // Together with the 0.5 s before the switch this passes the one-second pause. The single setup
  // counted is the switch's own; a second would come from the old death.
  g.Run(1.5);
  EXPECT_EQ(mark.Count("results:"), 0);
  EXPECT_EQ(mark.Count("run set up"), 1);
}

TEST(ModeSwitch, LevelSkipsStayAtOrAboveLevelOne) {
  Game g(kModes);
  g.StartRun();
  ASSERT_EQ(g.game->GetLevel(), 1);
  g.game->PrevLevel();
  EXPECT_EQ(g.game->GetLevel(), 1);
  // The one setup comes from StartRun, so an ignored PrevLevel leaves the count unchanged.
  const int setups = g.modes[0]->Count("setup");
  EXPECT_EQ(setups, 1) << "PrevLevel at level 1 does nothing";
  // The level goes from 1 to 3 in two steps, then back to 2, which shows that PrevLevel works once
  // there is a lower level.
  g.game->NextLevel();
  g.game->NextLevel();
  EXPECT_EQ(g.game->GetLevel(), 3);
  EXPECT_EQ(g.game->m_currentLevel, 3);
  g.game->PrevLevel();
  EXPECT_EQ(g.game->GetLevel(), 2);
}

TEST(ModeList, ShowsEveryBestAndMarksTheCurrentMode) {
  Game g(kModes);
  // Both values are stored before the first frame, so the scene already starts in mode 1 with a
  // best of 12.
  g.prefs().SetInt("Score_Alpha", 12);
  g.prefs().SetInt("Mode", 1);
  g.Frame();
  g.game->ShowModeSelect();
  EXPECT_EQ(g.game->m_eState, GAME_STATE::START);
  auto* list = g.game->m_objectModeSelect->GetComponent<ModeSelectManager>();
  ASSERT_EQ(list->m_listOfModeEntries.size(), 3u);
  EXPECT_EQ(list->m_idx, 2);
  EXPECT_EQ(list->m_listOfModeEntries[1]->m_textBestScore->text, "BEST 12");
  EXPECT_EQ(list->m_listOfModeEntries[2]->m_textBestScore->text, "BEST 0");
  auto color = [&](int i) { return list->m_listOfModeEntries[i]->m_objectImage->GetComponent<rv::Image>()->color; };
  EXPECT_EQ(color(1), list->m_selcetedColor);
  EXPECT_EQ(color(0), list->m_defaultColor);
  rv::GameObject* row = list->m_listOfModeEntries[1]->gameObject();
  g.Run(0.7);
  EXPECT_NEAR(row->transform().localScale().x, 1.03f, 1e-3f) << "the current row pulses";
  // Reopening starts the pulse from the row's own size again.
  g.game->CloseModeSelect();
  g.game->ShowModeSelect();
  // If the size were not put back, a pulse starting from the enlarged row could make it grow with
  // every reopening.
  EXPECT_FLOAT_EQ(row->transform().localScale().x, 1.f);
  g.game->CloseModeSelect();
  EXPECT_FALSE(g.game->m_objectModeSelect->activeSelf());
  EXPECT_EQ(g.game->m_eState, GAME_STATE::IDLE);
}

// The highlight follows the list's arrows, and a tap on a row picks that row's mode.
TEST(ModeList, TheHighlightFollowsTheArrowsAndARowTapPicks) {
  Game g(kModes);
  g.Frame();
  g.game->ShowModeSelect();
  auto* list = g.game->m_objectModeSelect->GetComponent<ModeSelectManager>();
  auto color = [&](int i) { return list->m_listOfModeEntries[i]->m_objectImage->GetComponent<rv::Image>()->color; };
  // Lets the first row pulse for a while, so that the later check for a scale of 1 shows it was
  // restored and not merely untouched.
  g.Run(0.5);
  g.game->ChangeMode(false);
  EXPECT_EQ(g.game->GetCurrentMode(), 1);
  EXPECT_EQ(color(1), list->m_selcetedColor);
  EXPECT_EQ(color(0), list->m_defaultColor);
  EXPECT_FLOAT_EQ(list->m_listOfModeEntries[0]->gameObject()->transform().localScale().x, 1.f)
      << "the old row stops pulsing";

  auto row = rv::ui::ScreenRectOfNamed(g.engine, "btn_mode_2");
  // A name that is not found gives an empty result, which must not be dereferenced below.
  ASSERT_TRUE(row);
  // The pointer is moved to the row before it goes down, and is released a frame later, so the
  // engine sees the press and the release in separate frames.
  g.engine.input().Queue({rv::InputEvent::Type::PointerMove, row->Center()});
  g.engine.input().Queue({rv::InputEvent::Type::PointerDown, row->Center()});
  g.Frame();
  g.engine.input().Queue({rv::InputEvent::Type::PointerUp, row->Center()});
  g.Frame();
  EXPECT_EQ(g.game->GetCurrentMode(), 2);
  EXPECT_EQ(g.prefs().GetInt("Mode", -1), 2);
  EXPECT_FALSE(g.game->m_objectModeSelect->activeSelf()) << "picked: the list closes";
}

TEST(ModeInput, APressOnTheGameAreaIsNotAButtonPress) {
  Game g(kModes);
  g.StartRun();
  // IsButtonPressed is read between the two frames, while the pointer is still held. After the
  // release there would be no press left to ask about.
  auto pressAt = [&](rv::Vec2 p) {
    g.engine.input().Queue({rv::InputEvent::Type::PointerMove, p});
    g.engine.input().Queue({rv::InputEvent::Type::PointerDown, p});
    g.Frame();
    bool pressed = g.modes[0]->IsButtonPressed();
    g.engine.input().Queue({rv::InputEvent::Type::PointerUp, p});
    g.Frame();
    return pressed;
  };
  // The mode still receives the press and its release as hooks, but must not take them for a
  // button.
  EXPECT_FALSE(pressAt({360, 700})) << "the play area";
  EXPECT_EQ(g.modes[0]->Count("down"), 1);
  EXPECT_EQ(g.modes[0]->Count("up"), 1);
  auto home = rv::ui::ScreenRectOfNamed(g.engine, "btn_home");
  ASSERT_TRUE(home);
  EXPECT_TRUE(pressAt(home->Center())) << "a button";
  EXPECT_EQ(g.game->m_eState, GAME_STATE::TITLE_SCREEN) << "the home button returned to the title";
}

}  // namespace
