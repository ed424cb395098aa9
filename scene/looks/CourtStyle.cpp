/*
 * Holds a fixed table of arena colour sets and hands them out by index. Both lookups use a count
 * taken from the table itself, so callers can step through the styles without knowing how many
 * there are. The entries are constant, so a returned reference stays valid while the program runs.
 */
#include "scene/looks/CourtStyle.h"

namespace rv::looks {

namespace {
Color H(uint32_t rgb) { return Color::Hex(rgb); }

// Values fill CourtStyle's fields by position, so a colour in the wrong place still compiles; keep
// the order of the struct.
const CourtStyle kStyles[] = {
    {"classic", H(0x0f1a33), H(0x12224a), H(0x24407a), H(0x2a3558), H(0x3a5fb0), H(0xe0a868), H(0xc98a4b),
     H(0xffffff), H(0x1d4fa0), H(0xff7a1a), H(0xffffff), H(0xffd24a), 11u},
    {"night", H(0x07061a), H(0x0b0930), H(0x27166a), H(0x1c1840), H(0x7a3cff), H(0xd9b27c), H(0xb8885a),
     H(0x4df3ff), H(0x3a1f8a), H(0x1fe0ff), H(0x07061a), H(0x4df3ff), 23u},
    {"crimson", H(0x1a0708), H(0x2a0a0e), H(0x6b1620), H(0x3a1a1e), H(0xd0302a), H(0xc98d57), H(0xa86a38),
     H(0xfff2e0), H(0x9c1c22), H(0xffc21a), H(0x2a0a0e), H(0xffc21a), 37u},
    {"gold", H(0x0b0b0d), H(0x141418), H(0x3a3426), H(0x26262c), H(0xe0b030), H(0xe8c084), H(0xcf9c5c),
     H(0xffd34a), H(0x232327), H(0xffc928), H(0x141418), H(0xffd34a), 41u},
    {"teal", H(0x0b3a44), H(0x1a6d7a), H(0x3fb2b8), H(0x1f5860), H(0x1fb8a8), H(0xf0c890), H(0xdcae74),
     H(0xffffff), H(0xe0533a), H(0xff5a3c), H(0xffffff), H(0xffffff), 53u},
    {"royal", H(0x12082a), H(0x1e0f45), H(0x4a2a96), H(0x2c2050), H(0x9a5cff), H(0xd8a46c), H(0xb98250),
     H(0xffe9a8), H(0x5a2fb0), H(0xffb02e), H(0x1e0f45), H(0xffb02e), 67u},
    {"street", H(0x1c2430), H(0x2b3a4c), H(0x5f7890), H(0x3a4450), H(0xff8a3a), H(0x6b7078), H(0x5a5f66),
     H(0xffd23a), H(0x2e5e8e), H(0x39d353), H(0x10161e), H(0x39d353), 79u},
};
constexpr int kCount = static_cast<int>(sizeof(kStyles) / sizeof(kStyles[0]));
}  // namespace

int CourtStyleCount() { return kCount; }

const CourtStyle& CourtStyleAt(int index) {
  // C++ keeps the sign of a negative remainder, hence the second step: -1 % 7 is -1, plus 7 is 6,
  // the last entry.
  const int i = ((index % kCount) + kCount) % kCount;
  return kStyles[i];
}

}  // namespace rv::looks
