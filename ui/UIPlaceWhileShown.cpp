/*
 * Picks one of two stored places from the watched object's state; a null m_watched selects
 * m_otherwise.
 */
#include "ui/UIPlaceWhileShown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UIPlaceWhileShown::Apply() {
  const int want = m_watched && m_watched->activeInHierarchy() ? 1 : 0;
  // Later edits to the place in use are not applied until the state flips.
  if (want == placed_) return;
  placed_ = want;
  const Place& p = want ? m_whileShown : m_otherwise;
  if (auto* rect = gameObject()->GetComponent<rv::RectTransform>()) rect->Place(p.anchor, p.position, p.size);
  if (auto* text = gameObject()->GetComponent<rv::Text>()) {
    text->fontSize = p.fontSize;
    text->alignment = p.alignment;
  }
}
