// The watch composes poses incrementally; whatever was written, its pose must be bitwise the one
// composed from scratch, and it must notice every write on the chain.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectPose.h"
#include "engine/core/PoseWatch.h"

namespace {

using rv::GameObject;
using rv::ObjectPose;
using rv::Vec3;

// The watch promises the very bits a fresh read gives, so these compare bits on purpose.
// NOLINTBEGIN(bugprone-suspicious-memory-comparison)
bool Bitwise(const ObjectPose& a, const ObjectPose& b) {
  // Members are compared one by one, so padding between them could not matter. Unlike ==, memcmp
  // tells 0 from -0.
  return std::memcmp(&a.position, &b.position, sizeof(Vec3)) == 0 &&
         std::memcmp(&a.rotation, &b.rotation, sizeof(rv::Quat)) == 0 &&
         std::memcmp(&a.scale, &b.scale, sizeof(Vec3)) == 0;
}
// NOLINTEND(bugprone-suspicious-memory-comparison)

// A chain turned like the hoop (a quarter turn about y above, turned back below), scaled and
// offset at every level, so that no step of the composition is exact.
std::vector<GameObject*> Chain(rv::Engine& engine, int depth) {
  std::vector<GameObject*> c;
  for (int i = 0; i < depth; ++i) {
    // Each level hangs under the one before it, so c[0] is a root and c.back() is the leaf whose
    // pose depends on all of them.
    GameObject* o = engine.CreateObject("level", c.empty() ? nullptr : c.back());
    // Level 2, for example, sits at (36.9, -2.7, 1.8) and is turned 270 degrees about y and 14
    // about z.
    o->transform().SetLocalPosition({12.3f * (i + 1), -4.7f + i, 0.9f * i});
    o->transform().SetLocalEulerAngles({0, i % 2 ? 90.f : 270.f, 7.f * i});
    o->transform().SetLocalScale({1.1f + 0.1f * i, 0.9f, 1.3f});
    c.push_back(o);
  }
  return c;
}

TEST(PoseWatch, FollowsEveryWriteOnTheChainBitwise) {
  rv::Engine engine;
  std::vector<GameObject*> c = Chain(engine, 5);
  GameObject* leaf = c.back();
  GameObject* elsewhere = engine.CreateObject("elsewhere");
  elsewhere->transform().SetLocalPosition({-50, 20, 0});
  rv::PoseWatch watch;
  // A new watch has nothing composed yet, so its first call reports a change.
  ASSERT_TRUE(watch.Changed(*leaf));
  EXPECT_TRUE(Bitwise(watch.pose(), ObjectPose::Of(*leaf)));

  struct Edit {
    const char* what;
    std::function<void()> apply;
    // The answer expected from Changed after this edit.
    bool changes;
  };
  // The rows build on each other and cannot be reordered freely. Taking out c[2] leaves c0, c1,
  // c3, c4; hanging the leaf under c[2] makes it c0, c2, c4; the last re-parenting puts elsewhere
  // on top. That is why a write to elsewhere is ignored in the second row but counts near the end.
  // Writing an equal value also counts, since the watch reports writes and not differences.
  const Edit edits[] = {
      {"nothing", [] {}, false},
      {"a write off the chain", [&] { elsewhere->transform().SetLocalPosition({1, 2, 3}); }, false},
      {"the top moves", [&] { c[0]->transform().SetLocalPosition({40.1f, 3.3f, -2}); }, true},
      {"a middle level moves", [&] { c[2]->transform().SetLocalPosition({-8.5f, 1.25f, 0}); }, true},
      {"the top turns", [&] { c[0]->transform().SetLocalEulerAngles({0, 270, 33}); }, true},
      {"a middle level is scaled", [&] { c[1]->transform().SetLocalScale({2, 0.5f, 1}); }, true},
      {"the leaf turns", [&] { c[4]->transform().SetLocalEulerAngles({0, 90, -12}); }, true},
      {"the same value written again", [&] { c[3]->transform().SetLocalPosition(c[3]->transform().localPosition()); }, true},
      {"a world write below the top", [&] { c[3]->transform().SetPosition({5, 6, 7}); }, true},
      {"a level is taken out", [&] { c[2]->SetParent(c[0], true); c[3]->SetParent(c[1], true); }, true},
      {"the leaf hangs under another level, no value written", [&] { c[4]->SetParent(c[2], false); }, true},
      {"the chain hangs under another root", [&] { c[0]->SetParent(elsewhere, false); }, true},
      {"the new root moves", [&] { elsewhere->transform().SetLocalPosition({-3, 9, 1}); }, true},
      {"nothing again", [] {}, false},
  };
  for (const Edit& e : edits) {
    e.apply();
    // Called once per edit, so each answer covers only what was written since the previous call.
    EXPECT_EQ(watch.Changed(*leaf), e.changes) << e.what;
    EXPECT_TRUE(Bitwise(watch.pose(), ObjectPose::Of(*leaf))) << e.what;
  }
}

TEST(PoseWatch, DeepChainsAndAncestorFramesMatchTheFullComposition) {
  rv::Engine engine;
  std::vector<GameObject*> deep = Chain(engine, 11);
  // Both follow the same leaf, one up to the root and the other only up to deep[4].
  rv::PoseWatch world, relative;
  for (int round = 0; round < 3; ++round) {
    deep[round]->transform().SetLocalPosition({1.5f * round, 2, 3});  // above deep[4]
    // This turn lies between deep[4] and the leaf, so it is the write the relative watch has to
    // notice; the move above it concerns only the world watch.
    deep[6 + round]->transform().SetLocalEulerAngles({0, 90, 5.f * round});
    ASSERT_TRUE(world.Changed(*deep.back()));
    EXPECT_TRUE(Bitwise(world.pose(), ObjectPose::Of(*deep.back())));

    ObjectPose expected;
    ASSERT_TRUE(ObjectPose::Relative(*deep.back(), *deep[4], expected));
    ASSERT_TRUE(relative.Changed(*deep.back(), deep[4]));
    ASSERT_TRUE(relative.reached());
    EXPECT_TRUE(Bitwise(relative.pose(), expected));
  }
  deep[1]->transform().SetLocalPosition({9, 9, 9});
  EXPECT_FALSE(relative.Changed(*deep.back(), deep[4])) << "a write above the frame's origin";

  // Leaving the ancestor's subtree is reported, and coming back is a change.
  rv::PoseWatch local;
  ASSERT_TRUE(local.Changed(*deep[7], deep[5]));
  // Nothing was written since the last call, so the change is reported just once.
  EXPECT_FALSE(local.Changed(*deep[7], deep[5]));
  // The chain from deep[7] now ends at deep[6] and never meets deep[5]. Changed still returns true
  // for this, so a caller has to ask reached() before using a relative pose.
  deep[6]->SetParent(nullptr, true);
  EXPECT_TRUE(local.Changed(*deep[7], deep[5]));
  EXPECT_FALSE(local.reached());
  deep[6]->SetParent(deep[5], true);
  EXPECT_TRUE(local.Changed(*deep[7], deep[5]));
  ASSERT_TRUE(local.reached());
  ObjectPose expected;
  ASSERT_TRUE(ObjectPose::Relative(*deep[7], *deep[5], expected));
  EXPECT_TRUE(Bitwise(local.pose(), expected));
}

}  // namespace

namespace {

TEST(PoseWatch, AFrameWatchIgnoresMovesAndFollowsTurns) {
  rv::Engine engine;
  std::vector<GameObject*> c = Chain(engine, 4);
  // In this mode only rotation and scale are followed, so a move anywhere on the chain is no
  // change.
  rv::PoseWatch turns(rv::PoseWatch::Follow::Frame);
  ASSERT_TRUE(turns.Changed(*c.back()));
  c[1]->transform().SetLocalPosition({3, 4, 5});
  EXPECT_FALSE(turns.Changed(*c.back()));
  // The turn and the scaling are on different levels and are both picked up by the single call
  // after them.
  c[1]->transform().SetLocalEulerAngles({0, 90, 40});
  c[0]->transform().SetLocalScale({2, 2, 2});
  ASSERT_TRUE(turns.Changed(*c.back()));
  // Position is left out of the comparison below, because this watch does not report moves.
  const ObjectPose full = ObjectPose::Of(*c.back());
  // NOLINTBEGIN(bugprone-suspicious-memory-comparison): the same bits, as above
  EXPECT_EQ(std::memcmp(&turns.pose().rotation, &full.rotation, sizeof(rv::Quat)), 0);
  EXPECT_EQ(std::memcmp(&turns.pose().scale, &full.scale, sizeof(Vec3)), 0);
  // NOLINTEND(bugprone-suspicious-memory-comparison)
}

}  // namespace
