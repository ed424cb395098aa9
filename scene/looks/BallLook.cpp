/*
 * Turns a fixed table of ball designs into sprites and scene objects. The table is converted once
 * into a shared list of looks, and a look then passes through one sprite recipe whether a ball is
 * being built or restyled. Building decides which pieces a ball has and sizes them from its
 * radius; restyling later changes only colours, sprites and the halo's visibility on the pieces
 * that exist. The floor shadow is built separately and takes nothing from the look.
 */
#include "scene/looks/BallLook.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::looks {

namespace {
// One table line in compact form, with colours as plain hex numbers. The rows below fill it by
// position, so a field added or moved here must be moved in every row too. Swapping base and mark
// still compiles, as both have the same type.
struct Row {
  const char* name;
  int pattern;
  uint32_t base, mark;
  int count;
  bool glow;
  int finish;
};
// Short names that keep the table's last column narrow; they are plain ints because the finish
// field is one.
constexpr int kMatte = Sprite::kFinishMatte, kLeather = Sprite::kFinishLeather, kGloss = Sprite::kFinishGloss,
              kMetal = Sprite::kFinishMetal, kGlitter = Sprite::kFinishGlitter, kMarble = Sprite::kFinishMarble;
// No two rows share a pattern with a like colour: each ball tells apart from the others at
// the size of a shop button.
// clang-format off
const Row kRows[] = {
  {"Classic",      Sprite::kBallClassic, 0xe8731a, 0x2a1208,  4, false, kLeather},
  {"Street",       Sprite::kBallClassic, 0x6b6e76, 0x141414,  4, false, kLeather},
  {"Rookie",       Sprite::kBallZigzag,  0xffd21a, 0xff5a1a,  6, false, kMatte},
  {"Midnight",     Sprite::kBallClassic, 0x23262e, 0xff8a1f,  4, false, kGloss},
  {"Snow",         Sprite::kBallClassic, 0xf2f4f8, 0x2c3650,  4, false, kGlitter},
  {"Lime",         Sprite::kBallSpiral,  0x8fd61e, 0x1e5a08,  3, false, kGloss},
  {"Bubblegum",    Sprite::kBallHeart,   0xff7eb6, 0xffffff,  1, false, kGloss},
  {"Ocean",        Sprite::kBallTarget,  0x2f7fe0, 0xbfe8ff,  3, false, kMatte},
  {"Patriot",      Sprite::kBallStripes, 0xf2f2f2, 0xd02a2a,  5, false, kMatte},
  {"Bumblebee",    Sprite::kBallStripes, 0xffd21a, 0x1a1a1a,  5, false, kMatte},
  {"Candy",        Sprite::kBallSpiral,  0xffffff, 0xff3c8a,  4, false, kGloss},
  {"Mint",         Sprite::kBallZigzag,  0xc8f5e0, 0x1fa872,  4, false, kMatte},
  {"Tiger",        Sprite::kBallStripes, 0xff8a1a, 0x1a0f08, 11, false, kLeather},
  {"Harlequin",    Sprite::kBallHalves,  0xe02a2a, 0x2a5ae0,  2, false, kMatte},
  {"Yin Yang",     Sprite::kBallHalves,  0xf4f4f4, 0x1a1a1a,  2, false, kGloss},
  {"Citrus",       Sprite::kBallWedges,  0xffc21a, 0xff8a1a,  5, false, kGloss},
  {"Sunset",       Sprite::kBallHalves,  0xff6a1a, 0x8a2ad0,  2, false, kMatte},
  {"Beach",        Sprite::kBallWedges,  0xffffff, 0xff3a3a,  3, false, kGloss},
  {"Parasol",      Sprite::kBallWedges,  0xffe14a, 0x2a8ae0,  3, false, kMatte},
  {"Pinwheel",     Sprite::kBallSpiral,  0x1fd0a0, 0xff5aa0,  6, false, kMatte},
  {"Lagoon",       Sprite::kBallPlain,   0x3ec8e8, 0x0a4a80,  1, false, kMarble},
  {"Polka",        Sprite::kBallDots,    0xff3a5a, 0xffffff,  4, false, kMatte},
  {"Ladybug",      Sprite::kBallDots,    0xe0201a, 0x141414,  4, false, kGloss},
  {"Sprinkles",    Sprite::kBallDots,    0xfff0f6, 0xff5ab0,  4, false, kGlitter},
  {"Frog",         Sprite::kBallDots,    0x4ac21e, 0xd8ff6a,  4, false, kLeather},
  {"Sheriff",      Sprite::kBallStar,    0x2a4ab0, 0xffd21a,  5, false, kMetal},
  {"Rockstar",     Sprite::kBallStar,    0x141418, 0xff2a6a,  5, false, kGlitter},
  {"Hero",         Sprite::kBallStar,    0xd0201a, 0xffffff,  5, false, kMatte},
  {"Lucky",        Sprite::kBallHeart,   0x1fa84a, 0xffe14a,  1, false, kMatte},
  {"Volley",       Sprite::kBallPanels,  0xf6f2e6, 0x2a5ad0,  3, false, kMatte},
  {"Samba",        Sprite::kBallSoccer,  0xffd21a, 0x1fa84a,  5, false, kMatte},
  {"Arcade",       Sprite::kBallChecker, 0x8a2ae0, 0x1fe0d0,  3, false, kGloss},
  {"Coral",        Sprite::kBallPanels,  0xff7a5a, 0xfff0d0,  3, false, kMarble},
  {"Racer",        Sprite::kBallBand,    0xf4f4f4, 0xe0201a,  2, false, kGloss},
  {"Cola",         Sprite::kBallBand,    0x8a1a10, 0xf4f4f4,  2, false, kGloss},
  {"Jet",          Sprite::kBallBand,    0x1a1a22, 0x2ad0ff,  2, false, kMetal},
  {"Pumpkin",      Sprite::kBallTarget,  0xff7a10, 0x3a2210,  2, false, kLeather},
  {"Checkmate",    Sprite::kBallChecker, 0xf4f4f4, 0x141414,  4, false, kMatte},
  {"Picnic",       Sprite::kBallChecker, 0xffffff, 0xe0302a,  6, false, kMatte},
  {"Pixel",        Sprite::kBallChecker, 0x2ae06a, 0x1a3ad0,  8, false, kMatte},
  {"Retro",        Sprite::kBallTarget,  0xffd21a, 0x8a2ae0,  4, false, kMatte},
  {"Lava",         Sprite::kBallPlain,   0xd02008, 0xffd21a,  1, true,  kMarble},
  {"Frost",        Sprite::kBallClassic, 0x9ae8ff, 0xffffff,  4, true,  kGlitter},
  {"Gold",         Sprite::kBallClassic, 0xffc21a, 0x8a5a08,  4, true,  kMetal},
  {"Neon",         Sprite::kBallStripes, 0x141418, 0x2affd0,  5, true,  kGloss},
  {"Galaxy",       Sprite::kBallDots,    0x2a1a6a, 0xffffff,  4, true,  kGlitter},
  {"Plasma",       Sprite::kBallSpiral,  0xff2ad0, 0x2ad0ff,  3, true,  kGloss},
  {"Supernova",    Sprite::kBallStar,    0xff8a10, 0xfff6a0,  5, true,  kGlitter},
  {"Diamond",      Sprite::kBallSoccer,  0xe0f8ff, 0x6ad0ff,  5, true,  kMetal},
};
// clang-format on
}  // namespace

// The list is a function-local static: the first call builds it and later calls return the same
// object, so references to its elements stay valid while the program runs. It keeps the table's
// order, so inserting or moving a row shifts the index of the looks after it.
const std::vector<BallLook>& BallLooks() {
  static const std::vector<BallLook> looks = [] {
    std::vector<BallLook> v;
    for (const Row& r : kRows) {
      // Copied field by field because BallLook orders its members differently from Row, with
      // finish before glow.
      BallLook l;
      l.name = r.name;
      l.pattern = r.pattern;
      l.base = Color::Hex(r.base);
      l.mark = Color::Hex(r.mark);
      l.count = r.count;
      l.glow = r.glow;
      l.finish = r.finish;
      // A glowing ball trails its mark colour, matching its halo; the others trail their base
      // colour mixed half and half with white. Gold, which glows, trails 0x8a5a08, while Classic
      // trails a paler orange.
      l.trail = r.glow ? Color::Hex(r.mark) : Mix(Color::Hex(r.base), Color::White(), 0.5f);
      v.push_back(l);
    }
    return v;
  }();
  return looks;
}

Sprite BallSprite(const BallLook& look) {
  Sprite s;
  s.shape = Sprite::Shape::Ball;
  s.variant = look.pattern;
  s.colorA = look.base;
  s.colorB = look.mark;
  s.count = look.count;
  s.finish = look.finish;
  s.outline = 2.5f;
  // The rim is a shade of the ball's own base colour, so it suits each look; alpha is set to 1
  // last to keep it opaque.
  s.outlineColor = Shade(look.base, 0.35f).WithAlpha(1);
  return Sized(s, 128, 128);
}

// The root is placed one radius above the floor line so that the ball's underside touches it: with
// radius 36 the centre is at -690 + 36 = -654. That position is relative to the parent.
BallParts BuildBall(Engine& engine, const BallLook& look, GameObject* parent, float radius, bool withTrail) {
  BallParts b;
  b.root = Node(engine, "Ball", parent, {court::kBallStartX, court::kFloorLine + radius, 0});
  if (withTrail) {
    b.trail = b.root->AddComponent<TrailRenderer>(48, layer::kBallTrail);
    b.trail->time = 0.22f;
    b.trail->startWidth = radius * 1.3f;
    // Tapers to nothing from 1.3 radii, which is narrower than the ball's own 2 radii.
    b.trail->endWidth = 0.f;
    b.trail->startColor = look.trail.WithAlpha(0.45f);
    b.trail->endColor = look.trail.WithAlpha(0.f);
    b.trail->minVertexDistance = 6.f;
  }
  // The halo is made only for a look that glows at this point. It is a child of the root, centred
  // on it and one layer below the ball; at radius 36 it spans 122.4 units against the ball's 72.
  if (look.glow) {
    b.halo = SpriteNode(engine, "BallHalo", b.root, {}, Sprite::Glow(look.mark, 64), {radius * 3.4f, radius * 3.4f},
                        layer::kBall - 1, Color(1, 1, 1, 0.55f));
    b.halo->blend = BlendMode::Additive;
  }
  // The sprite's 128 px design size is independent of the radius; the size given here fits it to
  // the ball's diameter.
  b.sprite = b.root->AddComponent<SpriteRenderer>(BallSprite(look), Vec2{radius * 2.f, radius * 2.f}, layer::kBall);
  return b;
}

// Absent pieces are skipped, so a ball built without a halo stays without one even when given a
// glowing look. Sizes are left alone, since they depend on the radius and not on the look.
void ApplyBallLook(BallParts& b, const BallLook& look) {
  if (b.sprite) b.sprite->sprite = BallSprite(look);
  if (b.halo) {
    b.halo->sprite = Sprite::Glow(look.mark, 64);
    // Disabled rather than removed, so a later glowing look can show it again.
    b.halo->SetEnabled(look.glow);
  }
  if (b.trail) {
    // Must use the same alphas as BuildBall, or a restyled ball's trail would differ from a newly
    // built one's.
    b.trail->startColor = look.trail.WithAlpha(0.45f);
    b.trail->endColor = look.trail.WithAlpha(0.f);
  }
}

// Centred 2 units above the floor line and flattened to suggest the floor's perspective: radius 36
// gives 93.6 by 25.2 units. It hangs under the given parent, not the ball's root, so the caller
// has to move it along with the ball.
SpriteRenderer* BuildBallShadow(Engine& engine, GameObject* parent, float radius) {
  return SpriteNode(engine, "BallShadow", parent, {court::kBallStartX, court::kFloorLine + 2.f, 0},
                    Sprite::Glow(Color(0, 0, 0, 1), 64), {radius * 2.6f, radius * 0.7f}, layer::kShadows,
                    Color(1, 1, 1, 0.5f));
}

}  // namespace rv::looks
