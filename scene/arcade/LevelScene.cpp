/*
 * Assembles the flap-and-land game: a character with feet and a crown, a pool of landing pads, and
 * scenery meant to move with the camera. BuildFlapAndLand creates the mode and places its root at
 * kWorldOrigin, then hangs each part beneath it and stores the pointers that the mode and
 * LevelCourse work with. Positions are local to the root, except the camera's, which is given in
 * world coordinates. The pads are built switched off and unplaced, so the course has to position
 * and activate them before they can be seen or landed on.
 */
#include "scene/arcade/LevelScene.h"

#include <string>

#include "arcade/FCCharacterChecker.h"
#include "arcade/FCCharacterDieChecker.h"
#include "arcade/FDCharacter.h"
#include "arcade/FDGamesceneLevel.h"
#include "arcade/LevelCourse.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "scene/ModeObject.h"
#include "scene/arcade/ArcadeLayout.h"
#include "scene/arcade/CharacterBuilder.h"
#include "scene/arcade/FlappyPrefabs.h"
#include "scene/looks/LookBuilder.h"

namespace rv::scene {

namespace {
using namespace rv::scene::arcade;
using looks::Node;
using looks::SpriteNode;

// The size of the pool. The course receives exactly this many pads and has to reuse them for a
// longer run.
constexpr int kPads = 6;
constexpr float kPadWidth = 64.f, kPadHeight = 10.f;
constexpr float kCameraSize = 190.f;  // the next pad shows before the character is over the last
constexpr float kWaterTop = -62.f;  // world y of the water's surface
// The feet stand out under the body upright; tilted past ~50 degrees the body meets the pad first.
constexpr Vec2 kFeetSize{7.f, 4.f};
// The feet box spans y -11.5 to -7.5 from the body's centre, and the crown's circle 5 to 12, so
// the two never overlap and a contact belongs to one or the other.
constexpr float kFeetY = -9.5f;
constexpr float kCrownRadius = 3.5f, kCrownY = 8.5f;

// Feet and crown are child objects with their own colliders and checkers, so a contact can be told
// apart by the part that was hit: FCCharacterChecker sits on the feet, FCCharacterDieChecker on
// the crown.
void BuildFeetAndCrown(Engine& engine, FDCharacter* character) {
  GameObject* body = character->gameObject();
  GameObject* feet = Node(engine, "Feet", body, {0, kFeetY, 0});
  BoxCollider2DDef box;
  box.size = kFeetSize;
  box.material.bounciness = 0.f;
  // Little grip and no bounce: the feet settle on a pad without hopping but may still slide a bit.
  // The pads use the same friction.
  box.material.friction = 0.2f;
  feet->AddComponent<BoxCollider2D>(box);
  feet->AddComponent<FCCharacterChecker>()->m_scriptCharacter = character;
  SpriteNode(engine, "Boots", feet, {}, Sprite::Rounded(Color::Hex(0x5a3b22), 0.4f, 32, 16), kFeetSize, order::kCharacter - 1);
  GameObject* crown = Node(engine, "Crown", body, {0, kCrownY, 0});
  CircleCollider2DDef circle;
  circle.radius = kCrownRadius;
  crown->AddComponent<CircleCollider2D>(circle);
  crown->AddComponent<FCCharacterDieChecker>();
}

// The origin is the collider's centre, so the surface stands kPadHeight / 2 = 5 above the object's
// position.
GameObject* BuildPad(Engine& engine, GameObject* parent, int index) {
  GameObject* pad = Node(engine, "LandingPad" + std::to_string(index), parent, {});
  BoxCollider2DDef box;
  box.size = {kPadWidth, kPadHeight};
  box.material.friction = 0.2f;
  pad->AddComponent<BoxCollider2D>(box);
  SpriteNode(engine, "Earth", pad, {0, -1, 0}, Sprite::Rounded(Color::Hex(0x8a5a34), 0.25f, 128, 24),
             {kPadWidth, kPadHeight - 2}, order::kFloor);
  // The grass covers y 1.5 to 5.5, half a unit above the collider's top, so boots that rest on the
  // pad look slightly sunk into it.
  SpriteNode(engine, "Grass", pad, {0, kPadHeight * 0.5f - 1.5f, 0}, Sprite::Rounded(Color::Hex(0x6bd35a), 0.5f, 128, 12),
             {kPadWidth + 2, 4}, order::kFloor + 1);
  SpriteRenderer* post = SpriteNode(engine, "Post", pad, {0, -kPadHeight * 0.5f, 0}, Sprite::Solid(Color::Hex(0x6b4a2e)),
                                    {8, 200}, order::kFloor - 1);
  // Pivoting at the top hangs the post from the pad's underside at -5 down to -205, whatever
  // height the pad is given.
  post->pivot = {0.5f, 1.f};
  // A little flag marks the pad to land on.
  SpriteNode(engine, "FlagPole", pad, {kPadWidth * 0.5f - 5, 10, 0}, Sprite::Solid(Color::Hex(0xeeeeee)), {1.2f, 16},
             order::kFloor + 1);
  SpriteRenderer* flag = SpriteNode(engine, "Flag", pad, {kPadWidth * 0.5f - 1, 15, 0},
                                    Sprite::Rounded(Color::Hex(0xffd23a), 0.2f, 32, 24), {7, 5}, order::kFloor + 1);
  // The flag narrows from 7 to 4.9 and widens again, which looks like fluttering.
  engine.tweens().ScaleX(flag->gameObject(), 0.7f, 0.4f).SetLoopPingPong();
  pad->SetActive(false);
  return pad;
}

// What follows the camera: the dusk sky, far hills and the water, which kills.
GameObject* BuildFollowers(Engine& engine, GameObject* parent) {
  // One parent for everything that must stay in view, so the mode moves a single object and the
  // sky, hills, water and hint keep their places relative to each other.
  GameObject* f = Node(engine, "Followers", parent, {0, 0, 0});
  Sprite sky;
  sky.shape = Sprite::Shape::Gradient;
  sky.colorA = Color::Hex(0x35306e);
  sky.colorB = Color::Hex(0xf2a65e);
  sky.texWidth = 8;
  sky.texHeight = 128;
  SpriteNode(engine, "DuskSky", f, {0, 40, 0}, sky, {700, 420}, order::kSky);
  SpriteNode(engine, "Sun", f, {60, 2, 0}, Sprite::Glow(Color::Hex(0xffd38a), 64), {90, 90}, order::kSky + 1);
  // Hills are 120 wide and 80 apart, so they overlap without gaps; their heights cycle through 70,
  // 84 and 98.
  for (int i = 0; i < 7; ++i)
    SpriteNode(engine, "Hill" + std::to_string(i), f, {-240.f + 80.f * static_cast<float>(i), -48, 0},
               Sprite::Disc(Color::Hex(0x4b3b6e), 64), {120, 70.f + 14.f * static_cast<float>(i % 3)}, order::kClouds);
  // The centre lies 90, half the height, below kWaterTop, so the surface falls exactly on it. The
  // water sorts in front of the pads and their posts, which therefore seem to stand in it.
  SpriteRenderer* water = SpriteNode(engine, "Water", f, {0, kWaterTop - 90, 0},
                                     Sprite::VerticalGradient(Color::Hex(0x2d8fd0), Color::Hex(0x123c6b)), {600, 180},
                                     order::kFloor + 2);
  GameObject* w = water->gameObject();
  w->SetTag("Enemy");
  BoxCollider2DDef box;
  // Must equal the sprite's size, or the character would be stopped above or below the visible
  // surface.
  box.size = {600, 180};
  w->AddComponent<BoxCollider2D>(box);
  Sprite waves;
  waves.shape = Sprite::Shape::Stripes;
  waves.colorA = Color::Hex(0x8fd4ff);
  waves.colorB = Color::Hex(0x2d8fd0);
  waves.count = 24;
  waves.texWidth = 256;
  waves.texHeight = 8;
  GameObject* crest = SpriteNode(engine, "Waves", f, {0, kWaterTop, 0}, waves, {600, 3}, order::kFloor + 3)->gameObject();
  // Only the thin crest sways, by 12 units; the collider belongs to the water object and stays
  // still.
  engine.tweens().MoveLocalX(crest, 12.f, 1.2f).SetLoopPingPong();
  return f;
}

GameObject* BuildHint(Engine& engine, GameObject* parent) {
  GameObject* hint = Node(engine, "LevelHint", parent, {0, 0, 0});
  for (const auto& [y, line] : {std::pair{12.f, "TAP TO FLAP"}, std::pair{0.f, "EVERY FLAP TURNS YOU"},
                                std::pair{-12.f, "LAND UPRIGHT ON A PAD"}}) {
    TextLabel* t = looks::TextNode(engine, "HintLine", hint, {0, y, 0}, line, 8.f, Color::White(), order::kMessage);
    t->shadowColor = Color(0, 0, 0, 0.6f);
    t->shadowOffset = {0.8f, -0.8f};
  }
  return hint;
}
}  // namespace

FDGamesceneLevel* BuildFlapAndLand(Engine& engine) {
  // The root stands at kWorldOrigin, so adding kCharacterStart gives the character's world
  // position, from which the camera's x is offset.
  const Vec3 start = kWorldOrigin + kCharacterStart;
  const ::CameraStats camera{{start.x + FDGamesceneLevel::kCameraOffsetX, FDGamesceneLevel::kCameraY,
                              FDGamesceneLevel::kCameraZ},
                             {0, 0, 0},
                             kCameraSize,
                             0.3f,
                             1000.f};
  auto* mode = NewMode<FDGamesceneLevel>(engine, GAME_TYPE::ENDLESS, game::kFlapAndLand, camera);
  GameObject* root = mode->gameObject();
  root->transform().SetPosition(kWorldOrigin);

  CharacterDef def;
  def.name = "LevelCharacter";
  FDCharacter* character = BuildCharacter(engine, root, kCharacterStart, def);
  // Needs the finished character, because both parts become its children and the feet's checker
  // points back to it.
  BuildFeetAndCrown(engine, character);
  mode->Character = character;

  GameObject* course = Node(engine, "Course", root, {});
  auto* c = course->AddComponent<LevelCourse>();
  for (int i = 0; i < kPads; ++i) c->m_pads.push_back(BuildPad(engine, course, i));
  // Tells the course how wide the pads' colliders really are; both come from the same constant and
  // must stay equal.
  c->m_padWidth = kPadWidth;
  // Has to be a name that RegisterFlappyPrefabs registers, where it stands for the full-colour
  // pole.
  c->m_poleTemplate = kLevelPoleTemplate;
  // Spawned objects get a parent of their own next to the course, apart from the pads.
  c->m_rootSpawned = Node(engine, "Spawned", root, {});
  mode->m_course = c;

  mode->m_followers = BuildFollowers(engine, root);
  GameObject* hint = BuildHint(engine, mode->m_followers);
  // Relative to the followers, so the hint travels with the camera instead of staying behind at
  // the start.
  hint->transform().SetLocalPosition({0, 120, 0});
  mode->m_hint = hint;
  return mode;
}

}  // namespace rv::scene
