#pragma once
// Where the play modes put the main camera. A mode's pose is framed for the portrait screen;
// a wide window frames the same play anew for its shape, through a fitter the scene installs,
// and a window that changes shape refits the pose that is showing.
#include "engine/core/Engine.h"
#include "shell/CameraStats.h"

namespace rv::camera {

/// Turns a pose into the pose for `screen`'s drawn frame; the scene's framing installs one.
/// Must give `pose` back unchanged when the frame is the interface's own width.
using PoseFitter = ::CameraStats (*)(const ::CameraStats& pose, const Screen& screen);

/// Installs the fitter used from now on (nullptr: poses are placed as given).
void SetPoseFitter(PoseFitter fitter);

/// Places the main camera (position, rotation, clip planes, size, coarse picture) at `pose`
/// fitted to the running engine's frame, and remembers `pose` for RefitPose; nothing without
/// a main camera.
void ApplyPose(const ::CameraStats& pose);

/// After the frame changed shape: places the pose ApplyPose last placed again, fitted to the
/// new shape, when the main camera still shows it (another pose placed since, such as the
/// title's, is left alone). Returns whether it did.
bool RefitPose();

}  // namespace rv::camera
