#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace rv {
class Engine;
class Text;
}  // namespace rv

/// The message over the court at the end of a run: a random one of the 15 miss messages, or
/// the win message for the attempts a level took, each with its pulse and colour. Owned by
/// the game scene, which names its fields m_textMiss and m_listMessageColors; the text is a
/// scene object, not owned, and may be missing (then nothing is said).
class RunMessage {
 public:
  rv::Text* text = nullptr;
  std::vector<rv::Color> colors;  ///< entry 0: the miss colour

  /// The 15 miss messages.
  static const std::vector<const char*>& MissMessages();
  /// The win message for a stored attempt count.
  static const char* WinMessage(int32_t attempts);

  /// Says a random miss message (a draw of `engine`'s random numbers) with its pulse; the
  /// text stays as shown or hidden as it was.
  void Miss(rv::Engine& engine) const;
  /// Shows the win message for `attempts` with its pulse.
  void Win(rv::Engine& engine, int32_t attempts) const;
  void Show(bool on) const;
};
