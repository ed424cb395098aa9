#pragma once
#include "engine/core/Component.h"

/// A platform that turns in steps: half a turn in 1 s, a 1 s rest, the other half, a rest,
/// for as long as its object lives.
class PlatformSpinning : public rv::Component {
 public:
  static constexpr float kTurnSeconds = 1.f;
  static constexpr float kRestSeconds = 1.f;

  /// Starts the endless cycle on its own object (a second call starts nothing more).
  void MakeSpin();
  /// Ends the cycle where it is (the platform keeps its angle).
  void Stop();
  bool spinning() const { return spinning_; }

 private:
  rv::Sequence Cycle();
  bool spinning_ = false;
};
