#include "scene/basketball/PlayFraming.h"

#include <algorithm>
#include <cmath>

#include "basketball/ChargeMeter.h"

namespace rv::scene::framing {

namespace {
// Around the hoop's colliders: the rim's tube, the net's mesh and the board's frame are drawn a
// little larger than they collide (fractions of the hoop's scale).
constexpr float kHoopMargin = 0.05f;
// The net hangs this far under the ring (fraction of the scale).
constexpr float kNetDepth = 0.24f;
// Floor marks and their labels lie this far under the floor's surface (scene units).
constexpr float kFloorMarks = 16.f;
// Under the held ball: the charge meter (ChargeMeter::kBelowBall and its bar) with a margin,
// as much as the floor's marks showed under a ball resting on the floor, and the bar's half
// width with its frame either side of the spot (scene units).
constexpr float kUnderSpot = 37.f;
constexpr float kMeterHalfWidth = ChargeMeter::kWidth * 0.5f + 2.f;
// A squashed or spinning ball reaches a little beyond its collider.
constexpr float kBallMargin = 1.3f;
// The framed part of a flight rises at most this much over the ring per unit of distance: a
// throw that must loop higher (a flat aim far from the hoop) leaves the top of the view for a
// moment rather than shrinking the whole play.
constexpr float kMaxRisePerDistance = 0.5f;
}  // namespace

void Box::Add(Vec2 p, float r) {
  if (empty) {
    left = p.x - r, right = p.x + r, bottom = p.y - r, top = p.y + r;
    empty = false;
    return;
  }
  left = std::min(left, p.x - r);
  right = std::max(right, p.x + r);
  bottom = std::min(bottom, p.y - r);
  top = std::max(top, p.y + r);
}

void Box::AddBox(const Box& b) {
  if (b.empty) return;
  Add({b.left, b.bottom});
  Add({b.right, b.top});
}

Vec2 RingCentre(const HoopPhysicsDef& def, Vec3 position, float scale) {
  return {position.x + def.ringX * scale, position.y + def.ringY * scale};
}

Box HoopBox(const HoopPhysicsDef& def, Vec3 position, float scale) {
  Box b;
  const Vec2 ring = RingCentre(def, position, scale);
  const float halfRing = (def.ringInnerWidth * 0.5f + def.rimRadius) * scale;
  b.Add({ring.x - halfRing, ring.y - kNetDepth * scale});
  b.Add({ring.x + halfRing, ring.y});
  // The board object sits at (+0.12, -0.03) from the root (BoardManager's pose).
  const Vec2 board{position.x + 0.12f * scale, position.y + (-0.03f + def.boardCentreY) * scale};
  b.Add({board.x - def.boardWidth * 0.5f * scale, board.y - def.boardHeight * 0.5f * scale});
  b.Add({board.x + def.boardWidth * 0.5f * scale, board.y + def.boardHeight * 0.5f * scale});
  const float m = kHoopMargin * scale;
  b.left -= m, b.right += m, b.bottom -= m, b.top += m;
  return b;
}

float FlightTop(Vec2 from, Vec2 to, Vec2 force) {
  const float d = std::fabs(to.x - from.x), h = to.y - from.y;
  if (force.x == 0.f || d < 1e-3f) return std::max(from.y, to.y);
  // y = r·x − g·x²/(2·vx²) through (d, h): the rise to the top is r²·d² / (4·(r·d − h)),
  // whatever the gravity and speed.
  const float r = std::fabs(force.y / force.x);
  const float lift = r * d - h;
  if (lift <= 0.f) return from.y;
  return from.y + r * r * d * d / (4.f * lift);
}

void AddShot(Box& box, const Shot& shot, const HoopPhysicsDef& hoop, const BallPhysicsDef& ball,
             const CourtPhysicsDef& court) {
  const float r = ball.radius * kBallMargin;
  box.Add(shot.spot, r);
  box.AddBox(HoopBox(hoop, shot.hoopPosition, shot.hoopScale));
  const Vec2 ring = RingCentre(hoop, shot.hoopPosition, shot.hoopScale);
  const float reach = ring.y + kMaxRisePerDistance * std::fabs(ring.x - shot.spot.x);
  const float top = std::min(reach, FlightTop(shot.spot, {ring.x, ring.y + ball.radius}, shot.force));
  box.Add({(shot.spot.x + ring.x) * 0.5f, top}, r);
  box.Add({shot.spot.x - kMeterHalfWidth, shot.spot.y - kUnderSpot});
  box.Add({shot.spot.x + kMeterHalfWidth, shot.spot.y - kUnderSpot});
  if (!shot.withFloor) return;
  box.Add({shot.spot.x, court.floorTop - kFloorMarks});
  box.Add({ring.x, court.floorTop - kFloorMarks});
}

Box AtLeast(const Box& b, float width, const ScreenBand& band) {
  if (b.empty) return b;
  const float bandW = std::max(1.f, band.screenWidth - 2.f * band.side);
  const float bandH = std::max(1.f, band.bottom - band.top);
  const float w = std::max(b.width(), width), h = std::max(b.height(), width * bandH / bandW);
  const float cx = (b.left + b.right) * 0.5f, cy = (b.bottom + b.top) * 0.5f;
  Box out;
  out.Add({cx - w * 0.5f, cy - h * 0.5f});
  out.Add({cx + w * 0.5f, cy + h * 0.5f});
  return out;
}

::CameraStats Frame(const Box& play, const ScreenBand& band, float near, float far) {
  ::CameraStats c;
  c.Near = near;
  c.Far = far;
  const float w = std::max(1.f, play.width()), h = std::max(1.f, play.height());
  const float bandW = std::max(1.f, band.screenWidth - 2.f * band.side);
  const float bandH = std::max(1.f, band.bottom - band.top);
  const float ppu = std::min(bandW / w, bandH / h);  // pixels per scene unit
  c.CameraSize = band.screenHeight / (2.f * ppu);
  // The box's middle goes to the band's middle.
  const float bandMid = (band.top + band.bottom) * 0.5f;
  const float midY = (play.bottom + play.top) * 0.5f;
  c.Position = {(play.left + play.right) * 0.5f, midY - (band.screenHeight * 0.5f - bandMid) / ppu, -10.f};
  c.PlayLeft = play.left, c.PlayBottom = play.bottom, c.PlayRight = play.right, c.PlayTop = play.top;
  return c;
}

Vec2 ToScreen(const ::CameraStats& camera, Vec2 p, const ScreenBand& band) {
  const float ppu = band.screenHeight / (2.f * camera.CameraSize);
  return {band.screenWidth * 0.5f + (p.x - camera.Position.x) * ppu,
          band.screenHeight * 0.5f - (p.y - camera.Position.y) * ppu};
}

ScreenBand BandFor(const Screen& screen) {
  ScreenBand band;
  if (screen.frameWidth <= screen.width) return band;
  // Pixels of the frame per pixel of the reference screen (the frame is the screen's height).
  const float k = static_cast<float>(screen.height) / hud::kScreenHeight;
  band.screenWidth = static_cast<float>(screen.frameWidth) / k;
  if (band.screenWidth >= hud::kWideFrom) band.top = hud::kWidePlayTop;
  return band;
}

::CameraStats FitToFrame(const ::CameraStats& pose, const Screen& screen) {
  if (!pose.HasPlay() || screen.frameWidth <= screen.width) return pose;
  Box play;
  play.Add({pose.PlayLeft, pose.PlayBottom});
  play.Add({pose.PlayRight, pose.PlayTop});
  ::CameraStats c = Frame(play, BandFor(screen), pose.Near, pose.Far);
  c.Position.z = pose.Position.z;
  c.Rotation = pose.Rotation;
  c.PixelSize = pose.PixelSize;
  c.SharpFromOrder = pose.SharpFromOrder;
  return c;
}

}  // namespace rv::scene::framing
