/*
 * Triggers one camera shake and follows it frame by frame: the first frame offsets the camera, the
 * second puts it back and ends the shake.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/ZCameraMgr.h"

namespace {

TEST(ZCameraMgr, ShakesOneFrameAndRestoresThePoseOfTheCall) {
  rv::Engine engine;
  rv::GameObject* cam = engine.CreateObject("Main Camera");
  auto* mgr = cam->AddComponent<ZCameraMgr>();
  EXPECT_EQ(ZCameraMgr::instance, mgr);
  const rv::Vec3 pose{10, 20, -10};
  cam->transform().SetPosition(pose);
  cam->transform().SetEulerAngles({0, 0, 30});
  const rv::Quat rot = cam->transform().rotation();
  engine.Frame(1.f / 60);

  mgr->DoShake();
  EXPECT_TRUE(mgr->Shaking);
  // Other code moving the camera after the call does not change where it returns to.
  cam->transform().SetPosition({500, 500, 0});
  engine.Frame(1.f / 60);
  rv::Vec3 shaken = cam->transform().position();
  // The distance is measured from the pose at the call, (10, 20, -10), so a shake based on the
  // later (500, 500, 0) would fail here.
  EXPECT_LE((shaken - pose).Length(), 0.0101f);
  EXPECT_TRUE(mgr->Shaking);
  engine.Frame(1.f / 60);
  EXPECT_FALSE(mgr->Shaking);
  EXPECT_EQ(cam->transform().position(), pose);
  rv::Quat back = cam->transform().rotation();
  EXPECT_NEAR(back.z, rot.z, 1e-6f);
  EXPECT_NEAR(back.w, rot.w, 1e-6f);
  // Idle: nothing moves.
  cam->transform().SetPosition({1, 2, 3});
  engine.Frame(1.f / 60);
  EXPECT_EQ(cam->transform().position(), (rv::Vec3{1, 2, 3}));
}

}  // namespace
