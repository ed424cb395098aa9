#include "scene/basketball/HoopBuilder.h"

#include <algorithm>
#include <cmath>

#include "basketball/BoardManager.h"
#include "basketball/FlatCard.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/looks/HoopLook.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::scene {

namespace {
// The modes turn the hoop root to (0, 270, 0); children turned back by (0, 90, 0) see an
// unturned frame, in which x grows towards the backboard.
constexpr Vec3 kFaceCamera{0, 90, 0};

GameObject* Solid(Engine& engine, const char* name, const char* tag, GameObject* parent, Vec3 pos) {
  GameObject* o = looks::Node(engine, name, parent, pos);
  o->SetTag(tag);
  return o;
}

BoxCollider2D* AddBox(GameObject* o, Vec2 size, bool trigger, float friction, float bounciness, Vec2 offset = {},
                      float angle = 0, bool dropThrough = false) {
  BoxCollider2DDef d;
  d.angle = angle;
  d.dropThrough = dropThrough;
  d.size = size;
  d.isTrigger = trigger;
  d.material.friction = friction;
  d.material.bounciness = bounciness;
  d.offset = offset;
  return o->AddComponent<BoxCollider2D>(d);
}

// The net's walls and its drop-through bottom, under `model` (the hoop's unturned frame).
void BuildNetShapes(Engine& engine, GameObject* model, const HoopPhysicsDef& def) {
  const float half = def.ringInnerWidth * 0.5f;
  const float bottomY = def.ringY - def.netDepth;
  for (float side : {-1.f, 1.f}) {
    const Vec2 top{def.ringX + side * half, def.ringY - def.rimRadius};
    const Vec2 bottom{def.ringX + side * def.netBottomHalfWidth, bottomY};
    const Vec2 mid = (top + bottom) * 0.5f;
    const Vec2 d = bottom - top;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = std::atan2(d.y, d.x) * 57.2957795f;
    GameObject* wall = Solid(engine, side < 0 ? "NetFront" : "NetBack", "Net", model, {mid.x, mid.y, 0});
    AddBox(wall, {length, def.netThickness}, false, def.netFriction, def.netBounciness, {}, angle);
  }
  GameObject* bottom = Solid(engine, "NetBottom", "Net", model, {def.ringX, bottomY, 0});
  AddBox(bottom, {def.netBottomHalfWidth * 2.f, def.netThickness}, false, def.netFriction, def.netBounciness, {}, 0,
         true);
}
}  // namespace

BoardManager* BuildHoop(Engine& engine, const HoopPhysicsDef& def, Vec3 position, float scale, bool mainHoop,
                        const CourtPhysicsDef& court) {
  GameObject* root = engine.CreateObject("Hoop");
  root->SetActive(false);  // the manager reads its references when it first wakes
  root->transform().SetPosition(position);
  root->transform().SetLocalEulerAngles({0, 270, 0});
  root->transform().SetLocalScale({scale, scale, scale});
  // One kinematic body carries every part of the hoop: a gliding or drifting hoop moves one
  // body per step, not one static body per collider.
  Rigidbody2DDef body;
  body.type = BodyType::Kinematic;
  root->AddComponent<Rigidbody2D>(body);

  GameObject* model = looks::Node(engine, "Model", root, {});
  model->transform().SetLocalEulerAngles(kFaceCamera);

  // The look, scaled so its ring's outer width spans the two rim points.
  const float ringOuter = def.ringInnerWidth + 2.f * def.rimRadius;
  looks::HoopLook look;
  look.withPole = false;
  const float lookScale = ringOuter / look.ringWidth;
  look.boardHeight = def.boardHeight / lookScale;
  GameObject* lookNode = looks::Node(engine, "Look", model, {def.ringX, def.ringY, 0});
  lookNode->transform().SetLocalScale({lookScale, lookScale, 1});
  looks::HoopParts parts = looks::BuildHoop(engine, lookNode, look, {0, 0, 0});

  // Rim points: the ball rolls and bounces on these.
  const float half = def.ringInnerWidth * 0.5f;
  for (float side : {-1.f, 1.f}) {
    GameObject* rim = Solid(engine, side < 0 ? "RimFront" : "RimBack", "Ring", model,
                            {def.ringX + side * half, def.ringY, 0});
    CircleCollider2DDef c;
    c.radius = def.rimRadius;
    c.material.friction = def.rimFriction;
    c.material.bounciness = def.rimBounciness;
    rim->AddComponent<CircleCollider2D>(c);
  }

  BuildNetShapes(engine, model, def);

  GameObject* entrance = Solid(engine, "EnterNet", "Entrance", model, {def.ringX, def.entranceY, 0});
  AddBox(entrance, {def.entranceWidth, def.entranceHeight}, true, 0, 0);
  GameObject* exit = Solid(engine, "ExitNet", "Exit", model, {def.ringX, def.exitY, 0});
  AddBox(exit, {def.exitWidth, def.exitHeight}, true, 0, 0);

  // Backboard: the board object takes the poses; its card (turned back to the camera) carries
  // the collider and the look's board, and is hidden when the board is turned edge-on.
  GameObject* board = Solid(engine, "Board", "Board", root, BoardManager::kBoardPosition);
  GameObject* card = Solid(engine, "BoardCard", "Board", board, {});
  card->transform().SetLocalEulerAngles(kFaceCamera);
  AddBox(card, {def.boardWidth, def.boardHeight}, false, def.boardFriction, def.boardBounciness, {0, def.boardCentreY});
  parts.board->SetParent(card, false);
  parts.board->transform().SetLocalPosition({0, def.boardCentreY, 0});
  parts.board->transform().SetLocalScale({lookScale, lookScale, 1});
  card->AddComponent<FlatCard>();

  // The rim bracket between the back rim and the board face.
  const float backRim = def.ringX + half + def.rimRadius;
  const float boardFace = -BoardManager::kBoardPosition.z - def.boardWidth * 0.5f;
  GameObject* bracket = Solid(engine, "RimBracketCollider", "Board", model,
                              {(backRim + boardFace) * 0.5f, def.bracketY, 0});
  AddBox(bracket, {std::max(boardFace - backRim, 0.005f), def.bracketHeight}, false, def.boardFriction,
         def.boardBounciness);
  if (GameObject* sprite = parts.root->FindChild("RimBracket")) sprite->SetParent(bracket, true);

  // The floor shadow lives under a frame that only lifts it: its poses are authored for
  // BoardManager::kShadowFloorTop, the frame puts them on this court's floor.
  GameObject* floorFrame = looks::Node(engine, "ShadowFloor", nullptr, {0, court.floorTop - BoardManager::kShadowFloorTop, 0});
  parts.shadow->gameObject()->SetParent(floorFrame, false);
  parts.shadow->size = {110, 14};
  parts.shadow->gameObject()->SetName("HoopShadow");

  auto* mgr = root->AddComponent<BoardManager>();
  mgr->m_objEnterNet = entrance;
  mgr->m_objExitNet = exit;
  mgr->m_objBoard = board;
  mgr->m_objBoardCollider = bracket;
  mgr->m_objShadow = parts.shadow->gameObject();
  mgr->m_objNet = parts.net;
  mgr->m_audioSwoosh = engine.clips().Get("swish");
  mgr->m_isMainHoop = mainHoop;
  mgr->m_boardCollider = card->GetComponent<BoxCollider2D>();
  root->SetActive(true);
  mgr->IsBoardless(false);
  return mgr;
}

void ApplyWorldPhysics(Engine& engine, const CourtPhysicsDef& def) {
  engine.physics().SetGravity({0, -def.gravity});
  engine.physics().SetBounceThreshold(def.bounceThreshold);
}

GameObject* BuildFloor(Engine& engine, const CourtPhysicsDef& def) {
  GameObject* floor = engine.CreateObject("Floor");
  floor->SetTag("Die");
  floor->transform().SetPosition({0, def.floorTop - def.floorThickness * 0.5f, 0});
  AddBox(floor, {def.floorHalfWidth * 2.f, def.floorThickness}, false, def.floorFriction, def.floorBounciness);
  return floor;
}

}  // namespace rv::scene
