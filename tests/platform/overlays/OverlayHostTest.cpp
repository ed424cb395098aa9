#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "platform/overlays/OverlayHost.h"

namespace {
using rv::platform::OverlayHost;

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kName = "(test) overlay host";

// The host objects of `engine` still standing.
size_t HostObjects(const rv::Engine& engine) {
  std::vector<rv::Canvas*> canvases;
  engine.FindObjectsOfType(canvases, true);
  size_t n = 0;
  for (rv::Canvas* c : canvases) n += c->gameObject()->name() == kName;
  return n;
}

struct Counted {
  std::unique_ptr<OverlayHost> host = std::make_unique<OverlayHost>(kName, 0);
  int ticks = 0;
  int newRuns = 0;
  Counted() {
    host->SetTick([this] { ++ticks; });
    host->SetOnNewRun([this] { ++newRuns; });
  }
};

// An engine made and gone inside another (a tool's lab inside a run) is a run of its own: the
// outer run keeps one live host object, ticked once a frame, and the host starts over in it.
TEST(OverlayHost, AnEngineMadeInsideAnotherLeavesTheOuterRunOneHostObject) {
  Counted c;
  rv::Engine outer;
  c.host->Root();
  outer.Frame(kFrame);
  ASSERT_EQ(c.ticks, 1);
  ASSERT_EQ(c.newRuns, 1);
  {
    rv::Engine inner;
    c.host->Root();
    inner.Frame(kFrame);
    EXPECT_EQ(c.ticks, 2);
    EXPECT_EQ(c.newRuns, 2);
    EXPECT_EQ(HostObjects(inner), 1u);
    outer.Frame(kFrame);  // the outer object is inert while the host serves the inner run
    EXPECT_EQ(c.ticks, 2);
  }
  EXPECT_FALSE(c.host->attached());
  c.host->Root();
  EXPECT_EQ(c.newRuns, 3) << "back in the outer run, the host takes it up again";
  outer.Frame(kFrame);
  EXPECT_EQ(c.ticks, 3);
  EXPECT_EQ(HostObjects(outer), 1u);
  EXPECT_TRUE(c.host->attached());
}

// A host gone while it served an inner run leaves the outer run's object inert, never calling
// into the host.
TEST(OverlayHost, AHostGoneInsideAnInnerRunIsNeverCalledByTheOuterOne) {
  Counted c;
  rv::Engine outer;
  c.host->Root();
  outer.Frame(kFrame);
  {
    rv::Engine inner;
    c.host->Root();
    c.host.reset();
    inner.Frame(kFrame);
  }
  const int ticks = c.ticks;
  outer.Frame(kFrame);
  EXPECT_EQ(c.ticks, ticks);
}

// Engines one after another: each is a new run, the last one's calls are dropped.
TEST(OverlayHost, EachNewEngineIsANewRun) {
  Counted c;
  int calls = 0;
  {
    rv::Engine first;
    c.host->Post(0, [&calls] { ++calls; });
    EXPECT_EQ(c.host->pendingCalls(), 1u);
  }
  rv::Engine second;
  EXPECT_FALSE(c.host->attached());
  c.host->Sync();
  EXPECT_EQ(c.newRuns, 2);
  EXPECT_EQ(c.host->pendingCalls(), 0u);
  second.Frame(kFrame);
  EXPECT_EQ(calls, 0);
}

}  // namespace
