/*
 * Sizes a panel once, at Start, from another rect's measured width; later changes of that width
 * are not followed.
 */
#include "ui/UIWidthLimiter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

void UIWidthLimiter::Start() {
  if (!m_RectTransform) m_RectTransform = gameObject()->GetComponent<rv::RectTransform>();
  if (!m_CanvasReference || !m_RectTransform) {
    rv::log::Warn("width limiter on '{}': no canvas reference or no rect", gameObject()->name());
    return;
  }
  // With no margins and a limit of 720, a 1000-wide reference gives 720 and a 600-wide one 600.
  const float width = std::min(m_CanvasReference->width() - m_Margins, m_widthLimit);
  m_RectTransform->SetSizeWithCurrentAnchors(rv::RectAxis::Horizontal, width);
}
