#include "scene/basketball/modes/ModeScene.h"

#include <string>

#include "basketball/BoardManager.h"
#include "basketball/PhysicalSetup.h"
#include "basketball/modes/FD3ptShootOut.h"
#include "basketball/modes/FDAccuracyCourt.h"
#include "basketball/modes/FDFullCourt.h"
#include "basketball/modes/FDHalfCourt.h"
#include "basketball/modes/FDShootOut.h"
#include "basketball/modes/FDShooterMode.h"
#include "basketball/modes/FDStepBack.h"
#include "basketball/modes/FDZaviraBasket.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/basketball/HoopBuilder.h"
#include "scene/basketball/modes/ModeCameras.h"
#include "scene/basketball/modes/ModeLayout.h"
#include "scene/ModeObject.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::scene {

namespace {
using namespace rv::scene::modes;

// Rows of the level table that levels above 200 replay, in turn by level mod 50: the later,
// harder half of the table, spread so that neighbouring levels differ.
std::vector<int32_t> RandomLevelRows() {
  std::vector<int32_t> rows;
  rows.reserve(50);
  for (int32_t i = 0; i < 50; ++i) rows.push_back(100 + (i * 37) % 100);
  return rows;
}

// The modes are framed once their spots are placed (FrameModeCameras).
template <class T>
T* NewMode(Engine& engine, GAME_TYPE type, game::ModePosition position) {
  return scene::NewMode<T>(engine, type, position, kReferenceCamera);
}

GameObject* Spot(Engine& engine, GameObject* mode, Vec3 at) { return looks::Node(engine, "SpawnPoint", mode, at); }

// The aiming arrow: a pivot at the ball and a pointer above it, pointing up before the row
// turns it.
void BuildArrow(Engine& engine, AimedShotMode* mode, Vec3 at) {
  GameObject* pivot = looks::Node(engine, "ArrowPivot", mode->gameObject(), at);
  GameObject* arrow = looks::Node(engine, "Arrow", pivot, {0, 34, 0});
  Sprite head;
  head.shape = Sprite::Shape::Triangle;
  head.colorA = Color::White();
  head.outline = 3.f;
  head.outlineColor = Color(0, 0, 0, 0.6f);
  arrow->AddComponent<SpriteRenderer>(head, Vec2{16, 18}, looks::layer::kEffects, AimedShotMode::kArrowNormal);
  GameObject* shaft = looks::Node(engine, "Shaft", arrow, {0, -14, 0});
  shaft->AddComponent<SpriteRenderer>(Sprite::Rounded(Color::White(), 0.5f, 16, 64), Vec2{5, 14}, looks::layer::kEffects,
                                      AimedShotMode::kArrowNormal);
  mode->m_objArrowParent = pivot;
  mode->m_objArrowChild = arrow;
}

template <class T>
void TimedSpot(Engine& engine, T* mode, Vec3 spot, const CourtPhysicsDef& court) {
  mode->m_spawnPoint = Spot(engine, mode->gameObject(), spot);
  // The rack stands behind the spot, clear of the held ball and its squash, on posts down to
  // the floor.
  const float reach = kRackSpacing * (kRackBalls - 1) + kRackBallRadius * 1.3f;
  const Vec3 rack = spot - Vec3{reach + BallPhysicsDef{}.radius * 1.3f + kRackGap, 0, 0};
  mode->m_ballContainer = BuildBallRack(engine, mode->gameObject(), rack, kRackBalls, kRackSpacing, kRackBallRadius,
                                        rack.y - kRackBallRadius * 0.9f - court.floorTop);
  ClipLibrary& clips = engine.clips();
  mode->m_audioCountdown = clips.Get("countdown_tick");
  mode->m_audioBuzzer = clips.Get("buzzer");
  mode->m_audioBgm = clips.Get("crowd_bed");
}
}  // namespace

BasketballPlayParts BuildBasketballPlay(Engine& engine) {
  BasketballPlayParts p;
  const CourtPhysicsDef court;
  ApplyWorldPhysics(engine, court);
  p.floor = BuildFloor(engine, court);
  p.hoop = BuildHoop(engine, HoopPhysicsDef{}, {123, 54, 2}, 120.f, true, court);
  RegisterBallPrefabs(engine);
  p.anchors = BuildPoolAnchors(engine, court);

  p.levelMode = NewMode<FDZaviraBasket>(engine, GAME_TYPE::LEVEL, kLevelMode);
  p.levelMode->m_spawnPoint = Spot(engine, p.levelMode->gameObject(), kLevelSpot);
  BuildArrow(engine, p.levelMode, kLevelSpot);
  p.levelMode->m_listOfRandomLevels = RandomLevelRows();
  p.levelMode->m_listOfCameraSettings.assign(kLevelCameraCount, kReferenceCamera);

  p.shootOut = NewMode<FDShootOut>(engine, GAME_TYPE::ENDLESS, kShootOut);
  TimedSpot(engine, p.shootOut, kShootOutSpot, court);

  p.shooterMode = NewMode<FDShooterMode>(engine, GAME_TYPE::ENDLESS, kShooterMode);
  p.shooterMode->m_spawnPoint = Spot(engine, p.shooterMode->gameObject(), kShooterSpot);
  BuildArrow(engine, p.shooterMode, kShooterSpot);

  p.threePoint = NewMode<FD3ptShootOut>(engine, GAME_TYPE::ENDLESS, kThreePointShootOut);
  TimedSpot(engine, p.threePoint, kThreePointSpot, court);

  p.halfCourt = NewMode<FDHalfCourt>(engine, GAME_TYPE::ENDLESS, kHalfCourt);
  p.halfCourt->m_spawnPoint = Spot(engine, p.halfCourt->gameObject(), kHalfCourtSpot);

  p.fullCourt = NewMode<FDFullCourt>(engine, GAME_TYPE::ENDLESS, kFullCourt);
  p.fullCourt->m_spawnPoint = Spot(engine, p.fullCourt->gameObject(), kFullCourtSpot);

  p.stepBack = NewMode<FDStepBack>(engine, GAME_TYPE::ENDLESS, kStepBack);
  GameObject* shooter = looks::Node(engine, "ShooterFrame", p.stepBack->gameObject(), kStepBackFrame);
  p.stepBack->m_spawnPoint = Spot(engine, shooter, kStepBackSpot);
  // The line on the floor: a throw from beyond it is worth 2.
  const Vec3 line{FDStepBack::kLineX, court.floorTop, 0};
  looks::SpriteNode(engine, "TwoPointLine", shooter, line + Vec3{0, -6, 0}, Sprite::Rounded(Color::White(), 0.5f, 16, 64),
                    {2.5f, 12.f}, looks::layer::kFloorMarks, Color(1, 1, 1, 0.85f));
  looks::TextNode(engine, "TwoPointLabel", shooter, line + Vec3{-16, -9, 0}, "2 PTS", 7.f, Color(1, 1, 1, 0.8f),
                  looks::layer::kFloorMarks);

  p.accuracy = NewMode<FDAccuracyCourt>(engine, GAME_TYPE::ENDLESS, kAccuracyCourt);
  GameObject* accuracyObj = p.accuracy->gameObject();
  p.accuracy->m_spawnPoint = Spot(engine, accuracyObj, kAccuracySpot);
  p.accuracy->m_audioShoot = engine.clips().Get("whoosh");
  p.accuracy->m_audioBall = engine.clips().Get("bounce_1");
  // The basket drifts along its local z; its frame is turned so that z runs along the court
  // towards the shooter (world -x), and it hangs under the mode so it shows only with it.
  GameObject* drift = looks::Node(engine, "DriftFrame", accuracyObj, {});
  drift->transform().SetLocalEulerAngles({0, 90, 0});
  p.driftBasket = BuildHoop(engine, HoopPhysicsDef{}, FDAccuracyCourt::kBasketPosition, kAccuracyBasketScale, false, court);
  p.driftBasket->gameObject()->SetName("DriftingBasket");
  p.driftBasket->gameObject()->SetParent(drift, true);
  // Its shadow's floor frame too.
  if (GameObject* shadow = p.driftBasket->m_objShadow)
    if (GameObject* frame = shadow->parent()) frame->SetParent(accuracyObj, true);
  p.accuracy->m_rootBasket = p.driftBasket->gameObject();

  p.modes = {p.levelMode, p.shootOut, p.shooterMode, p.threePoint, p.halfCourt, p.fullCourt, p.stepBack, p.accuracy};
  FrameModeCameras(p);
  FDZaviraBasket* level = p.levelMode;
  p.onModeChanged = [level] { level->m_hasChanged = true; };
  return p;
}

}  // namespace rv::scene
