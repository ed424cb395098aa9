#pragma once
#include <cstdint>

/// What a timed shoot-out mode shares with the balls it throws: the value of the next basket,
/// the seconds left on its clock and whether the clock runs. FDShootOut and FD3ptShootOut
/// derive from it and publish their live instance at creation (Publish(kind, this) in Awake,
/// Publish(kind, nullptr) in OnDestroy); the ball reads and advances it on a basket or a miss.
class ShootOutStreak {
 public:
  /// Which of the two timed modes.
  enum class Kind : int32_t { ShootOut = 0, ThreePoint = 1 };

  int32_t m_scoreIncrementor = 1;  ///< value of the next basket, 1..3
  float m_timerVal = 30.f;         ///< seconds left
  bool m_isGameStarted = false;    ///< the clock runs

  virtual ~ShootOutStreak() = default;

  /// Makes `live` the instance of `kind` for the running engine (nullptr withdraws it).
  /// Not owned.
  static void Publish(Kind kind, ShootOutStreak* live);
  /// The live instance of `kind` in the running engine, or nullptr.
  static ShootOutStreak* Live(Kind kind);
};
