/*
 * Assembles the scenery behind the shop from sprites: a lit backdrop, one large ball look per ball
 * record, a gift box and a particle burst. BuildShopStage makes the root first because each
 * builder hangs its objects under it, at positions counted from the stage origin. The ball looks
 * share one holder and one spot, and the PropBall on that holder picks among them. Box and burst
 * are returned inactive while the root stays active, so showing or hiding the root governs the
 * whole stage. ShopCamera derives its pose from the same origin, so the two move together.
 */
#include "scene/shell/shop/ShopStage.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Spin.h"
#include "scene/looks/BallLook.h"
#include "scene/looks/LookBuilder.h"
#include "scene/shell/ShellData.h"
#include "shell/PropBall.h"

namespace rv::scene {

namespace {
using looks::Node;
using looks::Sized;
using looks::SpriteNode;

// Sorting orders inside the stage (nothing else is drawn where it stands).
constexpr int kBackdropOrder = -500;
// The box's layers take orders 0 to 4 and a ball's halo 9, so a new box layer has to stay below 9
// to keep behind the ball.
constexpr int kBoxOrder = 0;
constexpr int kBallOrder = 10;
constexpr int kCelebrationOrder = 50;

constexpr float kBurstTurnSeconds = 40.f;  ///< one turn of the sunburst
constexpr float kBallTurnSeconds = 14.f;   ///< one turn of the large ball

// The stage stays built while the shop is closed; a Spin turns only while it shows.
void Turn(GameObject* obj, float seconds) { obj->AddComponent<Spin>(SpinDef{seconds}); }

void BuildBackdrop(Engine& engine, GameObject* root) {
  // More than twice the 720 x 1280 view in both directions, so a wider or taller screen still
  // finds no edge.
  SpriteNode(engine, "Backdrop", root, {}, Sprite::VerticalGradient(Color::Hex(0x2a3a7a), Color::Hex(0x0b1026), 16, 512),
             {1600, 2800}, kBackdropOrder);
  Sprite burst;
  burst.shape = Sprite::Shape::Burst;
  burst.count = 16;
  burst.colorA = Color(1, 1, 1, 0.5f);
  burst.colorB = Color(1, 1, 1, 0.f);
  // Centred on the ball at y 360 with a half size of 700, the rays run past the top of the view at
  // 640.
  SpriteRenderer* rays = SpriteNode(engine, "Sunburst", root, shop::kItemPosition, Sized(burst, 512, 512),
                                    {1400, 1400}, kBackdropOrder + 1, Color(1, 1, 1, 0.22f));
  rays->blend = BlendMode::Additive;
  Turn(rays->gameObject(), kBurstTurnSeconds);
  SpriteNode(engine, "ItemGlow", root, shop::kItemPosition, Sprite::Glow(Color::Hex(0x6ab0ff), 64), {560, 560},
             kBackdropOrder + 2, Color(1, 1, 1, 0.45f))
      ->blend = BlendMode::Additive;
  SpriteNode(engine, "BoxGlow", root, shop::kBoxPosition, Sprite::Glow(Color::Hex(0xffd27a), 64), {700, 700},
             kBackdropOrder + 2, Color(1, 1, 1, 0.35f))
      ->blend = BlendMode::Additive;
  // The box is 2.4 * 120 = 288 units tall, so its lower edge is 144 below its centre; the shadow,
  // 70 high and centred 185 below, starts 6 units under that edge. It keeps the default blend,
  // since black adds nothing when blended additively.
  SpriteNode(engine, "BoxShadow", root, shop::kBoxPosition + Vec3{0, -185, 0}, Sprite::Glow(Color::Black(), 64),
             {360, 70}, kBackdropOrder + 3, Color(1, 1, 1, 0.5f));
}

// The gift seen from above: every part is symmetric under a quarter turn, so the box looks
// the same after each spin. Sizes are box units (the shop gives the box a scale of 120).
GameObject* BuildBox(Engine& engine, GameObject* root) {
  GameObject* box = Node(engine, "GiftBox", root, shop::kBoxPosition);
  box->transform().SetLocalScale(Vec3::One() * 120.f);
  // Everything below is sized from `side`, so the ribbon and bow follow a change of kBoxSide.
  const float side = shop::kBoxSide, band = side * 0.18f;
  Sprite body = Sprite::Rounded(Color::Hex(0xd8282f), 0.12f, 128, 128);
  body.outline = 4.f;
  body.outlineColor = Color::Hex(0x6e0c14);
  SpriteNode(engine, "Body", box, {}, body, {side, side}, kBoxOrder);
  SpriteNode(engine, "Sheen", box, {}, Sprite::Glow(Color(1, 0.75f, 0.75f, 0.35f), 64), {side * 0.9f, side * 0.9f},
             kBoxOrder + 1)
      ->blend = BlendMode::Additive;
  const Color gold = Color::Hex(0xffc928);
  SpriteNode(engine, "RibbonV", box, {}, Sprite::Solid(gold), {band, side}, kBoxOrder + 2);
  SpriteNode(engine, "RibbonH", box, {}, Sprite::Solid(gold), {side, band}, kBoxOrder + 2);
  Sprite loop = Sprite::Disc(Color::Hex(0xffe27a), 64);
  loop.outline = 3.f;
  loop.outlineColor = Color::Hex(0xb87a10);
  // Loop centres are 0.312 from each axis and the loops 0.6 wide, so neighbours leave a gap of
  // 0.024. Their inner ends come within about 0.14 of the middle, under the knot's radius of
  // 0.216.
  const float d = side * 0.13f, loopSize = side * 0.25f;
  for (Vec3 at : {Vec3{d, d, 0}, Vec3{-d, d, 0}, Vec3{-d, -d, 0}, Vec3{d, -d, 0}})
    SpriteNode(engine, "BowLoop", box, at, loop, {loopSize, loopSize}, kBoxOrder + 3);
  Sprite knot = Sprite::Disc(gold, 64);
  knot.outline = 3.f;
  knot.outlineColor = Color::Hex(0xb87a10);
  SpriteNode(engine, "BowKnot", box, {}, knot, {side * 0.18f, side * 0.18f}, kBoxOrder + 4);
  box->SetActive(false);
  return box;
}

ParticleEmitter* BuildCelebration(Engine& engine, GameObject* root) {
  ParticleEmitterDef def;
  def.maxParticles = shop::kCelebrationPool;
  def.duration = 0.5f;
  def.startSpeed = {350, 1100};
  def.startLifetime = {0.9f, 1.7f};
  def.startSize = {14, 30};
  def.endSizeFactor = 0.5f;
  def.startRotation = {0, 360};
  def.angularVelocity = {-540, 540};
  def.startColorA = Color::Hex(0xffd21a);
  def.startColorB = Color::Hex(0xff4fd8);
  def.colorOverLifeStart = Color::White();
  def.colorOverLifeEnd = Color::White().WithAlpha(0);
  def.gravityModifier = 0.9f;
  def.drag = 1.4f;
  // Only the first burst entry is filled; another one needs burstCount raised with it.
  def.bursts[0] = {0.f, shop::kCelebrationOwnBurst};
  def.burstCount = 1;
  def.shape = ParticleEmitterDef::Shape::Circle;
  def.radius = 60.f;
  // White, so that the two start colours alone decide the tint of each piece.
  def.sprite = Sprite::Rounded(Color::White(), 0.2f, 16, 16);
  GameObject* obj = Node(engine, "Celebration", root, shop::kBoxPosition);
  auto* emitter = obj->AddComponent<ParticleEmitter>(def, kCelebrationOrder);
  obj->SetActive(false);
  return emitter;
}

// Entries are pushed in record order, so index i in m_listOfBallTypes is record i.
PropBall* BuildItem(Engine& engine, GameObject* root) {
  GameObject* holder = Node(engine, "ShopItem", root, shop::kItemPosition);
  auto* prop = holder->AddComponent<PropBall>();
  const auto& looks = looks::BallLooks();
  for (const BallRecord& r : BallRecords()) {
    // The modulo keeps a look number past the end in range: with 10 looks, 12 gives look 2.
    // BallLooks() must not be empty.
    looks::BallParts parts =
        looks::BuildBall(engine, looks[static_cast<size_t>(r.look) % looks.size()], holder, shop::kItemRadius, false);
    parts.root->SetName(r.name);
    parts.root->transform().SetLocalPosition({});
    parts.sprite->SetSortingOrder(kBallOrder);
    if (parts.halo) parts.halo->SetSortingOrder(kBallOrder - 1);
    parts.root->SetActive(false);
    prop->m_listOfBallTypes.push_back(BallTypeOf(r, parts.root, engine.clips()));
  }
  // Has to follow the loop, which fills the list and leaves every look inactive.
  prop->EnableBall(0);
  // The holder turns, not the single looks, so the rotation carries on when another ball is
  // chosen.
  Turn(holder, kBallTurnSeconds);
  return prop;
}
}  // namespace

ShopStageParts BuildShopStage(Engine& engine) {
  ShopStageParts s;
  s.root = Node(engine, "ShopStage", nullptr, shop::kStageOrigin);
  BuildBackdrop(engine, s.root);
  s.display = BuildItem(engine, s.root);
  s.item = s.display->gameObject();
  s.box = BuildBox(engine, s.root);
  s.celebration = BuildCelebration(engine, s.root);
  return s;
}

::CameraStats ShopCamera() {
  ::CameraStats c;
  c.Position = {shop::kStageOrigin.x, shop::kStageOrigin.y, -10.f};
  c.CameraSize = shop::kStageOrthoSize;
  return c;
}

}  // namespace rv::scene
