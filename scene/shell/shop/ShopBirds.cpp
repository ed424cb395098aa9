/*
 * Converts the ball records into the shop's character records, one pass in record order, so a
 * bird's index equals its ball's index. Colours come from the ball's look, movement from its
 * material and rarity.
 */
#include "scene/shell/shop/ShopBirds.h"

#include "scene/looks/BallLook.h"
#include "scene/looks/LookBuilder.h"
#include "scene/shell/ShellData.h"

namespace rv::scene {

namespace {
ShopBirdFlapAnimType FlapFor(const BallRecord& r) {
  // Rarity is tested before material, so an epic heavy ball gets FLIPPY and not REVERSEFLIP.
  if (r.rarity == Rarity::EPIC) return ShopBirdFlapAnimType::FLIPPY;
  switch (r.material) {
    case BallMaterial::SQUISHY: return ShopBirdFlapAnimType::FLAPPY;
    case BallMaterial::HEAVY: return ShopBirdFlapAnimType::REVERSEFLIP;
    case BallMaterial::BOUNCY: break;
  }
  return ShopBirdFlapAnimType::FLIP;
}

// Degrees per second of the character's idle turn: heavy balls turn slowly.
float SpinRateFor(BallMaterial m) {
  // A full turn takes 2 seconds at 180, 1.2 seconds at 300 and 1 second at 360.
  switch (m) {
    case BallMaterial::HEAVY: return 180.f;
    case BallMaterial::SQUISHY: return 300.f;
    case BallMaterial::BOUNCY: break;
  }
  return 360.f;
}
}  // namespace

std::vector<ShopBird> ShopBirds() {
  const auto& looks = looks::BallLooks();
  std::vector<ShopBird> birds;
  birds.reserve(BallRecords().size());
  for (const BallRecord& r : BallRecords()) {
    // The modulo keeps the index inside the table: with 8 looks, look 10 uses entry 2. The table
    // must not be empty, as that would divide by zero.
    const looks::BallLook& look = looks[static_cast<size_t>(r.look) % looks.size()];
    ShopBird b;
    b.imagePortrait = looks::BallSprite(look);
    b.m_textCharacterName = r.name;
    b.colorTrailStart = look.trail;
    b.colorTrailEnd = look.trail.WithAlpha(0.f);
    b.colorFeathers = look.mark;
    b.isUpdateWeatherColors = look.glow;
    b.colorScore = looks::Mix(look.base, Color::White(), 0.35f);
    b.colorCameraWeather = looks::Shade(look.base, 0.35f).WithAlpha(1.f);
    b.colorSky = looks::Mix(look.base, Color::Hex(0x1a2233), 0.8f);
    b.willFlat = r.material == BallMaterial::SQUISHY;
    b.spinRate = SpinRateFor(r.material);
    b.flipAnimType = FlapFor(r);
    b.rarity = static_cast<int32_t>(r.rarity);
    birds.push_back(b);
  }
  return birds;
}

}  // namespace rv::scene
