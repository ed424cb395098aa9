#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basketball/modes/ShotLine.h"

namespace rv {
class Engine;
}
namespace rv::scene {
struct BasketballPlayParts;
}
class FDGamesceneInstance;
class SBBall;

namespace rv::basketball {

/// What became of one throw.
struct ShotOutcome {
  bool scored = false;   ///< a real basket: the ball said so and was seen coming down through the ring
  bool clean = false;    ///< scored without touching ring or board: no random draw mattered
  bool unresolved = false;  ///< still in play at the timeout: neither a basket nor a miss came
  int flightFrames = 0;  ///< frames from the release to the outcome
};

/// A headless court for trying shots: its own Engine (in-memory preferences, silent audio)
/// with the basketball play built by the game's own scene code (rv::scene::BuildBasketballPlay:
/// world physics, floor, hoop, ball templates and pools, the eight modes with their spots),
/// driven the way the game scene drives the current mode, and thrown through the real input
/// path: a press, `holdFrames` frames of hold, a release. No game scene is built, so no score
/// is kept and nothing reaches the outside world; a basket is read off the ball itself.
///
/// The lab's Engine is current while the lab lives, so it must not be made while a game runs
/// in this process (class-wide state of the game is tied to the current Engine); it is meant
/// for tools and tests. Owns its Engine and everything in it.
class ShotLab {
 public:
  explicit ShotLab(const std::vector<std::filesystem::path>& resourceRoots);
  ~ShotLab();
  ShotLab(const ShotLab&) = delete;
  ShotLab& operator=(const ShotLab&) = delete;

  /// Every line of `mode` (all modes when unset), in order: levels 1 … 200 of the level mode,
  /// every row of the table mode, 0 for the others.
  std::vector<ShotLine> Lines(std::optional<int32_t> mode) const;
  int32_t modeCount() const;

  /// Seconds after which the layout of `line` repeats (a gliding hoop or shooter); 0 when
  /// nothing moves.
  float GlidePeriod(const ShotLine& line);
  /// Why `line` cannot be laid out (a missing or broken row), or "" when it can.
  std::string LineProblem(const ShotLine& line);
  /// What makes `line` hard, as `key=value` words: gravity, hoop scale, glide, tilt, board.
  std::string Describe(const ShotLine& line);

  /// Lays `line` out as a new run does, waits `waitFrames` frames, presses, holds for
  /// `holdFrames` frames and releases; runs until the ball scores, its shot ends as a miss or
  /// `timeoutFrames` pass. `seed` seeds the game's random generator first (the throw's torque,
  /// rebounds). A basket counts only if the lab, watching the ball's centre every frame, saw it
  /// come down through the ring between the rims.
  ShotOutcome Shoot(const ShotLine& line, int holdFrames, int waitFrames, uint64_t seed, int timeoutFrames = 600);

  Engine& engine() { return *engine_; }
  /// The court and modes as built (for tests and tools that inspect or vary them).
  rv::scene::BasketballPlayParts& play();

 private:
  struct Parts;
  void MakeCurrent(int32_t mode);
  void LayOut(const ShotLine& line);
  SBBall* HeldBall() const;
  void Frame();

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Parts> parts_;
  int32_t current_ = -1;
};

}  // namespace rv::basketball
