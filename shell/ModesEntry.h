#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class GameObject;
class Text;
}  // namespace rv

/// One row of the mode list: the mode's best and a highlight. Scene data references are not
/// owned.
class ModesEntry : public rv::Component {
 public:
  std::string m_strSaveFile;            ///< preference key holding that mode's best
  rv::Text* m_textBestScore = nullptr;
  rv::GameObject* m_objectImage = nullptr;  ///< carries the row's Image

  void Awake() override;
  /// "BEST " + the stored best; cancels any running animation of the row and puts it back
  /// at its own size (so reopening the list never compounds the pulse).
  void Initialize();
  /// Colours the row's image.
  void HighlightMode(rv::Color p_color);

 private:
  rv::Vec3 restScale_{1, 1, 1};
};
