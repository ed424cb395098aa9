/*
 * Checks where rectangles end up on screen: from anchors, pivots and offsets, under scaled or
 * resized parents, on canvases of different sizes and inside grids. Tests set layout fields and
 * read ScreenRect back. Plain rectangles answer at once, while grid cells get their places when a
 * frame or ForceUpdateCanvases runs the layout.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using rv::Rect;
using rv::Vec2;

// Compares field by field with a float tolerance, so a failure names the coordinate that is off.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.w, want.w);
  EXPECT_FLOAT_EQ(got.h, want.h);
}

TEST(UiLayout, AnchorsPivotsAndPositionsMapToYDownScreenPixels) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
    Rect want;
  };
  // The pivot is placed at the anchor plus the position, then y is flipped. For "bottom-right" the
  // right edge is 720 - 10 = 710 and the bottom edge 1280 - 30 = 1250, so the corner is (610,
  // 1200). With stretched anchors sizeDelta is added to the anchored span: 720 - 40 = 680.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615, 100, 50}},
      {"top-left, y up means negative is down", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 20, 100, 50}},
      {"bottom-right", {1, 0}, {1, 0}, {1, 0}, {-10, 30}, {100, 50}, {610, 1200, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 680, 1180}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}, {0, 10, 720, 80}},
      {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {360, 590, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rvtest::UiScene s;
    auto* rt = s.engine.CreateObject("e", s.root())->AddComponent<rv::RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.sizeDelta;
    rt->SetAnchoredPosition(c.pos);
    ExpectRect(rt->ScreenRect(), c.want);
  }
}

TEST(UiLayout, ChildrenLayOutInTheirParentAndScaleAboutThePivot) {
  rvtest::UiScene s;
  auto* panel = rv::ui::CreateRect(s.root(), {"panel", {0.5f, 0.5f}, {0, 0}, {400, 400}});
  auto* child = rv::ui::CreateRect(panel->gameObject(), {"child", {1, 1}, {-10, -10}, {50, 50}});
  ExpectRect(panel->ScreenRect(), {160, 440, 400, 400});
  ExpectRect(child->ScreenRect(), {500, 450, 50, 50});

  // The panel shrinks about its centre (360, 640) to x 260 to 460. The child's margin shrinks too:
  // its right edge is 460 - 5 = 455, and 455 - 25 = 430.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(panel->ScreenRect(), {260, 540, 200, 200});
  ExpectRect(child->ScreenRect(), {430, 545, 25, 25});
  EXPECT_FLOAT_EQ(child->width(), 50);  // the rect itself is unscaled
}

TEST(UiLayout, LocalPositionMovesAreAdoptedAndResizesKeepAnchoredPositions) {
  rvtest::UiScene s;
  auto* panel = rv::ui::CreateRect(s.root(), {"panel", {0.5f, 0.5f}, {0, 0}, {400, 400}});
  auto* child = rv::ui::CreateRect(panel->gameObject(), {"child", {1, 0.5f}, {-20, 0}, {40, 40}});
  // The pivot is mirrored in the local position (relative to the parent's pivot).
  EXPECT_FLOAT_EQ(child->transform().localPosition().x, 180);

  // A move through the Transform (what move tweens do) becomes the anchored position.
  child->transform().SetLocalPosition({100, 30, 7});
  // The anchor is the panel's right edge, 200 from its pivot, so a local x of 100 becomes 100 -
  // 200 = -100.
  EXPECT_EQ(child->anchoredPosition(), (Vec2{-100, 30}));
  EXPECT_FLOAT_EQ(child->transform().localPosition().z, 7);

  // Widening the parent keeps the child at the same distance from the right edge.
  panel->sizeDelta.x = 600;
  ExpectRect(child->ScreenRect(), {660 - 100 - 40, 1280 - (640 + 30 + 20), 40, 40});
  EXPECT_EQ(child->anchoredPosition(), (Vec2{-100, 30}));
  EXPECT_FLOAT_EQ(child->transform().localPosition().x, 200);

  s.engine.tweens().MoveLocal(child->gameObject(), {0, 0, 0}, 0.1f);
  for (int i = 0; i < 10; ++i) s.Frame();
  // After widening, the right edge is 300 from the panel's pivot, so the tween's local 0 gives an
  // anchored x of -300.
  ExpectRect(child->ScreenRect(), {320, 620, 40, 40});
  EXPECT_EQ(child->anchoredPosition(), (Vec2{-300, 0}));
}

TEST(UiLayout, SizeWithCurrentAnchorsKeepsTheAnchors) {
  rvtest::UiScene s;
  auto* rt = s.engine.CreateObject("half", s.root())->AddComponent<rv::RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {0.5f, 1};
  rt->sizeDelta = {0, 0};
  // The anchors span half of 720, which is 360, so a width of 300 needs a sizeDelta of 300 - 360 =
  // -60.
  rt->SetSizeWithCurrentAnchors(rv::RectAxis::Horizontal, 300);
  EXPECT_FLOAT_EQ(rt->sizeDelta.x, -60);
  EXPECT_FLOAT_EQ(rt->width(), 300);
  EXPECT_EQ(rt->anchorMax, (Vec2{0.5f, 1}));
}

TEST(UiLayout, CanvasScalesFromTheReferenceResolution) {
  struct Case {
    int w, h;
    float match;
    float factor;
    Vec2 size;
  };
  // Match 0 scales by width against 720 and match 1 by height against 1280; the canvas size is the
  // screen divided by the factor. At 720 x 640 with match 1 that is 640 / 1280 = 0.5 and a size of
  // 1440 x 1280.
  const Case cases[] = {
      {720, 1280, 0, 1, {720, 1280}},
      {360, 640, 0, 0.5f, {720, 1280}},
      {1440, 2560, 1, 2, {720, 1280}},
      {720, 640, 0, 1, {720, 640}},
      {720, 640, 1, 0.5f, {1440, 1280}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    rv::Engine e(rv::EngineDef{1, c.w, c.h});
    rv::Canvas* canvas = rv::ui::CreateCanvas(e, "Canvas");
    canvas->matchWidthOrHeight = c.match;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor);
    EXPECT_FLOAT_EQ(canvas->size().x, c.size.x);
    EXPECT_FLOAT_EQ(canvas->size().y, c.size.y);
    auto* corner = rv::ui::CreateRect(canvas->gameObject(), {"c", {0, 1}, {0, 0}, {100, 100}});
    ExpectRect(corner->ScreenRect(), {0, 0, 100 * c.factor, 100 * c.factor});
    EXPECT_FLOAT_EQ(canvas->gameObject()->GetComponent<rv::RectTransform>()->width(), c.size.x);
  }
}

struct GridScene {
  rvtest::UiScene s;
  rv::GridLayoutGroup* grid;
  std::vector<rv::RectTransform*> cells;
  // Cells start as centred 1 x 1 rectangles, so a correct place and size can come just from the
  // grid. The padding puts the first cell at (10, 20); with the spacing, columns are 105 apart and
  // rows 56.
  explicit GridScene(int children) {
    auto* rt = rv::ui::CreateRect(s.root(), {"grid", {0, 1}, {0, 0}, {400, 300}});
    grid = rt->gameObject()->AddComponent<rv::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {5, 6};
    grid->padding.left = 10;
    grid->padding.top = 20;
    for (int i = 0; i < children; ++i)
      cells.push_back(rv::ui::CreateRect(rt->gameObject(), {"cell" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {1, 1}}));
  }
};

TEST(UiGrid, FixedColumnsFillRowsFromTheUpperLeftSkippingInactiveChildren) {
  GridScene g(6);
  g.grid->constraint = rv::GridConstraint::FixedColumnCount;
  g.grid->constraintCount = 3;
  g.cells[2]->gameObject()->SetActive(false);
  rv::Canvas::ForceUpdateCanvases();
  // The empty entry stands for the inactive cell and keeps the indices aligned. Cell 3 moves up
  // into the third column at 10 + 2 * 105 = 220.
  const Rect want[] = {{10, 20, 100, 50}, {115, 20, 100, 50}, {}, {220, 20, 100, 50},
                       {10, 76, 100, 50}, {115, 76, 100, 50}};
  for (int i : {0, 1, 3, 4, 5}) {
    SCOPED_TRACE(i);
    ExpectRect(g.cells[i]->ScreenRect(), want[i]);
  }
  EXPECT_EQ(g.grid->RowCount(), 2);
}

TEST(UiGrid, FlexibleColumnsFitTheWidthAndFitHeightFollowsTheRows) {
  GridScene g(7);
  g.grid->padding.right = 10;
  g.grid->fitHeight = true;
  rv::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(g.grid->ColumnCount(), 3);  // (400 - 20 + 5) / 105 = 3.67
  ExpectRect(g.cells[3]->ScreenRect(), {10, 76, 100, 50});
  ExpectRect(g.cells[6]->ScreenRect(), {10, 132, 100, 50});
  EXPECT_FLOAT_EQ(g.grid->gameObject()->GetComponent<rv::RectTransform>()->height(), 20 + 3 * 50 + 2 * 6);
}

TEST(UiGrid, ChildAlignmentCentresAShortRow) {
  GridScene g(2);
  g.grid->constraint = rv::GridConstraint::FixedColumnCount;
  g.grid->constraintCount = 3;
  g.grid->childAlignment = rv::ChildAlignment::UpperCenter;
  rv::Canvas::ForceUpdateCanvases();
  // The row is centred by the two cells it holds, 205 wide, not by the three columns allowed: x0 =
  // 10 + 185 / 2 = 102.5.
  const float x0 = 10 + (400 - (10 + 205)) * 0.5f;
  ExpectRect(g.cells[0]->ScreenRect(), {x0, 20, 100, 50});
  ExpectRect(g.cells[1]->ScreenRect(), {x0 + 105, 20, 100, 50});
}

TEST(UiGrid, LayoutRunsBeforeInputEveryFrame) {
  GridScene g(2);
  g.grid->constraint = rv::GridConstraint::FixedColumnCount;
  g.grid->constraintCount = 1;
  g.s.Frame();
  ExpectRect(g.cells[1]->ScreenRect(), {10, 76, 100, 50});
  // The next frame has to pick up the new size without an explicit update: the second row starts
  // at 20 + 80 + 6 = 106.
  g.grid->cellSize = {80, 80};
  g.s.Frame();
  ExpectRect(g.cells[1]->ScreenRect(), {10, 106, 80, 80});
}

}  // namespace
