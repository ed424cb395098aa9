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

// The mode list, the credits, the privacy question and the unlock screen are panel screens
// (PanelScene), each on a canvas of its own named after it, closed; the scene registers them
// with the game manager. Their buttons report to them by name.

/// The mode list ("ModeSelectScene"): one row per mode with its best, the mode arrows and a
/// close button.
void BuildModeList(Engine& engine, GameScene* game, const std::vector<FDGamesceneInstance*>& modes);
/// The credits card ("CreditsScene") with its close button.
void BuildCredits(Engine& engine, GameScene* game);
/// The privacy-consent panel ("PrivacyScene": check box "toggle_privacy", OK
/// "btn_privacy_ok"), closed until the game scene opens it.
void BuildPrivacyPanel(Engine& engine, GameScene* game);
/// The random unlock screen ("UnlockScene"), wired into ZUnlockManager.
void BuildUnlockScreen(Engine& engine, GameScene* game);
/// The pause screen (its own canvas, over the game's panels) with RESUME and a way to the
/// settings panel (`settings`, not owned); returns its root, hidden.
GameObject* BuildPauseScreen(Engine& engine, GameScene* game, SettingsMenu* settings);

}  // namespace rv::scene
