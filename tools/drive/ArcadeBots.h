#pragma once
#include "engine/core/Math.h"

namespace rv {
class Engine;
}
class FDGamesceneLevel;
class FDRocketLander;

namespace rv::basketball {

/// The lander's pilot: flies to the lit pad at a safe height, lines up over it and comes down
/// slowly and upright, through the real input path (a press, a sideways drag, a release, as a
/// finger would: thrust only while pressed, the angle steered from the one kept at the last
/// release). Holds no game state of its own beyond the press in progress.
class LanderBot {
 public:
  /// Queues this frame's pointer events into engine.input(). Call once per frame, before
  /// Engine::Frame, while the lander is the current mode and a run is set up or played.
  void BeforeFrame(Engine& engine, const FDRocketLander& lander, Vec2 playPoint);
  /// Forgets the press in progress (the run ended or the bot stops).
  void Reset() { pressed_ = false; }
  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
  float pressX_ = 0, keptAtPress_ = 0;
};

/// Flap-and-land's player: flaps to stay near the height of the next gap, then of the next
/// pad, and stops flapping over a pad when the character is upright, through the same press
/// and release a player makes. Returns whether it pressed this frame.
class LevelBot {
 public:
  bool BeforeFrame(Engine& engine, const FDGamesceneLevel& level, Vec2 playPoint);

 private:
  int cooldown_ = 0;
  bool up_ = false;
};

}  // namespace rv::basketball
