#pragma once
#include "engine/core/Component.h"
#include "services/TagProperties.h"

namespace rv {
class Image;
class Text;
}  // namespace rv

/// The badge on a sibling-game button. References are scene data, not owned.
class TuvoCadeBtnTag : public rv::Component {
 public:
  rv::Image* m_ImageComponent = nullptr;  ///< the badge's background
  rv::Text* m_TextComponent = nullptr;

  /// Takes the style: background colour, text and its colour.
  void Initialize(const TagProperties& p_tagTypes);
};
