// The bottle course's pieces on the engine's real Box2D layer, reporting to a real mini-game
// keeper: one bottle, numbered platforms, and the spinner, drone, lava and stepped platform.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "minigames/MiniGameKeeper.h"
#include "minigames/bottle/CameraLavaMode.h"
#include "minigames/bottle/DroneController.h"
#include "minigames/bottle/FidgetSpinnerPlatform.h"
#include "minigames/bottle/PlatformObject.h"
#include "minigames/bottle/PlatformSpinning.h"
#include "minigames/bottle/WaterBottle.h"
#include "minigames/bottle/WaterBottleChecker.h"
#include "minigames/bottle/WindManager.h"

namespace {

constexpr float kGravity = -30.f;  // units/s²

// One bottle and one keeper on a private engine, so a test can set up a landing by hand and read
// the outcome from the keeper. The bottle keeps the address of `keeper`, so a Course must stay
// where it was built: a copied or moved one would still report to the old keeper.
struct Course {
  rv::Engine engine;
  MiniGameKeeper keeper;
  WaterBottle* bottle = nullptr;
  rv::Rigidbody2D* body = nullptr;

  explicit Course(int32_t variant) {
    engine.physics().SetGravity({0.f, kGravity});
    keeper.Bind(engine.prefs(), {"bottle", variant, "", false});
    rv::GameObject* o = engine.CreateObject("WaterBottle");
    rv::Rigidbody2DDef bd;
    // Kinematic, so gravity leaves the bottle where a test puts it until Flip makes the body
    // dynamic.
    bd.type = rv::BodyType::Kinematic;
    body = o->AddComponent<rv::Rigidbody2D>(bd);
    rv::BoxCollider2DDef box;
    // Half the height is 1.25, which the heights used below rely on: a bottle centred at y 1.3
    // stands 0.05 above a platform's top.
    box.size = {1.f, 2.5f};
    o->AddComponent<rv::BoxCollider2D>(box);
    bottle = o->AddComponent<WaterBottle>();
    bottle->m_report = &keeper;
  }

  /// A static platform numbered `number`, its top at y 0, 6 units wide, centred on `x`.
  PlatformObject* Platform(int32_t number, float x = 0.f, std::string name = "Platform") {
    rv::GameObject* o = engine.CreateObject(std::move(name));
    // The box is 1 unit high and centred here, so -0.5 + 0.5 puts its top at y 0.
    o->transform().SetPosition({x, -0.5f, 0});
    rv::BoxCollider2DDef box;
    box.size = {6.f, 1.f};
    o->AddComponent<rv::BoxCollider2D>(box);
    auto* p = o->AddComponent<PlatformObject>();
    p->currentNumber = number;
    return p;
  }

  void Frame() { engine.Frame(1.f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Rounds to the nearest whole frame, so a float product just under a whole number doesn't lose
  // one: 0.3 s is 18 frames.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.f))); }

  /// Throws the bottle from just above x so that it falls onto whatever is below it.
  void DropAt(float x, float height = 3.f) {
    // Flip switches the collider off for 0.2 s, so the drop needs room. From height 3 the base
    // starts 1.75 above the platform, and a free fall from rest at kGravity covers 0.5 * 30 * 0.04
    // = 0.6 in that time; a much lower start could sink into the platform before the collider is
    // back.
    bottle->transform().SetPosition({x, height, 0});
    bottle->transform().SetEulerAngles({0, 0, 0});
    bottle->Flip();
  }
  /// A touched bottle resting above `platform`, turned to `angle`, spinning at `spin` (held,
  /// not falling, so only the settle rules act on it).
  void Touched(PlatformObject* platform, float angle, float spin, float x = 0.f) {
    bottle->m_lastTouched = platform->gameObject();
    bottle->isFlipped = WaterBottle::kTouched;
    // A kinematic body ignores gravity but still turns at its set angular velocity, so `spin`
    // stays what the settle rules read while the height holds.
    body->SetBodyType(rv::BodyType::Kinematic);
    body->SetVelocity({0, 0});
    bottle->transform().SetPosition({x, 1.3f, 0});
    bottle->transform().SetEulerAngles({0, 0, angle});
    body->SetAngularVelocity(spin);
  }
};

// With level 3 reached, platforms 2 and 3 end the run, while 4 and 9 count. Both of those leave
// the score at 4: at this level of the code a landing adds one point, however far ahead the
// platform's number is.
TEST(BottleFlip, APlatformAlreadyReachedLosesAndTheNextOneCounts) {
  struct Case {
    int32_t platform;
    bool dies;
  } cases[] = {{2, true}, {3, true}, {4, false}, {9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    Course course(7);
    // Raises the score and the level together; the level is what the platform's number is compared
    // with.
    course.keeper.Score(3, true);
    ASSERT_EQ(course.keeper.GetLevel(), 3);
    course.Platform(c.platform);
    course.DropAt(0.f);
    course.Seconds(1.f);
    EXPECT_EQ(course.keeper.IsResults(), c.dies);
    if (c.dies) continue;
    EXPECT_NE(course.bottle->m_lastTouched, nullptr);
    // Dropped upright and still, it settles and scores the platform.
    EXPECT_EQ(course.keeper.GetScore(), 4);
    EXPECT_EQ(course.bottle->isFlipped, WaterBottle::kResting);
  }
}

// The damping can't be read from one throw, because the contact itself changes the spin. Two equal
// throws share that change, so the ratio between them shows the halving alone.
TEST(BottleFlip, ATouchHalvesTheSpinBelowLevelThousandOnly) {
  // Two identical throws, one a level below the limit; the touch's frame differs by the damping.
  float spinAfterTouch[2] = {};
  for (int i = 0; i < 2; ++i) {
    Course course(12);
    course.keeper.RestartScore(i == 0 ? 999 : 1000);
    // Numbered above both levels, 999 and 1000, so the touch is a valid landing in both runs and
    // doesn't end either.
    course.Platform(2000);
    course.DropAt(0.f);
    // Set after DropAt, so that these values replace whatever motion Flip gave the bottle.
    course.body->SetVelocity({3.f, 0.f});
    course.body->SetAngularVelocity(400.f);
    // Stops on the very frame of the touch, before later contacts can alter the spin. The limit of
    // 120 frames turns a throw that never touches into a failed assertion instead of an endless
    // loop.
    for (int f = 0; f < 120 && course.bottle->isFlipped == WaterBottle::kFlipped; ++f) course.Frame();
    ASSERT_EQ(course.bottle->isFlipped, WaterBottle::kTouched);
    spinAfterTouch[i] = course.body->angularVelocity();
  }
  // Without a real spin left the next check would prove nothing, since half of zero is zero.
  ASSERT_GT(std::fabs(spinAfterTouch[1]), 1.f);
  EXPECT_NEAR(spinAfterTouch[0], spinAfterTouch[1] * 0.5f, 1e-3f);
}

// Angle in degrees, spin in degrees a second. With `scores` and `dies` both false the bottle is
// neither accepted nor lost on that frame.
struct SettleCase {
  int32_t variant;
  float angle, spin;
  bool scores, dies;
};

TEST(BottleFlip, EachVariantSettlesByItsOwnTest) {
  // The rows sit on both sides of each variant's limits. An angle of 345 is 15 degrees short of
  // upright, so it counts as a small tilt. Variant 11 refuses 15 degrees, which 0 and 7 accept,
  // but takes 180. Variant 14 is stricter on angle yet looser on spin: 5 degrees at 90 scores, 15
  // degrees at 50 doesn't.
  const SettleCase cases[] = {
      {7, 5, 3, true, false},       {7, 15, 30, true, false},  // the general test follows
      {7, 25, 0, false, false},     {7, 5, 80, false, false},
      {10, 345, -300, true, false}, {10, 30, 0, false, false},
      {11, 5, 2, true, false},      {11, 180, 2, true, false}, {11, 180, 20, false, false},
      {11, 15, 2, false, false},    {12, 15, 90, true, false}, {12, 15, -150, false, false},
      {13, 0, 0.f, false, true},    {13, 0, 2, false, false},  // upright without a full flip
      {14, 15, 50, false, false},   {14, 5, 90, true, false},  {0, 15, 50, true, false},
      {0, 25, 0, false, false},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " angle " << c.angle << " spin " << c.spin);
    Course course(c.variant);
    PlatformObject* p = course.Platform(1);
    course.Touched(p, c.angle, c.spin);
    // A single frame is enough for the verdict, and it leaves the bottle no time to turn into
    // another case.
    course.Frame();
    EXPECT_EQ(course.keeper.GetScore(), c.scores ? 1 : 0);
    EXPECT_EQ(course.keeper.IsResults(), c.dies);
  }
}

// Standing upright and still would end the run in variant 13, as the table above shows with angle
// 0 and spin 0. Here the same pose scores, because an earlier frame saw the bottle upside down.
TEST(BottleFlip, TheFullFlipVariantNeedsTheBottleUpsideDownFirst) {
  Course course(13);
  PlatformObject* p = course.Platform(1);
  course.Touched(p, 180.f, 0.f);
  // Replaces the kTouched that Touched has just set, so this frame is judged as flight and not as
  // a landing.
  course.bottle->isFlipped = WaterBottle::kFlipped;
  course.Frame();  // upside down in the air
  EXPECT_TRUE(course.bottle->isFullFlip);
  // Touched leaves isFullFlip alone, so the flag from the flight is still set when the landing is
  // judged.
  course.Touched(p, 0.f, 0.f);
  course.Frame();
  EXPECT_EQ(course.keeper.GetScore(), 1);
  EXPECT_FALSE(course.bottle->isFullFlip);  // forgotten by the reset after the score
  EXPECT_FALSE(course.keeper.IsResults());
}

TEST(BottleFlip, ACapLandingScoresAndIsTurnedOntoTheCap) {
  Course course(11);
  PlatformObject* p = course.Platform(1);
  // Four degrees off the cap is near enough to score; the check after 0.3 s then shows that the
  // remaining tilt was removed, not merely tolerated.
  course.Touched(p, 176.f, 0.f);
  course.Frame();
  EXPECT_EQ(course.keeper.GetScore(), 1);
  course.Seconds(0.3f);
  EXPECT_NEAR(course.bottle->transform().localEulerAngles().z, 180.f, 0.01f);
}

// The two positions bracket a limit of 3 + 0.5 = 3.5 from the platform's centre. Past it the
// bottle stays kTouched and the run goes on, so the same bottle can still score once it is within
// reach.
TEST(BottleFlip, ALandingOffThePlatformOrBelowItWaitsAndCountsOnceOver) {
  Course course(10);
  PlatformObject* p = course.Platform(1);
  course.Touched(p, 0.f, 0.f, 3.6f);  // past the edge (half width 3) by more than half a unit
  course.Frame();
  EXPECT_EQ(course.keeper.GetScore(), 0);
  EXPECT_EQ(course.bottle->isFlipped, WaterBottle::kTouched);
  course.Touched(p, 0.f, 0.f, 3.4f);  // still over the platform's reach
  course.Frame();
  EXPECT_EQ(course.keeper.GetScore(), 1);
}

TEST(BottleFlip, ResetRestsTheBottleAndGivesItsColliderBack) {
  Course course(7);
  auto* box = course.bottle->gameObject()->GetComponent<rv::BoxCollider2D>();
  course.DropAt(0.f);
  EXPECT_EQ(course.body->bodyType(), rv::BodyType::Dynamic);
  EXPECT_FALSE(box->enabled());
  // Three frames are 0.05 s, so the throw's own delay hasn't given the collider back yet and Reset
  // has to do it.
  course.Frames(3);
  course.bottle->Reset();  // inside the throw's 0.2 s
  EXPECT_TRUE(box->enabled());
  EXPECT_EQ(course.bottle->isFlipped, WaterBottle::kResting);
  EXPECT_EQ(course.body->bodyType(), rv::BodyType::Kinematic);
  // The centre of mass lies below the middle of the box, so the bottle is heavier towards its
  // base.
  EXPECT_FLOAT_EQ(course.body->centerOfMass().y, -0.5f);
  EXPECT_FLOAT_EQ(course.body->centerOfMass().x, 0.f);
  // SetGravity changes the angular drag as well, so a caller that alters the gravity also alters
  // how fast the spin dies away.
  course.bottle->SetGravity(8.f);
  EXPECT_FLOAT_EQ(course.body->angularDrag(), 1.0f);
  course.bottle->SetGravity(2.f);
  EXPECT_FLOAT_EQ(course.body->angularDrag(), 0.4f);
}

TEST(BottleFlip, TheSensorMarksATouchInAnyStateAndLosesOnAPassedPlatform) {
  // The keeper starts at level 0, so platform 1 is still ahead and gets marked, while platform 0
  // counts as already passed and loses.
  for (int32_t number : {1, 0}) {
    Course course(7);
    rv::GameObject* sensor = course.engine.CreateObject("Checker", course.bottle->gameObject());
    rv::BoxCollider2DDef def;
    def.isTrigger = true;
    // Larger than the bottle's 1 by 2.5 box by 0.1 on each side, so the sensor meets the platform
    // slightly before the solid box does.
    def.size = {1.2f, 2.7f};
    sensor->AddComponent<rv::BoxCollider2D>(def);
    sensor->AddComponent<WaterBottleChecker>();
    course.Platform(number);
    course.DropAt(0.f);
    course.bottle->isFlipped = WaterBottle::kResting;  // the sensor needs no particular state
    for (int f = 0; f < 60 && course.bottle->isFlipped == WaterBottle::kResting && !course.keeper.IsResults(); ++f)
      course.Frame();
    if (number == 1)
      EXPECT_EQ(course.bottle->isFlipped, WaterBottle::kTouched);
    else
      EXPECT_TRUE(course.keeper.IsResults());
  }
}

// Three shelves under one parent, each with a marker as its child. They are told apart by object
// name, so "Shelf1" to "Shelf3" must match the names the tests pass in and read back. The shelf
// pointers are filled in after the component is added, so the tests run a frame only once this
// constructor is done.
struct Spinner {
  FidgetSpinnerPlatform* spinner = nullptr;
  PlatformObject* shelf[3] = {};
  rv::GameObject* marker[3] = {};
  Spinner(Course& course) {
    rv::GameObject* o = course.engine.CreateObject("Spinner");
    for (int i = 0; i < 3; ++i) {
      shelf[i] = course.Platform(i + 1, 0.f, "Shelf" + std::to_string(i + 1));
      shelf[i]->gameObject()->SetParent(o);
      marker[i] = course.engine.CreateObject("Marker", shelf[i]->gameObject());
    }
    spinner = o->AddComponent<FidgetSpinnerPlatform>();
    spinner->m_Platform1 = shelf[0]->gameObject();
    spinner->m_Platform2 = shelf[1]->gameObject();
    spinner->m_Platform3 = shelf[2]->gameObject();
  }
};

// Shelf 1 carries number 1, which is above level 0 and would count as an ordinary platform. It
// loses here because it is the shelf the bottle is leaving.
TEST(BottleFlip, OnTheSpinnerTheShelfLeftLosesAndAnotherCounts) {
  {
    Course course(15);
    Spinner s(course);
    course.Frame();
    ASSERT_EQ(s.spinner->GetCurrentPlatformName(), "Shelf1");
    course.Touched(s.shelf[0], 0.f, 0.f);
    course.Frame();
    EXPECT_TRUE(course.keeper.IsResults());
    EXPECT_EQ(course.keeper.GetScore(), 0);
  }
  Course course(15);
  Spinner s(course);
  course.Frame();
  course.Touched(s.shelf[1], 0.f, 0.f);
  course.Frame();
  EXPECT_EQ(course.keeper.GetScore(), 1);
  EXPECT_EQ(s.spinner->GetCurrentPlatformName(), "Shelf2");
  EXPECT_EQ(course.bottle->gameObject()->parent(), s.shelf[1]->gameObject());
  EXPECT_FALSE(s.marker[1]->activeSelf());
  // The next target is drawn at random between the two other shelves, so the test reads which one
  // was picked and then checks that the other is hidden.
  const bool toFirst = s.shelf[0]->gameObject()->activeSelf();
  const int target = toFirst ? 0 : 2;
  EXPECT_NE(s.shelf[0]->gameObject()->activeSelf(), s.shelf[2]->gameObject()->activeSelf());
  EXPECT_TRUE(s.marker[target]->activeSelf());
}

TEST(BottleFlip, TheSpinnersTargetIsEitherOtherShelfAboutHalfTheTime) {
  Course course(15);
  Spinner s(course);
  course.Frame();
  int counts[3] = {};
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    // Reports the same shelf each time, so each draw is between shelves 1 and 3, and the loop
    // below skips index 1.
    s.spinner->BottleLanded("Shelf2");
    for (int k = 0; k < 3; ++k)
      if (k != 1 && s.shelf[k]->gameObject()->activeSelf() && s.marker[k]->activeSelf()) ++counts[k];
  }
  EXPECT_EQ(counts[0] + counts[2], kDraws);
  // Allows 200 either side of 2000. A fair draw has a standard deviation of about 32 over 4000
  // tries, so chance alone practically never fails this.
  EXPECT_NEAR(counts[0], kDraws / 2, kDraws / 20);
  s.spinner->UpdateRotSpeed(8);
  EXPECT_FLOAT_EQ(s.spinner->m_rotationSpeed, 15.f);
  s.spinner->UpdateRotSpeed(9);
  s.spinner->UpdateRotSpeed(12);
  EXPECT_FLOAT_EQ(s.spinner->m_rotationSpeed, 35.f);
  // Undoes the speed gained from the calls with 9 and 12, and makes the first shelf the current
  // one again although "Shelf2" was landed on last.
  s.spinner->MoveVertical(false);
  EXPECT_FLOAT_EQ(s.spinner->m_rotationSpeed, 15.f);
  EXPECT_EQ(s.spinner->GetCurrentPlatformName(), "Shelf1");
}

// INIT_LAVA_SPEED is a variable despite its spelling: StartLava sets it to 3 + level / 5 in whole
// numbers, so level 7 gives 3 + 1 = 4 and level 15 gives 6.
TEST(BottleFlip, LavaRisesThreeUnitsASecondAndOneMoreEveryFifthLevel) {
  Course course(14);
  rv::GameObject* cam = course.engine.CreateObject("Camera");
  rv::GameObject* lava = course.engine.CreateObject("Lava");
  lava->transform().SetLocalPosition({4.f, 0.f, 1.f});
  auto* mode = cam->AddComponent<CameraLavaMode>();
  mode->m_floorObject = lava;
  EXPECT_EQ(mode->INIT_LAVA_SPEED, 2);
  mode->Reset();
  EXPECT_EQ(lava->transform().localPosition().y, -46.f);
  EXPECT_EQ(lava->transform().localPosition().x, 4.f);
  struct Step {
    int32_t level;
    int32_t speed;
  } steps[] = {{0, 3}, {1, 3}, {5, 4}, {7, 4}, {10, 5}, {15, 6}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.level);
    mode->StartLava(s.level);
    EXPECT_EQ(mode->INIT_LAVA_SPEED, s.speed);
    // Neither object goes back between steps, so each step measures from where the last one ended.
    // The camera climbs 1 unit a second at each of these levels, so at level 15 the lava gains 5
    // units a second on it.
    const float lavaY = lava->transform().localPosition().y, camY = cam->transform().localPosition().y;
    course.Seconds(1.f);
    EXPECT_NEAR(lava->transform().localPosition().y - lavaY, static_cast<float>(s.speed), 0.05f);
    EXPECT_NEAR(cam->transform().localPosition().y - camY, 1.f, 0.02f);
  }
  mode->StopLava();
  const float stopped = lava->transform().localPosition().y;
  course.Seconds(0.5f);
  EXPECT_EQ(lava->transform().localPosition().y, stopped);
}

// The burn goes by the bottle's position, not its base: at y -5 the base is already at -6.25,
// below the reach of -6, and nothing happens. At -6.5 the run ends on that frame and the bottle
// sinks 2 units to -8.5.
TEST(BottleFlip, NearTheLavaTheBottleBurnsOncePerDeath) {
  Course course(14);
  rv::GameObject* lava = course.engine.CreateObject("Lava");
  lava->transform().SetPosition({0.f, -10.f, 0.f});
  rv::BoxCollider2DDef def;
  def.size = {40.f, 4.f};
  def.isTrigger = true;
  lava->AddComponent<rv::BoxCollider2D>(def);
  rv::GameObject* smoke = course.engine.CreateObject("Smoke");
  smoke->SetActive(false);
  course.bottle->m_objectDie = lava;
  course.bottle->m_objectSmokeParticle = smoke;
  course.bottle->transform().SetPosition({0.f, -5.f, 0.f});  // top -8, reach to -6
  course.Frame();
  EXPECT_FALSE(course.keeper.IsResults());
  course.bottle->transform().SetPosition({0.f, -6.5f, 0.f});
  course.Frame();
  EXPECT_TRUE(course.keeper.IsResults());
  EXPECT_EQ(course.bottle->isFlipped, WaterBottle::kDead);
  EXPECT_TRUE(smoke->activeSelf());
  course.Seconds(1.f);  // still near the lava: it sinks 2 units once, not again every frame
  EXPECT_NEAR(course.bottle->transform().localPosition().y, -8.5f, 1e-3f);
  course.bottle->Reset();
  EXPECT_FALSE(smoke->activeSelf());
}

TEST(BottleFlip, ADroneBumpedWhileStoppedFliesRight) {
  Course course(7);
  rv::GameObject* o = course.engine.CreateObject("Drone");
  o->transform().SetPosition({0.f, 0.f, 0.f});
  rv::Rigidbody2DDef bd;
  bd.type = rv::BodyType::Kinematic;
  bd.gravityScale = 0.f;
  o->AddComponent<rv::Rigidbody2D>(bd);
  rv::BoxCollider2DDef box;
  box.size = {4.f, 1.f};
  o->AddComponent<rv::BoxCollider2D>(box);
  auto* drone = o->AddComponent<DroneController>();
  course.Frame();
  EXPECT_EQ(DroneController::instance(), drone);
  EXPECT_EQ(drone->m_curDirection, BallDirection::LEFT);
  drone->BottleLanded();
  EXPECT_EQ(drone->m_curDirection, BallDirection::STOP);
  EXPECT_FLOAT_EQ(drone->m_droneMoveProgression, 0.5f);
  // Something other than the bottle falls on it.
  rv::GameObject* crate = course.engine.CreateObject("Crate");
  crate->transform().SetPosition({0.f, 2.f, 0.f});
  crate->AddComponent<rv::Rigidbody2D>();
  crate->AddComponent<rv::BoxCollider2D>();
  // Waits for the crate to fall onto the drone; the frame limit makes a missed bump fail at the
  // assertion below.
  for (int f = 0; f < 60 && drone->m_curDirection == BallDirection::STOP; ++f) course.Frame();
  ASSERT_EQ(drone->m_curDirection, BallDirection::RIGHT);
  // The bump adds 0.5 to a speed between the minimum and maximum, so the result may lie above
  // MAX_DRONE_SPEED.
  EXPECT_GE(drone->m_droneXMoveSpeed, DroneController::MIN_DRONE_SPEED + 0.5f);
  EXPECT_LE(drone->m_droneXMoveSpeed, DroneController::MAX_DRONE_SPEED + 0.5f);
  const float x = o->transform().position().x;
  course.Frames(10);
  EXPECT_GT(o->transform().position().x, x);
  drone->Die();
  EXPECT_FLOAT_EQ(drone->m_droneMoveProgression, 0.f);
}

// A cycle is 1 s of turning and 1 s of rest per half turn, so the platform is back upright after 4
// s. It turns 180 degrees a second, or 3 a frame, so the 2 degree tolerance catches a start that
// is one frame off.
TEST(BottleFlip, TheSteppedPlatformTurnsHalfATurnThenRests) {
  Course course(7);
  rv::GameObject* o = course.engine.CreateObject("Stepped");
  auto* spin = o->AddComponent<PlatformSpinning>();
  spin->MakeSpin();
  auto z = [&] { return o->transform().localEulerAngles().z; };
  course.Seconds(0.5f);
  EXPECT_NEAR(z(), 90.f, 2.f);
  course.Seconds(1.f);  // 1.5 s: resting at half a turn
  EXPECT_NEAR(z(), 180.f, 0.5f);
  course.Seconds(1.f);  // 2.5 s: the second half, the same way round
  EXPECT_NEAR(z(), 270.f, 2.f);
  course.Seconds(1.f);  // 3.5 s: resting upright
  // Near upright the angle may read just above 0 or just below 360. Adding 1 before the wrap
  // brings both close to 1: 359.8 becomes 0.8 and 0.2 becomes 1.2.
  EXPECT_NEAR(std::fmod(z() + 1.f, 360.f), 1.f, 0.5f);
  course.Seconds(1.f);  // 4.5 s: again
  EXPECT_NEAR(z(), 90.f, 2.f);
}

TEST(BottleFlip, TheWindIndicatorFollowsTheCameraInXOnly) {
  Course course(7);
  rv::GameObject* o = course.engine.CreateObject("Wind");
  o->transform().SetPosition({1.f, 7.f, 2.f});
  auto* wind = o->AddComponent<WindManager>();
  EXPECT_EQ(WindManager::Instance(), wind);
  // The y and z passed in differ from the object's own on purpose, so the checks below would
  // notice if either were copied.
  wind->SetPos({30.f, -4.f, -10.f});
  EXPECT_EQ(o->transform().position().x, 30.f);
  EXPECT_EQ(o->transform().position().y, 7.f);
  EXPECT_EQ(o->transform().position().z, 2.f);
  EXPECT_FLOAT_EQ(WindManager::GetIntensity(2.5f), 50.f);
  // 5 is halfway from 0 to 10, so the result is halfway from 100 to 200.
  EXPECT_FLOAT_EQ(WindManager::remapValue(5.f, 0.f, 10.f, 100.f, 200.f), 150.f);
}

}  // namespace
