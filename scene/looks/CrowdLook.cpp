/*
 * Builds the stands as three sprites: two side-by-side halves that switch between two prepared
 * frames, and an upper deck that stays still. BuildCrowd makes both frames once and keeps them in
 * CrowdParts, so ShowCrowdFrame only swaps sprites. The renderers' order (left, right, deck) is a
 * contract, because the later calls pick them by index. The floor drop is stored too, so that a
 * change of style rebuilds frames of the same height.
 */
#include "scene/looks/CrowdLook.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/looks/CourtLayout.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::looks {

namespace {
constexpr float kStandsHeight = court::kStandsTop - court::kFloorFarEdge;
constexpr float kDeckHeight = court::kUpperDeckTop - court::kUpperDeckBottom;
// People keep their size whatever the stands' width: so many per 1000 units of a row.
constexpr float kPeoplePer1000 = 18.f;
constexpr float kDeckPeoplePer1000 = 40.f;
// Adding 0.5 before the cast rounds to the nearest person: 18 per 1000 over a width of 1530 is
// 27.54, which gives 28.
int People(float perThousand, float width) { return static_cast<int>(perThousand * width / 1000.f + 0.5f); }

// The deck is one sprite twice kExtent wide, so its 1.44 texture factor is the same 0.72 pixels
// per unit as in the main stands. Deriving another seed (11 becomes 80) keeps it from reusing the
// seed of the people below.
Sprite UpperDeck(const CourtStyle& style) {
  Sprite s;
  s.shape = Sprite::Shape::Crowd;
  s.count = People(kDeckPeoplePer1000, court::kExtent * 2.f);
  s.colorA = style.crowdTint;
  s.colorB = Shade(style.stands, 0.8f);
  s.seed = style.crowdSeed * 7u + 3u;
  return Sized(s, static_cast<int>(court::kExtent * 1.44f), static_cast<int>(kDeckHeight * 0.72f));
}
}  // namespace

// Both frames share seed and count and differ only in variant. The count depends on the width
// alone, so floorDrop changes nothing but the texture height.
Sprite CrowdFrame(const CourtStyle& style, int frame, float floorDrop) {
  Sprite s;
  s.shape = Sprite::Shape::Crowd;
  s.count = People(kPeoplePer1000, court::kExtent);
  s.colorA = style.crowdTint;
  s.colorB = style.stands;
  s.seed = style.crowdSeed;
  s.variant = frame & 1;
  return Sized(s, static_cast<int>(court::kExtent * 0.72f), static_cast<int>((kStandsHeight + floorDrop) * 0.72f));
}

CrowdParts BuildCrowd(Engine& engine, GameObject* parent, const CourtStyle& style, float floorDrop) {
  CrowdParts c;
  c.root = Node(engine, "Crowd", parent, {});
  c.floorDrop = floorDrop;
  c.frame1 = CrowdFrame(style, 0, floorDrop);
  c.frame2 = CrowdFrame(style, 1, floorDrop);
  const float standsHeight = kStandsHeight + floorDrop;
  // A drop of 100 moves the middle down by 50 while the height grows by 100, so the top edge stays
  // at kStandsTop.
  const float midY = (court::kFloorFarEdge - floorDrop + court::kStandsTop) * 0.5f;
  const float half = court::kExtent * 0.5f;
  // Slightly dimmed: the play in front must stand out.
  const Color dim(0.66f, 0.66f, 0.74f, 1.f);
  SpriteRenderer* left = SpriteNode(engine, "CrowdLeft", c.root, {-half, midY, 0}, c.frame1,
                                    {court::kExtent, standsHeight}, layer::kCrowd, dim);
  SpriteRenderer* right = SpriteNode(engine, "CrowdRight", c.root, {half, midY, 0}, c.frame1,
                                     {court::kExtent, standsHeight}, layer::kCrowd, dim);
  // The upper deck is further away: darker, and it does not take part in the cheer.
  SpriteRenderer* deck = SpriteNode(engine, "CrowdUpper", c.root,
                                    {0, (court::kUpperDeckBottom + court::kUpperDeckTop) * 0.5f, 0},
                                    UpperDeck(style), {court::kExtent * 2.f, kDeckHeight}, layer::kUpperCrowd,
                                    Color(0.55f, 0.56f, 0.66f, 1.f));
  // This order fixes the indices: 0 and 1 are animated, 2 is the deck.
  for (SpriteRenderer* r : {left, right, deck}) {
    c.objects.push_back(r->gameObject());
    c.renderers.push_back(r);
  }
  return c;
}

// Only the lowest bit of frame counts, so a running counter works as well as 0 and 1. The limit of
// 2 leaves the deck alone.
void ShowCrowdFrame(CrowdParts& crowd, int frame) {
  const Sprite& s = (frame & 1) ? crowd.frame2 : crowd.frame1;
  for (size_t i = 0; i < crowd.renderers.size() && i < 2; ++i) crowd.renderers[i]->sprite = s;
}

void ApplyCrowdStyle(CrowdParts& crowd, const CourtStyle& style) {
  // Read the shown frame before frame2 is replaced below; afterwards the comparison would be
  // against the new style and the cheer could jump back to frame 0.
  const bool second = !crowd.renderers.empty() && crowd.renderers[0]->sprite == crowd.frame2;
  crowd.frame1 = CrowdFrame(style, 0, crowd.floorDrop);
  crowd.frame2 = CrowdFrame(style, 1, crowd.floorDrop);
  ShowCrowdFrame(crowd, second ? 1 : 0);
  if (crowd.renderers.size() > 2) crowd.renderers[2]->sprite = UpperDeck(style);
}

}  // namespace rv::looks
