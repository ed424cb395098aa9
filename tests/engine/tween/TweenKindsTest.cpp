/*
 * Drives each kind of tween through an engine in fixed 1/60 s frames and compares what the object
 * shows half way and at the end with values worked out by hand. Each case builds its own engine,
 * so a tween left over from one case cannot touch the next. A test creates an object, starts a
 * tween through engine.tweens(), steps frames, and only then reads the transform, colour or
 * callback record. Half-way values are compared within a tolerance, because summed frame times are
 * not exact, while many end values must match bit for bit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using rv::Ease;
using rv::GameObject;
using rv::Tween;
using rv::TweenSystem;
using rv::Vec3;
using rv::test::Paint;
using rv::test::RunFrames;

// Compares component by component, so a failure names the axis that is off.
void ExpectVec(Vec3 got, Vec3 want, float tol) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// One row of the table: how to start the tween, which property to read back, and what it should be
// after 0.5 s and after 1 s. The components a tween does not own keep their starting values in
// half and end, which is how a stray write to another axis shows up.
struct KindCase {
  const char* name;
  std::function<Tween(TweenSystem&, GameObject*)> start;  // 1 s, linear
  std::function<Vec3(const GameObject*)> read;
  Vec3 half;
  Vec3 end;
  bool exact;  // local values land bit for bit; world values pass through the parent
};

Vec3 World(const GameObject* o) { return o->transform().position(); }
Vec3 Local(const GameObject* o) { return o->transform().localPosition(); }
Vec3 Scale(const GameObject* o) { return o->transform().localScale(); }
Vec3 Euler(const GameObject* o) { return o->transform().localEulerAngles(); }

TEST(TweenKinds, EachTransformTweenMovesOnlyItsPropertyToTheTarget) {
  // Child at local (1, 2, 3) of a parent at (100, 0, 0) scaled by 2: world (102, 4, 6).
  const std::vector<KindCase> cases = {
      {"Move", [](TweenSystem& s, GameObject* o) { return s.Move(o, {110, 10, 0}, 1); }, World,
       {106, 7, 3}, {110, 10, 0}, false},
      {"MoveLocal", [](TweenSystem& s, GameObject* o) { return s.MoveLocal(o, {5, 6, 7}, 1); },
       Local, {3, 4, 5}, {5, 6, 7}, true},
      {"MoveX", [](TweenSystem& s, GameObject* o) { return s.MoveX(o, 120, 1); }, World,
       {111, 4, 6}, {120, 4, 6}, false},
      {"MoveY", [](TweenSystem& s, GameObject* o) { return s.MoveY(o, -4, 1); }, World,
       {102, 0, 6}, {102, -4, 6}, false},
      {"MoveZ", [](TweenSystem& s, GameObject* o) { return s.MoveZ(o, 0, 1); }, World,
       {102, 4, 3}, {102, 4, 0}, false},
      {"MoveLocalX", [](TweenSystem& s, GameObject* o) { return s.MoveLocalX(o, -1, 1); }, Local,
       {0, 2, 3}, {-1, 2, 3}, true},
      {"MoveLocalY", [](TweenSystem& s, GameObject* o) { return s.MoveLocalY(o, 10, 1); }, Local,
       {1, 6, 3}, {1, 10, 3}, true},
      {"MoveLocalZ", [](TweenSystem& s, GameObject* o) { return s.MoveLocalZ(o, 13, 1); }, Local,
       {1, 2, 8}, {1, 2, 13}, true},
      {"Scale", [](TweenSystem& s, GameObject* o) { return s.Scale(o, {3, 5, 7}, 1); }, Scale,
       {2, 3, 4}, {3, 5, 7}, true},
      {"ScaleUniform", [](TweenSystem& s, GameObject* o) { return s.ScaleUniform(o, 0, 1); },
       Scale, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, true},
      {"ScaleX", [](TweenSystem& s, GameObject* o) { return s.ScaleX(o, 2, 1); }, Scale,
       {1.5f, 1, 1}, {2, 1, 1}, true},
      {"ScaleY", [](TweenSystem& s, GameObject* o) { return s.ScaleY(o, 0, 1); }, Scale,
       {1, 0.5f, 1}, {1, 0, 1}, true},
      {"ScaleZ", [](TweenSystem& s, GameObject* o) { return s.ScaleZ(o, 3, 1); }, Scale,
       {1, 1, 2}, {1, 1, 3}, true},
      {"RotateLocal",
       [](TweenSystem& s, GameObject* o) { return s.RotateLocal(o, {0, 90, 60}, 1); }, Euler,
       {0, 45, 30}, {0, 90, 60}, false},
  };
  // The parent's offset and scale make world and local values differ. MoveX to 120 starts from
  // world x 102 and so reads 111 half way; a tween that mistook local x 1 for the start would be
  // far off.
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    rv::Engine engine;
    GameObject* parent = engine.CreateObject("parent");
    parent->transform().SetLocalPosition({100, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* obj = engine.CreateObject("obj", parent);
    obj->transform().SetLocalPosition({1, 2, 3});
    int completions = 0;
    c.start(engine.tweens(), obj).SetOnComplete([&completions] { ++completions; });
    // Thirty of the sixty frames that make up the 1 s duration, so a linear tween is half way.
    RunFrames(engine, 30);
    ExpectVec(c.read(obj), c.half, 1e-3f);
    RunFrames(engine, 30);
    EXPECT_EQ(completions, 1);
    if (c.exact)
      EXPECT_EQ(c.read(obj), c.end);
    else
      ExpectVec(c.read(obj), c.end, 1e-3f);
  }
}

TEST(TweenKinds, FinalValueIsExactWhateverTheCurveAndFrameTimes) {
  // These components have no exact float form, so computing start + (target - start) * 1 could
  // miss them by a rounding step. The equality check below needs the target itself to be written
  // at the end.
  const Vec3 target{0.1f, 0.7f, 1.f / 3.f};
  for (Ease ease : {Ease::Linear, Ease::InOutElastic, Ease::OutBounce, Ease::InOutBack}) {
    SCOPED_TRACE(rv::EaseName(ease));
    rv::Engine engine;
    GameObject* obj = engine.CreateObject("obj");
    obj->transform().SetLocalPosition({-3.3f, 9.1f, 0.2f});
    engine.tweens().MoveLocal(obj, target, 0.37f).SetEase(ease);
    // Three frames add up to 0.055 s, so the time reaches 0.385 s on frame 21 and oversteps the
    // 0.37 s duration. The remaining frames show that nothing moves the object after that.
    for (int i = 0; i < 40; ++i) engine.Frame(i % 3 == 0 ? 0.013f : 0.021f);
    EXPECT_EQ(obj->transform().localPosition(), target);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
  }
}

TEST(TweenKinds, EaseShapesTheWayThere) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  engine.tweens().MoveLocalX(obj, 100, 1).SetEase(Ease::OutQuad);
  RunFrames(engine, 30);
  EXPECT_NEAR(obj->transform().localPosition().x, 75.f, 0.01f);  // 1 - (1 - 0.5)^2
}

// A relative turn is taken as given, even beyond 360 degrees. An absolute target is reduced to the
// shorter direction: 300 to -90 is -390 as a plain difference, which is -30 once whole turns are
// removed.
TEST(TweenKinds, RotateZSpinsWholeTurnsRelativeAndTakesTheShortWayToTargets) {
  struct Case {
    const char* name;
    float startZ;
    float to;
    bool relative;
    float wantTurn;
  };
  const Case cases[] = {
      {"relative +720", 30, 720, true, 720},
      {"relative -450", 0, -450, true, -450},
      {"to 30 from 330 (read back from -30)", -30, 30, false, 60},
      {"to -90 from 39", 39, -90, false, -129},
      {"to -90 from 300", 300, -90, false, -30},
      {"to 500 from 350", 350, 500, false, 150},
      {"half a turn keeps its direction", 180, 360, false, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rv::Engine engine;
    GameObject* obj = engine.CreateObject("obj");
    obj->transform().SetLocalEulerAngles({0, 270, c.startZ});
    engine.tweens().RotateZ(obj, c.to, 1).SetRelative(c.relative);
    // Unwrap the angle frame by frame; each step is far below half a turn.
    float prev = obj->transform().localEulerAngles().z;
    // The angle read back does not count whole turns, so +720 would look like no movement from its
    // end value alone. Summing the steps recovers the real distance and its sign.
    float turned = 0;
    for (int i = 0; i < 60; ++i) {
      engine.Frame(rv::test::kFrame);
      const float z = obj->transform().localEulerAngles().z;
      float d = z - prev;
      // A step across the 0/360 seam looks huge: with +12 degrees per frame, going from 354 to 6
      // gives -348, and adding 360 restores 12.
      if (d > 180) d -= 360;
      if (d < -180) d += 360;
      // Checking each step, not just the sum, also catches a tween that sets off the wrong way or
      // moves unevenly.
      EXPECT_NEAR(d, c.wantTurn / 60, 0.05f) << "frame " << i;
      turned += d;
      prev = z;
    }
    EXPECT_NEAR(turned, c.wantTurn, 0.05f);
    const Vec3 e = obj->transform().localEulerAngles();
    // The other two axes must keep their starting angles, 270 and 0, through the whole turn.
    EXPECT_NEAR(e.y, 270, 1e-3f);
    EXPECT_NEAR(e.x, 0, 1e-3f);
    // The expected difference is zero, right at the 0/360 seam. Shifting it by 1e-3 keeps a tiny
    // negative rounding error from landing on the other side.
    EXPECT_NEAR(rv::math::WrapDegrees(e.z - c.startZ - c.wantTurn + 1e-3f), 1e-3f, 2e-3f);
  }
}

// From 350 to 0 the short way is +10 degrees, so half way is 355; plain interpolation of the
// numbers would pass through 175.
TEST(TweenKinds, RotateLocalTakesEachAngleTheShortWay) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("bottle");
  obj->transform().SetLocalEulerAngles({0, 0, 350});
  engine.tweens().RotateLocal(obj, {0, 0, 0}, 0.2f);
  // The 0.2 s duration is 12 frames, so this is the midpoint.
  RunFrames(engine, 6);
  ExpectVec(Euler(obj), {0, 0, 355}, 1e-3f);
  RunFrames(engine, 6);
  EXPECT_NEAR(rv::math::WrapDegrees(Euler(obj).z + 1e-3f), 1e-3f, 1e-3f);
}

TEST(TweenKinds, ColourAndAlphaActOnTheFirstColorTarget) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("sprite");
  Paint* paint = obj->AddComponent<Paint>();
  paint->color = {1, 0, 0, 1};
  engine.tweens().ColorTo(obj, {0, 0, 1, 0.5f}, 0.5f);
  // Fifteen frames are half of 0.5 s: red falls from 1 to 0.5, blue rises from 0 to 0.5, and alpha
  // drops from 1 to 0.75.
  RunFrames(engine, 15);
  EXPECT_NEAR(paint->color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(paint->color.b, 0.5f, 1e-3f);
  EXPECT_NEAR(paint->color.a, 0.75f, 1e-3f);
  RunFrames(engine, 15);
  EXPECT_EQ(paint->color, (rv::Color{0, 0, 1, 0.5f}));

  // Alpha leaves the colour alone, even one another script sets meanwhile.
  engine.tweens().Alpha(obj, 0, 0.5f);
  RunFrames(engine, 15);
  paint->color.g = 1;
  // One more frame lets the alpha tween write again after green was changed. A tween that wrote
  // back a whole colour remembered from its start would reset green to 0 here.
  RunFrames(engine, 1);
  EXPECT_EQ(paint->color.g, 1.f);
  // Alpha started at 0.5 and 16 of 30 frames have passed, which leaves about 0.233.
  EXPECT_NEAR(paint->color.a, 0.5f * (1 - 16 / 30.f), 1e-3f);
  RunFrames(engine, 14);
  EXPECT_EQ(paint->color, (rv::Color{0, 1, 1, 0}));
}

// With no component to colour, these tweens have nothing to write, yet code waiting on their
// completion must still be called on frame 30 and not at once.
TEST(TweenKinds, ColourTweenWithoutColorTargetStillTakesItsTime) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("plain");
  int completions = 0;
  engine.tweens().Alpha(obj, 1, 0.5f).SetOnComplete([&completions] { ++completions; });
  engine.tweens().ColorTo(obj, rv::Color::Black(), 0.5f).SetOnComplete([&] { ++completions; });
  RunFrames(engine, 29);
  EXPECT_EQ(completions, 0);
  RunFrames(engine, 1);
  EXPECT_EQ(completions, 2);
}

TEST(TweenKinds, ValueTweenHandsEveryStepToItsCallback) {
  rv::Engine engine;
  std::vector<float> seen;
  bool done = false;
  engine.tweens()
      .Value(2, 4, 0.5f, [&seen](float v) { seen.push_back(v); })
      .SetEase(Ease::InQuad)
      .SetOnComplete([&done] { done = true; });
  RunFrames(engine, 30);
  // One call per frame, with no extra call for the start value and none doubled at the end.
  ASSERT_EQ(seen.size(), 30u);
  // Index 14 is the 15th frame, half the duration, where InQuad gives 0.25 and the value is 2.5.
  EXPECT_NEAR(seen[14], 2 + 2 * 0.25f, 1e-3f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_EQ(seen.back(), 4.f);
  EXPECT_TRUE(done);
}

// The callback receives the curve's output, not the scale: half way OutCubic gives 0.875, while
// the scale itself would be 1 + 2 * 0.875 = 2.75.
TEST(TweenKinds, UpdateCallbackOfATransformTweenGetsTheEasedFraction) {
  rv::Engine engine;
  GameObject* obj = engine.CreateObject("obj");
  std::vector<float> seen;
  engine.tweens().ScaleUniform(obj, 3, 0.5f).SetEase(Ease::OutCubic).SetOnUpdate(
      [&seen](float f) { seen.push_back(f); });
  RunFrames(engine, 30);
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_NEAR(seen[14], rv::Evaluate(Ease::OutCubic, 0.5f), 1e-3f);
  EXPECT_EQ(seen.back(), 1.f);
}

}  // namespace
