// A wide window (here 16:9: a frame 2276 pixels wide at the screen's 1280) frames the play
// across its whole width: every mode's spot, ball and hoop fill a band under the run's
// interface, which keeps to the frame's corners and the raised hint strip; going back to the
// portrait shape brings every mode's own portrait pose back exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basketball/BoardManager.h"
#include "basketball/PhysicalSetup.h"
#include "basketball/SBBall.h"
#include "basketball/modes/ModeShotState.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/basketball/PlayFraming.h"
#include "scene/shell/HudLayout.h"
#include "tests/basketball/modes/ModeGame.h"

namespace {
namespace framing = rv::scene::framing;
namespace hud = rv::scene::hud;

constexpr int kWide = 2276;  // 1280 × 16 / 9

struct Seen {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  void Add(rv::Vec2 p) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
};

// Where the main camera shows a world point in the frame's pixels.
rv::Vec2 InFrame(rv::Engine& engine, rv::Vec2 p) {
  const rv::Camera* cam = rv::Camera::main();
  CameraStats c;
  c.Position = cam->transform().position();
  c.CameraSize = cam->orthographicSize;
  return framing::ToScreen(c, p, framing::BandFor(engine.screen()));
}

// An interface element's rect in the frame's pixels (the interface column sits in its middle).
rv::Rect InFrame(rv::Engine& engine, const rv::GameObject& o) {
  rv::Rect r = o.GetComponent<rv::RectTransform>()->ScreenRect();
  r.x += static_cast<float>(engine.screen().frameWidth - engine.screen().width) * 0.5f;
  return r;
}

bool Overlap(const rv::Rect& r, const rv::Rect& s) {
  return r.x < s.x + s.w && s.x < r.x + r.w && r.y < s.y + s.h && s.y < r.y + r.h;
}

std::string Str(const rv::Rect& r) {
  return "[" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
         std::to_string(int(r.h)) + "]";
}

// The run's interface elements that are up, by name.
std::vector<std::pair<std::string, rv::Rect>> Hud(modetest::ModeGame& g) {
  std::vector<std::pair<std::string, rv::Rect>> hud;
  auto add = [&](const std::string& name, rv::GameObject* o) {
    if (o && o->activeInHierarchy() && o->GetComponent<rv::RectTransform>()) hud.push_back({name, InFrame(g.engine, *o)});
  };
  auto text = [](rv::Text* t) { return t ? t->gameObject() : nullptr; };
  GameScene* s = g.game;
  add("score board", s->m_objScoreboardScale);
  add("score tag", text(s->m_textLevel));
  add("best", text(s->m_textBest));
  add("tries", text(s->m_textTries2));
  add("mode name", text(s->m_textModes));
  add("home", s->m_objHomeBtn);
  add("pause", g.engine.Find("btn_pause"));
  add("coins", text(s->m_textHit));
  add("tutorial", s->m_objectTextTutorial);
  add("level banner", s->m_objectTutorialBanner);
  add("miss", text(s->m_textMiss));
  for (const char* name : {"TextAccuracy", "TimerBarShootOut", "TimerBarThreePoint"}) add(name, g.engine.Find(name));
  return hud;
}

// The play of the mode now: the held ball (the timed modes' next ball) and its hoop's ring and
// board, in the frame's pixels.
Seen PlayInFrame(modetest::ModeGame& g) {
  Seen seen;
  SBBall* ball = g.held();
  if (!ball) {
    g.Press();
    ball = g.held();
    g.Release();
  }
  EXPECT_NE(ball, nullptr);
  if (!ball) return seen;
  const rv::Vec3 at = ball->transform().position();
  const float r = BallPhysicsDef{}.radius;
  seen.Add(InFrame(g.engine, {at.x - r, at.y - r}));
  seen.Add(InFrame(g.engine, {at.x + r, at.y + r}));
  for (BoardManager* h : BoardManager::Live()) {
    if (!h->gameObject()->activeInHierarchy()) continue;
    const framing::Box b = framing::HoopBox(HoopPhysicsDef{}, h->transform().position(), h->transform().localScale().x);
    const rv::Vec2 lo = InFrame(g.engine, {b.left, b.bottom}), hi = InFrame(g.engine, {b.right, b.top});
    if (hi.x < 0 || lo.x > kWide) continue;  // another mode's hoop, off screen
    seen.Add(lo);
    seen.Add(hi);
  }
  // The step-back's play reaches down to its 2-point line on the floor.
  if (const rv::GameObject* line = g.engine.Find("TwoPointLine"); line && line->activeInHierarchy()) {
    const rv::Vec3 p = line->transform().position();
    seen.Add(InFrame(g.engine, {p.x, p.y}));
  }
  return seen;
}

TEST(WideFraming, AWideWindowFillsItsWidthWithThePlayAndKeepsTheInterfaceOffIt) {
  for (int mode = 0; mode < 8; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    modetest::ModeGame g(mode);
    g.Frames(3);
    const float portraitSize = rv::Camera::main()->orthographicSize;
    const rv::Vec3 portraitAt = rv::Camera::main()->transform().position();

    g.engine.screen().frameWidth = kWide;
    g.Frames(3);
    const framing::ScreenBand band = framing::BandFor(g.engine.screen());
    ASSERT_FLOAT_EQ(band.screenWidth, static_cast<float>(kWide));
    ASSERT_FLOAT_EQ(band.top, hud::kWidePlayTop);
    const Seen play = PlayInFrame(g);
    EXPECT_GE(play.left, band.side - 1.f);
    EXPECT_LE(play.right, kWide - band.side + 1.f);
    EXPECT_GE(play.top, band.top - 1.f);
    EXPECT_LE(play.bottom, band.bottom + 1.f);
    // Spot to hoop fill the band: most of its height or, for a long throw, its width.
    const float across = (play.right - play.left) / (kWide - 2.f * band.side);
    const float high = (play.bottom - play.top) / (band.bottom - band.top);
    EXPECT_GE(std::max(across, high), 0.6f) << "across " << across << ", high " << high;
    // The ball in the frame's pixels: at least 42 (24 in a 1280 × 720 window).
    const float ballPx = 2.f * BallPhysicsDef{}.radius * hud::kScreenHeight / (2.f * rv::Camera::main()->orthographicSize);
    EXPECT_GE(ballPx, 42.f) << "the ball";
    EXPECT_LT(rv::Camera::main()->orthographicSize, portraitSize) << "closer than the portrait pose";

    // The run's interface: above the band, none over another.
    const auto hud = Hud(g);
    for (const auto& [name, r] : hud) {
      SCOPED_TRACE(name + " " + Str(r));
      EXPECT_GE(r.x, 0.f);
      EXPECT_LE(r.x + r.w, static_cast<float>(kWide));
      EXPECT_LE(r.y + r.h, band.top + 0.5f) << "over the play";
      for (const auto& [other, s] : hud)
        if (other != name) {
          EXPECT_FALSE(Overlap(r, s)) << "over " << other << " " << Str(s);
        }
    }

    // Back to the portrait window: the mode's own pose, exactly.
    g.engine.screen().frameWidth = g.engine.screen().width;
    g.Frames(2);
    EXPECT_EQ(rv::Camera::main()->orthographicSize, portraitSize);
    EXPECT_EQ(rv::Camera::main()->transform().position().y, portraitAt.y);
  }
}

}  // namespace
