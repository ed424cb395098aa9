/*
 * Builds the feedback for a shot as a set of hidden objects and hands them to one
 * ParticleShootManager: particle bursts, a charge glow, camera flashes, two floating texts and a
 * white screen flash. Emitters and texts start switched off, so nothing is seen until one is
 * activated. The shared helpers set the common values, and the builder then adjusts single effects
 * before creating them. The root stays inactive until every field is filled.
 */
#include "scene/basketball/EffectsBuilder.h"

#include "basketball/ParticleShootManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::scene {

namespace {
// The callers pass white, so that the emitters' start colours tint the star unaltered.
Sprite Star(Color c) {
  Sprite s;
  s.shape = Sprite::Shape::Star;
  s.colorA = c;
  s.count = 5;
  s.texWidth = s.texHeight = 32;
  return s;
}

ParticleEmitter* Emitter(Engine& engine, GameObject* parent, const char* name, const ParticleEmitterDef& d,
                         int order = looks::layer::kEffects) {
  GameObject* o = looks::Node(engine, name, parent, {});
  auto* e = o->AddComponent<ParticleEmitter>(d, order);
  o->SetActive(false);
  return e;
}

// A burst at the ring: `count` pieces thrown up and out, falling back through the net.
ParticleEmitterDef Burst(int count, Vec2 speed, Vec2 size, Color a, Color b, const Sprite& sprite) {
  ParticleEmitterDef d;
  // The spare 8 keep the burst whole even if a few pieces of an earlier one are still alive: 26
  // pieces get a cap of 34. Pieces live up to 0.9 seconds and so can outlast the 0.6 second
  // duration.
  d.maxParticles = count + 8;
  d.duration = 0.6f;
  d.startSpeed = speed;
  d.startLifetime = {0.45f, 0.9f};
  d.startSize = size;
  d.endSizeFactor = 0.4f;
  d.startRotation = {0, 360};
  d.angularVelocity = {-360, 360};
  d.startColorA = a;
  d.startColorB = b;
  d.gravityModifier = 0.35f;
  d.drag = 1.2f;
  d.bursts[0] = {0.f, count};
  d.burstCount = 1;
  d.coneAngle = 65;
  d.radius = 8;
  d.sprite = sprite;
  return d;
}

TextLabel* FloatingText(Engine& engine, GameObject* parent, const char* name, float size) {
  TextLabel* t = looks::TextNode(engine, name, parent, {}, "", size, Color::White(), looks::layer::kEffects + 3, true);
  t->shadowColor = Color(0, 0, 0, 0.55f);
  t->shadowOffset = {2.5f, -2.5f};
  // Hidden twice over: the label has to be activated and also scaled up from zero before it can be
  // read.
  t->gameObject()->transform().SetLocalScale({0, 0, 0});
  t->gameObject()->SetActive(false);
  return t;
}
}  // namespace

ParticleShootManager* BuildShotEffects(Engine& engine, GameObject* camera) {
  GameObject* root = engine.CreateObject("ShotEffects");
  // Off while the children and fields are set, and on again at the very end, so the manager wakes
  // with its references complete.
  root->SetActive(false);
  auto* fx = root->AddComponent<ParticleShootManager>();

  fx->m_effectScoredPoints = FloatingText(engine, root, "ScoredPoints", 64);
  fx->m_effectScoreTag = FloatingText(engine, root, "ScoreTag", 46);

  fx->m_normalParticle = Emitter(engine, root, "NormalBurst",
                                 Burst(26, {50, 140}, {2.5f, 5.f}, Color::White(), Color::Hex(0x9fd8ff),
                                       Sprite::Disc(Color::White(), 16)));
  ParticleEmitterDef ringless = Burst(46, {70, 200}, {3.f, 7.f}, Color::Hex(0xffe14a), Color::Hex(0xff9a1a),
                                      Star(Color::White()));
  // Additive blending makes overlapping stars add up to a brighter core; the normal and classic
  // bursts leave the blend at its default.
  ringless.blend = BlendMode::Additive;
  fx->m_ringlessParticle = Emitter(engine, root, "RinglessBurst", ringless);
  ParticleEmitterDef special = Burst(36, {60, 170}, {3.f, 6.f}, Color::Hex(0xffd21a), Color::Hex(0xfff6c0),
                                     Star(Color::White()));
  special.coneAngle = 90;
  special.blend = BlendMode::Additive;
  fx->m_specialParticle = Emitter(engine, root, "SpecialBurst", special);
  fx->m_classicParticle = Emitter(engine, root, "ClassicBurst",
                                  Burst(14, {30, 80}, {2.f, 4.f}, Color::Hex(0xffb36a), Color::White(),
                                        Sprite::Disc(Color::White(), 16)));

  // The glow under a charging ball: soft embers rising from the floor.
  ParticleEmitterDef glow;
  // Enough for a steady glow: 28 embers a second, each living at most 0.7 seconds, keep about 20
  // alive at once.
  glow.maxParticles = 40;
  glow.duration = 1.f;
  glow.looping = true;
  glow.rateOverTime = 28;
  glow.startSpeed = {6, 22};
  glow.startLifetime = {0.35f, 0.7f};
  glow.startSize = {10, 18};
  glow.endSizeFactor = 0.25f;
  glow.startColorA = Color::Hex(0xffb33a).WithAlpha(0.8f);
  glow.startColorB = Color::Hex(0xff6a1a).WithAlpha(0.6f);
  glow.coneAngle = 20;
  glow.radius = 14;
  glow.sprite = Sprite::Glow(Color::White(), 32);
  glow.blend = BlendMode::Additive;
  // One layer above the shadows, so the embers show over the ball's shadow on the floor.
  fx->m_chargedParticle = Emitter(engine, root, "GroundCharge", glow, looks::layer::kShadows + 1);

  // Photographers in the stands: short white flashes along three rows of the crowd (the rows
  // under the first one play when it is switched on).
  ParticleEmitterDef flashes;
  flashes.maxParticles = 32;
  flashes.duration = 2.f;
  flashes.looping = true;
  flashes.rateOverTime = 22;
  // With no speed a flash stays where it appears. At 22 a second and at most 0.14 seconds each,
  // about 3 are lit at once, which reads as scattered twinkling.
  flashes.startSpeed = {0, 0};
  flashes.startLifetime = {0.06f, 0.14f};
  flashes.startSize = {5, 12};
  flashes.startRotation = {0, 90};
  flashes.colorOverLifeStart = Color::White();
  flashes.colorOverLifeEnd = Color::White().WithAlpha(0.2f);
  flashes.coneAngle = 0;
  flashes.radius = 230;  // across the whole width of the stands
  flashes.sprite = Star(Color::White());
  flashes.blend = BlendMode::Additive;
  fx->m_cameraParticles = Emitter(engine, root, "CameraFlashes", flashes, looks::layer::kCrowd + 1);
  GameObject* rows = fx->m_cameraParticles->gameObject();
  rows->transform().SetLocalPosition({0, 25, 0});
  // Set for the two rows below, which are given to no field of the manager. As children of the
  // first row's object they become active together with it, and this makes them start by
  // themselves.
  flashes.playOnEnable = true;
  // Offsets from the first row at y = 25, so the rows lie at -30 and 100. The upper one flashes
  // less often and with smaller stars, as if further away, and draws just over the upper crowd.
  for (float dy : {-55.f, 75.f}) {
    flashes.rateOverTime = dy > 0 ? 12.f : 22.f;
    flashes.startSize = dy > 0 ? Vec2{3, 7} : Vec2{5, 12};
    GameObject* row = looks::Node(engine, "CameraFlashRow", rows, {0, dy, 0});
    row->AddComponent<ParticleEmitter>(flashes, dy > 0 ? looks::layer::kUpperCrowd + 1 : looks::layer::kCrowd + 1);
  }

  // The white flash covers the whole view; under the camera it follows shakes and moves.
  GameObject* flash = looks::Node(engine, "WhiteFlash", camera, {0, 0, 0});
  // At 6000 units square it still covers the view when the camera moves or shakes, and at 0.45
  // alpha the scene shows through. Without a camera it has no parent and stays at the world's
  // origin.
  flash->AddComponent<SpriteRenderer>(Sprite::Solid(Color::White()), Vec2{6000, 6000}, looks::layer::kTitle + 20,
                                      Color(1, 1, 1, 0.45f));
  flash->SetActive(false);
  fx->m_objWhiteFlash = flash;

  fx->m_audioCamera = engine.clips().Get("camera_shutter");
  fx->m_audioCrowd = engine.clips().Get("crowd_cheer");
  root->SetActive(true);
  return fx;
}

}  // namespace rv::scene
