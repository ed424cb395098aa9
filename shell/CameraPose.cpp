/*
 * Places the main camera at a mode's pose, passed through the installed fitter for the current
 * screen. ApplyPose remembers the unfitted pose with the engine generation and the size it placed.
 * RefitPose starts again from that unfitted pose, so repeated reshaping never fits an already
 * fitted one.
 */
#include "shell/CameraPose.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace rv::camera {

namespace {
// The last pose placed, as the mode gave it and as it was placed, for the engine run it was
// placed in.
struct Placed {
  uint64_t generation = 0;
  ::CameraStats given;
  float placedSize = 0.f;
};
PoseFitter g_fitter = nullptr;
Placed g_placed;

void Place(Camera& cam, const ::CameraStats& p) {
  Transform& t = cam.gameObject()->transform();
  t.SetPosition(p.Position);
  t.SetEulerAngles(p.Rotation);
  cam.nearClipPlane = p.Near;
  cam.farClipPlane = p.Far;
  cam.orthographicSize = p.CameraSize;
  cam.pixelSize = p.PixelSize;
  cam.sharpFromOrder = p.SharpFromOrder;
}

::CameraStats Fitted(const ::CameraStats& pose) {
  Engine* engine = Engine::TryGet();
  return g_fitter && engine ? g_fitter(pose, engine->screen()) : pose;
}
}  // namespace

void SetPoseFitter(PoseFitter fitter) { g_fitter = fitter; }

void ApplyPose(const ::CameraStats& pose) {
  Camera* cam = Camera::main();
  if (!cam) return;
  const ::CameraStats fitted = Fitted(pose);
  Place(*cam, fitted);
  g_placed = {Engine::Generation(), pose, fitted.CameraSize};
}

bool RefitPose() {
  Camera* cam = Camera::main();
  // The orthographic size stands in for the whole pose: if it differs from the size placed last,
  // another pose is showing and is left alone.
  if (!cam || g_placed.generation != Engine::Generation() || cam->orthographicSize != g_placed.placedSize) return false;
  const ::CameraStats fitted = Fitted(g_placed.given);
  Place(*cam, fitted);
  // Without this the next refit would compare the camera with the old size and refuse.
  g_placed.placedSize = fitted.CameraSize;
  return true;
}

}  // namespace rv::camera
