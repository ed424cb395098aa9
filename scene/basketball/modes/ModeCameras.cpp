#include "scene/basketball/modes/ModeCameras.h"

#include <vector>

#include "basketball/BallContainer.h"
#include "basketball/BoardManager.h"
#include "basketball/modes/CSVReaderPlus.h"
#include "basketball/modes/FD3ptShootOut.h"
#include "basketball/modes/FDAccuracyCourt.h"
#include "basketball/modes/FDFullCourt.h"
#include "basketball/modes/FDHalfCourt.h"
#include "basketball/modes/FDShootOut.h"
#include "basketball/modes/FDShooterMode.h"
#include "basketball/modes/FDStepBack.h"
#include "basketball/modes/FDZaviraBasket.h"
#include "basketball/modes/LevelRows.h"
#include "basketball/modes/ShotAngle.h"
#include "engine/core/GameObject.h"
#include "scene/basketball/PlayFraming.h"
#include "scene/basketball/modes/ModeLayout.h"
#include "scene/basketball/modes/ModeScene.h"
#include "shell/CameraPose.h"

namespace rv::scene {

namespace {
using framing::Box;
using framing::Shot;

Vec2 WorldOf(const GameObject* g) {
  const Vec3 p = g->transform().position();
  return {p.x, p.y};
}

// Every place a gliding hoop passes through (BoardManager::AnimateBoard's glides).
std::vector<Vec3> GlideEnds(Vec3 p, const std::string& moving) {
  std::vector<Vec3> at{p};
  if (moving == "X") at.push_back({p.x - BoardManager::kGlideX, p.y, p.z});
  if (moving == "Y") at.push_back({p.x, p.x - BoardManager::kGlideYFromX, p.z});
  if (moving == "Z") at.push_back({p.x - BoardManager::kGlideZX, p.y - BoardManager::kGlideZY, p.z});
  return at;
}

Vec2 AimedForce(const std::string& angle) {
  Vec2 f = AimedShotMode::kForceScale;
  if (auto a = FindShotAngle(angle)) f = {f.x * a->strength.x, f.y * a->strength.y};
  return f;
}

void AddGlidingShot(Box& box, Vec2 spot, Vec3 hoop, float scale, const std::string& moving, Vec2 force) {
  for (Vec3 at : GlideEnds(hoop, moving)) framing::AddShot(box, Shot{spot, at, scale, force});
}

// A table row's own framing: its spot, hoop and throw as large as the play band allows, but no
// closer than kMinRowView so that a short throw keeps the crowd around it and its ball keeps
// to the size the other modes show. A row that could not be read gets the whole table's view.
constexpr float kMinRowView = 210.f;  // scene units across (or, scaled to the band, high)
std::vector<::CameraStats> RowCameras(const std::vector<Box>& rows, const Box& whole) {
  std::vector<::CameraStats> cams;
  cams.reserve(rows.size());
  for (const Box& r : rows) cams.push_back(framing::Frame(r.empty ? whole : framing::AtLeast(r, kMinRowView)));
  return cams;
}

// The rack of a timed mode stands beside its spot.
void AddRack(Box& box, const BallContainer* rack) {
  if (!rack) return;
  for (GameObject* b : rack->m_listOfBalls)
    if (b) box.Add(WorldOf(b), BallPhysicsDef{}.radius);
}

::CameraStats Timed(TimedShootOut* m) {
  Box box;
  framing::AddShot(box, Shot{WorldOf(m->m_spawnPoint), TimedShootOut::kHoopPosition, TimedShootOut::kHoopScale,
                             TimedShootOut::kForcePerSecond});
  AddRack(box, m->m_ballContainer);
  return framing::Frame(box);
}

::CameraStats Court(CourtShotMode* m) {
  Box box;
  framing::AddShot(box, Shot{WorldOf(m->m_spawnPoint), m->hoopPosition(), m->hoopScale(), m->forcePerSecond()});
  return framing::Frame(box);
}

void FrameLevelMode(FDZaviraBasket* m) {
  const CSVReaderPlus::Rows rows = CSVReaderPlus::Read(FDZaviraBasket::kTable);
  const size_t cameras = std::max<size_t>(1, m->m_listOfCameraSettings.size());
  std::vector<Box> boxes(cameras), perRow(rows.size());
  Box all;
  for (size_t i = 0; i < rows.size(); ++i) {
    std::optional<LevelRow> r = LevelRow::Read(rows, i, nullptr);
    if (!r) continue;
    Box& one = perRow[i];
    AddGlidingShot(one, {r->BallX, FDZaviraBasket::kSpotY}, {123, r->BoardY, 2}, FDZaviraBasket::kLevelScale,
                   r->IsMoving, AimedForce(r->Angle));
    all.AddBox(one);
    if (r->Camera >= 0 && static_cast<size_t>(r->Camera) < cameras) boxes[static_cast<size_t>(r->Camera)].AddBox(one);
  }
  if (all.empty)
    framing::AddShot(all, Shot{WorldOf(m->m_spawnPoint), {123, 54, 2}, FDZaviraBasket::kLevelScale,
                               AimedShotMode::kForceScale});
  m->m_listOfCameraSettings.assign(cameras, {});
  for (size_t k = 0; k < cameras; ++k) m->m_listOfCameraSettings[k] = framing::Frame(boxes[k].empty ? all : boxes[k]);
  m->CameraStats = m->m_listOfCameraSettings.front();
  m->m_listOfRowCameras = RowCameras(perRow, all);
}

::CameraStats ShooterMode(FDShooterMode* m) {
  const CSVReaderPlus::Rows rows = CSVReaderPlus::Read(FDShooterMode::kTable);
  Box box;
  std::vector<Box> perRow(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    std::optional<ShooterRow> r = ShooterRow::Read(rows, i, nullptr);
    if (!r) continue;
    AddGlidingShot(perRow[i], {r->BallX, modes::kFloorY}, {FDShooterMode::kHoopPosition.x, r->BoardY, 2},
                   static_cast<float>(r->BoardSize), r->IsMoving, AimedForce(r->Angle));
    box.AddBox(perRow[i]);
  }
  if (box.empty)
    framing::AddShot(box, Shot{WorldOf(m->m_spawnPoint), FDShooterMode::kHoopPosition, FDShooterMode::kHoopScale,
                               AimedShotMode::kForceScale});
  m->m_listOfRowCameras = RowCameras(perRow, box);
  return framing::Frame(box);
}

::CameraStats StepBack(FDStepBack* m) {
  Box box;
  const Vec2 spot = WorldOf(m->m_spawnPoint);
  // Wider than the others: the line that makes a throw worth 2 is on the floor.
  for (float back : {0.f, FDStepBack::kGlideBack})
    framing::AddShot(box, Shot{{spot.x - back, spot.y}, FDStepBack::kHoopPosition, FDStepBack::kHoopScale,
                               FDStepBack::kForcePerSecond, true});
  return framing::Frame(box);
}

::CameraStats Accuracy(FDAccuracyCourt* m) {
  Box box;
  const Vec2 spot = WorldOf(m->m_spawnPoint);
  // The basket drifts along the court between its place and kDriftZ nearer the shooter.
  for (float drift : {0.f, FDAccuracyCourt::kDriftZ}) {
    const Vec3 at = FDAccuracyCourt::kBasketPosition - Vec3{drift, 0, 0};
    framing::AddShot(box, Shot{spot, at, modes::kAccuracyBasketScale, FDAccuracyCourt::kForcePerSecond});
  }
  return framing::Frame(box);
}
}  // namespace

void FrameModeCameras(const BasketballPlayParts& p) {
  // The records are the portrait screen's; a wide window frames their play boxes anew.
  camera::SetPoseFitter(framing::FitToFrame);

  if (p.levelMode) FrameLevelMode(p.levelMode);
  if (p.shootOut) p.shootOut->CameraStats = Timed(p.shootOut);
  if (p.threePoint) p.threePoint->CameraStats = Timed(p.threePoint);
  if (p.shooterMode) p.shooterMode->CameraStats = ShooterMode(p.shooterMode);
  if (p.halfCourt) p.halfCourt->CameraStats = Court(p.halfCourt);
  if (p.fullCourt) p.fullCourt->CameraStats = Court(p.fullCourt);
  if (p.stepBack) p.stepBack->CameraStats = StepBack(p.stepBack);
  if (p.accuracy) p.accuracy->CameraStats = Accuracy(p.accuracy);
}

}  // namespace rv::scene
