/*
 * Derives the grid's cell size from a clamped basis width, then forces a canvas update. Awake
 * tries first, and Start tries again only while applied_ shows that no attempt has succeeded.
 */
#include "ui/UIGridHorizontalRectFix.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

bool UIGridHorizontalRectFix::Apply() {
  if (!m_GridLayoutGroup || !m_RectTransform) return false;
  // The count is a divisor below, so zero has to be refused here.
  if (!m_RectBasis || m_FixedElementCount <= 0) {
    rv::log::Warn("grid fix on '{}': no basis rect or no cells per row", gameObject()->name());
    return false;
  }
  const float w = rv::math::Clamp(m_RectBasis->width(), m_rectWidthLimit.x, m_rectWidthLimit.y);
  // Width 1000, 4 cells and left padding 21 give 250 - 10 = 240.
  const float cellWidth =
      w / static_cast<float>(m_FixedElementCount) - static_cast<float>(m_GridLayoutGroup->padding.left / 2);
  const float cellHeight = m_HeightReference > 0.f ? m_HeightReference : cellWidth;
  m_GridLayoutGroup->cellSize = {cellWidth, cellHeight};
  applied_ = true;
  rv::Canvas::ForceUpdateCanvases();
  return true;
}

void UIGridHorizontalRectFix::Awake() {
  if (m_GridLayoutGroup && m_RectTransform) Apply();
}

void UIGridHorizontalRectFix::Start() {
  if (!applied_) Apply();
}
