#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class GameObject;
class SpriteRenderer;
}  // namespace rv

/// Where the lander's rocket may come down: two pads (static box colliders, placed in the
/// scene data) that take turns. The target pad is tagged "Safe" and lit; the other one is the
/// pad the rocket stands on, tagged "Pad" (a touch of it is neither a point nor a loss). After
/// a landing the pads swap roles and the free one moves to a fresh random spot, so a landing
/// scores once and every point asks for a new flight. Lives on the lander's object; the pads
/// belong to the scene.
class LandingPads : public rv::Component {
 public:
  /// Tag of the pad that scores; the other pad's tag.
  static constexpr const char* kTargetTag = "Safe";
  static constexpr const char* kRestTag = "Pad";

  // Scene data.
  std::array<rv::GameObject*, 2> m_pads{};  ///< the two pads; not owned
  rv::Vec2 m_areaMin{-150, 20};              ///< world units: where a pad's top middle may stand
  rv::Vec2 m_areaMax{150, 300};
  float m_minHop = 110.f;                    ///< world units: least x distance between the pads
  rv::Color m_colorTarget = rv::Color::Hex(0x3ee07a);
  rv::Color m_colorRest = rv::Color::Hex(0x8a93a6);

  /// A run's start: the first pad stands with its top middle at `launch` (the rocket waits
  /// on it) and the second becomes the target at a random spot.
  void Reset(rv::Vec2 launch);
  /// After a landing on the target: it becomes the pad the rocket stands on and the other pad
  /// moves to a new random spot as the target.
  void NextPad();

  rv::GameObject* target() const { return m_pads[target_]; }
  rv::GameObject* rest() const { return m_pads[1 - target_]; }
  /// The target's top middle, world units.
  rv::Vec2 TargetTop() const;

 private:
  void Dress(int index, bool isTarget);
  void Place(int index, rv::Vec2 top);
  rv::Vec2 RandomSpot(float awayFromX);

  int target_ = 1;
};
