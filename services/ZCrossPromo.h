#pragma once
#include "foundation/ZSingleton.h"

/// The cross-promotion button that advertises the maker's other games. This build carries no
/// promotion records, so there is never anything to show; hiding works on the button object.
class ZCrossPromo : public ZSingleton<ZCrossPromo> {
 public:
  /// The promotion button (scene data, not owned); nullptr when the scene has none.
  rv::GameObject* m_objectCrossPromo = nullptr;

  /// Shows (when there is a promotion) or hides the button.
  void ShowCrossPromo(bool p_show);
  /// No promotion records are loaded in this build.
  bool HasPromotion() const { return false; }
};
