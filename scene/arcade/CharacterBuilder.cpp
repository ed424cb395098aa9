/*
 * Assembles a flying character: a tagged body with a circle collider, the FDCharacter component
 * with its sounds and feather particles, and then its look. The pixel variant gets a single square
 * and is finished there; the other gets one child per ball record, with one shown at a time, and a
 * trail. The caller owns the choice of variant and radius through CharacterDef, and that radius
 * sizes collider and look alike.
 */
#include "scene/arcade/CharacterBuilder.h"

#include "arcade/FDCharacter.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "scene/arcade/FlappyPrefabs.h"
#include "scene/looks/BallLook.h"
#include "scene/looks/LookBuilder.h"
#include "scene/shell/ShellData.h"
#include "shell/PropBall.h"

namespace rv::scene::arcade {

using looks::SpriteNode;

namespace {
ParticleEmitter* BuildFeathers(Engine& engine, GameObject* parent, bool pixel) {
  ParticleEmitterDef d;
  d.maxParticles = 48;
  d.startSpeed = {30, 90};
  d.startLifetime = {0.35f, 0.8f};
  d.startSize = {3, 6};
  d.endSizeFactor = 0.4f;
  d.angularVelocity = {-360, 360};
  d.startColorA = Color::White();
  d.startColorB = Color::Hex(0xffe9a8);
  d.gravityModifier = 0.08f;
  d.drag = 1.5f;
  d.shape = ParticleEmitterDef::Shape::Circle;
  d.radius = 4.f;
  Sprite feather = Sprite::Rounded(Color::White(), 0.5f, 16, 32);
  d.sprite = pixel ? Sprite::Solid(Color::White()) : feather;
  if (pixel) {
    // Single unturned pixels of the coarse picture (kPixelSize units each).
    d.startColorA = d.startColorB = Color::Hex(kPixelShades[1]);
    // Equal ends fix the size at 8 units and a factor of 1 holds it for life, so a particle keeps
    // filling one picture pixel. The ordinary feathers shrink instead, for example from 6 to 2.4.
    d.startSize = {kPixelSize, kPixelSize};
    d.endSizeFactor = 1.f;
    d.angularVelocity = {0, 0};
  }
  GameObject* obj = looks::Node(engine, "Feathers", parent, {});
  return obj->AddComponent<ParticleEmitter>(d, order::kEffects);
}
}  // namespace

FDCharacter* BuildCharacter(Engine& engine, GameObject* parent, Vec3 position, const CharacterDef& def) {
  GameObject* obj = looks::Node(engine, def.name, parent, position);
  obj->SetTag("Player");
  Rigidbody2DDef body;
  // A kinematic body ignores gravity, so the character hangs at its start. The gravity scale and
  // mass below take effect only once the body is made dynamic.
  body.type = BodyType::Kinematic;
  body.gravityScale = def.gravityScale;
  body.mass = def.mass;
  obj->AddComponent<Rigidbody2D>(body);
  CircleCollider2DDef circle;
  circle.radius = def.radius;
  obj->AddComponent<CircleCollider2D>(circle);

  auto* character = obj->AddComponent<FDCharacter>();
  character->m_particleSystem = BuildFeathers(engine, obj, def.pixel);
  ClipLibrary& clips = engine.clips();
  character->m_audioFlap = clips.Get("flap");
  character->m_audioBumpCoin = clips.Get("coin");
  character->m_audioHit = clips.Get("pipe_hit");
  if (def.pixel) {
    // This variant returns before m_look and m_objectTrail are assigned, so code using them must
    // allow for a character without either.
    SpriteNode(engine, "Pixel", obj, {}, Sprite::Solid(Color::Hex(kPixelShades[0])), {def.radius * 2, def.radius * 2},
               order::kCharacter)->upright = true;
    return character;
  }
  // The looks: one child per ball, the selected one shown (they turn with the character).
  GameObject* looksObj = looks::Node(engine, "Looks", obj, {});
  auto* prop = looksObj->AddComponent<PropBall>();
  const auto& all = looks::BallLooks();
  for (const BallRecord& r : BallRecords()) {
    // The remainder wraps a look number past the end of the list: with 10 looks, 12 picks entry 2.
    // It needs at least one look to exist.
    looks::BallParts parts = looks::BuildBall(engine, all[static_cast<size_t>(r.look) % all.size()], looksObj, def.radius, false);
    parts.root->SetName(r.name);
    parts.root->transform().SetLocalPosition({});
    parts.sprite->SetSortingOrder(order::kCharacter);
    // One step behind the ball at 10 but still in front of the trail at 5. Not every look has a
    // halo.
    if (parts.halo) parts.halo->SetSortingOrder(order::kCharacter - 1);
    parts.root->SetActive(false);
    // Entries follow the order of BallRecords, so a ball's index here is its record's index. All
    // are built hidden, and EnableBall(0) then picks the first.
    prop->m_listOfBallTypes.push_back(BallTypeOf(r, parts.root, engine.clips()));
  }
  prop->EnableBall(0);

  GameObject* trailObj = looks::Node(engine, "Trail", obj, {});
  auto* trail = trailObj->AddComponent<TrailRenderer>(48, order::kTrail);
  trail->time = 0.25f;
  // Narrower than the ball: at a radius of 9 the trail starts 12.6 wide behind a ball of 18.
  trail->startWidth = def.radius * 1.4f;
  trail->startColor = Color::White().WithAlpha(0.4f);

  character->m_look = prop;
  character->m_objectTrail = trailObj;
  return character;
}

}  // namespace rv::scene::arcade
