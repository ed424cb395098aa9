/*
 * Places child rects in a grid of equal cells. ApplyLayout works out the block's preferred size,
 * optionally resizes its own rect to it, then positions each child by its index among the laid-out
 * ones. Registration with Canvas while enabled is what gets it run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rv {

namespace {
bool LaidOut(const GameObject* ch) {
  return ch->activeSelf() && !ch->destroyed() && ch->GetComponent<RectTransform>();
}

// Depends on the enum's order, three per row: MiddleRight is 5, so 5 % 3 gives x 1 and 5 / 3 gives
// y 0.5.
Vec2 AlignmentFractions(ChildAlignment a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};  // x: left..right, y: top..bottom
}
}  // namespace

void GridLayoutGroup::OnEnable() { Canvas::RegisterLayout(this); }
void GridLayoutGroup::OnDisable() { Canvas::UnregisterLayout(this); }

int GridLayoutGroup::ChildCount() const {
  int n = 0;
  for (const GameObject* ch : gameObject()->children())
    if (LaidOut(ch)) ++n;
  return n;
}

int GridLayoutGroup::ColumnCount() const {
  const int n = ChildCount();
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return std::max(1, constraintCount);
    case GridConstraint::FixedRowCount: {
      const int rows = std::max(1, constraintCount);
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return std::max(1, (n + rows - 1) / rows);
    }
    case GridConstraint::Flexible:
      break;
  }
  const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  const float width = rt ? rt->width() : 0.f;
  // One extra spacing is added because the last column has no gap after it: width 320 with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. The small term below keeps rounding error from
  // losing a column.
  const float inner = width - static_cast<float>(padding.left + padding.right) + spacing.x;
  const float step = cellSize.x + spacing.x;
  const int fit = step > 0 ? static_cast<int>(std::floor(inner / step + 0.001f)) : 1;
  return std::max(1, std::min(fit, std::max(1, n)));
}

int GridLayoutGroup::RowCount() const {
  const int n = ChildCount();
  const int cols = ColumnCount();
  return n == 0 ? 0 : (n + cols - 1) / cols;
}

Vec2 GridLayoutGroup::PreferredSize() const {
  const int n = ChildCount();
  // Columns left empty do not widen the block.
  const int cols = n == 0 ? 0 : std::min(ColumnCount(), n);
  const int rows = RowCount();
  auto span = [](int count, float cell, float gap) {
    return count <= 0 ? 0.f : static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
  };
  return {span(cols, cellSize.x, spacing.x) + static_cast<float>(padding.left) + static_cast<float>(padding.right),
          span(rows, cellSize.y, spacing.y) + static_cast<float>(padding.top) + static_cast<float>(padding.bottom)};
}

void GridLayoutGroup::ApplyLayout() {
  if (!IsActiveAndEnabled()) return;
  RectTransform* self = gameObject()->GetComponent<RectTransform>();
  if (!self) return;
  const Vec2 preferred = PreferredSize();
  // Must precede reading the size below, or the alignment would use the old height.
  if (fitHeight) self->SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);

  const int cols = ColumnCount();
  const Vec2 own = self->size();
  const Vec2 align = AlignmentFractions(childAlignment);
  // The free space is shared out by the alignment: 500 wide with a 320 block, centred, shifts it
  // by 90.
  const float startX = static_cast<float>(padding.left) + (own.x - preferred.x) * align.x;
  const float startY = static_cast<float>(padding.top) + (own.y - preferred.y) * align.y;

  int i = 0;
  for (GameObject* ch : gameObject()->children()) {
    if (!LaidOut(ch)) continue;
    auto* rt = ch->GetComponent<RectTransform>();
    const int col = i % cols, row = i / cols;
    ++i;
    const float x = startX + static_cast<float>(col) * (cellSize.x + spacing.x);
    const float y = startY + static_cast<float>(row) * (cellSize.y + spacing.y);
    // With both anchors on one point, sizeDelta is the size itself. The position is that of the
    // pivot, and y is negative because it points up: row offset 110, cell height 100 and pivot 0.5
    // give -160.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = cellSize;
    rt->SetAnchoredPosition({x + cellSize.x * rt->pivot.x, -(y + cellSize.y * (1.f - rt->pivot.y))});
  }
}

}  // namespace rv
