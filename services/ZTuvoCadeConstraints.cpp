/*
 * Recomputes two sizes from the list's current width, once at Start and again in each LateUpdate,
 * so a changed width needs no notification.
 */
#include "services/ZTuvoCadeConstraints.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void ZTuvoCadeConstraints::Start() {
  Fix();
  rv::Canvas::ForceUpdateCanvases();
}

void ZTuvoCadeConstraints::LateUpdate() { Fix(); }

void ZTuvoCadeConstraints::Fix() {
  if (!m_GamesListMainRect || !m_FeaturedImageLayoutElement || !m_GamesGridLayoutGroup) return;
  const float w = m_GamesListMainRect->width() * 0.5f;
  m_FeaturedImageLayoutElement->SetSizeWithCurrentAnchors(rv::RectAxis::Vertical, w + m_ReferenceFeaturedGameOffset);
  // Each cell gives up half the gap: width 800 and spacing 20 give 400 - 10 = 390, and 2 * 390 +
  // 20 fills 800.
  const float cell = w - m_GamesGridLayoutGroup->spacing.x * 0.5f;
  m_GamesGridLayoutGroup->cellSize = {cell, cell * 0.5f + m_RefGridElementHeight};
}
