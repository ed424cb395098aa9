#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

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
  rv::Engine engine;
  std::vector<std::string> log;
  auto* obj = engine.CreateObject("a");
  obj->AddComponent<Recorder>(&log);
  engine.Frame(1.f / 60);
  obj->SetActive(false);
  engine.Frame(1.f / 60);
  obj->SetActive(true);
  engine.Frame(1.f / 60);
  engine.Destroy(obj);
  engine.Frame(1.f / 60);
  std::vector<std::string> want = {"awake",  "enable", "start",  "update", "disable",
                                   "enable", "update", "disable", "destroy"};
  EXPECT_EQ(log, want);
}

}  // namespace
