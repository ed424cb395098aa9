#pragma once
#include <cstdint>

namespace rv {
class GameObject;
class Text;
}  // namespace rv

/// The score board of the play screen: the running score in two digits at least (four at
/// most on the board, the shadow shows them all), the group moving right and the board
/// widening with each digit. Owned by the game scene, which names its fields m_textScore,
/// m_textScoreShadow, m_groupScore and m_objScoreboardScale (scene objects, not owned;
/// any may be missing).
class ScoreBoard {
 public:
  rv::Text* score = nullptr;
  rv::Text* shadow = nullptr;
  rv::GameObject* group = nullptr;  ///< carries a RectTransform
  rv::GameObject* scale = nullptr;  ///< the board, widened by its x scale

  /// Draws `value` on the board and places it by its number of digits.
  void Show(int32_t value) const;
};
