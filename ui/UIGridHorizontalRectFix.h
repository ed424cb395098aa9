#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class GridLayoutGroup;
class RectTransform;
}  // namespace rv

/// Sizes a grid's cells from a measured width so that a row of m_FixedElementCount cells
/// fits any screen: cell width = clamp(width of m_RectBasis, m_rectWidthLimit) / count minus
/// half the left padding (integer halving); cell height m_HeightReference, or square when
/// that is 0 or less. Applied once, at creation, then the canvases are updated.
class UIGridHorizontalRectFix : public rv::Component {
 public:
  /// Not owned.
  rv::RectTransform* m_RectBasis = nullptr;
  rv::RectTransform* m_RectTransform = nullptr;  ///< must be set, else nothing is done
  rv::Vec2 m_rectWidthLimit{0, 100000};          ///< min, max width, canvas units
  rv::GridLayoutGroup* m_GridLayoutGroup = nullptr;
  int32_t m_FixedElementCount = 1;
  float m_HeightReference = 0.f;

  /// Computes and sets the cell size; false when a reference is missing.
  bool Apply();

  /// Applies when the references are set by then (objects activated after being wired).
  void Awake() override;
  /// Otherwise (fields assigned after AddComponent) before the first frame.
  void Start() override;

 private:
  bool applied_ = false;
};
