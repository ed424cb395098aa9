#pragma once
// How the camera frames a basketball mode: from where the spot, the hoop and the ball's flight
// lie (scene units, y up), fit into the part of the portrait screen that the interface leaves
// free. The modes' camera records are made with these, so they follow the spots and hoops the
// modes use when those are retuned.
#include "basketball/PhysicalSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "scene/shell/HudLayout.h"
#include "shell/CameraStats.h"

namespace rv::scene::framing {

/// An axis-aligned world box (scene units, y up); empty until something is added.
struct Box {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty = true;

  void Add(Vec2 p, float radius = 0.f);
  void AddBox(const Box& b);
  float width() const { return right - left; }
  float height() const { return top - bottom; }
};

/// The rows of the reference screen (pixels from the top) that the play may use: below the
/// interface and hint strips, above the banner strip, `side` pixels in from each edge.
struct ScreenBand {
  float top = hud::kHintBottom;
  float bottom = hud::kPlayBottom;
  float side = hud::kPlaySide;
  float screenWidth = hud::kScreenWidth;
  float screenHeight = hud::kScreenHeight;
};

/// What a hoop at root `position` with uniform `scale` shows: the ring and its net, the
/// backboard (lengths of `def`, times the scale, as the hoop builder places them).
Box HoopBox(const HoopPhysicsDef& def, Vec3 position, float scale);
/// Where the ring's middle is for that hoop.
Vec2 RingCentre(const HoopPhysicsDef& def, Vec3 position, float scale);
/// The top of the flight of a ball thrown from `from` in the direction of `force` (the throw
/// speeds along x and y keep that ratio) that passes through `to`; `from.y` when no throw in
/// that direction reaches it.
float FlightTop(Vec2 from, Vec2 to, Vec2 force);

/// The play of one mode: the spot or spots a ball is thrown from, with the ball, the hoop
/// and the flight between them.
struct Shot {
  Vec2 spot;
  Vec3 hoopPosition;
  float hoopScale = 120.f;
  Vec2 force{1, 1};
  bool withFloor = false;  ///< also the floor line under spot and ring, for a mark on it
};
/// Adds `shot` to `box`: the ball on its spot with the charge meter under it, the hoop, the
/// top of the flight, and with `withFloor` the floor line under them (floor marks and their
/// labels show). The floor lies 3 m under the rim: a close view leaves it out.
void AddShot(Box& box, const Shot& shot, const HoopPhysicsDef& hoop = {}, const BallPhysicsDef& ball = {},
             const CourtPhysicsDef& court = {});

/// `b` grown about its middle to at least `width` units across and to the height that width
/// fills in `band`: framed, it is shown no larger than a play that wide.
Box AtLeast(const Box& b, float width, const ScreenBand& band = {});

/// The camera that shows `play` as large as `band` allows, centred in it. Orthographic, no
/// rotation; clip planes `near` and `far`.
::CameraStats Frame(const Box& play, const ScreenBand& band = {}, float near = 0.3f, float far = 1000.f);

/// Where world point `p` lands on the reference screen (pixels, y down) under `camera`; with
/// the band of a wide frame (BandFor), in that frame's pixels.
Vec2 ToScreen(const ::CameraStats& camera, Vec2 p, const ScreenBand& band = {});

/// The play band of `screen`'s drawn frame, in the frame's pixels: the portrait band for the
/// screen's own width; a wider frame's band reaches across its whole width, and from
/// hud::kWideFrom on it starts under the corners' HUD (hud::kWidePlayTop).
ScreenBand BandFor(const Screen& screen);

/// `pose` framed anew for `screen` (a camera::PoseFitter): its play box as large as
/// BandFor(screen) allows. `pose` itself for a pose without a play box and for a frame of the
/// screen's own width, so the portrait screen keeps its poses exactly.
::CameraStats FitToFrame(const ::CameraStats& pose, const Screen& screen);

}  // namespace rv::scene::framing
