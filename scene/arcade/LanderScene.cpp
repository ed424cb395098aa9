/*
 * Assembles the rocket-landing game as one object tree and wires its parts into FDRocketLander.
 * BuildRocketLander makes the inactive root and the mode component first, then calls one helper
 * per part. A helper either returns its piece for the caller to store or, when it is given the
 * mode, fills in the mode's fields itself. Objects are placed relative to their parents, while the
 * limits handed to the mode and to LandingPads are world coordinates with kLanderOrigin added. All
 * the work is done once, at build time; later motion comes from looping tweens, physics and the
 * components.
 */
#include "scene/arcade/LanderScene.h"

#include <string>

#include "arcade/FDRocketLander.h"
#include "arcade/LandingPads.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "scene/looks/LookBuilder.h"
#include "shell/LRCharacter.h"

namespace rv::scene {

namespace {
// The play area, in the lander's own frame (kLanderOrigin): the ground's top at y 0.
// The camera shows the play area edge to edge: leaving the picture is leaving the play.
constexpr float kCameraSize = 260.f, kCameraY = 205.f;
// The camera size is half the picture's height and the picture is taken as 720 by 1280 portrait,
// so this is 260 × 0.5625 = 146.25. The play limits, the pads' area and the fuel gauge's place
// derive from it.
constexpr float kHalfWidth = kCameraSize * 720.f / 1280.f;   // units either side of the middle
// 205 + 260 = 465. The sky's height and the fuel gauge's place follow from it as well as the upper
// play limit.
constexpr float kCeiling = kCameraY + kCameraSize;           // units above the ground
// Half the hull collider's height. The start position, m_launchBelow and the flame's offset use it
// too, so they move together when it changes; the hull, nose and fin sprites have sizes of their
// own and do not.
constexpr float kRocketHalfHeight = 15.f;
constexpr Vec3 kLaunchTop{-100.f, 40.f, 0.f};  // the first pad's top middle
constexpr float kPadWidth = 64.f, kPadThickness = 8.f;
constexpr float kRocketMass = 0.08f;  // thrust lifts 2.5 × its weight at gravity scale 2
constexpr float kMaxLandingTilt = 20.f;  // degrees from upright a landing may lean

// Sorting orders: the sky at the back, the rocket over the pads, sparks in front.
constexpr int kSky = -95, kStars = -94, kHills = -90, kPylon = -85, kGround = -80, kPad = -70, kFlame = -62,
              kRocket = -60, kHud = -50, kSparks = -45;

// Sets colorA alone, so colorB and the other fields keep Sprite's defaults. That suits the
// single-colour circles and triangles built here.
Sprite Shape(Sprite::Shape shape, Color c, int w = 64, int h = 64) {
  Sprite s;
  s.shape = shape;
  s.colorA = c;
  s.texWidth = w;
  s.texHeight = h;
  return s;
}

// Pure backdrop: no part gets a collider or a tag, so the rocket flies in front of it without
// touching it.
void BuildSky(Engine& engine, GameObject* root) {
  // Centred at 232.5 and 965 tall, the gradient reaches from y -250 to 715, well past the camera's
  // view of -55 to 465.
  looks::SpriteNode(engine, "Sky", root, {0, kCeiling * 0.5f, 40},
                    Sprite::VerticalGradient(Color::Hex(0x070b24), Color::Hex(0x3b2a63)), {900, kCeiling + 500}, kSky);
  Random& r = engine.random();
  for (int i = 0; i < 40; ++i) {
    const float size = r.Range(1.5f, 4.f);
    // Stars are scattered wider and higher than the picture (x up to 260 against 146.25, y up to
    // 680 against 465), so fewer than 40 may be in view.
    looks::SpriteNode(engine, "Star" + std::to_string(i), root, {r.Range(-260.f, 260.f), r.Range(120.f, 680.f), 39},
                      Sprite::Disc(Color::White(), 16), {size, size}, kStars, Color(1, 1, 1, r.Range(0.35f, 0.9f)));
  }
  looks::SpriteNode(engine, "Planet", root, {100, 300, 39}, Sprite::Glow(Color::Hex(0xf3c97a)), {120, 120}, kStars);
  looks::SpriteNode(engine, "PlanetDisc", root, {100, 300, 38}, Sprite::Disc(Color::Hex(0xe6a85a)), {54, 54}, kStars);
  for (int i = 0; i < 6; ++i) {
    // Widths cycle through 140, 170 and 200 while the hills stand 100 apart, so neighbours overlap
    // into one ridge. Each is 90 tall and centred at y 8, so it peaks at 53 and its foot is hidden
    // by the ground, which sorts in front.
    const float w = 140.f + 30.f * static_cast<float>(i % 3);
    looks::SpriteNode(engine, "Hill" + std::to_string(i), root, {-250.f + 100.f * static_cast<float>(i), 8, 30},
                      Shape(Sprite::Shape::Circle, Color::Hex(0x2a2347)), {w, 90}, kHills);
  }
}

GameObject* BuildGround(Engine& engine, GameObject* root) {
  // Centred at -40 and 80 tall, which puts the upper edge at y 0, the zero that the other heights
  // are measured from.
  SpriteRenderer* g = looks::SpriteNode(engine, "Ground", root, {0, -40, 0},
                                        Sprite::VerticalGradient(Color::Hex(0x6b5a7e), Color::Hex(0x2d2540)),
                                        {900, 80}, kGround);
  GameObject* ground = g->gameObject();
  // The tag is what tells this collider from the pads', which get no tag here.
  ground->SetTag("Die");
  BoxCollider2DDef box;
  box.size = {900, 80};
  ground->AddComponent<BoxCollider2D>(box);
  Random& r = engine.random();
  for (int i = 0; i < 9; ++i) {
    const float w = r.Range(14.f, 40.f);
    // Positions are relative to the slab's centre. A crater's middle lies at most 30 above it and
    // its half height is at most 7, so it stays below the surface at 40.
    looks::SpriteNode(engine, "Crater" + std::to_string(i), ground, {r.Range(-200.f, 200.f), r.Range(8.f, 30.f), 0},
                      Shape(Sprite::Shape::Circle, Color::Hex(0x4a3d5e)), {w, w * 0.35f}, kGround + 1);
  }
  return ground;
}

// The pad's origin is the centre of its slab, so the surface to land on is kPadThickness / 2 = 4
// above the object's position. Whoever places a pad by its top must subtract that.
GameObject* BuildPad(Engine& engine, GameObject* root, int index) {
  SpriteRenderer* top = looks::SpriteNode(engine, "Pad" + std::to_string(index), root, {0, 0, 0},
                                          Sprite::Rounded(Color::White(), 0.3f, 128, 16), {kPadWidth, kPadThickness},
                                          kPad);
  GameObject* pad = top->gameObject();
  BoxCollider2DDef box;
  box.size = {kPadWidth, kPadThickness};
  pad->AddComponent<BoxCollider2D>(box);
  // A pylon down into the ground whatever the pad's height, and two beacons.
  looks::SpriteNode(engine, "Pylon", pad, {0, -300, 0}, Sprite::Solid(Color::Hex(0x59607a)), {10, 600}, kPylon);
  // The strut sits directly under the slab. Like the pylon it is a picture without a collider, so
  // only the slab itself can be landed on or hit.
  looks::SpriteNode(engine, "Strut", pad, {0, -8, 0}, Sprite::Solid(Color::Hex(0x7a8199)), {kPadWidth * 0.6f, 6},
                    kPylon);
  for (int side = -1; side <= 1; side += 2) {
    SpriteRenderer* lamp = looks::SpriteNode(engine, side < 0 ? "BeaconL" : "BeaconR", pad,
                                             {side * (kPadWidth * 0.5f - 3), 7, 0}, Sprite::Glow(Color::Hex(0xfff2a8)),
                                             {12, 12}, kPad + 1);
    // Each lamp shrinks to 0.45 of its size in half a second and grows back, without end, which
    // reads as blinking.
    engine.tweens().ScaleUniform(lamp->gameObject(), 0.45f, 0.5f).SetLoopPingPong();
  }
  return pad;
}

// The rocket, nose up, its origin in the middle of its hull; the flame hangs under it.
Rigidbody2D* BuildRocket(Engine& engine, GameObject* root, FDRocketLander* mode) {
  // One unit of air is left between the hull collider and the pad: the origin starts at 40 + 16 =
  // 56 and the collider ends 15 below it, at 41. The mode's m_rootRocket is set to the same spot,
  // so keep the two expressions equal.
  GameObject* rocket = looks::Node(engine, "Rocket", root, kLaunchTop + Vec3{0, kRocketHalfHeight + 1, 0});
  Rigidbody2DDef body;
  body.mass = kRocketMass;
  // Turning is damped far more strongly than travel (3 against 0.15), so a spin dies away soon
  // while the rocket keeps most of its drift.
  body.angularDrag = 3.f;
  body.drag = 0.15f;
  body.gravityScale = FDRocketLander::kGravityScale;
  auto* rb = rocket->AddComponent<Rigidbody2D>(body);
  BoxCollider2DDef hull;
  hull.size = {18, kRocketHalfHeight * 2};
  // No bounce, so a touchdown does not throw the rocket up again; the high friction keeps it from
  // sliding along the pad.
  hull.material.bounciness = 0.f;
  hull.material.friction = 0.8f;
  rocket->AddComponent<BoxCollider2D>(hull);
  auto* lander = rocket->AddComponent<LRCharacter>();
  // The limit lives in this file and is handed over here, so changing kMaxLandingTilt is enough to
  // alter how far a landing may lean.
  lander->m_maxLandingTilt = kMaxLandingTilt;
  mode->m_character = lander;

  const Color hullColor = Color::Hex(0xeef1f7), trim = Color::Hex(0xe2483d);
  // The sprites only roughly follow the 18 by 30 collider: the hull is 13 wide, and the nose's tip
  // reaches y 19 while the collider stops at 15.
  looks::SpriteNode(engine, "Hull", rocket, {0, -1, 0}, Sprite::Rounded(hullColor, 0.45f, 48, 96), {13, 24}, kRocket);
  looks::SpriteNode(engine, "Nose", rocket, {0, 14, 0}, Shape(Sprite::Shape::Triangle, trim), {13, 10}, kRocket);
  looks::SpriteNode(engine, "Window", rocket, {0, 4, 0}, Sprite::Disc(Color::Hex(0x5cc8ff)), {6, 6}, kRocket + 1);
  looks::SpriteNode(engine, "WindowRim", rocket, {0, 4, 0}, Sprite::RingOf(Color::Hex(0x8a93a6), 0.3f), {8, 8},
                    kRocket + 1);
  for (int side = -1; side <= 1; side += 2) {
    SpriteRenderer* fin = looks::SpriteNode(engine, side < 0 ? "FinL" : "FinR", rocket, {side * 7.5f, -9, 0},
                                            Shape(Sprite::Shape::Triangle, trim), {7, 11}, kRocket - 1);
    fin->flipX = side > 0;
    SpriteRenderer* leg = looks::SpriteNode(engine, side < 0 ? "LegL" : "LegR", rocket, {side * 7.f, -13, 0},
                                            Sprite::Solid(Color::Hex(0x9aa1b5)), {2, 6}, kRocket - 2);
    leg->gameObject()->transform().SetLocalEulerAngles({0, 0, side * -20.f});
  }
  // The flame: an outer orange cone and an inner yellow one, flickering.
  GameObject* flame = looks::Node(engine, "Boost", rocket, {0, -kRocketHalfHeight - 6, 0});
  SpriteRenderer* outer = looks::SpriteNode(engine, "FlameOuter", flame, {0, 0, 0},
                                            Shape(Sprite::Shape::Triangle, Color::Hex(0xff8a2a)), {10, 16}, kFlame);
  // The triangles are flipped to point downwards, away from the hull.
  outer->flipY = true;
  SpriteRenderer* inner = looks::SpriteNode(engine, "FlameInner", flame, {0, 2, 0},
                                            Shape(Sprite::Shape::Triangle, Color::Hex(0xffe66b)), {5, 9}, kFlame + 1);
  inner->flipY = true;
  // The tween runs on the shared parent, so both cones stretch together, to 1.35 times their
  // height and back in 0.07 seconds each way.
  engine.tweens().ScaleY(flame, 1.35f, 0.07f).SetLoopPingPong();
  // The engine starts unlit. Switching this one node through m_rocketBoost shows or hides both
  // cones.
  flame->SetActive(false);
  mode->m_rocketBoost = flame;
  return rb;
}

ParticleEmitter* BuildSparks(Engine& engine, GameObject* root) {
  ParticleEmitterDef d;
  d.maxParticles = 40;
  d.startSpeed = {60, 170};
  d.startLifetime = {0.4f, 0.9f};
  d.startSize = {2, 5};
  // Sparks shrink as they age: one born at size 5 ends at 1.5.
  d.endSizeFactor = 0.3f;
  d.startColorA = Color::Hex(0xffe066);
  d.startColorB = Color::Hex(0xff5a1f);
  d.gravityModifier = 0.15f;
  d.drag = 1.5f;
  d.shape = ParticleEmitterDef::Shape::Circle;
  d.radius = 6;
  d.sprite = Sprite::Glow(Color::White(), 32);
  d.blend = BlendMode::Additive;
  // The emitter hangs under the root and not under the rocket, so it neither follows the rocket
  // nor goes dark when the rocket is switched off. It has to be moved to the crash before it is
  // used.
  GameObject* o = looks::Node(engine, "CrashSparks", root, {});
  return o->AddComponent<ParticleEmitter>(d, kSparks);
}

// The tank: a frame and a fill that shrinks towards its left end, at the top left.
GameObject* BuildFuelGauge(Engine& engine, GameObject* root) {
  // Under the coin bar and the score board, at the left edge.
  GameObject* gauge = looks::Node(engine, "FuelGauge", root, {-kHalfWidth + 12, kCeiling - 130, 0});
  looks::TextNode(engine, "FuelLabel", gauge, {20, 12, 0}, "FUEL", 9.f, Color(1, 1, 1, 0.85f), kHud);
  // The frame spans x -2 to 82 and the fill 0 to 80, which leaves an even rim of 2 at both ends.
  looks::SpriteNode(engine, "FuelFrame", gauge, {40, 0, 0}, Sprite::Rounded(Color(0, 0, 0, 0.45f), 0.5f, 128, 16),
                    {84, 9}, kHud);
  SpriteRenderer* fill = looks::SpriteNode(engine, "FuelFill", gauge, {0, 0, 0},
                                           Sprite::Rounded(Color::Hex(0xffc84a), 0.5f, 128, 16), {80, 6}, kHud + 1);
  // With the pivot on the left edge, scaling the returned object in x keeps that edge fixed and
  // draws the right end in. A centred pivot would shrink it from both sides.
  fill->pivot = {0.f, 0.5f};
  fill->gameObject()->transform().SetLocalPosition({0, 0, 0});
  return fill->gameObject();
}

void BuildHint(Engine& engine, GameObject* root, FDRocketLander* mode) {
  // Above the highest pad (the pads stand up to y 260) and under the score board.
  GameObject* hint = looks::Node(engine, "LanderHint", root, {0, 302, 0});
  for (const auto& [y, line] : {std::pair{14.f, "HOLD TO FIRE THE ENGINE"}, std::pair{0.f, "DRAG SIDEWAYS TO TILT"},
                                std::pair{-14.f, "LAND SOFTLY ON THE GREEN PAD"}}) {
    TextLabel* t = looks::TextNode(engine, "HintLine", hint, {0, y, 0}, line, 10.f, Color::White(), kHud);
    t->shadowColor = Color(0, 0, 0, 0.6f);
    t->shadowOffset = {1, -1};
  }
  mode->m_hint = hint;
}
}  // namespace

// The order matters: the mode must exist before BuildRocket and BuildHint, which write into it,
// and the pads before their positions are set.
FDRocketLander* BuildRocketLander(Engine& engine) {
  GameObject* root = engine.CreateObject("FDRocketLander");
  root->transform().SetLocalPosition(kLanderOrigin);
  root->SetActive(false);
  auto* mode = root->AddComponent<FDRocketLander>();
  mode->GameName = "LANDER";
  mode->GameType = GAME_TYPE::ENDLESS;
  mode->CameraStats = {kLanderOrigin + Vec3{0, kCameraY, -10}, {0, 0, 0}, kCameraSize, 0.3f, 1000.f};

  BuildSky(engine, root);
  BuildGround(engine, root);
  auto* pads = root->AddComponent<LandingPads>();
  // Braced elements are built left to right, so index 0 is Pad0, the one placed under the rocket
  // below.
  pads->m_pads = {BuildPad(engine, root, 0), BuildPad(engine, root, 1)};
  // Before the first set-up the rocket already stands on its launch pad (the title shows it).
  pads->m_pads[0]->transform().SetLocalPosition(kLaunchTop - Vec3{0, kPadThickness * 0.5f, 0});
  pads->m_pads[1]->transform().SetLocalPosition({100, 200, 0});
  // Half a pad's width plus 6 is kept from either side, so a whole pad stays in the picture:
  // centres may lie up to 146.25 - 32 - 6 = 108.25 from the middle.
  pads->m_areaMin = {kLanderOrigin.x - kHalfWidth + kPadWidth * 0.5f + 6, kLanderOrigin.y + 30};
  pads->m_areaMax = {kLanderOrigin.x + kHalfWidth - kPadWidth * 0.5f - 6, kLanderOrigin.y + 260};
  mode->m_pads = pads;

  mode->m_rigidbodyRocket = BuildRocket(engine, root, mode);
  // An empty marker beside the rocket, not under it, so it keeps the start pose while the rocket
  // flies.
  mode->m_rootRocket = looks::Node(engine, "RocketStart", root, kLaunchTop + Vec3{0, kRocketHalfHeight + 1, 0});
  // The distance from the rocket's origin down to the launch pad's top, 16, matching the offset
  // used for the start position.
  mode->m_launchBelow = kRocketHalfHeight + 1;
  // The lower limit lies 10 under the ground's surface, so a rocket resting on the ground is still
  // inside the play area.
  mode->m_playMin = {kLanderOrigin.x - kHalfWidth, kLanderOrigin.y - 10};
  mode->m_playMax = {kLanderOrigin.x + kHalfWidth, kLanderOrigin.y + kCeiling};
  mode->m_sparks = BuildSparks(engine, root);
  mode->m_fuelGauge = BuildFuelGauge(engine, root);
  BuildHint(engine, root, mode);

  ClipLibrary& clips = engine.clips();
  mode->m_audioThrust = clips.Get("thrust");
  mode->m_audioLand = clips.Get("board_thud");  // the feet on the pad; the game's score chime follows
  mode->m_audioCrash = clips.Get("pipe_hit");
  return mode;
}

}  // namespace rv::scene
