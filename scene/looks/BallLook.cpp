#include "scene/looks/BallLook.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::looks {

namespace {
struct Row {
  const char* name;
  int pattern;
  uint32_t base, mark;
  int count;
  bool glow;
};
// clang-format off
const Row kRows[] = {
  {"Classic",      Sprite::kBallClassic, 0xe8731a, 0x2a1208, 4, false},
  {"Street",       Sprite::kBallClassic, 0xb5541c, 0x1a0a04, 4, false},
  {"Rookie",       Sprite::kBallClassic, 0xf29a3a, 0x3a1d08, 4, false},
  {"Midnight",     Sprite::kBallClassic, 0x2a2e3a, 0xff8a1f, 4, false},
  {"Snow",         Sprite::kBallClassic, 0xf2f4f8, 0x2c3650, 4, false},
  {"Lime",         Sprite::kBallClassic, 0x8fd61e, 0x1e3a08, 4, false},
  {"Bubblegum",    Sprite::kBallClassic, 0xff7eb6, 0x5a1030, 4, false},
  {"Ocean",        Sprite::kBallClassic, 0x2f7fe0, 0x0a1a40, 4, false},
  {"Patriot",      Sprite::kBallStripes, 0xf2f2f2, 0xd02a2a, 5, false},
  {"Bumblebee",    Sprite::kBallStripes, 0xffd21a, 0x1a1a1a, 5, false},
  {"Candy",        Sprite::kBallStripes, 0xffffff, 0xff3c8a, 7, false},
  {"Mint",         Sprite::kBallStripes, 0xc8f5e0, 0x1fa872, 5, false},
  {"Tiger",        Sprite::kBallStripes, 0xff8a1a, 0x1a0f08, 9, false},
  {"Harlequin",    Sprite::kBallHalves,  0xe02a2a, 0x2a5ae0, 2, false},
  {"Yin Yang",     Sprite::kBallHalves,  0xf4f4f4, 0x1a1a1a, 2, false},
  {"Citrus",       Sprite::kBallHalves,  0xffc21a, 0x5ad11e, 2, false},
  {"Sunset",       Sprite::kBallHalves,  0xff6a1a, 0x8a2ad0, 2, false},
  {"Beach",        Sprite::kBallWedges,  0xffffff, 0xff3a3a, 3, false},
  {"Parasol",      Sprite::kBallWedges,  0xffe14a, 0x2a8ae0, 3, false},
  {"Pinwheel",     Sprite::kBallWedges,  0x1fd0a0, 0xff5aa0, 4, false},
  {"Lagoon",       Sprite::kBallWedges,  0x7ae0ff, 0x1a4ab0, 4, false},
  {"Polka",        Sprite::kBallDots,    0xff3a5a, 0xffffff, 4, false},
  {"Ladybug",      Sprite::kBallDots,    0xe0201a, 0x141414, 4, false},
  {"Sprinkles",    Sprite::kBallDots,    0xfff0f6, 0xff5ab0, 4, false},
  {"Frog",         Sprite::kBallDots,    0x4ac21e, 0xd8ff6a, 4, false},
  {"Sheriff",      Sprite::kBallStar,    0x2a4ab0, 0xffd21a, 5, false},
  {"Rockstar",     Sprite::kBallStar,    0x141418, 0xff2a6a, 5, false},
  {"Hero",         Sprite::kBallStar,    0xd0201a, 0xffffff, 5, false},
  {"Lucky",        Sprite::kBallStar,    0x1fa84a, 0xffe14a, 5, false},
  {"Volley",       Sprite::kBallPanels,  0xf6f2e6, 0x2a5ad0, 3, false},
  {"Samba",        Sprite::kBallPanels,  0xffd21a, 0x1fa84a, 3, false},
  {"Arcade",       Sprite::kBallPanels,  0x8a2ae0, 0x1fe0d0, 3, false},
  {"Coral",        Sprite::kBallPanels,  0xff7a5a, 0xfff0d0, 3, false},
  {"Racer",        Sprite::kBallBand,    0xf4f4f4, 0xe0201a, 2, false},
  {"Cola",         Sprite::kBallBand,    0x8a1a10, 0xf4f4f4, 2, false},
  {"Jet",          Sprite::kBallBand,    0x1a1a22, 0x2ad0ff, 2, false},
  {"Pumpkin",      Sprite::kBallBand,    0xff7a10, 0x3a2210, 2, false},
  {"Checkmate",    Sprite::kBallChecker, 0xf4f4f4, 0x141414, 4, false},
  {"Picnic",       Sprite::kBallChecker, 0xffffff, 0xe0302a, 4, false},
  {"Pixel",        Sprite::kBallChecker, 0x2ae06a, 0x1a3ad0, 3, false},
  {"Retro",        Sprite::kBallChecker, 0xffd21a, 0x8a2ae0, 5, false},
  {"Lava",         Sprite::kBallClassic, 0xff3a10, 0xffe14a, 4, true},
  {"Frost",        Sprite::kBallClassic, 0x9ae8ff, 0xffffff, 4, true},
  {"Gold",         Sprite::kBallClassic, 0xffc21a, 0x8a5a08, 4, true},
  {"Neon",         Sprite::kBallStripes, 0x141418, 0x2affd0, 5, true},
  {"Galaxy",       Sprite::kBallDots,    0x2a1a6a, 0xffffff, 4, true},
  {"Plasma",       Sprite::kBallWedges,  0xff2ad0, 0x2ad0ff, 4, true},
  {"Supernova",    Sprite::kBallStar,    0xff8a10, 0xfff6a0, 5, true},
  {"Diamond",      Sprite::kBallPanels,  0xe0f8ff, 0x6ad0ff, 3, true},
};
// clang-format on
}  // namespace

const std::vector<BallLook>& BallLooks() {
  static const std::vector<BallLook> looks = [] {
    std::vector<BallLook> v;
    for (const Row& r : kRows) {
      BallLook l;
      l.name = r.name;
      l.pattern = r.pattern;
      l.base = Color::Hex(r.base);
      l.mark = Color::Hex(r.mark);
      l.count = r.count;
      l.glow = r.glow;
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
  s.outline = 2.5f;
  s.outlineColor = Shade(look.base, 0.35f).WithAlpha(1);
  return Sized(s, 128, 128);
}

BallParts BuildBall(Engine& engine, const BallLook& look, GameObject* parent, float radius, bool withTrail) {
  BallParts b;
  b.root = Node(engine, "Ball", parent, {court::kBallStartX, court::kFloorLine + radius, 0});
  if (withTrail) {
    b.trail = b.root->AddComponent<TrailRenderer>(48, layer::kBallTrail);
    b.trail->time = 0.22f;
    b.trail->startWidth = radius * 1.3f;
    b.trail->endWidth = 0.f;
    b.trail->startColor = look.trail.WithAlpha(0.45f);
    b.trail->endColor = look.trail.WithAlpha(0.f);
    b.trail->minVertexDistance = 6.f;
  }
  if (look.glow) {
    b.halo = SpriteNode(engine, "BallHalo", b.root, {}, Sprite::Glow(look.mark, 64), {radius * 3.4f, radius * 3.4f},
                        layer::kBall - 1, Color(1, 1, 1, 0.55f));
    b.halo->blend = BlendMode::Additive;
  }
  b.sprite = b.root->AddComponent<SpriteRenderer>(BallSprite(look), Vec2{radius * 2.f, radius * 2.f}, layer::kBall);
  return b;
}

void ApplyBallLook(BallParts& b, const BallLook& look) {
  if (b.sprite) b.sprite->sprite = BallSprite(look);
  if (b.halo) {
    b.halo->sprite = Sprite::Glow(look.mark, 64);
    b.halo->SetEnabled(look.glow);
  }
  if (b.trail) {
    b.trail->startColor = look.trail.WithAlpha(0.45f);
    b.trail->endColor = look.trail.WithAlpha(0.f);
  }
}

SpriteRenderer* BuildBallShadow(Engine& engine, GameObject* parent, float radius) {
  return SpriteNode(engine, "BallShadow", parent, {court::kBallStartX, court::kFloorLine + 2.f, 0},
                    Sprite::Glow(Color(0, 0, 0, 1), 64), {radius * 2.6f, radius * 0.7f}, layer::kShadows,
                    Color(1, 1, 1, 0.5f));
}

}  // namespace rv::looks
