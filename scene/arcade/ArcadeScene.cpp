/*
 * Builds the worlds of the arcade modes and later connects them to the game screen.
 * BuildArcadePlay registers the flappy templates first, then creates each mode on its own inactive
 * object; BuildFlappy serves both the flappy run and the one-pixel mode, with a flag that swaps
 * the looks. Inside it the mode's root is moved to the world origin before its children are added,
 * since their positions are given in the root's frame. AttachArcadePlay has to wait until the game
 * scene exists, because it fills that object's members and reads its bar.
 */
#include "scene/arcade/ArcadeScene.h"

#include <string>

#include "arcade/FDCharacter.h"
#include "arcade/FDGamesceneFlappy.h"
#include "arcade/FDOnePixelFlappy.h"
#include "arcade/FDGamesceneLevel.h"
#include "arcade/FDRocketLander.h"
#include "arcade/Parallex.h"
#include "arcade/ParallaxBg.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Image.h"
#include "scene/ModeObject.h"
#include "scene/arcade/ArcadeLayout.h"
#include "scene/arcade/CharacterBuilder.h"
#include "scene/arcade/FlappyPrefabs.h"
#include "scene/arcade/LanderScene.h"
#include "scene/arcade/LevelScene.h"
#include "scene/looks/LookBuilder.h"
#include "shell/GameScene.h"

namespace rv::scene {

namespace {
using namespace rv::scene::arcade;
using looks::Node;
using looks::SpriteNode;

constexpr float kFlappyForward = 63.f;  // the flight profile's forward speed, units/s
// How fast the layers follow the camera (units/s): the sky keeps up, the clouds and the far
// city fall behind slowly, the nearer the faster.
constexpr float kSkyFollow = kFlappyForward, kCloudFollow = 55.f, kCityFollow = 40.f;
// Eight towers 30 units apart fill one strip: 8 * 30 = 240. Changing the tower count or spacing
// means changing this width too, or the strips no longer join.
constexpr float kCityStripWidth = 240.f;
constexpr int kCityStrips = 3;
constexpr int kClouds = 24;
// Half of 8 is 4, so a sprite of twice the radius covers exactly one picture pixel.
constexpr float kPixelRadius = kPixelSize * 0.5f;  // the one-pixel character: one picture pixel
constexpr float kCloudSpread = 220.f;  // units between clouds along the layer

::CameraStats FlappyCamera() {
  // The camera is placed from the character's start, world x 20100, plus the set-up offset. Its
  // height is the mode's own constant and doesn't follow the start's y of 38.
  const Vec3 start = kWorldOrigin + kCharacterStart;
  return {{start.x + FDGamesceneFlappy::kCameraSetupOffsetX, FDGamesceneFlappy::kCameraY, FDGamesceneFlappy::kCameraZ},
          FDGamesceneFlappy::kCameraRotation,
          FDGamesceneFlappy::kCameraSize,
          0.3f,
          1000.f};
}

// The follow speed is stored negated. What the player sees is the difference from the forward
// speed of 63: the sky at 63 stands still, the clouds at 55 drift back 8 units/s and the city at
// 40 drifts back 23.
Parallex* Layer(Engine& engine, GameObject* parent, const char* name, Vec3 at, float follow) {
  GameObject* obj = Node(engine, name, parent, at);
  auto* layer = obj->AddComponent<Parallex>();
  layer->parallaxSpeed = {-follow, 0, 0};
  return layer;
}

// The far city: strips of tower silhouettes, recycled along the layer by ParallaxBg.
ParallaxBg* BuildFarCity(Engine& engine, Parallex* layer, bool pixel) {
  GameObject* obj = layer->gameObject();
  auto* bg = obj->AddComponent<ParallaxBg>();
  const Color tower = Color::Hex(pixel ? kPixelShades[2] : 0x9fb4d8);
  for (int s = 0; s < kCityStrips; ++s) {
    GameObject* strip = Node(engine, "CityStrip" + std::to_string(s), obj, {0, 0, 0});
    BoxCollider2DDef box;
    // As wide as the strip's tower pattern, so the bounds give the length that one strip takes up.
    box.size = {kCityStripWidth, 10.f};
    box.isTrigger = true;
    // Only its bounds are read: it takes no part in the simulation.
    strip->AddComponent<BoxCollider2D>(box)->SetEnabled(false);
    // Towers of varied heights across the strip (the same pattern on every strip, so they join).
    for (int t = 0; t < 8; ++t) {
      // Widths cycle through 22, 28 and 34, so the widest towers overlap their neighbours at the
      // 30-unit spacing. The heights run from 60 to 132. Both come from the tower's index, not
      // from a random source, which keeps the strips identical.
      const float w = 22.f + static_cast<float>((t * 7) % 3) * 6.f;
      const float h = 60.f + static_cast<float>((t * 37) % 5) * 18.f;
      // Centres run from -105 to 105. The next strip's first tower would stand at 240 - 105 = 135,
      // again 30 further on, so the seam doesn't show.
      const float x = -kCityStripWidth * 0.5f + 15.f + static_cast<float>(t) * 30.f;
      SpriteRenderer* r = SpriteNode(engine, "Tower", strip, {x, -70.f, 0},
                                     pixel ? Sprite::Solid(Color::White()) : Sprite::Rounded(Color::White(), 0.08f, 32, 64),
                                     {w, h}, order::kFarCity, looks::Shade(tower, 0.9f + 0.03f * static_cast<float>(t % 4)));
      // With the pivot on the lower edge the towers share a base line at y -70 and differ only at
      // the top.
      r->pivot = {0.5f, 0.f};
    }
    // All strips are built at the layer's origin and switched off; m_cityModels hands them to
    // ParallaxBg, which has to place and show them.
    strip->SetActive(false);
    bg->m_cityModels.push_back(strip);
  }
  return bg;
}

// cameraX is in the root's frame, not the world's. It centres the sky on the camera's starting
// view; the city layer starts at the root itself.
void BuildSkyAndClouds(Engine& engine, FDGamesceneFlappy* mode, GameObject* root, float cameraX, bool pixel) {
  Parallex* sky = Layer(engine, root, "Sky", {cameraX, FDGamesceneFlappy::kCameraY, 0}, kSkyFollow);
  Sprite gradient;
  gradient.shape = Sprite::Shape::Gradient;
  gradient.colorA = Color::Hex(0x4aa8e8);
  gradient.colorB = Color::Hex(0xbfe6ff);
  gradient.texWidth = 8;
  gradient.texHeight = 128;
  // Replaces the whole gradient sprite, so none of the settings above apply to the flat sky.
  if (pixel) gradient = Sprite::Solid(Color::Hex(kPixelShades[3]));
  SpriteNode(engine, "SkyGradient", sky->gameObject(), {}, gradient, {900.f, 320.f}, order::kSky);
  Parallex* city = Layer(engine, root, "FarCity", {0, 0, 0}, kCityFollow);
  mode->m_parallaxCity = BuildFarCity(engine, city, pixel);
  // The flat world ends here, with no sun and no clouds, so m_listParallax holds two layers
  // instead of three. Code that reads the list can't rely on a layer's index meaning the same in
  // both modes.
  if (pixel) {
    mode->m_listParallax = {sky, city};
    return;
  }
  SpriteNode(engine, "Sun", sky->gameObject(), {40.f, 100.f, 0}, Sprite::Glow(Color::Hex(0xfff4c0), 64), {60.f, 60.f},
             order::kSky + 1);

  Parallex* clouds = Layer(engine, root, "Clouds", {cameraX, 0, 0}, kCloudFollow);
  for (int c = 0; c < kClouds; ++c) {
    // The offset of 0 to 69 breaks up the even spacing: neighbours end up 203 or 273 units apart.
    // Cloud 1 stands at -100 + 220 + 53 = 173 and the last one, cloud 23, at 4989, which at a
    // drift of 8 units/s lasts for about ten minutes of flight.
    const float x = -100.f + kCloudSpread * static_cast<float>(c) + static_cast<float>((c * 53) % 70);
    const float y = 95.f + static_cast<float>((c * 29) % 60);
    GameObject* cloud = Node(engine, "Cloud", clouds->gameObject(), {x, y, 0});
    for (int p = 0; p < 3; ++p)
      SpriteNode(engine, "Puff", cloud, {static_cast<float>(p - 1) * 12.f, p == 1 ? 5.f : 0.f, 0},
                 Sprite::Disc(Color::White(), 64), {p == 1 ? 26.f : 20.f, p == 1 ? 22.f : 16.f}, order::kClouds,
                 Color(1, 1, 1, 0.85f));
  }

  mode->m_listParallax = {sky, clouds, city};
}

// The character must exist already, since the spotlight becomes its child.
void BuildLights(Engine& engine, FDGamesceneFlappy* mode, FDCharacter* character) {
  GameObject* sun = Node(engine, "DirectionalLight", mode->gameObject(), {});
  mode->m_directionalLight = sun->AddComponent<Light2D>();
  // Day into night, a step every five points.
  mode->m_listCameraColors = {Color::White(), Color::Hex(0xfff0d8), Color::Hex(0xffd0a0), Color::Hex(0xc8b0e8),
                              Color::Hex(0x8090c8)};
  // The night's spotlight travels with the character.
  GameObject* spot = Node(engine, "SpotLight", character->gameObject(), {});
  auto* night = spot->AddComponent<Light2D>();
  night->color = Color::Hex(0x6878b0);
  // Sits on the same object as the light, so switching that object on or off takes both. It is
  // drawn above the character, and additive blending brightens what lies beneath instead of
  // covering it.
  SpriteRenderer* glow = SpriteNode(engine, "Glow", spot, {}, Sprite::Glow(Color::Hex(0xfff2c0).WithAlpha(0.55f), 64),
                                    {120.f, 120.f}, order::kEffects - 1);
  glow->blend = BlendMode::Additive;
  spot->SetActive(false);
  mode->m_spotLight = spot;
}

void BuildMessage(Engine& engine, FDGamesceneFlappy* mode) {
  // Parked at world x 10001, far outside the view, with no text yet. The shadow and the coin are
  // its children, so moving this one object moves all three.
  TextLabel* msg = looks::TextNode(engine, "Message", mode->gameObject(), {-9999, 0, 0}, "", 16.f, Color::White(),
                                   order::kMessage);
  TextLabel* shadow =
      looks::TextNode(engine, "MessageShadow", msg->gameObject(), {1.2f, -1.2f, 0}, "", 16.f, Color(0, 0, 0, 0.5f),
                      order::kMessage - 1);
  (void)shadow;
  mode->m_objectMessage = msg->gameObject();
  mode->m_objectMessageShadow = shadow->gameObject();
  SpriteRenderer* coin = SpriteNode(engine, "MessageCoin", msg->gameObject(), {-22.f, 0, 0},
                                    Sprite::Disc(Color::Hex(0xffcf3a), 64), {10.f, 10.f}, order::kMessage);
  mode->m_objectCoin = coin->gameObject();
}

GameObject* BuildHint(Engine& engine, GameObject* parent) {
  // The same x offset as the camera's centres the hint in the starting view, and its first line
  // stands at y 38 + 66 = 104.
  GameObject* hint = Node(engine, "FlappyHint", parent, kCharacterStart + Vec3{FDGamesceneFlappy::kCameraSetupOffsetX, 66.f, 0});
  float y = 0;
  for (const char* line : {"TAP TO FLAP", "FLY THROUGH THE GAPS"}) {
    // y is still exactly 0 for the first line only, which makes that one the larger heading; the
    // second follows 13 units below.
    TextLabel* t = looks::TextNode(engine, "HintLine", hint, {0, y, 0}, line, y == 0 ? 11.f : 7.f, Color::White(),
                                   order::kMessage);
    t->shadowColor = Color(0, 0, 0, 0.3f);
    t->shadowOffset = {0.8f, -0.8f};  // the default suits the court's scale, not this close view
    y -= 13.f;
  }
  hint->SetActive(false);
  return hint;
}

// The flappy run's world, or (pixel) the one-pixel mode's flat one; `character` receives the
// flying character.
template <class T>
T* BuildFlappy(Engine& engine, game::ModePosition position, bool pixel, FDCharacter** characterOut) {
  ::CameraStats camera = FlappyCamera();
  if (pixel) {
    // A truly coarse picture; the texts over the play (hint, exclamation) stay readable.
    camera.PixelSize = kPixelSize;
    // That is 34, the shadow's order, with the message and hint at 35. The particles at 30 and the
    // glow at 29 stay below it and go coarse with the rest of the picture.
    camera.SharpFromOrder = order::kMessage - 1;  // the message and its shadow
  }
  auto* mode = NewMode<T>(engine, GAME_TYPE::ENDLESS, position, camera);
  GameObject* root = mode->gameObject();
  root->transform().SetPosition(kWorldOrigin);
  // Each slot gets an empty, inactive node that carries the name of its template; the flag chooses
  // between the two sets of names.
  for (auto [slot, name] : {std::pair{&mode->m_prefabPole, pixel ? kPixelPoleTemplate : kPoleTemplate},
                            std::pair{&mode->m_prefabBlock, pixel ? kPixelBlockTemplate : kBlockTemplate},
                            std::pair{&mode->m_prefabCoin, pixel ? kPixelCoinTemplate : kCoinTemplate}}) {
    *slot = Node(engine, name, root, {});
    (*slot)->SetActive(false);
  }
  mode->m_rootSpawnedObjects = Node(engine, "Spawned", root, {});
  mode->m_listSpawnTuning = {1, 0, 2, 0, 1, 0, 3, 0, 2, 0, 0, 3, 0, 2, 0, 3};
  mode->m_listSpawnTuningHard = {0, 3, 3, 0, 2, 3, 0, 3, 2, 0};

  CharacterDef def;
  def.pixel = pixel;
  // Only the one-pixel character overrides the radius; the other keeps the default of
  // CharacterDef.
  if (pixel) def.radius = kPixelRadius;
  FDCharacter* character = BuildCharacter(engine, root, kCharacterStart, def);
  mode->Character = character;
  *characterOut = character;
  // Takes the world origin off again, because the layers are children of the root: 20100 plus the
  // offset becomes 100 plus the offset. It reads the stats that NewMode stored in the mode.
  BuildSkyAndClouds(engine, mode, root, mode->CameraStats.Position.x - kWorldOrigin.x, pixel);
  BuildLights(engine, mode, character);
  BuildMessage(engine, mode);
  mode->m_hint = BuildHint(engine, root);
  return mode;
}

ParticleEmitter* BuildScoreSparks(Engine& engine, GameObject* parent, const char* name) {
  ParticleEmitterDef d;
  d.maxParticles = 40;
  // Equal ends give each spark the same speed; only lifetime, size and colour vary.
  d.startSpeed = {50, 50};
  d.startLifetime = {0.3f, 0.6f};
  d.startSize = {2.5f, 5.f};
  d.endSizeFactor = 0.2f;
  d.startColorA = Color::Hex(0xffe066);
  d.startColorB = Color::White();
  d.gravityModifier = 0.1f;
  d.shape = ParticleEmitterDef::Shape::Circle;
  d.sprite = Sprite::Glow(Color::White(), 32);
  d.blend = BlendMode::Additive;
  GameObject* obj = Node(engine, name, parent, {});
  return obj->AddComponent<ParticleEmitter>(d, order::kEffects);
}
}  // namespace

ArcadePlayParts BuildArcadePlay(Engine& engine) {
  ArcadePlayParts parts;
  RegisterFlappyPrefabs(engine);
  // Has no parent, so it stays active whichever mode is switched off.
  parts.characterRoot = Node(engine, "CharacterRoot", nullptr, kWorldOrigin + kCharacterStart);
  parts.flappy = BuildFlappy<FDGamesceneFlappy>(engine, game::kFlappyRun, false, &parts.flappyCharacter);
  parts.level = BuildFlapAndLand(engine);
  // Receives the one-pixel character only to satisfy the call. The mode keeps its own pointer to
  // it, and parts reports just the flappy run's.
  FDCharacter* pixel = nullptr;
  parts.onePixel = BuildFlappy<FDOnePixelFlappy>(engine, game::kOnePixel, true, &pixel);
  parts.lander = BuildRocketLander(engine);
  // The caller appends this list to the basketball modes, so the order here decides each mode's
  // index. Swapping two entries would put a mode at a position whose name and class name belong to
  // another.
  parts.modes = {parts.flappy, parts.level, parts.onePixel, parts.lander};
  return parts;
}

void AttachArcadePlay(Engine& engine, const ArcadePlayParts& parts, GameScene* game, GameObject* canvas) {
  (void)canvas;
  if (!game) return;
  game->m_objectCharacterRoot = parts.characterRoot;
  GameObject* sparks = Node(engine, "ScoreSparks", nullptr, kWorldOrigin);
  // Emitters that are already set are kept, so this fills gaps only and leaves an earlier
  // builder's effects alone.
  if (!game->m_particleScore1) game->m_particleScore1 = BuildScoreSparks(engine, sparks, "ScoreSparks1");
  if (!game->m_particleScore2) game->m_particleScore2 = BuildScoreSparks(engine, sparks, "ScoreSparks2");
  // Both flappy modes share the one bar image of the game screen. Without a bar object their
  // pointers are left untouched.
  for (FDGamesceneFlappy* m : {static_cast<FDGamesceneFlappy*>(parts.flappy), static_cast<FDGamesceneFlappy*>(parts.onePixel)})
    if (m && game->m_objectFullBar) m->m_imageFullBar = game->m_objectFullBar->GetComponent<Image>();
}

}  // namespace rv::scene
