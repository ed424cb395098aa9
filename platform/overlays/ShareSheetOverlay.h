#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace rv {
class GameObject;
class Text;
}  // namespace rv

namespace rv::platform {

class ImageThumbnail;

/// The desktop share sheet on screen: a full-screen panel over the game (it takes every
/// press) with the chooser's title, the shared picture, the subject, the text, where the
/// picture was saved, and the close button "btn_share_close".
class ShareSheetOverlay {
 public:
  struct Content {
    std::string title;
    std::filesystem::path image;  ///< empty: no picture
    std::string subject;
    std::string text;
    std::string savedLine;        ///< "Saved to ..." or why nothing was saved
  };

  /// Builds the overlay, hidden, under `canvasRoot` (its objects belong to the engine).
  /// `onClose` runs when the player presses the close button.
  ShareSheetOverlay(GameObject* canvasRoot, std::function<void()> onClose);

  void Show(const Content& c);
  void Hide();
  bool shown() const;
  GameObject* object() const { return root_; }
  /// The picture element (nothing loaded when the share had none).
  const ImageThumbnail& picture() const { return *picture_; }
  std::string title() const;
  std::string subject() const;
  std::string text() const;
  /// Where the picture went, as given (the screen breaks it into lines).
  std::string savedLine() const;

 private:
  GameObject* root_;
  ImageThumbnail* picture_;
  Text* title_;
  Text* subject_;
  Text* text_;
  Text* saved_;
  Text* noPicture_;
  std::string savedText_;
};

}  // namespace rv::platform
