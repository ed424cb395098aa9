/*
 * Plays rows of a level table, picked at random within difficulty bands. A pattern is a list of
 * band names; LoadLevel takes one entry per call, applies a row of that band and moves on, and at
 * the end GetNewPattern picks the next list by score. A basket leads through Gamescene_Score to
 * DelayLoadLevel, which loads the next row. The row is applied before a ball is taken, because it
 * moves the spot the ball is put on.
 */
#include "basketball/modes/FDShooterMode.h"

#include "basketball/BoardManager.h"
#include "basketball/SBBall.h"
#include "basketball/modes/LevelRows.h"
#include "basketball/modes/ModeSupport.h"
#include "basketball/modes/RunStart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZObjectMgr.h"
#include "shell/RunReport.h"

void FDShooterMode::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Both ends are included and count data rows from 0, without the header line. Rows 6, 15 and 30
// lie between bands and are not drawn. An unknown name gives row 0.
FDShooterMode::BandRows FDShooterMode::RowsOfBand(const std::string& band) {
  if (band == "TUTS") return {0, 5};
  if (band == "EASY") return {7, 14};
  if (band == "MED") return {16, 29};
  if (band == "HARD") return {31, 44};
  return {0, 0};
}

void FDShooterMode::Gamescene_Setuplevel(bool hardreset) {
  (void)hardreset;
  modes::PlaceMainHoop(kHoopPosition, kHoopScale);
  UpdateCamera(CameraStats);
  m_curPatternIdx = 0;
  // LoadLevel reads the pattern and its index, so both are reset before it.
  m_listOfCurPattern = m_listOfStartPattern;
  LoadLevel();
  ShowArrow(true);
  GetNewBall();
  m_gameStarted = false;
  press_.Clear();
  ArrowToBall();
  m_eState = FDZaviraEnum::IDLE;
}

// Loads no row: the player goes on at the row already in place.
void FDShooterMode::Gamescene_Continue() {
  ShowArrow(true);
  GetNewBall();
  ArrowToBall();
  m_gameStarted = true;  // the run's score stands
  press_.Clear();
  m_eState = FDZaviraEnum::IDLE;
}

void FDShooterMode::Gamescene_Unloadlevel() {
  gameObject()->SetActive(false);
  engine().tweens().CancelAll(gameObject());
  if (m_curBall) m_curBall->ResetBall();
}

int32_t FDShooterMode::LoadLevel() {
  // A failed read leaves the table empty, so the next call tries again.
  if (m_data.empty()) m_data = CSVReaderPlus::Read(kTable);
  const std::string band = m_curPatternIdx >= 0 && m_curPatternIdx < static_cast<int32_t>(m_listOfCurPattern.size())
                               ? m_listOfCurPattern[m_curPatternIdx]
                               : std::string();
  const BandRows rows = RowsOfBand(band);
  // Range leaves out its upper end, hence the + 1: EASY asks for 7 to 15 and gets 7 to 14.
  const int32_t row = rows.first == rows.last ? rows.first : engine().random().Range(rows.first, rows.last + 1);
  ApplyRow(row);
  // The size is cast before subtracting, so an empty pattern gives -1 and asks for a new one
  // instead of wrapping around. With three entries, index 2 is the last and the next list is
  // picked right after its row is applied.
  if (m_curPatternIdx >= static_cast<int32_t>(m_listOfCurPattern.size()) - 1)
    GetNewPattern(false);
  else
    ++m_curPatternIdx;
  return row;
}

bool FDShooterMode::ApplyRow(int32_t row) {
  std::string error;
  // Read in full before anything moves, so a bad row leaves the scene and m_currentRow unchanged.
  std::optional<ShooterRow> r = ShooterRow::Read(m_data, static_cast<size_t>(row), &error);
  if (!r) {
    rv::log::Error("{} ({}); the hoop and the spot stay where they are", error, modes::TableFile(kTable));
    return false;
  }
  m_currentRow = row;
  BoardManager* hoop = BoardManager::Instance();
  if (hoop) {
    rv::Transform& t = hoop->transform();
    t.SetLocalPosition({kHoopPosition.x, r->BoardY, t.localPosition().z});
  }
  if (m_spawnPoint) {
    rv::Transform& t = m_spawnPoint->transform();
    const rv::Vec3 p = t.localPosition();
    t.SetLocalPosition({r->BallX, p.y, p.z});
  }
  // The pivot gets the same x as the spot, which keeps the arrow with the ball even where
  // ArrowToBall is not called afterwards.
  if (m_objArrowParent) {
    rv::Transform& t = m_objArrowParent->transform();
    const rv::Vec3 p = t.localPosition();
    t.SetLocalPosition({r->BallX, p.y, p.z});
  }
  UpdateBoardScale(r->BoardSize);
  // The result is ignored on purpose: a row without its own framing leaves the camera where it is.
  FrameRow(row);
  SetArrowSensitivityIndicator(r->Sensitivity);
  SetArrowAngle(r->Angle);
  m_animMovementSpeed = r->MovementSpeed;
  if (hoop) {
    hoop->AnimateBoard(r->IsMoving, r->MovementSpeed);
    hoop->IsBoardless(r->Boardless);
  }
  return true;
}

// Shows a chosen row without touching the pattern or its index. A new ball is taken even if the
// row could not be applied.
bool FDShooterMode::PlaceRow(int32_t row) {
  if (m_data.empty()) m_data = CSVReaderPlus::Read(kTable);
  const bool ok = ApplyRow(row);
  // Puts the held ball away first, or it would stay active beside the new one.
  if (m_curBall) {
    m_curBall->ResetBall();
    m_curBall->gameObject()->SetActive(false);
  }
  GetNewBall();
  ArrowToBall();
  return ok;
}

// Scores up to 6 play the start list, 7 to 13 the medium and 14 to 20 the hard one; a score of 9
// gives the medium list. Without a scene the score counts as 0.
void FDShooterMode::GetNewPattern(bool p_isStartOfGame) {
  m_curPatternIdx = 0;
  const RunReport* scene = report();
  const int32_t s = scene ? scene->GetScore() : 0;
  if (p_isStartOfGame || s <= 6)
    m_listOfCurPattern = m_listOfStartPattern;
  else if (s <= 13)
    m_listOfCurPattern = m_listOfMedPattern;
  else if (s <= 20)
    m_listOfCurPattern = m_listOfHardPattern;
  // Above 20 the current pattern is played again from its start.
}

void FDShooterMode::UpdateBoardScale(int32_t p_scale) {
  const float s = static_cast<float>(p_scale);
  if (BoardManager* hoop = BoardManager::Instance()) hoop->transform().SetLocalScale({s, s, s});
}

void FDShooterMode::Gamescene_Score() {
  // The wait is passed here; DelayLoadLevel itself acts at once when called.
  modes::AfterBasket(*this, kNextRowWait, [this] { DelayLoadLevel(); });
}

void FDShooterMode::DelayLoadLevel() {
  // Must come before GetNewBall, or the reset would also sweep up the ball just put on the spot.
  ZObjectMgr::Instance()->ResetAll();
  m_eState = FDZaviraEnum::IDLE;
  ShowArrow(true);
  LoadLevel();
  GetNewBall();
}

void FDShooterMode::GameStart() { modes::StartRunScore(report(), m_gameStarted, m_textScoreBanner); }
