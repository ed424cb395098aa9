#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rv {
class GameObject;
class Image;
class Text;
}  // namespace rv

namespace rv::platform {

/// The desktop game-services client's own screen: a full-screen panel over the game (it
/// takes every press) with a title, a line under it, up to kRows rows of three columns and
/// a close button. Used for a leaderboard and for the achievements.
class GameServicesScreen {
 public:
  static constexpr int kRows = 10;

  struct Row {
    std::string left;
    std::string middle;
    std::string right;
    bool highlight = false;  ///< drawn in the accent colour
  };

  /// Builds the screen, hidden, under `canvasRoot` (its objects belong to the engine).
  /// `onClose` runs when the player presses the close button.
  GameServicesScreen(GameObject* canvasRoot, std::function<void()> onClose);

  /// Shows `rows` (the first kRows), or `emptyText` when there are none. The close button
  /// is named `closeName` while shown.
  void Show(const std::string& title, const std::string& subtitle, const std::vector<Row>& rows,
            const std::string& emptyText, const std::string& closeName);
  void Hide();
  bool shown() const;
  GameObject* object() const { return root_; }
  /// The texts of row `i` joined by " | " (empty for a hidden row); for checks.
  std::string RowText(int i) const;
  std::string title() const;

 private:
  struct RowTexts {
    GameObject* object;
    Text* left;
    Text* middle;
    Text* right;
  };
  GameObject* root_;
  GameObject* close_;
  Text* title_;
  Text* subtitle_;
  Text* empty_;
  std::vector<RowTexts> rows_;
};

}  // namespace rv::platform
