#pragma once

// Sorting orders of the looks, back to front. Game objects slot in between: the ball and
// its effects sit between the hoop's back and front parts so it drops through the ring.
namespace rv::looks::layer {
inline constexpr int kBackdrop = -100;    ///< arena wall, lights, banners
inline constexpr int kScoreboard = -80;   ///< the hanging score board
inline constexpr int kUpperCrowd = -70;
inline constexpr int kCrowd = -60;        ///< the animated stands
inline constexpr int kAdBoard = -50;      ///< courtside boards
inline constexpr int kFloor = -40;
inline constexpr int kFloorMarks = -35;   ///< paint, lines, floor sheen
inline constexpr int kShadows = -30;      ///< ball and hoop shadows on the floor
inline constexpr int kHoopBack = -10;     ///< pole, backboard, back of the ring
inline constexpr int kBallTrail = 5;
inline constexpr int kBall = 10;
inline constexpr int kHoopFront = 20;     ///< net and front of the ring
inline constexpr int kEffects = 30;       ///< sparks, floating texts, flashes
inline constexpr int kTitle = 40;         ///< title backdrop over everything in the world
}  // namespace rv::looks::layer
