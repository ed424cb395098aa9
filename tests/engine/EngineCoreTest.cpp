/*
 * Drives an engine by hand, one Frame call at a time, and checks what has happened between calls.
 * Small components defined beside the tests override lifecycle hooks and write into logs, counters
 * or marks that the test reads back, so the order of entries is the evidence. Some effects are
 * checked straight after a call with no Frame between, others only after the frame that applies
 * them, so moving a Frame call changes what a test proves. Rotation conversion and random numbers
 * are checked without an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

// Writes one word per hook into a log the test owns. The pointer is used as late as OnDisable and
// OnDestroy, so the vector has to be declared before the engine.
struct Recorder : rv::Component {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void Awake() override { log->push_back("awake"); }
  void OnEnable() override { log->push_back("enable"); }
  void Start() override { log->push_back("start"); }
  void Update() override { log->push_back("update"); }
  void OnDisable() override { log->push_back("disable"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

TEST(EngineCore, LifecycleOrder) {
  std::vector<std::string> log;  // outlives the engine: teardown still records
  rv::Engine engine;
  auto* obj = engine.CreateObject("a");
  obj->AddComponent<Recorder>(&log);
  // By the end of this frame the log holds awake, enable, start and update. The next frame runs
  // while the object is inactive and adds nothing after disable.
  engine.Frame(1.f / 60);
  obj->SetActive(false);
  engine.Frame(1.f / 60);
  // Reactivation adds enable and update but no second awake or start: those two hooks run once in
  // a component's life.
  obj->SetActive(true);
  engine.Frame(1.f / 60);
  engine.Destroy(obj);
  engine.Frame(1.f / 60);
  std::vector<std::string> want = {"awake",  "enable", "start",  "update", "disable",
                                   "enable", "update", "disable", "destroy"};
  EXPECT_EQ(log, want);
}

}  // namespace

namespace {

TEST(EngineCore, EulerAnglesRoundTripInZeroTo360) {
  const rv::Vec3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, -90}, {0, 0, 725}, {10, 20, 30}, {0, 180, 0}};
  // Inputs outside one turn wrap: -90 becomes 270, and 725 less two full turns becomes 5.
  const rv::Vec3 want[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {0, 0, 5}, {10, 20, 30}, {0, 180, 0}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    rv::Vec3 e = rv::Quat::Euler(cases[i]).EulerAngles();
    rv::Quat a = rv::Quat::Euler(e), b = rv::Quat::Euler(want[i]);
    // Rotations are compared instead of angles, because different angle triples can describe the
    // same turn. A quaternion and its negation are also the same rotation, so the dot product may
    // be 1 or -1 and its absolute value is tested.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(dot), 1.f, 1e-5f) << i;
    EXPECT_GE(e.z, 0.f);
    EXPECT_LT(e.z, 360.f);
  }
  EXPECT_NEAR(rv::Quat::Euler(0, 0, -90).EulerAngles().z, 270.f, 1e-3f);
}

TEST(EngineCore, WorldTransformFollowsParents) {
  rv::Engine engine;
  auto* parent = engine.CreateObject("p");
  auto* child = engine.CreateObject("c", parent);
  parent->transform().SetPosition({100, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 1});
  child->transform().SetLocalPosition({10, 0, 0});
  // The child's offset of 10 is doubled by the parent's scale, turned from x to y by the 90
  // degrees, then shifted by 100, which gives (100, 20).
  rv::Vec3 w = child->transform().position();
  EXPECT_NEAR(w.x, 100.f, 1e-3f);
  EXPECT_NEAR(w.y, 20.f, 1e-3f);
  // A world write is turned back into the parent's space: (50, 50) less the parent's (100, 0) is
  // (-50, 50), unturned it is (50, 50), and halved it is a local (25, 25).
  child->transform().SetPosition({50, 50, 0});
  rv::Vec3 back = child->transform().position();
  EXPECT_NEAR(back.x, 50.f, 1e-3f);
  EXPECT_NEAR(back.y, 50.f, 1e-3f);
  // Re-parenting keeps the world pose by default.
  child->SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().x, 50.f, 1e-3f);
  // The scale and turn the child had inherited move into its own local values, as no parent is
  // left to supply them.
  EXPECT_NEAR(child->transform().localScale().x, 2.f, 1e-5f);
  EXPECT_NEAR(child->transform().eulerAngles().z, 90.f, 1e-3f);
}

TEST(EngineCore, FindByNameTagAndType) {
  std::vector<std::string> log;  // outlives the engine: teardown still records
  rv::Engine engine;
  auto* a = engine.CreateObject("Hoop");
  a->SetTag("Ring");
  auto* b = engine.CreateObject("Hoop");
  auto* inactiveParent = engine.CreateObject("Hidden");
  auto* c = engine.CreateObject("Deep", inactiveParent);
  c->AddComponent<Recorder>(&log);
  inactiveParent->SetActive(false);
  // Two objects share this name, and the one created first is returned.
  EXPECT_EQ(engine.Find("Hoop"), a);
  // Deep was never switched off itself; its inactive parent is enough to hide it from Find.
  // FindChild below still reaches it.
  EXPECT_EQ(engine.Find("Deep"), nullptr);
  EXPECT_EQ(engine.FindIncludingInactive("Deep"), c);
  EXPECT_EQ(engine.FindWithTag("Ring"), a);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(engine.FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(inactiveParent->FindChild("Deep"), c);
  engine.Destroy(a);
  EXPECT_EQ(engine.Find("Hoop"), b);  // a destroyed object is gone from searches at once
}

TEST(EngineCore, ObjectsCreatedDuringUpdateStartNextFrame) {
  struct Spawner : rv::Component {
    std::vector<std::string>* log;
    explicit Spawner(std::vector<std::string>* l) : log(l) {}
    bool done = false;
    void Update() override {
      // Without this guard the second frame would spawn another Recorder, whose awake and enable
      // would end up in the log compared below.
      if (done) return;
      done = true;
      engine().CreateObject("late")->AddComponent<Recorder>(log);
    }
  };
  std::vector<std::string> log;  // outlives the engine: teardown still records
  rv::Engine engine;
  engine.CreateObject("s")->AddComponent<Spawner>(&log);
  engine.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
  engine.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update"}));
}

TEST(EngineCore, FixedStepsFollowScaledTime) {
  struct Counter : rv::Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  rv::Engine engine;
  auto* c = engine.CreateObject("c")->AddComponent<Counter>();
  for (int i = 0; i < 60; ++i) engine.Frame(1.f / 60);  // one second
  // Fifty steps in one second of frames means a fixed step of 0.02 s, so steps do not match frames
  // one to one.
  EXPECT_EQ(c->fixed, 50);
  engine.time().timeScale = 0;
  for (int i = 0; i < 60; ++i) engine.Frame(1.f / 60);
  EXPECT_EQ(c->fixed, 50);
  engine.time().timeScale = 1;
  engine.Frame(1.0f);  // clamped to 0.1 s: five steps at most
  // The five new steps are 0.1 / 0.02. The second spent at time scale 0 is not made up afterwards.
  EXPECT_EQ(c->fixed, 55);
}

TEST(EngineCore, SequencesWaitAndStopWithTheirObject) {
  struct Seq : rv::Component {
    std::vector<int>* marks;
    explicit Seq(std::vector<int>* m) : marks(m) {}
    // The sequence runs up to its first wait within the frame that calls Start, which is why mark
    // 0 is there after one frame.
    void Start() override { StartSequence(Run()); }
    rv::Sequence Run() {
      marks->push_back(0);
      co_await rv::WaitSeconds{0.5f};
      marks->push_back(1);
      co_await rv::NextFrame{};
      marks->push_back(2);
      co_await rv::WaitSeconds{10.f};
      marks->push_back(3);
    }
  };
  rv::Engine engine;
  std::vector<int> marks;
  auto* obj = engine.CreateObject("s");
  obj->AddComponent<Seq>(&marks);
  engine.Frame(1.f / 60);
  EXPECT_EQ(marks, std::vector<int>{0});
  // Half a second is 30 frames of 1/60 s, so after 29 of them the sequence must still be waiting.
  for (int i = 0; i < 29; ++i) engine.Frame(1.f / 60);
  EXPECT_EQ(marks, std::vector<int>{0});
  engine.Frame(1.f / 60);  // 0.5 s after the start
  EXPECT_EQ(marks, (std::vector<int>{0, 1}));
  engine.Frame(1.f / 60);
  EXPECT_EQ(marks, (std::vector<int>{0, 1, 2}));
  obj->SetActive(false);
  // Deactivating the object drops its sequence at once, with no frame in between.
  EXPECT_EQ(engine.sequences().Count(), 0u);
  // 700 frames are about 11.7 s, longer than the 10 s wait, so a sequence that had survived would
  // have added mark 3.
  for (int i = 0; i < 700; ++i) engine.Frame(1.f / 60);
  EXPECT_EQ(marks, (std::vector<int>{0, 1, 2}));
}

TEST(EngineCore, RandomConventionsAndSeeding) {
  rv::Random a(42), b(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 5000; ++i) {
    int v = a.Range(3, 6);
    // Both generators are drawn exactly once per pass; an extra draw on either side would put the
    // equal seeds out of step.
    EXPECT_EQ(v, b.Range(3, 6));
    EXPECT_GE(v, 3);
    // The integer range leaves out its upper bound, so Range(3, 6) gives 3, 4 or 5. The float
    // range further down is allowed to return its upper bound.
    EXPECT_LE(v, 5);
    sawLow |= v == 3;
    sawHigh |= v == 5;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range returns its lower bound.
  EXPECT_EQ(a.Range(4, 4), 4);
  rv::Random r(7);
  for (int i = 0; i < 10000; ++i) {
    float f = r.Range(-1.f, 1.f);
    EXPECT_GE(f, -1.f);
    EXPECT_LE(f, 1.f);
  }
}

TEST(EngineCore, SceneLoadKeepsOnlySurvivors) {
  rv::Engine engine;
  int built = 0;
  engine.RegisterScene(0, [&](rv::Engine& e) { e.CreateObject("first"); ++built; });
  engine.RegisterScene(1, [&](rv::Engine& e) { e.CreateObject("second"); ++built; });
  // Builds the scene immediately, so the keeper is added beside an object that already exists.
  // LoadScene only queues the change.
  engine.LoadSceneNow(0);
  engine.CreateObject("keeper")->SetDontDestroyOnLoad(true);
  engine.LoadScene(1);
  EXPECT_NE(engine.Find("first"), nullptr);  // takes effect at the end of the frame
  engine.Frame(1.f / 60);
  EXPECT_EQ(engine.Find("first"), nullptr);
  EXPECT_NE(engine.Find("second"), nullptr);
  EXPECT_NE(engine.Find("keeper"), nullptr);
  EXPECT_EQ(engine.activeSceneIndex(), 1);
  // Each builder ran once, so the queued load did not rebuild scene 0.
  EXPECT_EQ(built, 2);
}

}  // namespace
