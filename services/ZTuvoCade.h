#pragma once
#include "foundation/ZSingleton.h"

/// The sibling-games panel. This build loads no sibling-game records and never opens the
/// panel; closing it (the back key) hides its object.
class ZTuvoCade : public ZSingleton<ZTuvoCade> {
 public:
  /// The panel object (scene data, not owned); nullptr when the scene has none.
  rv::GameObject* m_objectPanel = nullptr;
  /// Whether the panel is open.
  bool PanelEnabled = false;

  /// 0 closes the panel; other values (open a game) have nothing to open in this build.
  void ButtonCallback(int p_index);
};
