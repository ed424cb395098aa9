#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class RectTransform;
}  // namespace rv

/// Lays a spanning canvas's interface out for the drawn frame's shape (rv::Screen::frameWidth):
/// once the frame is at least `m_wideFrom` times as wide as it is tall, each risen element sits
/// `m_rise` canvas units higher than it would and each spanned element reaches across the
/// frame's width less its margins; a narrower frame has them as built. Risen elements keep
/// whatever else moves them (the rise is added and taken away again), so an element a tween
/// places absolutely belongs under a risen group. `m_onChange` runs after every change of the
/// frame's width, wide or not. Checks once a frame; the elements are scene data held without
/// ownership.
class UIWideLayout : public rv::Component {
 public:
  float m_wideFrom = 1.125f;  ///< frame width / height
  float m_rise = 0.f;         ///< canvas units, up
  std::function<void()> m_onChange;

  void Rise(rv::RectTransform* rect);
  /// `margin`: canvas units kept free at either end.
  void Span(rv::RectTransform* rect, float margin);
  bool wide() const { return wide_; }

  void Awake() override;
  void Update() override;

 private:
  struct Spanned {
    rv::RectTransform* rect;
    rv::Vec2 anchorMin, anchorMax, sizeDelta;
    float margin;
  };
  void SetWide(bool wide);

  std::vector<rv::RectTransform*> risen_;
  std::vector<Spanned> spanned_;
  int seenWidth_ = 0;
  bool wide_ = false;
};
