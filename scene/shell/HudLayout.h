#pragma once
// How the play screen is shared, in pixels of the 720 × 1280 reference screen from its top:
// the interface keeps to its strips and the camera frames the play into the rest, so that no
// score, coin, mode or home element ever lies over the hoop, the ball or the spot.
namespace rv::scene::hud {
inline constexpr float kScreenWidth = 720.f;
inline constexpr float kScreenHeight = 1280.f;
/// Coins, home, score, best, tries and the mode's name stay above this line.
inline constexpr float kHudBottom = 300.f;
/// The hint strip, from kHudBottom down to here: one place that what the player needs most
/// right now owns, while the rest wait unseen (HintRank).
inline constexpr float kHintBottom = 450.f;
inline constexpr float kHintMiddle = (kHudBottom + kHintBottom) * 0.5f;
/// Offset from the screen's centre (y up, canvas units) that centres an element in the strip.
inline constexpr float kHintCentreY = kScreenHeight * 0.5f - kHintMiddle;
/// Who owns the hint strip when several want it: the first rank shown wins.
enum HintRank : int {
  kHintTitle = 0,       ///< the title's logo, which lies across the strip
  kHintRunMessage = 1,  ///< the miss or win message, the miss marker, "KEEP GOING!": what just happened
  kHintNotice = 2,      ///< coins just earned, no connection: the answer to the player's own press
  kHintTutorial = 3,    ///< a new player's words, hand and level banner, until the first press
  kHintCrossPromo = 4,  ///< the cross-promotion card, until the next press
  kHintOffer = 5,       ///< a reward offer, until it is pressed or closed, or the title
  kHintModeHint = 6,    ///< a mode's own standing hint (the drifting hoop)
};
/// Canvas order of the results screens: over the game's canvases and the title's panels, under the shop.
inline constexpr int kResultsCanvasOrder = 3;
/// The panels that open over the title (the mode list, the credits, the privacy question):
/// over the home screen's buttons, under the results cards.
inline constexpr int kPanelsCanvasOrder = 2;
/// The bottom strip is kept free for the banner advertisement.
inline constexpr float kBannerSpace = 110.f;
/// The play is framed between kHintBottom and this line, kPlaySide in from each edge.
inline constexpr float kPlayBottom = kScreenHeight - kBannerSpace - 10.f;
inline constexpr float kPlaySide = 18.f;

// A wide window draws a frame wider than this screen (pixels, kScreenHeight tall), the
// screen's column in its middle. The run's interface keeps to the frame's top corners (its
// canvas spans the frame) and the camera frames the play across the frame's whole width.
/// From this frame width on (a window a little wider than square) the wide layout applies:
/// the corners hold the coins and score (left), home, pause, best, tries and the mode's name
/// (right), which clear the middle column; the top bar spans the frame; the hint strip rises
/// by kWideRise into the column under the top bar, so the play may start under kHudBottom.
inline constexpr float kWideFrom = 1440.f;
inline constexpr float kWideRise = kHintBottom - kHudBottom;
/// The wide layout's play band: from under the corners' HUD to above the banner strip.
inline constexpr float kWidePlayTop = kHudBottom;
}  // namespace rv::scene::hud
