#pragma once
#include "engine/core/Component.h"

namespace rv {
class Image;
class Text;
}  // namespace rv

/// The parts of one shop item button, for the shop screen to restyle (not owned).
class ZShopButton : public rv::Component {
 public:
  rv::Text* m_textLabel = nullptr;
  rv::Image* m_imageButtonImage = nullptr;
  rv::Image* m_imageButtonOverlay = nullptr;
  rv::Image* m_imageCharacterPortrait = nullptr;
};
