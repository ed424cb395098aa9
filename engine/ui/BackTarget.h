#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace rv {

class Button;
class Engine;

/// Marks a panel or overlay that the back key (Escape) closes. While its object is active in
/// the hierarchy the panel counts as open; the back key goes to the top-most open one (the
/// highest canvas sort order, then the one drawn last) before the game sees it.
class BackTarget : public Component {
 public:
  /// `close` closes the panel; it may decline (a close button still counting down), and the
  /// key is used up all the same, so nothing under the panel acts on it.
  explicit BackTarget(std::function<void()> close) : close_(std::move(close)) {}
  /// Closing presses `button` when it is shown and interactable (its onClick runs).
  static BackTarget* OnPanel(GameObject* panel, Button* button);

  /// The top-most open panel of `engine`, or nullptr.
  static BackTarget* TopMost(const Engine& engine);
  /// Hands the back key to the top-most open panel; false when none is open.
  static bool CloseTopMost(const Engine& engine);

  void Close() {
    if (close_) close_();
  }

 private:
  std::function<void()> close_;
};

}  // namespace rv
