#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class GameObject;
}

/// The flap-and-land course: landing pads (tagged "Floor": the character's feet land on them
/// upright) with a pole (Part of the flappy run's kit, in its flap-and-land tuning) between
/// every two pads, laid out ahead of the character and recycled behind it. A pad scores one
/// landing: once landed on it is retagged "Landed", which neither lands nor kills. The pads
/// are scene objects handed in m_pads; the poles come from the pool named m_poleTemplate. Lives
/// on the mode's object; owns nothing.
class LevelCourse : public rv::Component {
 public:
  static constexpr const char* kPadTag = "Floor";
  static constexpr const char* kLandedTag = "Landed";

  // Scene data.
  std::vector<rv::GameObject*> m_pads;     ///< recycled in turn; each has a BoxCollider2D
  const char* m_poleTemplate = nullptr;    ///< pool of the poles between pads (nullptr: none)
  rv::GameObject* m_rootSpawned = nullptr; ///< parent of the pooled poles
  float m_padWidth = 64.f;                 ///< world units, as the pads' colliders
  rv::Vec2 m_padTop{-25.f, 25.f};          ///< range of a pad's top, world y
  rv::Vec2 m_gapY{25.f, 80.f};             ///< range of a pole's gap middle, world y
  rv::Vec2 m_padSpacing{170.f, 210.f};     ///< from one pad's middle to the next
  float m_gapOffset = -53.2f;              ///< a pole's gap middle below its origin
  float m_aheadDistance = 420.f;           ///< the course stands this far ahead of the character
  float m_gapDistance = 0.24f;             ///< the poles' gap tuning

  /// Lays a fresh course: the first pad's top middle at `firstPadTop`, then segments until
  /// m_aheadDistance past `characterX`.
  void Reset(rv::Vec2 firstPadTop, float characterX);
  /// Lays segments until the course reaches m_aheadDistance past `characterX`.
  void Extend(float characterX);
  /// The pad under `x` (world), or nullptr.
  rv::GameObject* PadAt(float x) const;
  /// Marks the pad under `x` as landed on (it scores no more).
  void MarkLanded(float x);
  /// The next pad ahead of `x` that has not been landed on, or nullptr.
  rv::GameObject* NextPad(float x) const;
  /// Top of `pad`'s collider, world y.
  float PadTop(const rv::GameObject* pad) const;
  /// Poles laid since the last Reset.
  int32_t poles() const { return poles_; }

 private:
  void LaySegment();
  void PlacePad(rv::Vec2 top);
  void PlacePole(float x);

  size_t nextPad_ = 0;
  float lastPadX_ = 0, lastPadTop_ = 0;
  int32_t poles_ = 0;
};
