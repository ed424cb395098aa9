/*
 * Checks how tweens end early, how old handles behave, what callbacks may do to the tween system
 * while it updates, and that steady use stays off the heap. Each test builds its own Engine,
 * starts tweens on it and steps time forward by whole frames, then reads callback counters and
 * object transforms. A tween belongs to the object it moves or to the owner passed as its last
 * argument, and CancelAll and Destroy work through that link. Expected counts follow from six
 * frames making up 0.1 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bench/support/AllocCounter.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using rv::GameObject;
using rv::Tween;
using rv::test::RunFrames;

float LocalX(const GameObject* o) { return o->transform().localPosition().x; }

TEST(TweenControl, CancelAllStopsEverythingOfThatObjectOnlyAndSkipsCompletions) {
  rv::Engine engine;
  rv::TweenSystem& tweens = engine.tweens();
  GameObject* a = engine.CreateObject("a");
  GameObject* b = engine.CreateObject("b");
  int aDone = 0, bDone = 0, freeValues = 0;
  tweens.MoveLocalX(a, 10, 0.5f).SetOnComplete([&] { ++aDone; });
  tweens.ScaleUniform(a, 2, 0.5f).SetDelay(0.1f).SetOnComplete([&] { ++aDone; });
  // Due after 18 frames, so it is still pending when everything on a is cancelled at frame 15.
  tweens.DelayedCall(0.3f, [&] { ++aDone; }, a);
  tweens.Value(0, 1, 0.5f, [&](float) { ++aDone; }, a);
  tweens.MoveLocalX(b, 10, 0.5f).SetOnComplete([&] { ++bDone; });
  tweens.Value(0, 1, 0.5f, [&](float) { ++freeValues; });
  RunFrames(engine, 15);
  EXPECT_EQ(aDone, 15);  // only the owned value tween's updates so far
  const float where = LocalX(a);
  const float scale = a->transform().localScale().x;
  // The delayed scale tween has begun to move, so the cancel below hits a running tween and not
  // one still waiting.
  EXPECT_GT(scale, 1.f);
  tweens.CancelAll(a);
  EXPECT_FALSE(tweens.IsTweening(a));
  EXPECT_TRUE(tweens.IsTweening(b));
  // What remains is b's move and the value tween that has no owner.
  EXPECT_EQ(tweens.ActiveCount(), 2u);
  RunFrames(engine, 30);
  EXPECT_EQ(aDone, 15);
  // Compared exactly: cancelling leaves the object where it was, neither jumping to the target nor
  // going back to the start.
  EXPECT_EQ(LocalX(a), where);
  EXPECT_EQ(a->transform().localScale().x, scale);
  EXPECT_EQ(bDone, 1);
  // The tween lasts 0.5 s, or 30 updates, and then stops by itself although 45 frames have run.
  EXPECT_EQ(freeValues, 30);
}

TEST(TweenControl, DestroyingAnObjectCancelsItsTweens) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  int done = 0;
  engine.tweens().MoveLocalX(obj, 10, 0.5f).SetOnComplete([&] { ++done; });
  engine.tweens().DelayedCall(0.2f, [&] { ++done; }, obj);
  RunFrames(engine, 5);
  engine.Destroy(obj);
  // The count is zero straight after Destroy, before another frame has run.
  EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
  RunFrames(engine, 60);
  EXPECT_EQ(done, 0);
}

TEST(TweenControl, CancelByHandleOrIdAndStaleHandlesAreHarmless) {
  rv::Engine engine;
  rv::TweenSystem& tweens = engine.tweens();
  GameObject* obj = engine.CreateObject("obj");
  int done = 0;
  Tween first = tweens.MoveLocalX(obj, 10, 0.1f).SetOnComplete([&] { ++done; });
  Tween second = tweens.MoveLocalY(obj, 10, 0.1f).SetOnComplete([&] { ++done; });
  first.Cancel();
  tweens.Cancel(second.id());
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  RunFrames(engine, 10);
  EXPECT_EQ(done, 0);

  // The slots are reused; the old handles must not reach the new tweens.
  Tween third = tweens.MoveLocalX(obj, 5, 0.1f).SetOnComplete([&] { ++done; });
  Tween fourth = tweens.MoveLocalY(obj, 5, 0.1f).SetOnComplete([&] { ++done; });
  // Ids must differ even where a slot is used again, since the id is what tells an old handle from
  // the tween now in its place.
  EXPECT_NE(third.id(), first.id());
  EXPECT_NE(third.id(), second.id());
  first.Cancel();
  tweens.Cancel(second.id());
  // Setters on a stale handle must do nothing. If they reached third or fourth, the delay of 10
  // would hold it back past the six frames, or the callback would add 100, and the total of 2
  // would be missed.
  first.SetDelay(10).SetLoopPingPong().SetOnComplete([&] { done += 100; });
  tweens.Cancel(Tween());
  EXPECT_TRUE(third.IsActive());
  EXPECT_TRUE(fourth.IsActive());
  RunFrames(engine, 6);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(obj->transform().localPosition(), (rv::Vec3{5, 5, 0}));
  // Id 0 is what an empty handle reports, and cancelling such a handle above left the running
  // tweens alone.
  EXPECT_EQ(Tween().id(), 0u);
  EXPECT_FALSE(Tween().IsActive());
}

TEST(TweenControl, StartingOnNoObjectOrADestroyedOneGivesAnEmptyHandle) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  engine.Destroy(obj);
  EXPECT_FALSE(engine.tweens().MoveLocal(nullptr, {1, 1, 1}, 1).IsActive());
  // obj is passed straight after Destroy, with no frame in between; the call starts nothing, and
  // the zero count below confirms that no record was left behind.
  EXPECT_FALSE(engine.tweens().ScaleUniform(obj, 2, 1).IsActive());
  EXPECT_FALSE(engine.tweens().DelayedCall(1, [] {}, obj).IsActive());
  EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST(TweenControl, CompletionMayCancelAndRestartTweensOnItsOwnObject) {
  rv::Engine engine;
  rv::TweenSystem& tweens = engine.tweens();
  GameObject* obj = engine.CreateObject("obj");
  GameObject* other = engine.CreateObject("other");
  std::vector<const char*> log;
  // Three calls fall due in the same frame and run in the order they were started. The first
  // cancels the second before its turn comes, while the third belongs to another object and still
  // runs.
  tweens.DelayedCall(0.1f, [&] {
    log.push_back("first");
    // Cancel the rest of the object's tweens, including one due this very frame, then
    // start over on the same object.
    tweens.CancelAll(obj);
    tweens.MoveLocalX(obj, 3, 0.1f).SetOnComplete([&] { log.push_back("restart"); });
  }, obj);
  tweens.DelayedCall(0.1f, [&] { log.push_back("cancelled"); }, obj);
  tweens.DelayedCall(0.1f, [&] { log.push_back("other"); }, other);
  RunFrames(engine, 6);
  EXPECT_EQ(log, (std::vector<const char*>{"first", "other"}));
  EXPECT_TRUE(tweens.IsTweening(obj));
  // The restarted move was created during frame 6, so its own six frames are 7 to 12.
  RunFrames(engine, 6);
  EXPECT_EQ(log, (std::vector<const char*>{"first", "other", "restart"}));
  EXPECT_EQ(LocalX(obj), 3.f);
}

TEST(TweenControl, UpdateCallbackMayCancelItsOwnTween) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  int updates = 0;
  bool done = false;
  engine.tweens()
      .MoveLocalX(obj, 10, 0.5f)
      .SetOnUpdate([&](float) {
        // The system must cope with a tween vanishing inside its own update callback: the count
        // stays at 3 and the completion never runs.
        if (++updates == 3) engine.tweens().CancelAll(obj);
      })
      .SetOnComplete([&] { done = true; });
  RunFrames(engine, 40);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(done);
}

TEST(TweenControl, TweensStartedDuringTheUpdateBeginWithTheNextOne) {
  rv::Engine engine;
  rv::TweenSystem& tweens = engine.tweens();
  int zeroDone = 0;
  int firedAt = -1;
  int frame = 0;
  tweens.DelayedCall(0.1f, [&] {
    firedAt = frame;
    // Even a delay of zero waits for the next update. The outer call fires in frame 6 and this one
    // in frame 7, so the check made right after frame 6 still sees zero.
    tweens.DelayedCall(0, [&] { ++zeroDone; });
  });
  for (frame = 1; frame <= 8; ++frame) {
    engine.Frame(rv::test::kFrame);
    if (frame == firedAt) {
      EXPECT_EQ(zeroDone, 0);
    }
  }
  EXPECT_EQ(firedAt, 6);
  EXPECT_EQ(zeroDone, 1);
}

TEST(TweenControl, CompletionMayDestroyItsObjectAndGrowThePool) {
  rv::Engine engine;
  rv::TweenSystem& tweens = engine.tweens();
  GameObject* obj = engine.CreateObject("obj");
  GameObject* spare = engine.CreateObject("spare");
  int spareDone = 0;
  // Its owner is destroyed long before the one second is up, so reaching this callback at all is a
  // failure.
  tweens.ScaleUniform(obj, 5, 1).SetOnComplete([] { FAIL() << "destroyed with its object"; });
  // Runs in frame 3. It destroys the object that owns this very call and then forces the pool to
  // grow, so the update must not hold on to pointers into the old storage across a callback.
  tweens.DelayedCall(0.05f, [&] {
    engine.Destroy(obj);
    // More records than the pool holds, started while the update walks it.
    for (size_t i = 0; i < rv::TweenSystem::kInitialCapacity + 100; ++i)
      tweens.MoveLocalX(spare, 1, 0.05f).SetOnComplete([&spareDone] { ++spareDone; });
  }, obj);
  RunFrames(engine, 3);
  EXPECT_GT(tweens.Capacity(), rv::TweenSystem::kInitialCapacity);
  // The new tweens last three frames and take their first step in frame 4, so none is finished
  // after frame 5 and all of them are after frame 6.
  RunFrames(engine, 2);
  EXPECT_EQ(spareDone, 0);
  RunFrames(engine, 1);
  EXPECT_EQ(spareDone, static_cast<int>(rv::TweenSystem::kInitialCapacity + 100));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(TweenControl, StartingAndRunningTweensInSteadyStateAllocatesNothing) {
  rv::Engine engine;
  rv::TweenSystem& tweens = engine.tweens();
  std::vector<GameObject*> objs;
  objs.reserve(50);
  for (int i = 0; i < 50; ++i) objs.push_back(engine.CreateObject("obj"));
  objs[0]->AddComponent<rv::test::Paint>();
  int done = 0;
  int* counter = &done;
  auto round = [&] {
    for (GameObject* o : objs) {
      tweens.MoveLocal(o, {1, 2, 3}, 0.2f).SetEase(rv::Ease::OutBack).SetOnComplete([counter] {
        ++*counter;
      });
      tweens.ScaleY(o, 2, 0.1f).SetLoopPingPong(2).SetDelay(0.05f);
      tweens.RotateZ(o, 90, 0.1f).SetOnUpdate([counter, o](float) { (void)o; (void)counter; });
      tweens.Alpha(o, 0, 0.1f);
      tweens.DelayedCall(0.1f, [counter, o] { *counter += o ? 1 : 0; }, o);
      tweens.Value(0, 1, 0.1f, [counter](float v) { (void)v; (void)counter; }, o);
    }
    // Cancelled right after starting, so object 1 never adds to the counter in any round.
    tweens.CancelAll(objs[1]);
    // Update is called directly, not through Engine::Frame, so the count covers the tween system
    // alone. Twenty frames are enough for every tween of the round to finish and free its record.
    for (int f = 0; f < 20; ++f) tweens.Update(rv::test::kFrame, rv::test::kFrame);
  };
  round();  // warm-up
  rv::alloc::StartCounting();
  for (int r = 0; r < 5; ++r) round();
  const uint64_t allocations = rv::alloc::StopCounting();
  EXPECT_EQ(allocations, 0u);
  // Six rounds including the warm-up, two counting callbacks per object (the move's completion and
  // the delayed call) and 49 objects left after the cancel: 588.
  EXPECT_EQ(done, 6 * 2 * 49);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  // A round starts at most 50 * 6 = 300 tweens. An unchanged capacity after six rounds shows that
  // finished records are used again and don't pile up.
  EXPECT_EQ(tweens.Capacity(), rv::TweenSystem::kInitialCapacity);
}

}  // namespace
