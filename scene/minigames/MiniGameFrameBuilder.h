#pragma once
#include <string>

#include "engine/core/Math.h"

namespace rv {
class Engine;
class GameObject;
}  // namespace rv
class MiniGameScene;

namespace rv::scene::minigames {

/// The screen's canvas: over the shell's screens and panels, under the sibling-games panel
/// and the pause screen.
inline constexpr int kMiniGameCanvasOrder = 25;

/// How a mini-game's frame looks.
struct FrameDef {
  std::string title;          ///< shown in the top bar
  Color accent;               ///< the bar's and the card's highlight
  std::string hint;           ///< the first-run hint's text
  bool pauseButton = false;   ///< a "btn_pause" in the top bar, handled by the game
  float hintAbove = 230.f;    ///< the hint's centre, canvas units above the screen's bottom
};

/// Fills the frame every mini-game shares into its screen `root` (the canvas object that
/// carries `scene`): the top bar with the home button "btn_minigame_home", the run-end card
/// (score, best, new best, "btn_minigame_retry" and "btn_minigame_end_home") and the first-run
/// hint, and the back key's target. Game content built before it stays beneath the frame.
void BuildMiniGameFrame(GameObject* root, MiniGameScene* scene, const FrameDef& def);

}  // namespace rv::scene::minigames
