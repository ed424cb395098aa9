// The play screen's composition: every mode's camera shows its spot, hoop and throw inside the
// part of the screen the interface leaves free, and the interface of a run keeps out of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basketball/BoardManager.h"
#include "basketball/PhysicalSetup.h"
#include "basketball/SBBall.h"
#include "basketball/modes/FDAccuracyCourt.h"
#include "basketball/modes/FDShooterMode.h"
#include "basketball/modes/FDZaviraBasket.h"
#include "basketball/modes/ModeShotState.h"
#include "basketball/modes/TimedShootOut.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/basketball/PlayFraming.h"
#include "scene/shell/HudLayout.h"
#include "tests/basketball/modes/ModeGame.h"
#include "tests/support/Taps.h"

namespace {
using rv::scene::framing::Box;
using rv::scene::framing::ScreenBand;

TEST(PlayFraming, FlightTopOfAThrowThroughAPoint) {
  // A 45° throw from the origin through (100, 0) peaks at 25 halfway.
  EXPECT_NEAR(rv::scene::framing::FlightTop({0, 0}, {100, 0}, {1, 1}), 25.f, 1e-3f);
  // Steeper throws peak higher; a throw that cannot reach a point that high stays at its start.
  EXPECT_GT(rv::scene::framing::FlightTop({0, 0}, {100, 0}, {1, 2}), 25.f);
  EXPECT_FLOAT_EQ(rv::scene::framing::FlightTop({0, 0}, {100, 200}, {1, 1}), 0.f);
}

TEST(PlayFraming, ABoxFillsTheBandAndKeepsItsMiddle) {
  Box b;
  b.Add({-100, -50});
  b.Add({100, 150});
  const ScreenBand band;
  const CameraStats c = rv::scene::framing::Frame(b, band);
  const rv::Vec2 lo = rv::scene::framing::ToScreen(c, {b.left, b.bottom});
  const rv::Vec2 hi = rv::scene::framing::ToScreen(c, {b.right, b.top});
  // As wide as the band (the limiting side), centred in it.
  EXPECT_NEAR(lo.x, band.side, 0.01f);
  EXPECT_NEAR(hi.x, band.screenWidth - band.side, 0.01f);
  EXPECT_NEAR((lo.y + hi.y) * 0.5f, (band.top + band.bottom) * 0.5f, 0.01f);
  EXPECT_GE(hi.y, band.top);
  EXPECT_LE(lo.y, band.bottom);
}

struct ScreenBox {
  float left, top, right, bottom;
};
ScreenBox OnScreen(const rv::Camera& cam, rv::Vec2 a, rv::Vec2 b) {
  CameraStats c;
  c.Position = cam.transform().position();
  c.CameraSize = cam.orthographicSize;
  const rv::Vec2 p = rv::scene::framing::ToScreen(c, a), q = rv::scene::framing::ToScreen(c, b);
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}
bool Overlap(const rv::Rect& r, const rv::Rect& s) {
  return r.x < s.x + s.w && s.x < r.x + r.w && r.y < s.y + s.h && s.y < r.y + r.h;
}
std::string Str(const rv::Rect& r) {
  return "[" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
         std::to_string(int(r.h)) + "]";
}

// In a run of every mode: the ball on its spot and the hoop are on screen between the hint
// strip and the banner strip, and the interface elements a run shows lie above the play, none
// over another.
TEST(PlayFraming, EveryModesPlayIsFramedAndTheInterfaceStaysClearOfIt) {
  for (int mode = 0; mode < 8; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    modetest::ModeGame g(mode);
    g.Frames(3);
    const rv::Camera* cam = rv::Camera::main();
    ASSERT_NE(cam, nullptr);
    // What the framing must show: the held ball and the hoop the mode placed.
    SBBall* ball = g.held();
    rv::GameObject* spot = ball ? ball->gameObject() : nullptr;
    if (!spot) {
      // The timed modes take their ball with the press.
      g.Press();
      spot = g.held() ? g.held()->gameObject() : nullptr;
      g.Release();
    }
    ASSERT_NE(spot, nullptr);
    const rv::Vec3 at = spot->transform().position();
    const ScreenBox b = OnScreen(*cam, {at.x - 10, at.y - 10}, {at.x + 10, at.y + 10});
    EXPECT_GE(b.left, 0.f);
    EXPECT_LE(b.right, rv::scene::hud::kScreenWidth);
    EXPECT_GE(b.top, rv::scene::hud::kHintBottom - 1.f);
    EXPECT_LE(b.bottom, rv::scene::hud::kPlayBottom + 1.f);
    const float ppu = rv::scene::hud::kScreenHeight / (2.f * cam->orthographicSize);
    EXPECT_GT(ppu * 20.f, 36.f) << "the ball is at least 36 pixels across";

    std::vector<std::pair<std::string, rv::Rect>> hud;
    auto add = [&](const char* name, rv::GameObject* o) {
      if (o && o->activeInHierarchy())
        if (auto* r = o->GetComponent<rv::RectTransform>()) hud.push_back({name, r->ScreenRect()});
    };
    add("score board", g.game->m_objScoreboardScale);
    add("score tag", g.game->m_textLevel ? g.game->m_textLevel->gameObject() : nullptr);
    add("best", g.game->m_textBest ? g.game->m_textBest->gameObject() : nullptr);
    add("tries", g.game->m_textTries2 ? g.game->m_textTries2->gameObject() : nullptr);
    add("mode name", g.game->m_textModes ? g.game->m_textModes->gameObject() : nullptr);
    add("home", g.game->m_objHomeBtn);
    add("coins", g.game->m_textHit ? g.game->m_textHit->gameObject() : nullptr);
    for (const auto& [name, r] : hud) {
      SCOPED_TRACE(name + " " + Str(r));
      EXPECT_LE(r.y + r.h, rv::scene::hud::kHudBottom + 0.5f) << "above the play";
      for (const auto& [other, s] : hud)
        if (other != name) {
          EXPECT_FALSE(Overlap(r, s)) << "over " << other << " " << Str(s);
        }
    }
  }
}

// Each row of the two table modes has a framing of its own, which the mode takes when it lays
// the row out: the row's spot and ring in the play band, its ball larger than the shared view
// of a whole table shows it.
TEST(PlayFraming, EachTableRowIsFramedOnItsOwn) {
  auto check = [](const char* what, int row, AimedShotMode* m) {
    SCOPED_TRACE(std::string(what) + " row " + std::to_string(row));
    const rv::Camera* cam = rv::Camera::main();
    ASSERT_LT(static_cast<size_t>(row), m->m_listOfRowCameras.size());
    const CameraStats& want = m->m_listOfRowCameras[static_cast<size_t>(row)];
    EXPECT_FLOAT_EQ(cam->orthographicSize, want.CameraSize);
    EXPECT_FLOAT_EQ(cam->transform().position().y, want.Position.y);
    const rv::Vec3 spot = m->m_spawnPoint->transform().position();
    const BoardManager* hoop = BoardManager::Instance();
    const rv::Vec3 root = hoop->transform().position();
    const float scale = hoop->transform().localScale().x;
    const rv::Vec2 ring = rv::scene::framing::RingCentre(HoopPhysicsDef{}, root, scale);
    for (rv::Vec2 p : {rv::Vec2{spot.x, spot.y}, ring}) {
      const ScreenBox b = OnScreen(*cam, {p.x - 10, p.y - 10}, {p.x + 10, p.y + 10});
      EXPECT_GE(b.left, rv::scene::hud::kPlaySide - 1.f);
      EXPECT_LE(b.right, rv::scene::hud::kScreenWidth - rv::scene::hud::kPlaySide + 1.f);
      EXPECT_GE(b.top, rv::scene::hud::kHintBottom - 1.f);
      EXPECT_LE(b.bottom, rv::scene::hud::kPlayBottom + 1.f);
    }
    const float ppu = rv::scene::hud::kScreenHeight / (2.f * cam->orthographicSize);
    EXPECT_GE(ppu * 20.f, 40.f) << "the ball is at least 40 pixels across";
  };
  {
    modetest::ModeGame g(2);
    auto* m = g.As<FDShooterMode>();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->m_listOfRowCameras.size(), m->m_data.size());
    float smallest = 1e9f, largest = 0;
    for (int row = 0; row < static_cast<int>(m->m_data.size()); ++row) {
      m->PlaceRow(row);
      g.Frame();
      check("shooter", row, m);
      smallest = std::min(smallest, rv::Camera::main()->orthographicSize);
      largest = std::max(largest, rv::Camera::main()->orthographicSize);
    }
    EXPECT_LT(smallest, m->CameraStats.CameraSize * 0.8f) << "closer than the whole table's view";
    EXPECT_LT(smallest, largest) << "each row its own";
  }
  {
    modetest::ModeGame g(0);
    auto* m = g.As<FDZaviraBasket>();
    ASSERT_NE(m, nullptr);
    for (int level : {1, 17, 38, 76, 121, 145, 190, 200, 237}) {
      g.engine.prefs().SetInt(m->ScoreKey(), level);
      ASSERT_TRUE(m->LoadLevel());
      g.Frame();
      check("level", *m->RowOfLevel(level), m);
    }
  }
}

// The court at a basketball's proportion: the rims of the modes with a fixed hoop stand about
// 3 m over the floor that a miss lands on, the hoop's shadow lies on that floor, and a close
// framing leaves the floor out while the step-back view keeps its line on screen.
TEST(CourtScale, TheRimIsThreeMetresUpTheShadowOnTheFloorAndTheStepBackLineInView) {
  for (int mode : {1, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    modetest::ModeGame g(mode);
    g.Frames(3);
    const rv::GameObject* floor = g.engine.Find("Floor");
    ASSERT_NE(floor, nullptr);
    ASSERT_EQ(floor->tag(), "Die");
    const rv::Bounds2D f = floor->GetComponent<rv::BoxCollider2D>()->Bounds();
    BoardManager* hoop = nullptr;
    for (BoardManager* h : BoardManager::Live())
      if (h->gameObject()->activeInHierarchy() && (mode == 7) != h->m_isMainHoop) hoop = h;
    ASSERT_NE(hoop, nullptr);
    const float ringY = hoop->transform().position().y + HoopPhysicsDef{}.ringY * hoop->transform().localScale().x;
    EXPECT_NEAR(ringY - f.max.y, 305.f, 15.f) << "3.05 m, 100 units a metre";
    const float shadowY = hoop->m_objShadow->transform().position().y;
    EXPECT_GE(shadowY, f.max.y);
    EXPECT_LE(shadowY, f.max.y + 10.f) << "on the floor";

    const rv::Camera* cam = rv::Camera::main();
    const ScreenBox floorLine = OnScreen(*cam, {0, f.max.y}, {0, f.max.y});
    if (mode == 6) {
      const rv::GameObject* line = g.engine.Find("TwoPointLine");
      ASSERT_NE(line, nullptr);
      const rv::Vec3 at = line->transform().position();
      const ScreenBox b = OnScreen(*cam, {at.x, at.y - 10}, {at.x, at.y + 10});
      EXPECT_GE(b.left, 0.f);
      EXPECT_LE(b.bottom, rv::scene::hud::kPlayBottom + 1.f) << "the 2-point line shows";
    } else {
      EXPECT_GT(floorLine.top, rv::scene::hud::kPlayBottom) << "a close view leaves the floor out";
    }
  }
}

// A short throw falls past the bottom of the view to the floor: its miss is still reported,
// within a second of the release.
TEST(CourtScale, AMissUnderTheViewIsReportedWithinASecond) {
  modetest::ModeGame g(4);
  g.Frames(3);
  SBBall* ball = g.Throw(4);
  ASSERT_NE(ball, nullptr);
  int frames = 0;
  while (g.game->m_eState != GAME_STATE::RESULTS && frames < 120) {
    g.Frame();
    ++frames;
  }
  EXPECT_EQ(g.game->m_eState, GAME_STATE::RESULTS);
  EXPECT_LE(frames, 60);
  EXPECT_FALSE(ball->m_DidScore);
}

}  // namespace

namespace {
// Where a hoop stands on screen: every collider of it (board, rims, net), in screen pixels.
rv::Rect HoopOnScreen(const rv::Camera& cam, const BoardManager& hoop) {
  std::vector<rv::Collider2D*> parts;
  hoop.gameObject()->GetComponentsInChildren<rv::Collider2D>(parts);
  float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
  for (const rv::Collider2D* c : parts) {
    if (!c->gameObject()->activeInHierarchy()) continue;
    const rv::Bounds2D w = c->Bounds();
    const ScreenBox s = OnScreen(cam, w.min, w.max);
    l = std::min(l, s.left), t = std::min(t, s.top), r = std::max(r, s.right), b = std::max(b, s.bottom);
  }
  return {l, t, r - l, b - t};
}

// Whether the title's mode buttons stand clear of every hoop on screen.
void ExpectTheHoopClearOfTheModeButtons(rv::Engine& engine) {
  const rv::Camera* cam = rv::Camera::main();
  ASSERT_NE(cam, nullptr);
  for (const char* name : {"btn_mode_prev", "btn_mode_next", "btn_modes", "TextModes"}) {
    rv::GameObject* o = engine.Find(name);
    ASSERT_NE(o, nullptr) << name;
    const rv::Rect button = o->GetComponent<rv::RectTransform>()->ScreenRect();
    for (BoardManager* hoop : BoardManager::Live()) {
      if (!hoop->gameObject()->activeInHierarchy()) continue;
      const rv::Rect h = HoopOnScreen(*cam, *hoop);
      if (h.x + h.w < 0 || h.x > rv::scene::hud::kScreenWidth) continue;  // off screen
      EXPECT_FALSE(Overlap(button, h)) << name << " " << Str(button) << " over the hoop " << Str(h);
    }
  }
}
}  // namespace

// The title shows the current mode's hoop in the arena behind its buttons: the mode arrows,
// the mode's name and MODES never stand over it, for every mode the arrows step through, on
// the title after a run and on the title the game starts on.
TEST(PlayFraming, OnTheTitleEveryModesHoopStandsClearOfTheModeButtons) {
  {
    modetest::ModeGame g(0);
    g.game->ShowTitleScreen();
    g.Frames(2);
    const int modes = static_cast<int>(g.game->m_listGamesceneInstance.size());
    for (int step = 0; step <= modes; ++step) {
      SCOPED_TRACE("after a run, mode " + std::to_string(g.game->m_currentMode));
      ExpectTheHoopClearOfTheModeButtons(g.engine);
      ASSERT_TRUE(rv::testing::TapNamed(g.engine, "btn_mode_next"));
      g.Frames(2);
    }
  }
  for (int mode : {0, 1, 4, 6, 7, 11}) {
    SCOPED_TRACE("at start, mode " + std::to_string(mode));
    rv::Engine engine;
    rv::ClipSynth::SynthesizeAll(engine.clips());
    engine.resources().SetRoots({modetest::SourceResources()});
    engine.prefs().SetInt("PrivacyOk", 1);
    engine.prefs().SetInt("Mode", mode);
    rv::scene::RegisterScenes(engine);
    engine.LoadSceneNow(rv::scene::kGameScene);
    for (int i = 0; i < 3; ++i) engine.Frame(1.f / 60);
    ExpectTheHoopClearOfTheModeButtons(engine);
  }
}

namespace {
// A press on a control of the run's interface (here HOME, released off it so that nothing is
// clicked) never charges the ball, and a quick click on the play area throws it, in any mode.
TEST(PlayInput, APressOnAControlIsNoThrowAndAQuickClickIsOneInAnyMode) {
  for (int mode = 0; mode < 8; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    modetest::ModeGame g(mode);
    g.Frames(3);
    if (!g.held()) {  // the timed modes take their first ball with a press
      g.Throw(2);
      g.Run(3.0);
    }
    ASSERT_TRUE(rv::basketball::ReadyForPress(g.mode()));
    rv::GameObject* home = g.game->m_objHomeBtn;
    ASSERT_TRUE(home && home->activeInHierarchy());
    const rv::Rect r = home->GetComponent<rv::RectTransform>()->ScreenRect();
    g.engine.input().Queue({rv::InputEvent::Type::PointerDown, {r.x + r.w / 2, r.y + r.h / 2}});
    g.Frames(20);
    EXPECT_FALSE(rv::basketball::ChargeStartOf(g.mode()).has_value()) << "charging";
    g.engine.input().Queue({rv::InputEvent::Type::PointerMove, {r.x + r.w / 2, r.y + r.h + 200}});
    g.engine.input().Queue({rv::InputEvent::Type::PointerUp, {r.x + r.w / 2, r.y + r.h + 200}});
    g.Frames(2);
    EXPECT_TRUE(rv::basketball::ReadyForPress(g.mode())) << "no ball left the hand";

    // A quick click on the play area (press and release between two frames) is a throw with
    // no hold: the ball drops from the hand, nothing is left charging.
    auto flying = [&g] {
      std::vector<SBBall*> balls;
      g.engine.FindObjectsOfType(balls);
      int n = 0;
      for (SBBall* b : balls)
        if (b->m_rigidbody && b->m_rigidbody->bodyType() == rv::BodyType::Dynamic && b->m_IsStillAlive) ++n;
      return n;
    };
    const int before = flying();
    const rv::Vec2 play = g.engine.input().playAreaPoint();
    g.engine.input().Queue({rv::InputEvent::Type::PointerDown, play});
    g.engine.input().Queue({rv::InputEvent::Type::PointerUp, play});
    g.Frame();
    EXPECT_FALSE(rv::basketball::ChargeStartOf(g.mode()).has_value()) << "left charging";
    EXPECT_EQ(flying(), before + 1) << "the ball left the hand";
  }
}
}  // namespace
