#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ZGameScene.h"

namespace rv {
class GameObject;
}

/// A panel screen: a card that opens over the screens that are up (the mode list, the
/// credits, the privacy question, the settings, the gift unlock, the sibling-games panel).
/// Registered with ZGameMgr like the whole screens; ShowScene of its object's name opens it
/// and leaves every other screen as it is, HideScene closes it. Its ZButtons report here and
/// each runs the action routed to its name (scene data); a button without a route does
/// nothing. The actions are not owned beyond the copies kept here.
class PanelScene : public ZGameScene {
 public:
  /// The button named `name` runs `action` when clicked.
  void Route(std::string name, std::function<void()> action);

  bool IsPanel() const override { return true; }
  void OnButtonUp(ZButton* button) override;
  void OnButtonDown(ZButton*) override {}

  /// Opens (`on`) or closes the panel screen on `panel` (not owned): through the game manager
  /// when it has the panel registered, by itself otherwise (a scene without a manager).
  static void Show(rv::GameObject* panel, bool on);
  /// Whether the panel on `panel` is open.
  static bool IsOpen(const rv::GameObject* panel);

 private:
  std::vector<std::pair<std::string, std::function<void()>>> routes_;
};
