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

 protected:
  /// Whether `button` is the button named `name`.
  static bool IsButton(const ZButton* button, std::string_view name);
};
