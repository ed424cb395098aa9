#include "basketball/modes/ModeShotState.h"

#include <array>
#include <cstdint>
#include <typeinfo>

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

namespace {

// Which of the modes' shapes a mode is. The queries run every frame (the charge meter), and a
// failed dynamic_cast walks the whole hierarchy, so each dynamic type is sorted out once.
enum class Kind : uint8_t { kNone, kTimed, kCourt, kStepBack, kLevel, kShooter, kAimed, kAccuracy };

// Order matters: FDZaviraBasket and FDShooterMode derive from AimedShotMode, so they are tested
// before it. Tested later, they would come out as kAimed and CurrentShotLine would lose their
// rows.
Kind Classify(const FDGamesceneInstance* m) {
  if (dynamic_cast<const TimedShootOut*>(m)) return Kind::kTimed;
  if (dynamic_cast<const CourtShotMode*>(m)) return Kind::kCourt;
  if (dynamic_cast<const FDStepBack*>(m)) return Kind::kStepBack;
  if (dynamic_cast<const FDZaviraBasket*>(m)) return Kind::kLevel;
  if (dynamic_cast<const FDShooterMode*>(m)) return Kind::kShooter;
  if (dynamic_cast<const AimedShotMode*>(m)) return Kind::kAimed;
  if (dynamic_cast<const FDAccuracyCourt*>(m)) return Kind::kAccuracy;
  return Kind::kNone;
}

Kind KindOf(const FDGamesceneInstance* m) {
  if (!m) return Kind::kNone;
  struct Seen {
    const std::type_info* type;
    Kind kind;
  };
  // A small ring of types already sorted out, one per thread, so no lock is needed. Unused entries
  // hold a null type, which matches nothing.
  thread_local std::array<Seen, 16> seen{};
  thread_local size_t next = 0;
  // Dereferencing needs a non-null mode, which the early return ensures; it yields the dynamic
  // type because the class is polymorphic.
  const std::type_info* type = &typeid(*m);
  // Compares addresses of type_info. Should one type have two such objects, the lookup merely
  // misses and Classify runs again with the same result.
  for (const Seen& s : seen)
    if (s.type == type) return s.kind;
  const Kind kind = Classify(m);
  seen[next] = {type, kind};
  // After sixteen types the oldest entry is overwritten, which costs a new classification but
  // never a wrong answer.
  next = (next + 1) % seen.size();
  return kind;
}

// Returns null for kinds outside the AimedShotMode family. The callers below use it only in the
// three matching cases and so dereference the result unchecked.
const AimedShotMode* Aimed(const FDGamesceneInstance* m, Kind k) {
  return k == Kind::kLevel || k == Kind::kShooter || k == Kind::kAimed ? static_cast<const AimedShotMode*>(m) : nullptr;
}

}  // namespace

std::optional<ShotLine> CurrentShotLine(const RunReport& game) {
  FDGamesceneInstance* mode = game.CurrentModeInstance();
  if (!mode) return std::nullopt;
  const int32_t position = game.GetCurrentMode();
  switch (KindOf(mode)) {
    case Kind::kLevel: {
      auto* level = static_cast<FDZaviraBasket*>(mode);
      std::optional<int32_t> row = level->RowOfLevel(level->GetBestScore());
      if (!row) return std::nullopt;
      // Keyed by the row rather than the level, so a replayed layout shares what was learnt on it:
      // level 6 uses row 5 and gives 6, and so does a later level that replays row 5.
      return ShotLine{position, *row + 1};
    }
    case Kind::kShooter: {
      auto* shooter = static_cast<FDShooterMode*>(mode);
      // Stays -1 until a row has been laid out; row 0 is a valid line, hence the test for negative
      // values.
      if (shooter->m_currentRow < 0) return std::nullopt;
      return ShotLine{position, shooter->m_currentRow};
    }
    // The remaining modes count as a single spot per mode position, wherever their shooter stands.
    default: return ShotLine{position, 0};
  }
}

SBBall* HeldBallOf(const FDGamesceneInstance* m) {
  const Kind k = KindOf(m);
  switch (k) {
    case Kind::kTimed: return static_cast<const TimedShootOut*>(m)->m_curBall;
    case Kind::kCourt: return static_cast<const CourtShotMode*>(m)->m_curBall;
    case Kind::kStepBack: return static_cast<const FDStepBack*>(m)->m_curBall;
    case Kind::kLevel:
    case Kind::kShooter:
    case Kind::kAimed: return Aimed(m, k)->m_curBall;
    case Kind::kAccuracy: {
      // This mode points at a GameObject instead of an SBBall, so the component has to be looked
      // up.
      rv::GameObject* ball = static_cast<const FDAccuracyCourt*>(m)->m_curBall;
      return ball ? ball->GetComponent<SBBall>() : nullptr;
    }
    case Kind::kNone: break;
  }
  return nullptr;
}

// Gives the time stamp at which the current charge began, or nothing when no charge is running.
// The ball is tested along with the state because a mode can be in its charging state without one:
// FDStepBack enters CHARGE on a press even when m_curBall is null.
std::optional<double> ChargeStartOf(const FDGamesceneInstance* m) {
  bool charging = false;
  double start = 0;
  const Kind k = KindOf(m);
  switch (k) {
    case Kind::kTimed: {
      auto* t = static_cast<const TimedShootOut*>(m);
      charging = t->m_eState == FDShootOut_State::CHARGE && t->m_curBall, start = t->m_currentDeltaTime;
      break;
    }
    case Kind::kCourt: {
      auto* t = static_cast<const CourtShotMode*>(m);
      charging = t->m_eState == CourtShotMode::kCharging && t->m_curBall, start = t->m_currentDeltaTime;
      break;
    }
    case Kind::kStepBack: {
      auto* t = static_cast<const FDStepBack*>(m);
      charging = t->m_eState == FDZaviraEnum::CHARGE && t->m_curBall, start = t->m_currentDeltaTime;
      break;
    }
    case Kind::kLevel:
    case Kind::kShooter:
    case Kind::kAimed: {
      const AimedShotMode* t = Aimed(m, k);
      charging = t->m_eState == FDZaviraEnum::CHARGE && t->m_curBall, start = t->m_currentDeltaTime;
      break;
    }
    case Kind::kAccuracy: {
      auto* t = static_cast<const FDAccuracyCourt*>(m);
      charging = t->m_eState == FDAccuracyCourt::kCharging && t->m_curBall, start = t->m_currentDeltaTime;
      break;
    }
    case Kind::kNone: break;
  }
  if (!charging) return std::nullopt;
  return start;
}

bool ReadyForPress(const FDGamesceneInstance* m) {
  const Kind k = KindOf(m);
  switch (k) {
    case Kind::kTimed: {
      auto* t = static_cast<const TimedShootOut*>(m);
      // The timed mode is also ready with no ball in hand, provided it can still produce one.
      return t->m_eState == FDShootOut_State::IDLE && (t->m_curBall || t->CanGenerateNewBall());
    }
    case Kind::kCourt: {
      auto* t = static_cast<const CourtShotMode*>(m);
      return t->m_curBall && t->m_eState == CourtShotMode::kWaiting;
    }
    case Kind::kStepBack: {
      auto* t = static_cast<const FDStepBack*>(m);
      // Matches the readiness FDStepBack::Controls passes to its KeptPress; keep the two
      // conditions in step.
      return t->m_curBall && t->m_eState == FDZaviraEnum::IDLE;
    }
    // The table modes keep pointing at the thrown ball; only IDLE holds a fresh one.
    case Kind::kLevel:
    case Kind::kShooter:
    case Kind::kAimed: {
      const AimedShotMode* t = Aimed(m, k);
      return t->m_curBall && t->m_eState == FDZaviraEnum::IDLE;
    }
    case Kind::kAccuracy: {
      auto* t = static_cast<const FDAccuracyCourt*>(m);
      return t->m_curBall && t->m_eState == FDAccuracyCourt::kWaiting;
    }
    case Kind::kNone: break;
  }
  return false;
}

}  // namespace rv::basketball
