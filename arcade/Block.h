#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class GameObject;
}

/// One 100-unit slice of the town under the poles: a house in a random colour, two bushes and
/// a trash can at random depths. Pooled by the flappy mode and re-dressed on every placement.
/// Every pointer field is scene data (parts of the template), not owned.
class Block : public rv::Component {
 public:
  rv::GameObject* m_objectHouse = nullptr;  ///< carries a SpriteRenderer
  rv::GameObject* m_objectBushLeft = nullptr;
  rv::GameObject* m_objectBushRight = nullptr;
  rv::GameObject* m_objectTrash = nullptr;
  std::vector<rv::Color> m_listHouseMaterials;  ///< at least three

  static constexpr rv::Vec3 kHousePosition{0, 0, 20};
  static constexpr float kBushRightX = 38.2f, kBushLeftX = -32.2f, kTrashX = 19.2f, kGroundY = -42.f;
  static constexpr float kFarthestZ = -92.f;   ///< the deepest a bush or the can stands
  static constexpr float kDepthFromHouse = 30.f;

  /// Which house colour a draw r in [0, 100) gives: 0 for 41 and above, 2 for 31–40, 1 below.
  static int HouseMaterialFor(int r);
  /// A new house colour and new depths for the bushes and the can.
  void Reset();

  void Start() override;
};
