/*
 * Keeps a fixed table of ads and looks them up by index modulo its length, so a caller may simply
 * count upwards.
 */
#include "platform/overlays/HouseAd.h"

namespace rv::platform {
namespace {
// Invented products only; they advertise nothing that exists.
const HouseAd kAds[] = {
    {"SKYLINE STACKER", "Stack the city up to the clouds", Color::Hex(0x1E3A8A), Color::Hex(0xFBBF24)},
    {"PAPER HARBOR", "Fold a boat, sail the rain", Color::Hex(0x0F766E), Color::Hex(0xF0FDFA)},
    {"NEON ORCHARD", "Pick the brightest fruit first", Color::Hex(0x581C87), Color::Hex(0x4ADE80)},
    {"MOLE PATROL", "Three lanes, one shovel, no mercy", Color::Hex(0x7C2D12), Color::Hex(0xFDE68A)},
};
}  // namespace

// With four ads, index 5 gives 5 % 4 = 1, the second one.
const HouseAd& HouseAd::At(size_t index) { return kAds[index % Count()]; }
// Computed from the array, so an added ad joins the rotation by itself.
size_t HouseAd::Count() { return sizeof kAds / sizeof kAds[0]; }

}  // namespace rv::platform
