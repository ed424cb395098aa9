#include "scene/arcade/FlappyPrefabs.h"

#include <string>
#include <tuple>

#include "arcade/Block.h"
#include "arcade/FloorObject.h"
#include "arcade/PoleActivationChecker.h"
#include "arcade/PoleObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "scene/arcade/ArcadeLayout.h"
#include "scene/looks/LookBuilder.h"

namespace rv::scene::arcade {

namespace {
using looks::Node;
using looks::SpriteNode;

// The pipes' three colours: green for the first ten poles, teal for the next ten, red after.
const std::vector<Color>& PipeColors() {
  static const std::vector<Color> c = {Color::Hex(0x5cc83b), Color::Hex(0x3bb4c8), Color::Hex(0xe0483a)};
  return c;
}

void Kinematic(GameObject* obj) {
  Rigidbody2DDef d;
  d.type = BodyType::Kinematic;
  obj->AddComponent<Rigidbody2D>(d);
}

BoxCollider2D* Box(GameObject* obj, Vec2 size, Vec2 offset, bool trigger) {
  BoxCollider2DDef d;
  d.size = size;
  d.offset = offset;
  d.isTrigger = trigger;
  return obj->AddComponent<BoxCollider2D>(d);
}

// A pipe whose object stands kPipeMouth beyond its mouth; `up` for the upper pipe (it hangs
// down to its mouth). Its look is white, tinted by SetPipeColor.
GameObject* BuildPipe(Engine& engine, GameObject* pole, const char* name, Vec3 at, bool up, GameObject** markers,
                      bool pixel) {
  GameObject* pipe = Node(engine, name, pole, at);
  pipe->SetTag("Enemy");
  Kinematic(pipe);
  const float dir = up ? 1.f : -1.f;  // from the mouth outwards
  const float mouth = -dir * kPipeMouth;
  const float width = pixel ? kPixelPipeWidth : kPipeWidth;
  const float capW = pixel ? kPixelCapWidth : kPipeCapWidth, capH = pixel ? kPixelCapHeight : kPipeCapHeight;
  Box(pipe, {width, kPipeLength}, {0, mouth + dir * kPipeLength * 0.5f}, false);
  Sprite body;
  body.shape = Sprite::Shape::Stripes;
  body.colorA = Color::White();
  body.colorB = looks::Shade(Color::White(), 0.8f);
  body.count = 5;
  if (pixel) body = Sprite::Solid(Color::White());
  SpriteNode(engine, "Body", pipe, {0, mouth + dir * kPipeLength * 0.5f, 0}, body, {width, kPipeLength}, order::kPipes);
  Sprite cap = Sprite::Rounded(Color::White(), 0.2f, 64, 20);
  cap.outline = 2.f;
  cap.outlineColor = Color(0, 0, 0, 0.35f);
  if (pixel) cap = Sprite::Solid(Color::White());
  SpriteNode(engine, "Cap", pipe, {0, mouth + dir * capH * 0.5f, 0}, cap, {capW, capH}, order::kPipes + 1);
  // Two score markers at the cap's corners, lit when the gap is passed (in the one-pixel mode
  // one pixel each, in from the corners: a lit corner would read as a notch in the cap).
  const float marker = pixel ? kPixelSize / kPoleScale : 0.07f;
  for (int k = 0; k < 2; ++k) {
    const float x = (k == 0 ? -1.f : 1.f) * (capW * 0.5f - (pixel ? marker * 1.5f : 0.05f));
    SpriteRenderer* m = SpriteNode(engine, "Score" + std::to_string(k + 1), pipe,
                                   {x, mouth + dir * (pixel ? marker * 0.5f : 0.04f), 0},
                                   pixel ? Sprite::Solid(Color::White()) : Sprite::Disc(Color::White(), 32),
                                   {marker, marker}, order::kPipes + 2);
    markers[k] = m->gameObject();
  }
  return pipe;
}

Color Shade(int i) { return Color::Hex(kPixelShades[i]); }

GameObject* BuildPole(Engine& engine, bool pixel) {
  GameObject* root = engine.CreateObject(pixel ? kPixelPoleTemplate : kPoleTemplate);
  root->SetTag("Coin");
  root->transform().SetLocalScale({kPoleScale, kPoleScale, 1});
  Kinematic(root);
  // The scoring trigger fills the gap's column at the pipes' far edge: a gap scores (and in
  // the flappy run closes behind the character) once the character is through it.
  Box(root, {kScoreTriggerWidth, kScoreTriggerHeight}, {(pixel ? kPixelPipeWidth : kPipeWidth) * 0.5f, PoleObject::kCoinPosition.y},
      true);
  auto* pole = root->AddComponent<PoleObject>();
  pole->m_topPipePosition = {0, PoleObject::kClosedTopY, 0};
  pole->m_bottomPipePosition = {0, PoleObject::kClosedBottomY, 0};
  GameObject* top[2];
  GameObject* bottom[2];
  pole->m_topPipeObject = BuildPipe(engine, root, "pipetop", pole->m_topPipePosition, true, top, pixel);
  pole->m_bottomPipeObject = BuildPipe(engine, root, PoleObject::kBottomPipeName, pole->m_bottomPipePosition, false, bottom, pixel);
  pole->m_objectScore1 = top[0];
  pole->m_objectScore2 = top[1];
  pole->m_objectScore3 = bottom[0];
  pole->m_objectScore4 = bottom[1];
  GameObject* unused[2];
  pole->m_topPipeObject2 = BuildPipe(engine, root, "pipetop2", pole->m_topPipePosition + Vec3{0.7f, 0, 0}, true, unused, pixel);
  pole->m_bottomPipeObject2 =
      BuildPipe(engine, root, "pipebottom2", pole->m_bottomPipePosition + Vec3{0.7f, 0, 0}, false, unused, pixel);
  pole->m_topPipeObject2->SetActive(false);
  pole->m_bottomPipeObject2->SetActive(false);
  pole->m_listColorMaterials = pixel ? std::vector<Color>{Shade(1), Shade(0), Shade(2)} : PipeColors();
  pole->m_colorScore = pixel ? Shade(3) : Color::Hex(0xffd21a);
  pole->m_textMultiplier = looks::TextNode(engine, "Multiplier", root, {0, 0.3f, 0}, "", 0.2f, Color::White(), order::kEffects);

  // The coin in the middle of the gap.
  SpriteRenderer* coin = SpriteNode(engine, "Coin", root, PoleObject::kCoinPosition,
                                    pixel ? Sprite::Solid(Shade(0)) : Sprite::Disc(Color::Hex(0xffcf3a), 64),
                                    {kCoinSize, kCoinSize}, order::kPipes + 3);
  if (!pixel) {
    coin->sprite.outline = 6.f;
    coin->sprite.outlineColor = Color::Hex(0xb07a10);
  }
  coin->gameObject()->SetTag("Cat");
  Box(coin->gameObject(), {kCoinSize, kCoinSize}, {}, true);
  coin->gameObject()->SetActive(false);
  pole->m_objectCoin = coin->gameObject();

  // The activation trigger stands ahead of the pole: its frame is turned half round, so the
  // trigger's local +x points back along the character's way.
  GameObject* ahead = Node(engine, "Ahead", root, {});
  ahead->transform().SetLocalEulerAngles({0, 0, 180});
  GameObject* trigger = Node(engine, "ActivationChecker", ahead, {PoleObject::kTriggerXFlappy, 0, 0});
  Box(trigger, {kScoreTriggerWidth, kActivationHeight}, {}, true);
  trigger->AddComponent<PoleActivationChecker>()->m_scriptPole = pole;
  pole->m_objectActivationChecker = trigger;
  return root;
}

// A house's roof and windows (tinted with it).
void BuildHouseDetails(Engine& engine, GameObject* house, float w, float h, float ground) {
  Sprite roof;
  roof.shape = Sprite::Shape::Trapezoid;
  roof.colorA = Color::Hex(0x5a3a34);
  roof.corner = 0.1f;
  SpriteNode(engine, "Roof", house, {0, ground + h + 12.f, 0}, roof, {w + 10.f, 24.f},
             order::kHouses + 1);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      SpriteNode(engine, "Window", house, {-22.f + 22.f * col, ground + 26.f + 28.f * row, 0},
                 Sprite::Rounded(Color::Hex(0xfff2b0), 0.15f, 24, 24), {12.f, 14.f}, order::kHouses + 1,
                 Color(1, 1, 1, 0.9f));
}

// The town's house colours: most houses brick red, some cream, a few blue.
const std::vector<Color>& HouseColors() {
  static const std::vector<Color> c = {Color::Hex(0xc8644a), Color::Hex(0xe8d6a8), Color::Hex(0x6a8fd0)};
  return c;
}

GameObject* BuildBlock(Engine& engine, bool pixel) {
  GameObject* root = engine.CreateObject(pixel ? kPixelBlockTemplate : kBlockTemplate);
  auto* block = root->AddComponent<Block>();
  block->m_listHouseMaterials = pixel ? std::vector<Color>{Shade(2), Shade(1), Shade(1)} : HouseColors();
  const float ground = kFloorTopLocalY;
  // The house: walls whose foot stands on the ground, a roof and windows (tinted with it).
  constexpr float kHouseW = 70.f, kHouseH = 78.f;
  Sprite walls = Sprite::Rounded(Color::White(), 0.06f, 70, 78);
  walls.outline = 2.f;
  walls.outlineColor = Color(0, 0, 0, 0.3f);
  if (pixel) walls = Sprite::Solid(Color::White());
  SpriteRenderer* house = SpriteNode(engine, "House", root, Block::kHousePosition, walls, {kHouseW, kHouseH}, order::kHouses);
  house->pivot = {0.5f, -ground / kHouseH};
  block->m_objectHouse = house->gameObject();
  if (!pixel) BuildHouseDetails(engine, house->gameObject(), kHouseW, kHouseH, ground);
  Sprite bush = pixel ? Sprite::Solid(Shade(0)) : Sprite::Disc(Color::Hex(0x3f9a3a), 64);
  if (!pixel) {
    bush.outline = 4.f;
    bush.outlineColor = Color::Hex(0x2a6a28);
  }
  // The yard: bushes and a trash can on the ground line (Block::Reset draws their depths).
  for (auto [slot, name, size] : {std::tuple{&block->m_objectBushLeft, "BushLeft", Vec2{26.f, 20.f}},
                                  std::tuple{&block->m_objectBushRight, "BushRight", Vec2{30.f, 22.f}}}) {
    SpriteRenderer* r = SpriteNode(engine, name, root, {}, bush, size, order::kYard);
    r->pivot = {0.5f, 0.1f};
    *slot = r->gameObject();
  }
  Sprite can = Sprite::Rounded(Color::Hex(0x7d8a94), 0.2f, 24, 32);
  can.outline = 3.f;
  can.outlineColor = Color::Hex(0x4a545c);
  if (pixel) can = Sprite::Solid(Shade(0));
  SpriteRenderer* trash = SpriteNode(engine, "Trash", root, {}, can, {9.f, 12.f}, order::kYard);
  trash->pivot = {0.5f, 0.f};
  block->m_objectTrash = trash->gameObject();
  // The street under it: a floor slab that ends the run.
  GameObject* floor = Node(engine, "Floor", root, {0, ground - kFloorDepth * 0.5f, 0});
  floor->SetTag("Floor");
  floor->AddComponent<FloorObject>();
  Box(floor, {100.f, kFloorDepth}, {}, false);
  SpriteNode(engine, "Pavement", floor, {0, kFloorDepth * 0.5f - 4.f, 0},
             Sprite::Solid(pixel ? Shade(1) : Color::Hex(0xd8cfb8)), {100.f, 8.f}, order::kFloor + 1);
  SpriteNode(engine, "Street", floor, {0, -4.f, 0}, Sprite::Solid(pixel ? Shade(0) : Color::Hex(0x4a4a52)),
             {100.f, kFloorDepth - 8.f}, order::kFloor);
  if (!pixel)
    SpriteNode(engine, "Line", floor, {0, -6.f, 0}, Sprite::Solid(Color::Hex(0xf2e6a0)), {30.f, 2.5f}, order::kFloor + 1);
  return root;
}

GameObject* BuildCoin(Engine& engine, bool pixel) {
  GameObject* root = engine.CreateObject(pixel ? kPixelCoinTemplate : kCoinTemplate);
  root->SetTag("Cat");
  Box(root, {14.f, 14.f}, {}, true);
  SpriteNode(engine, "Face", root, {}, Sprite::Disc(Color::Hex(0xffcf3a), 64), {14.f, 14.f}, order::kEffects);
  return root;
}
}  // namespace

void RegisterFlappyPrefabs(Engine& engine) {
  Resources& res = engine.resources();
  const std::string dir = "Prefabs/";
  res.RegisterPrefab(dir + kLevelPoleTemplate, [](Engine& e) { return BuildPole(e, false); });
  for (bool pixel : {false, true}) {
    res.RegisterPrefab(dir + (pixel ? kPixelPoleTemplate : kPoleTemplate), [pixel](Engine& e) { return BuildPole(e, pixel); });
    res.RegisterPrefab(dir + (pixel ? kPixelBlockTemplate : kBlockTemplate),
                       [pixel](Engine& e) { return BuildBlock(e, pixel); });
    res.RegisterPrefab(dir + (pixel ? kPixelCoinTemplate : kCoinTemplate), [pixel](Engine& e) { return BuildCoin(e, pixel); });
  }
}

}  // namespace rv::scene::arcade
