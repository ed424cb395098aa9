#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "services/TuvocadeData.h"

#include <string>

namespace rv {
class Button;
class Image;
class Text;
}  // namespace rv
class TuvoCadeBtnTag;

/// One game's button on the sibling-games panel: its icon, and a badge while the game is
/// not installed. A game the store does not know (tag 3) is greyed out and disabled for
/// good. References are scene data, not owned.
class TuvoCadeBtn : public rv::Component {
 public:
  static constexpr rv::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

  TuvocadeData data;
  TuvoCadeBtnTag* gameTag = nullptr;
  rv::Button* m_ButtonComponent = nullptr;
  rv::Image* m_ImageComponent = nullptr;  ///< the icon
  rv::Text* m_TextName = nullptr;         ///< optional: the game's name, words spaced out

  /// "SkyHopper" as "Sky Hopper".
  static std::string DisplayName(const std::string& gameName);

  /// Takes `p_data`: greys and disables for tag 3, loads the icon "TuvoCade/Icons/" +
  /// GameName, shows the name, names the object "btn_tuvo_" + GameName, then refreshes the
  /// badge.
  void Initialize(const TuvocadeData& p_data);
  /// The badge shows exactly while the game is not installed, in the style of its tag
  /// when the tag is above 0 (the badge styles of the panel).
  void RefreshGameButtonData();
  /// The press: opens the game through the panel.
  void ButtonPressed();
};
