#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "platform/desktop/ServiceRuns.h"

namespace {

struct Counts {
  int made = 0;
  int ended = 0;
};

struct Service {
  struct Run {
    explicit Run(Service& s) : counts(s.counts) { ++counts.made; }
    ~Run() { ++counts.ended; }
    Counts& counts;
    int value = 0;
  };
  explicit Service(Counts& c) : counts(c) {}
  Counts& counts;
  rv::platform::ServiceRuns<Service, Run> runs{*this};
};

// Each engine has the service's run of its own: one made inside another neither sees nor ends
// the outer one's, and its own goes with it.
TEST(ServiceRuns, AnEngineMadeInsideAnotherHasARunOfItsOwn) {
  Counts counts;
  Service service(counts);
  EXPECT_EQ(service.runs.Current(), nullptr) << "no engine, no run";
  rv::Engine outer;
  EXPECT_EQ(service.runs.Existing(), nullptr);
  Service::Run* outerRun = service.runs.Current();
  ASSERT_NE(outerRun, nullptr);
  outerRun->value = 7;
  {
    rv::Engine inner;
    EXPECT_EQ(service.runs.Existing(), nullptr);
    Service::Run* innerRun = service.runs.Current();
    ASSERT_NE(innerRun, outerRun);
    EXPECT_EQ(innerRun->value, 0);
    EXPECT_EQ(counts.made, 2);
  }
  EXPECT_EQ(counts.ended, 1);
  EXPECT_EQ(service.runs.Current(), outerRun);
  EXPECT_EQ(outerRun->value, 7);
}

// A service gone while another engine runs ends its runs everywhere at once, so nothing in the
// engine it left calls into it; a new service there starts a run of its own.
TEST(ServiceRuns, AServiceGoneEndsItsRunsInEveryEngine) {
  Counts counts;
  auto service = std::make_unique<Service>(counts);
  rv::Engine outer;
  service->runs.Current();
  {
    rv::Engine inner;
    service->runs.Current();
    service.reset();
    EXPECT_EQ(counts.ended, 2);
  }
  Counts next;
  Service again(next);
  EXPECT_EQ(again.runs.Existing(), nullptr);
  ASSERT_NE(again.runs.Current(), nullptr);
  EXPECT_EQ(next.made, 1);
  EXPECT_EQ(counts.ended, 2);
}

}  // namespace
