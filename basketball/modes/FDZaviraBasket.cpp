/*
 * Lays out a level from its table row and notes its baskets. Set-up gives the hoop a base scale
 * and facing, lets LoadLevel apply the row, and only then takes the ball and places the arrow,
 * once the spot has been moved. LoadLevel validates the whole row before it touches the scene, so
 * a failure never leaves half a level applied. Aiming and throwing run through Controls() of the
 * base class.
 */
#include "basketball/modes/FDZaviraBasket.h"

#include "basketball/BoardManager.h"
#include "basketball/SBBall.h"
#include "basketball/modes/LevelRows.h"
#include "basketball/modes/ModeSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

void FDZaviraBasket::Awake() {
  instance = this;
  m_hasChanged = true;
}

void FDZaviraBasket::OnDestroy() {
  if (instance == this) instance = nullptr;
}

std::optional<int32_t> FDZaviraBasket::RowOfLevel(int32_t level) const {
  if (level <= kTableLevels) return level - 1;
  if (m_listOfRandomLevels.empty()) return std::nullopt;
  // With ten entries in the list, level 205 replays the row stored at index 5. The empty check
  // above also keeps the modulo from dividing by zero.
  return m_listOfRandomLevels[static_cast<size_t>(level) % m_listOfRandomLevels.size()];
}

void FDZaviraBasket::Gamescene_Setuplevel(bool hardreset) {
  (void)hardreset;
  m_hasChanged = true;
  ShowArrow(true);
  if (BoardManager* hoop = BoardManager::Instance()) {
    hoop->EnableBoard();
    rv::Transform& t = hoop->transform();
    // This scale remains visible only when LoadLevel fails; a level that loads replaces it with
    // kLevelScale.
    t.SetLocalScale({kSetupScale, kSetupScale, kSetupScale});
    t.SetLocalEulerAngles(modes::kHoopFacing);
  }
  LoadLevel();
  GetNewBall();
  ArrowToBall();
  press_.Clear();
  m_eState = FDZaviraEnum::IDLE;
}

void FDZaviraBasket::Gamescene_Unloadlevel() {
  gameObject()->SetActive(false);
  if (m_curBall) m_curBall->ResetBall();
}

bool FDZaviraBasket::LoadLevel() {
  // The table is read once and kept. An empty result is not remembered as a failure, so the next
  // call reads again.
  if (m_data.empty()) m_data = CSVReaderPlus::Read(kTable);
  const int32_t level = GetBestScore();
  const std::optional<int32_t> row = RowOfLevel(level);
  if (!row) {
    rv::log::Error("{}: level {} needs a row from the list for levels above {}, which is empty ({}); the layout stays",
                   kTable, level, kTableLevels, modes::TableFile(kTable));
    return false;
  }
  std::string error;
  std::optional<LevelRow> r = LevelRow::Read(m_data, static_cast<size_t>(*row), &error);
  // LevelRow::Read takes Camera without a range, since the limit is the size of this mode's list.
  // Clearing r sends a bad index down the same logging path as an unreadable row.
  if (r && (r->Camera < 0 || r->Camera >= static_cast<int32_t>(m_listOfCameraSettings.size()))) {
    error = std::string(kTable) + ": row " + std::to_string(*row) + ", column \"Camera\": " +
            std::to_string(r->Camera) + " is not one of the " + std::to_string(m_listOfCameraSettings.size()) +
            " camera settings";
    r.reset();
  }
  if (!r) {
    rv::log::Error("{} ({}, level {}); the layout stays", error, modes::TableFile(kTable), level);
    return false;
  }

  BoardManager* hoop = BoardManager::Instance();
  if (hoop) {
    rv::Transform& t = hoop->transform();
    t.SetLocalPosition({123, r->BoardY, t.localPosition().z});
  }
  if (m_spawnPoint) {
    rv::Transform& t = m_spawnPoint->transform();
    t.SetLocalPosition({r->BallX, kSpotY, t.localPosition().z});
  }
  // The row's own camera setting is applied only when FrameRow declines to frame it.
  if (!FrameRow(*row)) UpdateCamera(m_listOfCameraSettings[static_cast<size_t>(r->Camera)]);
  UpdateBoardScale(r->Camera);
  engine().physics().SetGravity({0, -r->Gravity});
  SetArrowSensitivityIndicator(r->Sensitivity);
  SetArrowAngle(r->Angle);
  if (hoop) {
    rv::Transform& t = hoop->transform();
    const rv::Vec3 e = t.eulerAngles();
    // Only the tilt about x comes from the row; the y and z angles read just before are written
    // back.
    t.SetEulerAngles({r->RotateX, e.y, e.z});
  }
  m_animMovementSpeed = r->MovementSpeed;
  if (hoop) {
    hoop->AnimateBoard(r->IsMoving, r->MovementSpeed);
    hoop->IsBoardless(r->Boardless);
  }
  return true;
}

void FDZaviraBasket::UpdateBoardScale(int32_t p_cameraSetting) {
  (void)p_cameraSetting;
  if (BoardManager* hoop = BoardManager::Instance()) hoop->transform().SetLocalScale({kLevelScale, kLevelScale, kLevelScale});
}

void FDZaviraBasket::Gamescene_Score() {
  m_hasChanged = true;
  if (BoardManager* hoop = BoardManager::Instance()) hoop->AnimateNet();
}
