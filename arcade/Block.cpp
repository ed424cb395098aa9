/*
 * Dresses one slice of town with a random house colour and random depths, at Start and again
 * whenever Reset is called on reuse.
 */
#include "arcade/Block.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

int Block::HouseMaterialFor(int r) {
  if (r >= 41) return 0;
  if (r >= 31) return 2;
  return 1;
}

void Block::Start() { Reset(); }

void Block::Reset() {
  rv::Random& rnd = engine().random();
  const int material = HouseMaterialFor(rnd.Range(0, 100));
  if (m_objectHouse) {
    // The colour index can be 2, so a shorter list leaves the colour alone.
    if (m_listHouseMaterials.size() >= 3)
      if (auto* r = m_objectHouse->GetComponent<rv::SpriteRenderer>())
        r->color = m_listHouseMaterials[static_cast<size_t>(material)];
    m_objectHouse->transform().SetLocalPosition(kHousePosition);
  }
  // 20 - 30 = -10, so depths run from -92 to -10.
  const float nearest = kHousePosition.z - kDepthFromHouse;
  auto place = [&rnd, nearest](rv::GameObject* obj, float x) {
    if (obj) obj->transform().SetLocalPosition({x, kGroundY, rnd.Range(kFarthestZ, nearest)});
  };
  place(m_objectBushRight, kBushRightX);
  place(m_objectBushLeft, kBushLeftX);
  place(m_objectTrash, kTrashX);
}
