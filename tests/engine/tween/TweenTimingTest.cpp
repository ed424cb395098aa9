/*
 * Counts 1/60 s frames to pin down when tweens start, repeat, finish and report completion. Most
 * tests stop one frame short of the expected end, check that nothing has completed, then run one
 * more frame and check again, so being early or late by a single frame fails. Completion callbacks
 * raise counters or flags in the test's locals, which shows both the moment and the number of
 * calls. The last tests cover the time scale and objects that are inactive while their tweens run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using rv::Ease;
using rv::GameObject;
using rv::test::RunFrames;

float LocalX(const GameObject* o) { return o->transform().localPosition().x; }
float LocalY(const GameObject* o) { return o->transform().localPosition().y; }

// On frame 60 the end value, the callback and the removal all happen together, so the handle, the
// per-object query and the total count must agree straight afterwards.
TEST(TweenTiming, CompletesOnTheFrameItsTimeIsUp) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  int completions = 0;
  rv::Tween t = engine.tweens().MoveLocalX(obj, 10, 1).SetOnComplete([&] { ++completions; });
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(engine.tweens().IsTweening(obj));
  RunFrames(engine, 59);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(LocalX(obj), 10.f);
  RunFrames(engine, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(LocalX(obj), 10.f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(engine.tweens().IsTweening(obj));
  EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

// One leg is a single trip between the two ends, not a round trip. Starting from scale 1, an odd
// number of legs finishes at 2 and an even number finishes back at 1.
TEST(TweenTiming, PingPongCountIsLegsAndEndsExactlyAtItsEnd) {
  struct Case {
    int legs;
    float end;  // scale after the last leg
  };
  for (Case c : {Case{1, 2.f}, Case{2, 1.f}, Case{3, 2.f}}) {
    SCOPED_TRACE(c.legs);
    rv::Engine engine;
    GameObject* obj = engine.CreateObject("obj");
    int completions = 0;
    engine.tweens()
        .ScaleUniform(obj, 2, 0.5f)
        .SetEase(Ease::OutSine)
        .SetLoopPingPong(c.legs)
        .SetOnComplete([&] { ++completions; });
    // Each leg takes 30 frames, so this is the frame before the end: 89 for three legs.
    RunFrames(engine, 30 * c.legs - 1);
    EXPECT_EQ(completions, 0);
    RunFrames(engine, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(obj->transform().localScale(), (rv::Vec3{c.end, c.end, c.end}));
    // Two more seconds show that a finished tween neither fires its callback again nor starts
    // another leg.
    RunFrames(engine, 120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(obj->transform().localScale().x, c.end);
  }
}

// The way back retraces the curve instead of easing afresh. Frame 10 is a third of the way out, at
// 8/27 or about 0.296; frame 50 has 10 frames left of the back leg and must show the same. An
// InCubic started anew from the top would be near 5.6 there.
TEST(TweenTiming, PingPongBackLegMirrorsTheOutLeg) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  engine.tweens().MoveLocalY(obj, 8, 0.5f).SetEase(Ease::InCubic).SetLoopPingPong(2);
  RunFrames(engine, 10);
  const float out = LocalY(obj);
  RunFrames(engine, 20);
  EXPECT_NEAR(LocalY(obj), 8.f, 1e-3f);  // turning point
  RunFrames(engine, 20);
  EXPECT_NEAR(LocalY(obj), out, 1e-3f);
}

TEST(TweenTiming, EndlessPingPongStaysBetweenItsEndsAndNeverCompletes) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  int completions = 0;
  engine.tweens()
      .MoveLocalY(obj, 8, 1)
      .SetEase(Ease::InOutCubic)
      .SetLoopPingPong()
      .SetOnComplete([&] { ++completions; });
  float lo = 0, hi = 0;
  // Ten seconds make ten legs. Index 59 is the 60th frame, at the far end, and index 119 is the
  // 120th, back at the start.
  for (int i = 0; i < 600; ++i) {
    engine.Frame(rv::test::kFrame);
    lo = std::min(lo, LocalY(obj));
    hi = std::max(hi, LocalY(obj));
    if (i == 59) {
      EXPECT_NEAR(LocalY(obj), 8.f, 1e-3f);
    }
    if (i == 119) {
      EXPECT_NEAR(LocalY(obj), 0.f, 1e-3f);
    }
  }
  EXPECT_EQ(completions, 0);
  EXPECT_GE(lo, 0.f);
  EXPECT_LE(hi, 8.f);
  EXPECT_NEAR(hi, 8.f, 1e-3f);
  EXPECT_TRUE(engine.tweens().IsTweening(obj));
  // An endless tween has to be stopped from outside, and cancelling it must not count as
  // completing.
  engine.tweens().CancelAll(obj);
  RunFrames(engine, 2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

// Three runs of 30 frames each end at frame 90. Unlike ping-pong, each run jumps back to the start
// value, so frame 33 reads 3/30 of 10, which is 1.
TEST(TweenTiming, LoopCountRestartsFromTheStart) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  int completions = 0;
  engine.tweens().MoveLocalX(obj, 10, 0.5f).SetLoopCount(3).SetOnComplete([&] { ++completions; });
  RunFrames(engine, 15);
  EXPECT_NEAR(LocalX(obj), 5.f, 1e-3f);
  RunFrames(engine, 18);  // three frames into the second run
  EXPECT_NEAR(LocalX(obj), 1.f, 1e-3f);
  // This reaches frame 89, one short of the end of the third run.
  RunFrames(engine, 56);
  EXPECT_EQ(completions, 0);
  RunFrames(engine, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(LocalX(obj), 10.f);

  // Endless restarts never complete.
  engine.tweens().MoveLocalX(obj, 20, 0.1f).SetLoopCount(-1).SetOnComplete([&] { ++completions; });
  // Five seconds hold fifty runs of 0.1 s. The counter stays at 1 from the first tween, and x
  // stays between 10, where this tween began, and 20.
  RunFrames(engine, 300);
  EXPECT_EQ(completions, 1);
  EXPECT_GE(LocalX(obj), 10.f);
  EXPECT_LE(LocalX(obj), 20.f);
}

TEST(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  int completions = 0;
  engine.tweens().MoveLocalX(obj, 10, 0.5f).SetDelay(0.25f).SetOnComplete([&] { ++completions; });
  RunFrames(engine, 10);
  EXPECT_EQ(LocalX(obj), 0.f);
  obj->transform().SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
  // Frame 15 ends the 0.25 s delay; x is still 4 because the tween takes that as its start.
  RunFrames(engine, 5);
  EXPECT_NEAR(LocalX(obj), 4.f, 1e-4f);
  // Half of the 30 moving frames: 4 + 6 * 0.5 = 7. A start value read when the tween was created
  // would give 5.
  RunFrames(engine, 15);
  EXPECT_NEAR(LocalX(obj), 7.f, 1e-3f);
  // Frame 44; the delay comes on top of the duration, so completion is due on frame 45.
  RunFrames(engine, 14);
  EXPECT_EQ(completions, 0);
  RunFrames(engine, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(LocalX(obj), 10.f);
}

TEST(TweenTiming, DelayedCallRunsOnceWhenItsTimeIsUp) {
  rv::Engine engine;
  int calls = 0;
  engine.tweens().DelayedCall(0.5f, [&calls] { ++calls; });
  RunFrames(engine, 29);
  EXPECT_EQ(calls, 0);
  RunFrames(engine, 1);
  EXPECT_EQ(calls, 1);
  RunFrames(engine, 60);
  EXPECT_EQ(calls, 1);
}

TEST(TweenTiming, ChainedTweenStartsWhereThePreviousEnded) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  rv::TweenSystem& tweens = engine.tweens();
  bool done = false;
  // The second tween is started from inside the first one's completion callback, while the engine
  // is in the middle of a frame. The callbacks hold references to this test's locals, which have
  // to outlive the frames run below.
  tweens.MoveLocalX(obj, 10, 0.25f).SetOnComplete([&] {
    tweens.MoveLocalX(obj, 20, 0.25f).SetOnComplete([&] { done = true; });
  });
  RunFrames(engine, 15);
  // The frame that finishes the first tween does not advance the second, so x is exactly 10 here
  // and 10 + 10 * 3/15 = 12 three frames later.
  EXPECT_EQ(LocalX(obj), 10.f);
  RunFrames(engine, 3);
  EXPECT_NEAR(LocalX(obj), 12.f, 1e-3f);
  RunFrames(engine, 12);
  EXPECT_TRUE(done);
  EXPECT_EQ(LocalX(obj), 20.f);
}

TEST(TweenTiming, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  int scaledCalls = 0, unscaledCalls = 0;
  engine.tweens().MoveLocalX(obj, 10, 0.5f);
  engine.tweens().MoveLocalY(obj, 10, 0.5f).SetUseUnscaledTime();
  engine.tweens().DelayedCall(0.2f, [&] { ++scaledCalls; });
  engine.tweens().DelayedCall(0.2f, [&] { ++unscaledCalls; }).SetUseUnscaledTime();
  // Scaled time now stands still: the unscaled pair finishes within these 30 frames while the
  // scaled pair does not move at all.
  engine.time().timeScale = 0;
  RunFrames(engine, 30);
  EXPECT_EQ(LocalX(obj), 0.f);
  EXPECT_EQ(LocalY(obj), 10.f);
  EXPECT_EQ(scaledCalls, 0);
  EXPECT_EQ(unscaledCalls, 1);

  // At half speed, 0.5 s of scaled time takes 60 frames, counted from zero because nothing had
  // accumulated during the pause.
  engine.time().timeScale = 0.5f;
  RunFrames(engine, 59);
  EXPECT_LT(LocalX(obj), 10.f);
  RunFrames(engine, 1);
  EXPECT_EQ(LocalX(obj), 10.f);
  EXPECT_EQ(scaledCalls, 1);
}

// The object is inactive only through its parent. Both its own tween and the delayed call tied to
// it must still finish on time.
TEST(TweenTiming, TweensKeepRunningOnInactiveObjects) {
  rv::Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  GameObject* obj = engine.CreateObject("obj", parent);
  bool done = false;
  engine.tweens().ScaleUniform(obj, 2, 0.5f);
  engine.tweens().DelayedCall(0.5f, [&done] { done = true; }, obj);
  parent->SetActive(false);
  RunFrames(engine, 30);
  EXPECT_TRUE(done);
  EXPECT_EQ(obj->transform().localScale().x, 2.f);
}

// An inactive object's tweens write late (on its return, a cancel, or a tween that starts on
// it), so a twin that stays active is the reference: on its return both hold the same values.
TEST(TweenTiming, AnInactiveObjectShowsExactlyWhatItsTweensWouldHaveShown) {
  enum class Then { Reactivate, Cancel, StartAnother };
  for (Then then : {Then::Reactivate, Then::Cancel, Then::StartAnother}) {
    rv::Engine engine;
    GameObject* parent = engine.CreateObject("parent");
    GameObject* hidden = engine.CreateObject("hidden", parent);
    GameObject* shown = engine.CreateObject("shown");
    auto* hiddenPaint = hidden->AddComponent<rv::test::Paint>();
    auto* shownPaint = shown->AddComponent<rv::test::Paint>();
    // Both objects get identical tweens with different leg lengths, so the three properties are at
    // different points of their legs when compared.
    for (GameObject* o : {hidden, shown}) {
      engine.tweens().ScaleUniform(o, 0.45f, 0.5f).SetEase(Ease::InOutSine).SetLoopPingPong();
      engine.tweens().MoveLocalX(o, 12.f, 1.2f).SetLoopPingPong();
      engine.tweens().ColorTo(o, rv::Color{0.2f, 0.4f, 0.6f, 0.5f}, 0.7f).SetLoopPingPong();
    }
    parent->SetActive(false);
    RunFrames(engine, 47);  // mid-leg for all three
    // The reference is cancelled as well, so that both stop at the same moment.
    if (then == Then::Cancel) {
      engine.tweens().CancelAll(hidden);
      engine.tweens().CancelAll(shown);
    }
    if (then == Then::StartAnother) {
      // A ScaleX tween takes the current scale as its start, so the hidden object's overdue scale
      // has to be written first; otherwise the two would set off from different values.
      engine.tweens().ScaleX(hidden, 3.f, 0.3f);
      engine.tweens().ScaleX(shown, 3.f, 0.3f);
      RunFrames(engine, 5);
    }
    if (then == Then::Reactivate) RunFrames(engine, 1);  // returns between two updates
    parent->SetActive(true);
    const auto& a = hidden->transform();
    const auto& b = shown->transform();
    // Exact equality, because the late write must produce the same floats as the frame-by-frame
    // one, not merely close ones.
    EXPECT_EQ(a.localScale().x, b.localScale().x) << static_cast<int>(then);
    EXPECT_EQ(a.localScale().y, b.localScale().y) << static_cast<int>(then);
    EXPECT_EQ(a.localPosition().x, b.localPosition().x) << static_cast<int>(then);
    EXPECT_EQ(hiddenPaint->color.g, shownPaint->color.g) << static_cast<int>(then);
    EXPECT_NE(b.localScale().y, 1.f);  // the tweens did move the reference
  }
}

}  // namespace
