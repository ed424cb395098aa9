/*
 * Advances a scroll offset each frame and writes it to the image's material and, wrapped to one
 * tile, to the pattern element. Start must bind the material first; until then Update does
 * nothing.
 */
#include "services/TuvocadeBGAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"

void TuvocadeBGAnimation::Start() {
  if (!m_ImageComponent) return;
  gameMaterial = &m_ImageComponent->material();
  offset_ = {};
  gameMaterial->SetFloat(kOffsetX, 0.f);
  gameMaterial->SetFloat(kOffsetY, 0.f);
}

void TuvocadeBGAnimation::Update() {
  if (!gameMaterial) return;
  const float dt = engine().time().deltaTime;
  offset_ += rv::Vec2{direction.x * scrollingSpeed * dt, direction.y * scrollingSpeed * dt};
  gameMaterial->SetFloat(kOffsetX, offset_.x);
  gameMaterial->SetFloat(kOffsetY, offset_.y);
  if (m_pattern) {
    // Subtracting the floor keeps the fraction in 0 to 1 for negative offsets too: -0.25 gives
    // 0.75, which is 60 units with an 80-unit tile.
    const float fx = offset_.x - std::floor(offset_.x), fy = offset_.y - std::floor(offset_.y);
    m_pattern->SetAnchoredPosition({fx * m_tileSize, fy * m_tileSize});
  }
}
