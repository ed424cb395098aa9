#pragma once
#include <string>

namespace rv {
class GameObject;
class Text;
}  // namespace rv

namespace rv::platform {

/// The game-services client's short notice at the bottom of the screen, in the banner's strip
/// ("Signed in as ...", "Achievement unlocked"). It lets every press through to the game.
class ServicesToast {
 public:
  static constexpr double kSeconds = 2.5;  ///< real seconds on screen

  /// Builds the notice, hidden, under `canvasRoot` (its objects belong to the engine).
  explicit ServicesToast(GameObject* canvasRoot);

  /// Shows `text` from `now` (unscaled seconds) for kSeconds.
  void Show(const std::string& text, double now);
  /// Hides it once its time is over.
  void Update(double now);
  bool shown() const;
  const std::string& text() const;

 private:
  GameObject* root_;
  Text* text_;
  double hideAt_ = 0;
};

}  // namespace rv::platform
