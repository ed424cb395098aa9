#pragma once

// Where the looks put things, in scene units (100 units = 1 m for physics; y up). The camera
// sits at the origin with an orthographic size of 889, so the 720 × 1280 portrait screen
// shows x in [-500, 500] and y in [-889, 889] (0.72 pixels per unit). The backdrop, floor
// and stands reach well beyond the view so camera moves and zooms show no edges.
namespace rv::looks::court {
inline constexpr float kOrthoSize = 889.f;      ///< half the view height
inline constexpr float kViewWidth = 1000.f;     ///< at the 720 × 1280 reference screen
/// Half width of backdrop, stands and floor: wide enough for a wide window's sides at the
/// widest play framing.
inline constexpr float kExtent = 2400.f;
inline constexpr float kFloorFarEdge = -600.f;  ///< top edge of the visible floor
inline constexpr float kFloorLine = -690.f;     ///< where a resting ball touches the floor
inline constexpr float kFloorBottom = -1500.f;  ///< the floor sprite reaches down to here
inline constexpr float kStandsTop = -200.f;     ///< the main stands fill kFloorFarEdge..here
inline constexpr float kUpperDeckBottom = -170.f;
inline constexpr float kUpperDeckTop = 40.f;
inline constexpr float kRingX = 270.f;          ///< default hoop: middle of the ring
inline constexpr float kRingY = 140.f;
inline constexpr float kBallRadius = 36.f;      ///< default ball
inline constexpr float kBallStartX = -300.f;    ///< a ball resting on the floor line
inline constexpr float kScoreboardX = 0.f;
inline constexpr float kScoreboardY = 590.f;
}  // namespace rv::looks::court
