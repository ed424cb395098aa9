#include <gtest/gtest.h>

#include <cstring>

#include "bench/support/AllocCounter.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace rv {
namespace {

using test::MakeBall;
using test::MakeBox;

// Counts callbacks; reads the body's velocity like the game's ball does.
struct Bouncer : Component {
  int* contacts;
  explicit Bouncer(int* c) : contacts(c) {}
  void OnCollisionEnter2D(const Collision2D& c) override {
    ++*contacts;
    if (c.otherRigidbody) c.otherRigidbody->SetVelocity(c.otherRigidbody->velocity() / 1.1f);
  }
  void OnTriggerEnter2D(Collider2D&) override { ++*contacts; }
};

struct Court {
  std::vector<test::Ball> balls;
};

// A court like the game's: a floor, walls, a backboard, two ring circles, two trigger zones
// under a hoop root, and balls thrown at it with spin.
Court BuildCourt(Engine& e, int* contacts, float nudge = 0) {
  Court c;
  PhysicsMaterial2D floorMat;
  floorMat.bounciness = 0.6f;
  MakeBox(e, "floor", {0, -10}, {3000, 20}, false, "Die")->SetMaterial(floorMat);
  MakeBox(e, "wallL", {-700, 500}, {20, 1200});
  MakeBox(e, "wallR", {700, 500}, {20, 1200});
  GameObject* hoop = e.CreateObject("hoop");
  hoop->transform().SetPosition({400, 500, 0});
  MakeBox(e, "board", {90, 60}, {10, 160}, false, "Board", hoop);
  for (float x : {-30.f, 30.f}) {
    GameObject* ring = e.CreateObject("ring", hoop);
    ring->SetTag("Ring");
    ring->transform().SetLocalPosition({x, 0, 0});
    CircleCollider2DDef d;
    d.radius = 4;
    d.material.bounciness = 0.5f;
    ring->AddComponent<CircleCollider2D>(d);
  }
  MakeBox(e, "entrance", {0, 10}, {50, 10}, true, "Entrance", hoop);
  MakeBox(e, "exit", {0, -30}, {50, 10}, true, "Exit", hoop);
  for (int i = 0; i < 12; ++i) {
    auto b = MakeBall(e, "ball" + std::to_string(i),
                      {-600 + 90.f * i + nudge, 100 + 37.f * (i % 5)}, 30, 0.7f);
    b.rb->SetMass(1);
    b.rb->SetDrag(0.1f);
    b.rb->AddForce({(900.f + 40 * i) / Time::kFixedDeltaTime, (700.f + 25 * (i % 3)) / Time::kFixedDeltaTime});
    b.rb->AddTorque(static_cast<float>(i * 17000 - 100000));
    b.obj->AddComponent<Bouncer>(contacts);
    c.balls.push_back(b);
  }
  return c;
}

uint64_t HashPositions(const Court& c) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the bit patterns
  auto mix = [&h](float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      h ^= (bits >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  for (const test::Ball& b : c.balls) {
    const Vec3 p = b.obj->transform().position();
    mix(p.x);
    mix(p.y);
    mix(b.obj->transform().eulerAngles().z);
  }
  return h;
}

uint64_t RunCourt(int frames, float nudge, int* contactsOut) {
  Engine engine;
  int contacts = 0;
  Court court = BuildCourt(engine, &contacts, nudge);
  // Headless frames of 1/60 s: a mix of frames with and without a fixed step.
  for (int i = 0; i < frames; ++i) engine.Frame(Time::kHeadlessFrame);
  if (contactsOut) *contactsOut = contacts;
  return HashPositions(court);
}

TEST(PhysicsDeterminism, SameSetupGivesBitIdenticalPositions) {
  int contacts = 0;
  const uint64_t first = RunCourt(300, 0, &contacts);
  EXPECT_GT(contacts, 20);  // the run really bounced
  EXPECT_EQ(RunCourt(300, 0, nullptr), first);
  // The hash does see the simulation: a ball placed a hair apart changes it.
  EXPECT_NE(RunCourt(300, 0.01f, nullptr), first);
}

TEST(PhysicsDeterminism, SteadyStateStepsWithContactsDoNotAllocate) {
  Engine engine;
  int contacts = 0;
  BuildCourt(engine, &contacts);
  PhysicsWorld& world = engine.physics();
  for (int i = 0; i < 50; ++i) {
    world.Step(Time::kFixedDeltaTime);
    world.DispatchCallbacks();
  }
  const int before = contacts;
  alloc::StartCounting();
  for (int i = 0; i < 200; ++i) {
    world.Step(Time::kFixedDeltaTime);
    world.DispatchCallbacks();
  }
  const uint64_t allocations = alloc::StopCounting();
  EXPECT_GT(contacts, before + 10);  // contacts were dispatched inside the window
  EXPECT_EQ(allocations, 0u);
}

TEST(PhysicsDeterminism, EngineTeardownWithLiveBodiesIsClean) {
  // Objects are destroyed before the world; bodies on inactive objects and children of
  // destroyed bodies included. ASan checks what this leaves behind.
  auto engine = std::make_unique<Engine>();
  int contacts = 0;
  Court court = BuildCourt(*engine, &contacts);
  court.balls[0].obj->SetActive(false);
  GameObject* child = engine->CreateObject("child", court.balls[1].obj);
  child->AddComponent<BoxCollider2D>();
  for (int i = 0; i < 20; ++i) engine->Frame(Time::kHeadlessFrame);
  engine->Destroy(court.balls[2].obj);
  engine->Frame(Time::kHeadlessFrame);
  EXPECT_EQ(engine->physics().simulatedBodyCount(), 10u);
  engine.reset();
}

}  // namespace
}  // namespace rv
