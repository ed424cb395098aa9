#include "basketball/modes/ModeShotState.h"

#include "basketball/SBBall.h"
#include "basketball/modes/CourtShotMode.h"
#include "basketball/modes/FDAccuracyCourt.h"
#include "basketball/modes/FDShooterMode.h"
#include "basketball/modes/FDStepBack.h"
#include "basketball/modes/FDZaviraBasket.h"
#include "basketball/modes/TimedShootOut.h"
#include "engine/core/GameObject.h"
#include "shell/RunReport.h"

namespace rv::basketball {

std::optional<ShotLine> CurrentShotLine(const RunReport& game) {
  FDGamesceneInstance* mode = game.CurrentModeInstance();
  if (!mode) return std::nullopt;
  const int32_t position = game.GetCurrentMode();
  if (auto* level = dynamic_cast<FDZaviraBasket*>(mode)) {
    std::optional<int32_t> row = level->RowOfLevel(level->GetBestScore());
    if (!row) return std::nullopt;
    return ShotLine{position, *row + 1};
  }
  if (auto* shooter = dynamic_cast<FDShooterMode*>(mode)) {
    if (shooter->m_currentRow < 0) return std::nullopt;
    return ShotLine{position, shooter->m_currentRow};
  }
  return ShotLine{position, 0};
}

SBBall* HeldBallOf(const FDGamesceneInstance* m) {
  if (auto* t = dynamic_cast<const TimedShootOut*>(m)) return t->m_curBall;
  if (auto* t = dynamic_cast<const CourtShotMode*>(m)) return t->m_curBall;
  if (auto* t = dynamic_cast<const FDStepBack*>(m)) return t->m_curBall;
  if (auto* t = dynamic_cast<const AimedShotMode*>(m)) return t->m_curBall;
  if (auto* t = dynamic_cast<const FDAccuracyCourt*>(m)) return t->m_curBall ? t->m_curBall->GetComponent<SBBall>() : nullptr;
  return nullptr;
}

std::optional<double> ChargeStartOf(const FDGamesceneInstance* m) {
  bool charging = false;
  double start = 0;
  if (auto* t = dynamic_cast<const TimedShootOut*>(m))
    charging = t->m_eState == FDShootOut_State::CHARGE && t->m_curBall, start = t->m_currentDeltaTime;
  else if (auto* t = dynamic_cast<const CourtShotMode*>(m))
    charging = t->m_eState == CourtShotMode::kCharging && t->m_curBall, start = t->m_currentDeltaTime;
  else if (auto* t = dynamic_cast<const FDStepBack*>(m))
    charging = t->m_eState == FDZaviraEnum::CHARGE && t->m_curBall, start = t->m_currentDeltaTime;
  else if (auto* t = dynamic_cast<const AimedShotMode*>(m))
    charging = t->m_eState == FDZaviraEnum::CHARGE && t->m_curBall, start = t->m_currentDeltaTime;
  else if (auto* t = dynamic_cast<const FDAccuracyCourt*>(m))
    charging = t->m_eState == FDAccuracyCourt::kCharging && t->m_curBall, start = t->m_currentDeltaTime;
  if (!charging) return std::nullopt;
  return start;
}

bool ReadyForPress(const FDGamesceneInstance* m) {
  if (auto* t = dynamic_cast<const TimedShootOut*>(m))
    return t->m_eState == FDShootOut_State::IDLE && (t->m_curBall || t->CanGenerateNewBall());
  if (auto* t = dynamic_cast<const CourtShotMode*>(m)) return t->m_curBall && t->m_eState == CourtShotMode::kWaiting;
  if (auto* t = dynamic_cast<const FDStepBack*>(m)) return t->m_curBall && t->m_eState == FDZaviraEnum::IDLE;
  // The table modes keep pointing at the thrown ball; only IDLE holds a fresh one.
  if (auto* t = dynamic_cast<const AimedShotMode*>(m)) return t->m_curBall && t->m_eState == FDZaviraEnum::IDLE;
  if (auto* t = dynamic_cast<const FDAccuracyCourt*>(m)) return t->m_curBall && t->m_eState == FDAccuracyCourt::kWaiting;
  return false;
}

}  // namespace rv::basketball
