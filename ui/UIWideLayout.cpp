#include "ui/UIWideLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

void UIWideLayout::Rise(rv::RectTransform* rect) {
  if (!rect) return;
  risen_.push_back(rect);
  if (wide_) rect->SetAnchoredPosition(rect->anchoredPosition() + rv::Vec2{0, m_rise});
}

namespace {
// Across the frame at the element's own height; back to its built anchors when narrow.
template <typename S>
void Apply(const S& s, bool wide) {
  s.rect->anchorMin = wide ? rv::Vec2{0.f, s.anchorMin.y} : s.anchorMin;
  s.rect->anchorMax = wide ? rv::Vec2{1.f, s.anchorMax.y} : s.anchorMax;
  s.rect->sizeDelta = wide ? rv::Vec2{-2.f * s.margin, s.sizeDelta.y} : s.sizeDelta;
}
}  // namespace

void UIWideLayout::Span(rv::RectTransform* rect, float margin) {
  if (!rect) return;
  spanned_.push_back({rect, rect->anchorMin, rect->anchorMax, rect->sizeDelta, margin});
  if (wide_) Apply(spanned_.back(), true);
}

// The interface's own width is the portrait layout: nothing to change before the frame does.
void UIWideLayout::Awake() { seenWidth_ = engine().screen().width; }

void UIWideLayout::Update() {
  const rv::Screen& s = engine().screen();
  if (s.frameWidth == seenWidth_) return;
  seenWidth_ = s.frameWidth;
  SetWide(s.height > 0 && static_cast<float>(s.frameWidth) >= m_wideFrom * static_cast<float>(s.height));
  if (m_onChange) m_onChange();
}

void UIWideLayout::SetWide(bool wide) {
  if (wide == wide_) return;
  wide_ = wide;
  const rv::Vec2 step{0, wide ? m_rise : -m_rise};
  for (rv::RectTransform* r : risen_) r->SetAnchoredPosition(r->anchoredPosition() + step);
  for (const Spanned& s : spanned_) Apply(s, wide);
}
