/*
 * Supplies the icons and preview clips of a fixed set of games, drawn from shapes and colours, and
 * the styles of the badges. RegisterPromoMedia files them with PromoMedia under path-like keys
 * made from each game's name, so a lookup must use exactly that spelling.
 */
#include "scene/services/PromoLibrary.h"

#include <string>

#include "engine/render/Sprite.h"
#include "platform/overlays/VideoClip.h"
#include "services/PromoMedia.h"

namespace rv::scene {
namespace {
using Motif = platform::VideoClip::Motif;

struct MadeUpGame {
  const char* name;
  Sprite icon;
  platform::VideoClip clip;  // name filled in below
};

// Count and variant matter only to some shapes: the gradient icon below leaves both at their
// defaults, and only the balls pass a variant, which picks their pattern.
Sprite Shape(Sprite::Shape shape, Color a, Color b, int count = 2, int variant = 0) {
  Sprite s;
  s.shape = shape;
  s.colorA = a;
  s.colorB = b;
  s.count = count;
  s.variant = variant;
  s.texWidth = s.texHeight = 128;
  return s;
}

std::vector<MadeUpGame> Games() {
  return {
      {"SkyHopper", Shape(Sprite::Shape::Burst, Color::Hex(0x38BDF8), Color::Hex(0xE0F2FE), 12),
       {"", 4.f, Color::Hex(0x0EA5E9), Color::Hex(0xF8FAFC), Color::Hex(0xFDE047), Color::White(), Motif::Bounce}},
      {"PixelPond", Shape(Sprite::Shape::Stripes, Color::Hex(0x14B8A6), Color::Hex(0x99F6E4), 6),
       {"", 5.f, Color::Hex(0x0F766E), Color::Hex(0x134E4A), Color::Hex(0xFB923C), Color::Hex(0x5EEAD4), Motif::Waves}},
      {"LavaLeap", Shape(Sprite::Shape::RadialGradient, Color::Hex(0xFDE047), Color::Hex(0xDC2626)),
       {"", 3.5f, Color::Hex(0x7F1D1D), Color::Hex(0xEA580C), Color::Hex(0xFACC15), Color::Hex(0xFECACA), Motif::Rise}},
      {"TurboTortoise", Shape(Sprite::Shape::Ball, Color::Hex(0x65A30D), Color::Hex(0x1A2E05), 2, Sprite::kBallChecker),
       {"", 4.5f, Color::Hex(0x4D7C0F), Color::Hex(0x854D0E), Color::Hex(0xA3E635), Color::Hex(0xF5F5F4), Motif::Bounce}},
      {"MoonMarbles", Shape(Sprite::Shape::Ball, Color::Hex(0x8B5CF6), Color::Hex(0xEDE9FE), 2, Sprite::kBallDots),
       {"", 6.f, Color::Hex(0x1E1B4B), Color::Hex(0x4B5563), Color::Hex(0xC4B5FD), Color::Hex(0xFEF3C7), Motif::Orbit}},
      {"CactusCat", Shape(Sprite::Shape::Star, Color::Hex(0x22C55E), Color::Hex(0x22C55E), 6),
       {"", 4.f, Color::Hex(0xF59E0B), Color::Hex(0xB45309), Color::Hex(0x16A34A), Color::Hex(0xFDE68A), Motif::Waves}},
      {"Rimvale", Shape(Sprite::Shape::Ball, Color::Hex(0xF97316), Color::Hex(0x1C1917), 2, Sprite::kBallClassic),
       {"", 4.f, Color::Hex(0x1E293B), Color::Hex(0x92400E), Color::Hex(0xF97316), Color::White(), Motif::Bounce}},
  };
}
}  // namespace

void RegisterPromoMedia() {
  // Games returns a fresh list that lives until the loop ends; the reference is not const because
  // the clip's name is still to be written.
  for (MadeUpGame& g : Games()) {
    // Must come before RegisterClip, as the table leaves the clip's name empty.
    g.clip.name = g.name;
    // The same icon goes under two keys, one for each panel: LavaLeap becomes
    // "CrossPromo/Icons/LavaLeap" and "TuvoCade/Icons/LavaLeap".
    PromoMedia::RegisterIcon(std::string("CrossPromo/Icons/") + g.name, g.icon);
    PromoMedia::RegisterIcon(std::string("TuvoCade/Icons/") + g.name, g.icon);
    PromoMedia::RegisterClip(std::string("CrossPromo/Videos/") + g.name, g.clip);
  }
}

// The position in the list is the tag number, so tag 2 is HOT. Add new styles at the end, because
// inserting one renumbers those after it.
std::vector<TagProperties> BadgeStyles() {
  return {
      {"", Color::Clear(), Color::Clear()},  // tag 0 is the featured game: no badge style
      {"NEW", Color::Hex(0x16A34A), Color::White()},
      {"HOT", Color::Hex(0xDC2626), Color::White()},
      {"SOON", Color::Hex(0x475569), Color::Hex(0xE2E8F0)},
      {"FREE", Color::Hex(0x2563EB), Color::White()},
  };
}

}  // namespace rv::scene
