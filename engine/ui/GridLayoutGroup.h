#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutController.h"

namespace rv {

/// Inner margins of a layout, canvas units.
struct RectPadding {
  int left = 0, right = 0, top = 0, bottom = 0;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Where the block of cells sits when it is smaller than the grid's rect.
enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

/// Lays its active children with a RectTransform out in cells, row by row from the upper
/// left: each child is anchored to the grid's top-left corner and sized cellSize. Columns:
/// constraintCount with FixedColumnCount, enough rows for the children with FixedRowCount,
/// as many as fit the width with Flexible. With fitHeight the grid's own height follows its
/// rows (a scroll view's content).
class GridLayoutGroup : public Component, public LayoutController {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  RectPadding padding;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  bool fitHeight = false;

  /// Columns and rows the current children need (before ApplyLayout too).
  int ColumnCount() const;
  int RowCount() const;
  /// Size of the cells block plus padding, canvas units.
  Vec2 PreferredSize() const;

  void ApplyLayout() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int ChildCount() const;
};

}  // namespace rv
