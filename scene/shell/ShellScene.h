#pragma once
#include <functional>
#include <vector>

#include "scene/looks/CourtLayout.h"
#include "shell/CameraStats.h"

class CourtDirector;
class FDGamesceneInstance;
class GameScene;
class SettingsMenu;
class UIWideLayout;

namespace rv {
class Engine;
class GameObject;
}  // namespace rv

namespace rv::scene {

/// What the shell's screens are built around.
struct ShellDef {
  /// The play modes in mode-position order (engine-owned components; may be empty while no
  /// mode is built).
  std::vector<FDGamesceneInstance*> modes;
  CourtDirector* court = nullptr;            ///< not owned; nullptr without a court
  std::function<void()> onModeChanged;       ///< the level-table mode's rebuild, when it exists
  /// Camera poses of the title, the shop and the gift unlock (the looks' arena framing by
  /// default; a scene with the play view passes its own).
  CameraStats titleCamera{{0, 0, -10}, {}, looks::court::kOrthoSize, 0.3f, 1000.f};
  CameraStats shopCamera = titleCamera;
  CameraStats unlockCamera{{0, 0, -10}, {}, looks::court::kOrthoSize * 0.9f, 0.3f, 1000.f};
  /// The pool templates' objects (their names name the pools); nullptr: no such pool.
  GameObject* prefabBall = nullptr;
  GameObject* prefabHitParticle = nullptr;
  GameObject* prefabShadow = nullptr;
};

/// The shell's screens as built (engine-owned objects).
struct ShellParts {
  GameScene* game = nullptr;
  GameObject* canvas = nullptr;       ///< the game's canvas: play area, score, title, play texts
  GameObject* home = nullptr;         ///< the home screen (HomeScene): the title's buttons
  GameObject* panels = nullptr;       ///< the canvas of the panels over the title (modes, credits, ...)
  GameObject* pauseScreen = nullptr;  ///< the pause screen (PauseScene), hidden
  SettingsMenu* settings = nullptr;   ///< the settings panel's menu, closed
  UIWideLayout* wide = nullptr;       ///< the game canvas's wide-window layout (what rises, what spans)
};

/// Builds the game scene's interface on 720 x 1280 canvases (title, play screen, messages,
/// mode list, unlock screen, credits, privacy panel, pause screen) and the GameScene hub
/// wired to it, plus the rewards manager and the unlock manager. The GameScene's object is
/// activated last, so its creation sees every field; the shop is attached afterwards by the
/// shop's own builder (GameScene::m_objectShop, m_objectBox, m_listShopBirds).
ShellParts BuildShell(Engine& engine, const ShellDef& def);

}  // namespace rv::scene
