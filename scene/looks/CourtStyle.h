#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace rv::looks {

/// The colours of one arena. A few variants dress the play modes differently.
struct CourtStyle {
  std::string name;
  Color background;    ///< camera background (around and above the arena)
  Color wallTop;       ///< arena wall gradient, top
  Color wallBottom;    ///< ... down to the stands
  Color stands;        ///< bleacher steps behind the crowd
  Color crowdTint;     ///< shirts lean towards this colour
  Color floorA;        ///< floor boards, between A and B
  Color floorB;
  Color floorLine;     ///< painted court lines
  Color paint;         ///< the key under the hoop
  Color accent;        ///< ad boards, score board frame, banners
  Color accentText;    ///< text on the ad boards
  Color modeText;      ///< colour for the mode name on screen
  uint32_t crowdSeed;  ///< which people sit in the stands
};

/// Number of built-in styles.
int CourtStyleCount();
/// Built-in style `index` (wrapped into range): 0 classic wood and navy, 1 night neon,
/// 2 crimson, 3 gold and black, 4 teal daylight, 5 royal purple, 6 street concrete, 7 glacier.
const CourtStyle& CourtStyleAt(int index);

}  // namespace rv::looks
