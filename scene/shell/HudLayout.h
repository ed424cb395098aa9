#pragma once
// How the play screen is shared, in pixels of the 720 × 1280 reference screen from its top:
// the interface keeps to its strips and the camera frames the play into the rest, so that no
// score, coin, mode or home element ever lies over the hoop, the ball or the spot.
namespace rv::scene::hud {
inline constexpr float kScreenWidth = 720.f;
inline constexpr float kScreenHeight = 1280.f;
/// Coins, home, score, best, tries and the mode's name stay above this line.
inline constexpr float kHudBottom = 300.f;
/// Hints for a new player (the tutorial words and hand, the level banner, a mode's hint)
/// share the strip from kHudBottom down to here.
inline constexpr float kHintBottom = 450.f;
/// The bottom strip is kept free for the banner advertisement.
inline constexpr float kBannerSpace = 110.f;
/// The play is framed between kHintBottom and this line, kPlaySide in from each edge.
inline constexpr float kPlayBottom = kScreenHeight - kBannerSpace - 10.f;
inline constexpr float kPlaySide = 18.f;
}  // namespace rv::scene::hud
