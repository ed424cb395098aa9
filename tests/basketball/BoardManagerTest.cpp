/*
 * Checks the hoop alone, with an engine, a floor and loose balls but no game scene. The Hoop
 * fixture builds the hoop at a known pose, and a test then calls BoardManager methods and steps
 * 1/60 s frames. Results are read from transforms and flags, or by shooting a ball at a computed
 * point and looking at its score flag or the contacts in its ContactLog. Expected times and
 * positions are therefore tied to the start pose and the frame length.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "basketball/BoardManager.h"
#include "basketball/FlatCard.h"
#include "basketball/SBBall.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ZAudioMgr.h"
#include "scene/basketball/BallPrefabs.h"
#include "scene/basketball/HoopBuilder.h"

namespace {

using rv::Vec3;

/// Records the tags of the solid contacts of its ball.
struct ContactLog : rv::Component {
  std::vector<std::string> tags;
  // Adds an entry when a contact begins, not while it lasts, so a count is a number of separate
  // hits. Trigger zones don't appear here.
  void OnCollisionEnter2D(const rv::Collision2D& c) override { tags.push_back(c.tag()); }
  int Count(const char* t) const { return static_cast<int>(std::count(tags.begin(), tags.end(), t)); }
};

/// Hoop, floor and loose balls: no game scene around them.
struct Hoop {
  // Owns the scene; `hoop` and the balls handed out are plain pointers into it.
  rv::Engine engine;
  BoardManager* hoop = nullptr;
  HoopPhysicsDef def;
  static constexpr float kScale = 130.f;

  Hoop() {
    rv::ClipSynth::SynthesizeAll(engine.clips());
    rv::scene::ApplyWorldPhysics(engine);
    rv::scene::BuildFloor(engine);
    hoop = rv::scene::BuildHoop(engine, def, {123, 40, 1}, kScale);
  }
  void Frame() { engine.Frame(1.f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // The hoop's start position plus the ring's local offset times the scale. It doesn't follow a
  // hoop that has moved, so a test that glides the hoop must add the shift itself.
  rv::Vec2 Ring() const { return {123 + def.ringX * kScale, 40 + def.ringY * kScale}; }
  /// A loose ball at `at` moving at `v` with `gravityScale`.
  SBBall* Ball(rv::Vec2 at, rv::Vec2 v, float gravityScale, ContactLog** log = nullptr) {
    SBBall* b = rv::scene::BuildPlayingBall(engine);
    b->transform().SetPosition({at.x, at.y, 0});
    b->gameObject()->SetActive(true);
    b->ResetBall();
    auto* l = b->gameObject()->AddComponent<ContactLog>();
    if (log) *log = l;
    // Body settings come after activation and ResetBall, so the ball flies with exactly the values
    // given. With a gravity scale of 0 it keeps a straight line until it hits something.
    b->m_rigidbody->SetBodyType(rv::BodyType::Dynamic);
    b->m_rigidbody->SetGravityScale(gravityScale);
    b->m_rigidbody->SetVelocity(v);
    return b;
  }
  Vec3 Local() const { return hoop->transform().localPosition(); }
};

// Searches the whole sound pool by clip name, skipping empty slots and sources without a clip.
bool Playing(const char* clip) {
  for (rv::AudioSource* s : ZAudioMgr::Instance()->m_listAudioSource())
    if (s && s->isPlaying() && s->clip() && s->clip()->name == clip) return true;
  return false;
}

void ExpectVec(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(HoopPoses, EnableBoardRestoresAScoringHoopWithItsBackboardAfterABoardlessLevel) {
  Hoop h;
  // Three changes to undo at once: no backboard, board disabled, and a glide under way.
  h.hoop->IsBoardless(true);
  h.hoop->DisableBoard();
  h.hoop->AnimateBoard("X", 1.f);
  h.Frames(10);
  h.hoop->EnableBoard();
  EXPECT_TRUE(h.hoop->m_objEnterNet->activeSelf());
  EXPECT_TRUE(h.hoop->m_objExitNet->activeSelf());
  EXPECT_TRUE(h.hoop->m_boardCollider->enabled());
  EXPECT_TRUE(h.hoop->m_objBoardCollider->activeSelf());
  ExpectVec(h.hoop->m_objBoard->transform().localPosition(), BoardManager::kBoardPosition);
  ExpectVec(h.hoop->m_objShadow->transform().localEulerAngles(), {0, 270, 0}, 1e-3f);
  const Vec3 stopped = h.Local();
  h.Frames(20);
  ExpectVec(h.Local(), stopped);  // the glide was cancelled

  // From 60 above the ring at 250 units/s the ball covers about 167 units in 40 frames, so it
  // passes right through.
  SBBall* swish = h.Ball(h.Ring() + rv::Vec2{0, 60}, {0, -250}, 0.f);
  h.Frames(40);
  EXPECT_TRUE(swish->m_DidScore) << "the zones work again";

  ContactLog* log = nullptr;
  // The hoop's local z lies along world x in the opposite direction, hence the negative scale.
  const float boardX = 123 + BoardManager::kBoardPosition.z * -Hoop::kScale;  // the board's middle
  // Starts 60 short of the board and reaches it within 0.2 s, 12 frames; the other frames would
  // show a second hit.
  h.Ball({boardX - 60, 40 + h.def.boardCentreY * Hoop::kScale}, {300, 0}, 0.f, &log);
  h.Frames(30);
  EXPECT_EQ(log->Count("Board"), 1) << "the backboard collides";
}

TEST(HoopPoses, BoardlessLetsABallPassWhereTheBoardWasAndOnlyTheRingDeflects) {
  Hoop h;
  h.hoop->IsBoardless(true);
  ExpectVec(h.hoop->m_objBoard->transform().localPosition(), BoardManager::kBoardlessPosition);
  ExpectVec(h.hoop->m_objShadow->transform().localPosition(), {118, -82, 5.7f});
  ExpectVec(h.hoop->m_objShadow->transform().localEulerAngles(), {0, 180, 0}, 1e-3f);
  EXPECT_FALSE(h.hoop->m_boardCollider->enabled());
  EXPECT_FALSE(h.hoop->m_objBoardCollider->activeSelf());

  ContactLog* through = nullptr;
  const float boardY = 40 + h.def.boardCentreY * Hoop::kScale;
  // Without an obstacle 40 frames carry it 200 units, from x = 70 to about 270, well beyond the
  // 200 asked for below.
  SBBall* b = h.Ball({70, boardY}, {300, 0}, 0.f, &through);
  h.Frames(40);
  EXPECT_GT(b->transform().position().x, 200.f) << "nothing where the board was";
  EXPECT_TRUE(through->tags.empty());

  // Along the rim's height a ball can still hit the ring, and only the ring.
  ContactLog* rim = nullptr;
  // Aimed at the ring's height from 80 units away. It may bounce between the rims, so one or more
  // ring contacts are accepted.
  h.Ball({h.Ring().x - 80, h.Ring().y}, {300, 0}, 0.f, &rim);
  h.Frames(40);
  EXPECT_GE(rim->Count("Ring"), 1);
  EXPECT_EQ(rim->Count("Board"), 0);

  // The board's picture is turned edge-on and not drawn.
  h.Frame();
  FlatCard* card = h.hoop->m_objBoard->GetComponentInChildren<FlatCard>(true);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->shown());
  h.hoop->IsBoardless(false);
  // A frame runs between the change and reading shown(), as it did before the first check.
  h.Frame();
  EXPECT_TRUE(card->shown());
}

// The `speed` argument is the seconds one leg takes, not a velocity: "X" with 1.5 is 30 units away
// at 1.5 s and home again at 3 s. "Z" moves 40 left and 30 down per leg, so from (123, 54) it is
// at (103, 39) halfway and (83, 24) at the end.
TEST(HoopGlide, EachDirectionPingPongsItsLegsLinearly) {
  struct Sample {
    float t;
    float x, y;
  };
  struct Case {
    const char* dir;
    float speed;
    Vec3 start;
    std::vector<Sample> samples;
  } cases[] = {
      // "Y": the far end is x − 70 = 53, whatever y was.
      {"Y", 2.f, {123, 30, 1}, {{1.f, 123, 41.5f}, {2.f, 123, 53}, {3.f, 123, 41.5f}, {4.f, 123, 30}}},
      {"Z", 1.f, {123, 54, 2}, {{0.5f, 103, 39}, {1.f, 83, 24}, {2.f, 123, 54}}},
      {"X", 1.5f, {123, 54, 2}, {{1.5f, 93, 54}, {3.f, 123, 54}, {4.5f, 93, 54}}},
  };
  for (const Case& k : cases) {
    Hoop h;
    h.hoop->transform().SetLocalPosition(k.start);
    h.hoop->AnimateBoard(k.dir, k.speed);
    float t = 0;
    for (const Sample& s : k.samples) {
      // `t` runs on from sample to sample. The small margin keeps rounding in the summed 1/60
      // steps from adding an extra frame.
      while (t < s.t - 1e-4f) {
        h.Frame();
        t += 1.f / 60;
      }
      // The quickest case, "Z", moves 40 units/s, about 0.67 a frame, so the tolerance is less
      // than one frame of its sideways travel.
      EXPECT_NEAR(h.Local().x, s.x, 0.6f) << k.dir << " t=" << s.t;
      EXPECT_NEAR(h.Local().y, s.y, 0.6f) << k.dir << " t=" << s.t;
      EXPECT_FLOAT_EQ(h.Local().z, k.start.z);
    }
  }
}

TEST(HoopGlide, AnyOtherDirectionStopsTheHoopWhereItIs) {
  // Names are case-sensitive: "x" stops the hoop although "X" would move it.
  for (const char* other : {"", "W", "x", "NONE"}) {
    Hoop h;
    h.hoop->AnimateBoard("Z", 1.f);
    h.Frames(20);
    h.hoop->AnimateBoard(other, 1.f);
    const Vec3 at = h.Local();
    // Guards against an empty pass: after 20 frames, a third of a leg, x should be near 110.
    EXPECT_NE(at.x, 123.f) << "it had moved";
    h.Frames(60);
    ExpectVec(h.Local(), at);
  }
}

TEST(HoopGlide, TheShadowFollowsTheHoopSidewaysOnTheFloor) {
  Hoop h;
  h.hoop->AnimateBoard("X", 1.f);
  for (int i = 0; i < 30; ++i) {
    h.Frame();
    const Vec3 s = h.hoop->m_objShadow->transform().localPosition();
    // Compared after every frame without a tolerance worth a frame of travel, so the shadow may
    // not lag behind the hoop.
    EXPECT_FLOAT_EQ(s.x, h.hoop->transform().position().x);
    EXPECT_FLOAT_EQ(s.y, -82.f);
    EXPECT_FLOAT_EQ(s.z, 0.8f);
  }
}

TEST(HoopGlide, ZonesAndRimsGlideWithTheHoop) {
  Hoop h;
  h.hoop->AnimateBoard("X", 1.f);
  h.Frames(60);  // a whole leg: 30 units towards the shooter
  // Ring() still gives the start pose, so the 30 units of the leg are taken off. The hoop is
  // already on its way back while the ball falls: about 0.24 s to the ring, some 7 units off
  // centre, which must still count as clean.
  SBBall* b = h.Ball(h.Ring() + rv::Vec2{-30, 60}, {0, -250}, 0.f);
  h.Frames(40);
  EXPECT_TRUE(b->m_DidScore);
  EXPECT_TRUE(b->m_isRingless);
}

TEST(HoopNet, TheSwingGoesOutAndBackOnceWithTheSwoosh) {
  Hoop h;
  rv::GameObject* net = h.hoop->m_objNet;
  h.hoop->AnimateNet();
  EXPECT_TRUE(Playing("swish"));
  // The call itself leaves the net at rest; the scale changes only as frames run.
  ExpectVec(net->transform().localScale(), BoardManager::kNetRestScale);
  h.Frames(9);  // 0.15 s: fully out
  ExpectVec(net->transform().localScale(), BoardManager::kNetSwingScale, 2e-3f);
  h.Frames(9);  // 0.3 s: back at rest, and it stays there
  ExpectVec(net->transform().localScale(), BoardManager::kNetRestScale, 1e-5f);
  h.Frames(20);
  ExpectVec(net->transform().localScale(), BoardManager::kNetRestScale, 1e-5f);

  // A swing asked for during a swing starts again from rest.
  h.hoop->AnimateNet();
  h.Frames(4);
  h.hoop->AnimateNet();
  ExpectVec(net->transform().localScale(), BoardManager::kNetRestScale);
  // 18 frames are a full 0.3 s counted from the second call, so the 4 frames of the interrupted
  // swing must not matter.
  h.Frames(18);
  ExpectVec(net->transform().localScale(), BoardManager::kNetRestScale, 1e-5f);

  h.hoop->AnimateNet();
  h.Frames(4);
  h.hoop->ResetNet();
  ExpectVec(net->transform().localScale(), BoardManager::kNetRestScale);
  // 4 + 5 = 9 frames is when the swing would be fully out, so a swing that ResetNet had failed to
  // stop would show clearly.
  h.Frames(5);
  ExpectVec(net->transform().localScale(), BoardManager::kNetRestScale);
}

TEST(HoopSingleton, TheAccessorResolvesToTheMainHoopWhenASecondOneExists) {
  rv::Engine engine;
  // The secondary hoop is built first, so an accessor that simply kept the first hoop would fail.
  // The Hoop fixture isn't used because it would bring a main hoop of its own.
  BoardManager* drifting = rv::scene::BuildHoop(engine, {}, {123, 54, 30}, 120, /*mainHoop=*/false);
  BoardManager* main = rv::scene::BuildHoop(engine, {}, {123, 54, 2}, 120);
  EXPECT_EQ(BoardManager::Instance(), main);
  EXPECT_NE(BoardManager::Instance(), drifting);
}

TEST(HoopSetup, UpdateTransformAndScaleSetTheLocalValues) {
  Hoop h;
  h.hoop->UpdateTransform({10, 20, 3});
  h.hoop->UpdateScale({90, 90, 90});
  ExpectVec(h.Local(), {10, 20, 3});
  ExpectVec(h.hoop->transform().localScale(), {90, 90, 90});
  // Set by hand, since no glide was started, to show that ResetBoardState clears the flag itself.
  h.hoop->m_isAnimating = true;
  h.hoop->ResetBoardState();
  EXPECT_FALSE(h.hoop->m_isAnimating);
}

}  // namespace
