#pragma once
#include <string_view>

#include "engine/core/Component.h"

class ZButton;

/// A screen that receives the clicks of the ZButtons in its hierarchy (a ZButton reports to
/// the ZGameScene on its root object). Buttons are identified by their object's name.
class ZGameScene : public rv::Component {
 public:
  /// A button of the screen was clicked (released over it). `button` is not owned.
  virtual void OnButtonUp(ZButton* button) = 0;
  /// A button of the screen was pressed.
  virtual void OnButtonDown(ZButton* button) = 0;
  /// A screen that is a game of its own (a bundled mini-game): while it is up it is the game
  /// screen, which ZGameMgr::ShowScene("GameScene") keeps shown.
  virtual bool IsGameScreen() const { return false; }
  /// Whether a run of the screen's own game is being played now; going to the background then
  /// pauses it, as a shot in flight does.
  virtual bool IsInPlay() const { return false; }
  /// A panel (PanelScene) opens over the screens that are up: ZGameMgr::ShowScene of its name
  /// leaves the others as they are, and showing another screen leaves it as it is.
  virtual bool IsPanel() const { return false; }

 protected:
  /// Whether `button` is the button named `name`.
  static bool IsButton(const ZButton* button, std::string_view name);
};
