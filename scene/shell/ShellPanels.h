#pragma once
#include <vector>

class FDGamesceneInstance;
class GameScene;
class SettingsMenu;

namespace rv {
class Engine;
class GameObject;
}  // namespace rv

// The shell's panels, built under the game canvas by BuildShell (engine-owned objects).
namespace rv::scene {

/// The mode list: one row per mode with its best, the mode arrows and a close button.
void BuildModeList(GameObject* canvas, GameScene* game, const std::vector<FDGamesceneInstance*>& modes);
/// The credits card with its close button.
void BuildCredits(GameObject* canvas, GameScene* game);
/// The privacy-consent panel (check box "toggle_privacy", OK "btn_privacy_ok"), hidden
/// until the game scene shows it.
void BuildPrivacyPanel(GameObject* canvas, GameScene* game);
/// The random unlock screen on its own canvas, wired into ZUnlockManager.
void BuildUnlockScreen(Engine& engine, GameScene* game);
/// The pause screen (its own canvas, over the game's panels) with RESUME and a way to the
/// settings panel (`settings`, not owned); returns its root, hidden.
GameObject* BuildPauseScreen(Engine& engine, GameScene* game, SettingsMenu* settings);

}  // namespace rv::scene
