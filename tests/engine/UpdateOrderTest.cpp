// The frame loop walks lists of live components rather than the scene; these pin down that the
// lists keep scene order and follow changes made while they are walked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

struct Step : rv::Component {
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> onUpdate;
  Step(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  void Update() override {
    log->push_back(name);
    if (onUpdate) onUpdate();
  }
};

struct LateOnly : rv::Component {
  int* lates;
  explicit LateOnly(int* n) : lates(n) {}
  void LateUpdate() override { ++*lates; }
};

TEST(UpdateOrder, SceneOrderSurvivesLateAddsAndReEnables) {
  std::vector<std::string> log;
  rv::Engine engine;
  auto* a = engine.CreateObject("a");
  auto* b = engine.CreateObject("b");
  a->AddComponent<Step>("a1", &log);
  auto* b1 = b->AddComponent<Step>("b1", &log);
  engine.Frame(1.f / 60);
  a->AddComponent<Step>("a2", &log);  // added later, still runs in its object's place
  b1->SetEnabled(false);
  engine.Frame(1.f / 60);
  b1->SetEnabled(true);
  log.clear();
  engine.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b1"}));
}

TEST(UpdateOrder, ChangesDuringTheWalkAreSeenAtOnce) {
  std::vector<std::string> log;
  rv::Engine engine;
  std::vector<Step*> s;
  for (const char* n : {"s0", "s1", "s2", "s3", "s4"})
    s.push_back(engine.CreateObject(n)->AddComponent<Step>(n, &log));
  engine.Frame(1.f / 60);
  s[4]->SetEnabled(false);
  // s1 disables itself and the one after it, and wakes the last; s3 hides s0 behind it.
  s[1]->onUpdate = [&] {
    s[1]->SetEnabled(false);
    s[2]->SetEnabled(false);
    s[4]->SetEnabled(true);
  };
  s[3]->onUpdate = [&] { s[0]->gameObject()->SetActive(false); };
  log.clear();
  engine.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"s0", "s1", "s3", "s4"}));
  log.clear();
  engine.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"s3", "s4"}));
}

TEST(UpdateOrder, DestroyedObjectsStopAtOnceAndOnlyOverriddenPhasesRun) {
  std::vector<std::string> log;
  int lates = 0;
  rv::Engine engine;
  auto* first = engine.CreateObject("first");
  auto* second = engine.CreateObject("second");
  first->AddComponent<Step>("first", &log)->onUpdate = [&] {
    if (second) engine.Destroy(second);
    second = nullptr;
  };
  second->AddComponent<Step>("second", &log);
  engine.CreateObject("late")->AddComponent<LateOnly>(&lates);
  engine.Frame(1.f / 60);
  engine.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
  EXPECT_EQ(lates, 2);
}

// OnEnable hooks that change the hierarchy they are being enabled in.
struct HideRoot : rv::Component {
  rv::GameObject* root;
  int enables = 0, disables = 0;
  explicit HideRoot(rv::GameObject* r) : root(r) {}
  void OnEnable() override {
    ++enables;
    root->SetActive(false);
  }
  void OnDisable() override { ++disables; }
};

TEST(UpdateOrder, HierarchyFlagStaysTrueToTheTreeWhenHooksReenter) {
  std::vector<std::string> log;
  rv::Engine engine;
  auto* root = engine.CreateObject("root");
  auto* mid = engine.CreateObject("mid", root);
  auto* leaf = engine.CreateObject("leaf", mid);
  auto* tail = leaf->AddComponent<Step>("leaf", &log);
  root->SetActive(false);
  auto* hide = mid->AddComponent<HideRoot>(root);

  root->SetActive(true);  // mid's hook turns the root off again before leaf is reached
  EXPECT_FALSE(root->activeSelf());
  for (rv::GameObject* o : {root, mid, leaf}) EXPECT_FALSE(o->activeInHierarchy()) << o->name();
  EXPECT_EQ(hide->enables, 1);
  EXPECT_EQ(hide->disables, 1);
  EXPECT_FALSE(tail->IsActiveAndEnabled());
  engine.Frame(1.f / 60);
  EXPECT_TRUE(log.empty());

  // Moving the leaf out from under the inactive root brings it to life; moving it back ends it.
  leaf->SetParent(nullptr);
  EXPECT_TRUE(leaf->activeInHierarchy());
  engine.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf"}));
  leaf->SetParent(mid);
  EXPECT_FALSE(leaf->activeInHierarchy());
  engine.Frame(1.f / 60);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace

namespace {

struct Napper : rv::Component {
  std::vector<std::string>* log;
  std::string name;
  Napper(std::string n, std::vector<std::string>* l) : log(l), name(std::move(n)) {}
  void Update() override { log->push_back(name); }
  void LateUpdate() override { log->push_back(name + ".late"); }
  void Pause(bool p) { SetUpdatesPaused(p); }
};

TEST(UpdateOrder, PausedUpdatesStayPausedAcrossReEnablesUntilResumed) {
  std::vector<std::string> log;
  rv::Engine engine;
  auto* early = engine.CreateObject("early")->AddComponent<Step>("early", &log);
  auto* nap = engine.CreateObject("nap")->AddComponent<Napper>("nap", &log);
  engine.Frame(1.f / 60);
  nap->Pause(true);
  nap->SetEnabled(false);
  nap->SetEnabled(true);
  log.clear();
  engine.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"early"}));

  // Woken by a component ahead of it in the walk: it runs in this very frame.
  early->onUpdate = [&] { nap->Pause(false); };
  log.clear();
  engine.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "nap", "nap.late"}));
}

}  // namespace
