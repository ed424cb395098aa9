#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/bottle/BottleCourse.h"

namespace rv {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace rv
class DroneController;
class FidgetSpinnerPlatform;
class PlatformObject;

/// The current platform and the one a throw goes for.
struct CourseStep {
  PlatformSpec current;
  PlatformSpec target;
  bool levelled = false;  ///< a stepped platform was stopped mid-turn and set level again
};

/// Puts the bottle course's pieces where the run has them: the pool of numbered platforms laid
/// out ahead of the bottle from BottleCourse (gliding and stepped ones set going), the drone
/// standing in for its platforms, and the three-shelf spinner with its current and target
/// shelves. Lengths in play units, in the course root's frame.
///
/// A member of BottleFlipGame; the objects it places (platforms, spinner, drone) are scene data
/// the builder made under the course root, owned by the engine. It never touches the bottle.
class BottleCoursePlacer {
 public:
  /// Platforms laid out at once (the pool the course reuses).
  static constexpr int32_t kPlatformPool = 6;
  /// The spinner's arm, play units.
  static constexpr float kSpinnerRadius = 2.6f;
  /// Half a spinner shelf's thickness, play units.
  static constexpr float kShelfHalfThickness = 0.18f;
  /// The drone: its size and how far it patrols each side of its place, play units.
  static constexpr rv::Vec2 kDroneSize{2.2f, 0.4f};
  static constexpr float kDronePatrol = 1.2f;
  /// Where a platform's number and coin stand from the middle of its slab, play units.
  static constexpr float kNumberBelow = 0.75f;
  static constexpr float kCoinAbove = BottleCourse::kThickness * 0.5f + 0.95f;

  // ---- scene data ---------------------------------------------------------------------------
  rv::GameObject* m_objectCourse = nullptr;       ///< the scaled root: play units below it
  std::vector<PlatformObject*> m_listPlatforms;   ///< kPlatformPool platforms
  std::vector<rv::GameObject*> m_listCoins;       ///< each platform's "Coin" trigger
  std::vector<rv::TextLabel*> m_listLabels;       ///< each platform's number
  std::vector<rv::SpriteRenderer*> m_listSlabs;   ///< each platform's top
  std::vector<rv::SpriteRenderer*> m_listPillars;
  FidgetSpinnerPlatform* m_spinner = nullptr;
  rv::GameObject* m_objectSpinnerHub = nullptr;   ///< its stand
  /// The drone and the anchor it flies about (scaled so its flight fits the course).
  DroneController* m_drone = nullptr;
  rv::GameObject* m_objectDroneAnchor = nullptr;
  rv::TextLabel* m_textDroneNumber = nullptr;
  float m_droneAnchorScale = 0.1f;

  /// Shows the pieces `variant` plays with and lays them out as they are after `from` landings
  /// of a run with `seed`: the pool holds platform `from` and the ones after it; on the
  /// spinner the shelves are placed level at the next frame the spinner runs (SpinnerDue).
  CourseStep LayOut(int32_t variant, int32_t from, uint64_t seed);
  /// The bottle came to rest after a throw and the score is `score`: the platform it stands
  /// on stops where it is (a drone: its top now; a stepped platform is set level, at its
  /// nearest half turn), the pool lays out the platforms ahead.
  CourseStep Landed(int32_t variant, int32_t score, uint64_t seed);
  /// A new run: the drone forgets the speed-up of the bottles it carried.
  void NewRun();
  /// Once a frame: the drone turns at the ends of its beat.
  void PatrolDrone();
  /// Once a frame, after the tweens: a stepped platform turns its slab only; its pillar, number
  /// and coin stay upright where they stand at rest.
  void KeepStandsUpright();

  /// The drone's top now, and `seconds` ahead if it flies on as it does: turning at the ends
  /// of its beat and of its heights (where it draws a new climb speed: the mean draw is taken),
  /// still when it has stopped. Play units.
  rv::Vec2 DroneTop() const;
  rv::Vec2 DroneTopIn(float seconds) const;
  /// Where gliding platform `s` (laid out by this placer) is at engine time `time`, play units.
  float GlideXAt(const PlatformSpec& s, double time) const;

  // ---- the spinner --------------------------------------------------------------------------
  /// Shelf placement is waiting for the spinner to run (it is registered once it started).
  bool SpinnerPending() const { return spinnerPending_; }
  bool SpinnerDue() const;
  /// Turns the spinner so its current and target shelves are side by side at the bottom and
  /// numbers them after `score`; the current shelf, or nullptr when it has none yet.
  rv::GameObject* PlaceSpinnerLevel(int32_t score);
  /// The current shelf is platform `score`, the others `score` + 1.
  void NumberShelves(int32_t score);
  /// The bottle landed on a shelf with the score `score`: the spinner speeds up, and rises
  /// and falls from 12 on.
  void SpinnerLanded(int32_t score);
  /// After LayOut mid-run: the spinner turns (and rises and falls) as it does after `landings`
  /// landings of a run.
  void CatchUpSpinner(int32_t landings);
  rv::GameObject* CurrentShelf() const;
  /// The marked shelf the bottle is to land on, or nullptr.
  rv::GameObject* TargetShelf() const;
  /// The target shelf's top (play units; the origin when there is none), now and `seconds`
  /// ahead as the spinner turns on (its rise and fall late in a run not foreseen).
  rv::Vec2 TargetShelfTop() const;
  rv::Vec2 TargetShelfTopIn(float seconds) const;
  /// The spinner's height over its place (it rises and falls late in a run), play units.
  float SpinnerHeight() const;

 private:
  void PlacePlatform(PlatformObject* p, const PlatformSpec& s);
  PlatformObject* PlatformFor(int32_t number) const;
  void PlaceDrone(const PlatformSpec& s);
  rv::GameObject* ShelfObject(int n) const;

  std::array<PlatformSpec, kPlatformPool> specs_{};
  std::array<double, kPlatformPool> glideStart_{};
  std::array<float, kPlatformPool> standTurn_{};  ///< degrees: the slab turn the stands last met
  int32_t generated_ = 0;  ///< the highest platform number laid out
  bool spinnerPending_ = false;
};
