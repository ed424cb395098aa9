#pragma once
#include "engine/core/Component.h"

namespace rv {
class RectTransform;
}

/// Caps a panel's width before the first frame: the smaller of (measured width minus
/// m_Margins) and m_widthLimit, keeping the panel's anchors.
class UIWidthLimiter : public rv::Component {
 public:
  /// Not owned. The measured rect (the canvas); the panel (default: this object's rect).
  rv::RectTransform* m_CanvasReference = nullptr;
  rv::RectTransform* m_RectTransform = nullptr;
  float m_widthLimit = 720.f;  ///< canvas units
  float m_Margins = 0.f;       ///< canvas units

  void Start() override;
};
