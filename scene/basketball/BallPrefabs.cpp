/*
 * Turns the table of ball looks into working balls and registers the factories through which the
 * engine's resources make a ball, its shadow and its spark by name. Each look becomes a child
 * object plus a BallType entry, and an SBBall holds that list with one look showing. A playing
 * ball adds a body, a collider, a trail and sounds, while prop balls and the rack reuse the looks
 * alone. Both kinds scale their root by SBBall::kHeldScale, so radii given in scene units are
 * divided by it before they reach a child or the collider.
 */
#include "scene/basketball/BallPrefabs.h"

#include <string>

#include "basketball/BallContainer.h"
#include "basketball/SBBall.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "scene/looks/BallLook.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::scene {

namespace {
// What each look bounces like and how rare it is, by its row in looks::BallLooks(): plain
// leather first, patterned rubber, then the glowing specials.
BallMaterial MaterialOf(const looks::BallLook& look) {
  // The pattern alone decides; one without a case here, including any added later, counts as
  // BOUNCY.
  switch (look.pattern) {
    case Sprite::kBallWedges:
    case Sprite::kBallDots: return BallMaterial::SQUISHY;  // beach and party balls
    case Sprite::kBallChecker:
    case Sprite::kBallStar: return BallMaterial::HEAVY;
    default: return BallMaterial::BOUNCY;
  }
}

// A glow outranks the row: a glowing look in row 3 is EPIC, while the others are COMMON up to row
// 19 and RARE from row 20. Inserting or reordering rows in the table therefore shifts rarities.
Rarity RarityOf(int index, const looks::BallLook& look) {
  if (look.glow) return Rarity::EPIC;
  return index < 20 ? Rarity::COMMON : Rarity::RARE;
}

const char* const kBounceClips[] = {"bounce_1", "bounce_2", "bounce_3", "bounce_4"};

// The looks of every ball as children of `root`; each is a sprite (and halo) sized so that at
// the ball's held scale it has `radius` scene units.
std::vector<BallType> BuildLooks(Engine& engine, GameObject* root, float radius, bool withSounds) {
  std::vector<BallType> types;
  const std::vector<looks::BallLook>& all = looks::BallLooks();
  // Clips that cannot be found are skipped, so this list may be shorter than kBounceClips or
  // empty, but it holds no null.
  std::vector<const AudioClip*> bounces;
  if (withSounds)
    for (const char* name : kBounceClips)
      if (const AudioClip* c = engine.clips().Get(name)) bounces.push_back(c);
  // The root's scale multiplies this back: a radius of 10 becomes 10 / kHeldScale here and 10
  // scene units again in the scene.
  const float localRadius = radius / SBBall::kHeldScale;
  for (size_t i = 0; i < all.size(); ++i) {
    const looks::BallLook& look = all[i];
    looks::BallParts parts = looks::BuildBall(engine, look, root, localRadius, false);
    parts.root->SetName("Look_" + look.name);
    parts.root->transform().SetLocalPosition({0, 0, 0});
    // Row 0 alone shows at the start. All looks sit on the same spot, so showing another means
    // switching this one off as well.
    parts.root->SetActive(i == 0);
    BallType t;
    t.ObjName = look.name;
    t.ObjDesc = look.glow ? "A glowing special." : "A court classic.";
    t.Obj = parts.root;
    t.Material = MaterialOf(look);
    t.BallRarity = RarityOf(static_cast<int>(i), look);
    t.AudioList = bounces;
    // Squishy balls land softly, heavy ones thump.
    t.minVolumeRange = t.Material == BallMaterial::SQUISHY ? 0.35f : 0.55f;
    t.maxVolumeRange = t.Material == BallMaterial::HEAVY ? 1.f : 0.85f;
    // The row number serves as the texture index, and it equals the entry's position in the list
    // because no row is skipped.
    t.trailTexture = static_cast<int32_t>(i);
    // Both ends share one colour and differ in alpha only, so the trail fades out without a shift
    // in hue.
    t.trailStart = look.trail.WithAlpha(0.45f);
    t.trailEnd = look.trail.WithAlpha(0.f);
    types.push_back(std::move(t));
  }
  return types;
}

// A round glow squashed to a quarter of its width passes for a shadow on the floor: a ball radius
// of 10 gives 24 by 6 units at half opacity.
GameObject* BuildShadow(Engine& engine, float ballRadius) {
  GameObject* root = engine.CreateObject(kShadowTemplate);
  SpriteRenderer* s = root->AddComponent<SpriteRenderer>(Sprite::Glow(Color(0, 0, 0, 1), 64),
                                                          Vec2{ballRadius * 2.4f, ballRadius * 0.6f}, looks::layer::kShadows,
                                                          Color(1, 1, 1, 0.5f));
  (void)s;
  return root;
}

GameObject* BuildSpark(Engine& engine) {
  GameObject* root = engine.CreateObject(kSparkTemplate);
  ParticleEmitterDef d;
  // Room for the one burst of 14 and part of a second, in case the emitter plays again before the
  // first sparks die, which takes at most 0.35 seconds.
  d.maxParticles = 24;
  d.duration = 0.3f;
  d.startSpeed = {40, 110};
  d.startLifetime = {0.15f, 0.35f};
  d.startSize = {2.5f, 5.f};
  d.endSizeFactor = 0.3f;
  d.startColorA = Color::Hex(0xffe08a);
  d.startColorB = Color::Hex(0xff8a2a);
  d.gravityModifier = 0.25f;
  d.bursts[0] = {0.f, 14};
  d.burstCount = 1;
  d.coneAngle = 70;
  d.sprite = Sprite::Disc(Color::White(), 16);
  d.blend = BlendMode::Additive;
  root->AddComponent<ParticleEmitter>(d, looks::layer::kEffects);
  return root;
}
}  // namespace

SBBall* BuildPlayingBall(Engine& engine, const BallPhysicsDef& def, const CourtPhysicsDef& court) {
  GameObject* root = engine.CreateObject(kBallTemplate);
  // Off before the components are added and still off on return, so whoever takes the ball has to
  // activate it.
  root->SetActive(false);
  root->SetTag("BALL");
  root->transform().SetLocalScale({SBBall::kHeldScale, SBBall::kHeldScale, SBBall::kHeldScale});

  Rigidbody2DDef body;
  // A kinematic body ignores gravity and forces, so a new ball stays where it is put; mass,
  // gravity scale and drag matter once the body is made dynamic.
  body.type = BodyType::Kinematic;
  body.mass = def.mass;
  body.gravityScale = def.gravityScale;
  body.drag = def.drag;
  body.angularDrag = def.angularDrag;
  auto* rb = root->AddComponent<Rigidbody2D>(body);

  CircleCollider2DDef circle;
  // The collider and the looks both start from def.radius and undo the same scale, so the visible
  // and the physical edge agree. Changing one alone makes the ball bounce off thin air or sink in.
  circle.radius = def.radius / SBBall::kHeldScale;
  circle.material.friction = def.friction;
  circle.material.bounciness = def.bounciness;
  auto* col = root->AddComponent<CircleCollider2D>(circle);

  auto* trail = root->AddComponent<TrailRenderer>(48, looks::layer::kBallTrail);
  trail->time = 0.22f;
  trail->startWidth = SBBall::kTrailStartWidth;
  trail->endWidth = 0.f;
  trail->minVertexDistance = 3.f;
  trail->emitting = false;

  auto* ball = root->AddComponent<SBBall>();
  ball->m_rigidbody = rb;
  ball->m_collider = col;
  ball->m_trail = trail;
  // Below the floor's surface only a ball that passed its end can be.
  ball->m_playArea = {{court.playLeft, court.floorTop - court.floorThickness}, {court.playRight, court.playTop}};
  ball->m_listOfBallTypes = BuildLooks(engine, root, def.radius, true);
  ball->m_audioRingSfx = engine.clips().Get("rim_clank");
  ball->m_audioShoot = engine.clips().Get("whoosh");
  ball->m_audioCharge = engine.clips().Get("charge_hum");
  // front() on an empty list is undefined, hence the test. The first entry is the right one
  // because BuildLooks leaves row 0 showing.
  if (!ball->m_listOfBallTypes.empty()) ball->m_listAudioBall = ball->m_listOfBallTypes.front().AudioList;
  return ball;
}

// No body, collider or trail is attached here, and the bounce lists stay empty because the looks
// are built without sounds.
SBBall* BuildPropBall(Engine& engine, GameObject* parent, Vec3 position, float radius) {
  GameObject* root = looks::Node(engine, "PropBall", parent, position);
  root->transform().SetLocalScale({SBBall::kHeldScale, SBBall::kHeldScale, SBBall::kHeldScale});
  auto* ball = root->AddComponent<SBBall>();
  ball->m_isProps = true;
  ball->m_listOfBallTypes = BuildLooks(engine, root, radius, false);
  return ball;
}

BallContainer* BuildBallRack(Engine& engine, GameObject* parent, Vec3 position, int count, float spacing,
                             float radius, float standHeight) {
  GameObject* root = looks::Node(engine, "BallRack", parent, position);
  // The rack's frame: two rails under the balls.
  const float width = spacing * static_cast<float>(count - 1) + radius * 2.6f;
  // The rail's centre line, just inside the balls' lower edge. With 4 balls of radius 10 spaced 22
  // apart, the rail is 22 * 3 + 26 = 92 wide and centred on x = 33, so it runs from -13 to 79, 3
  // units past the outer balls.
  const float railY = -radius * 0.9f;
  const Color frame = Color::Hex(0x3a4152);
  looks::SpriteNode(engine, "RackRail", root, {spacing * (count - 1) * 0.5f, railY, 0},
                    Sprite::Rounded(frame, 0.4f, 64, 8), {width, radius * 0.35f}, looks::layer::kBall - 2);
  // The posts it stands on reach down to the floor, under the view in a close framing.
  if (standHeight > 0.f)
    for (float x : {-radius * 0.8f, spacing * static_cast<float>(count - 1) + radius * 0.8f})
      looks::SpriteNode(engine, "RackPost", root, {x, railY - standHeight * 0.5f, 0},
                        Sprite::Rounded(looks::Shade(frame, 0.8f), 0.5f, 8, 64), {radius * 0.3f, standHeight},
                        looks::layer::kBall - 3);
  auto* rack = root->AddComponent<BallContainer>();
  // List order is left-to-right order: ball i stands at x = spacing * i, with ball 0 on the rack's
  // own origin.
  for (int i = 0; i < count; ++i) {
    SBBall* b = BuildPropBall(engine, root, {spacing * static_cast<float>(i), 0, 0}, radius);
    b->gameObject()->SetName("RackBall" + std::to_string(i));
    rack->m_listOfBalls.push_back(b->gameObject());
  }
  return rack;
}

PoolAnchors BuildPoolAnchors(Engine& engine, const CourtPhysicsDef& court) {
  PoolAnchors a;
  // These are fresh objects, not the templates. They share just the name, which completes
  // "Prefabs/" to a registered key, so both sides have to use the same constants.
  a.ball = engine.CreateObject(kBallTemplate);
  a.shadow = engine.CreateObject(kShadowTemplate);
  a.shadow->transform().SetPosition({0, court.floorTop, 0});
  a.spark = engine.CreateObject(kSparkTemplate);
  return a;
}

void RegisterBallPrefabs(Engine& engine, const BallPhysicsDef& def, const CourtPhysicsDef& court) {
  Resources& res = engine.resources();
  // The factories run later, when the caller's def and court may be gone (the default arguments
  // are temporaries), so the lambdas copy what they need; a capture by reference would dangle.
  res.RegisterPrefab(std::string("Prefabs/") + kBallTemplate,
                     [def, court](Engine& e) { return BuildPlayingBall(e, def, court)->gameObject(); });
  const float r = def.radius;
  res.RegisterPrefab(std::string("Prefabs/") + kShadowTemplate, [r](Engine& e) { return BuildShadow(e, r); });
  res.RegisterPrefab(std::string("Prefabs/") + kSparkTemplate, [](Engine& e) { return BuildSpark(e); });
}

}  // namespace rv::scene
