/*
 * Builds small UI trees, draws them into a recording context and checks the resulting operations:
 * their order, rectangles, colours and clips. Img gives each image a red level that serves as its
 * identity, and Tags turns a recorded list back into those levels. Ordering tests look at
 * Shapes(), while clipping tests need the full ops list, where clip changes appear between the
 * shapes. Some tests change the tree and call DrawAll again on the same context, relying on the
 * record holding just the latest pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using rv::Color;
using rv::Rect;
using rvtest::DrawOp;

// Each image gets its own red level so the recorded colour tells which one was drawn.
rv::Image* Img(rv::GameObject* parent, const char* name, float tag, Rect at = {0, 0, 10, 10}) {
  // `at` in screen terms for readability: top-left corner and size.
  rv::Image* img = rv::ui::CreateImage(parent, {name, {0, 1}, {at.x, -at.y}, {at.w, at.h}}, Color(tag, 0, 0, 1));
  return img;
}

// Reads red only, so a graphic's alpha has no effect on which image it is taken for.
std::vector<float> Tags(const std::vector<DrawOp>& ops) {
  std::vector<float> out;
  out.reserve(ops.size());
  for (const DrawOp& o : ops) out.push_back(o.color.r);
  return out;
}

TEST(UiDraw, DepthFirstInHierarchyOrderSkippingHiddenParts) {
  rvtest::UiScene s;
  auto* a = Img(s.root(), "a", 0.1f, {0, 0, 300, 300});
  auto* b = Img(a->gameObject(), "b", 0.2f);
  Img(b->gameObject(), "c", 0.3f);
  auto* hidden = Img(a->gameObject(), "hidden", 0.9f);
  Img(hidden->gameObject(), "underHidden", 0.8f);
  // Deactivating the object removes its whole subtree, so neither 0.9 nor 0.8 may appear.
  hidden->gameObject()->SetActive(false);
  auto* off = Img(a->gameObject(), "off", 0.7f);
  off->SetEnabled(false);
  Img(off->gameObject(), "underDisabledImage", 0.4f);  // a disabled graphic hides only itself
  Img(s.root(), "d", 0.5f);

  rvtest::RecordingDrawContext ctx;
  ctx.DrawAll(s.engine);
  // A parent comes before its children and siblings follow creation order; 0.4 is present although
  // the image above it is disabled.
  const std::vector<float> want = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  EXPECT_EQ(Tags(ctx.Shapes()), want);
}

TEST(UiDraw, CanvasesDrawBySortOrderAndDisabledCanvasesNotAtAll) {
  rvtest::UiScene s;
  Img(s.root(), "first", 0.1f);
  rv::Canvas* under = rv::ui::CreateCanvas(s.engine, "Under", -1);
  Img(under->gameObject(), "under", 0.2f);
  rv::Canvas* over = rv::ui::CreateCanvas(s.engine, "Over", 5);
  Img(over->gameObject(), "over", 0.3f);
  // A canvas below another draws by its own order, not inside its parent's pass.
  rv::Canvas* nested = s.engine.CreateObject("Nested", under->gameObject())->AddComponent<rv::Canvas>();
  // Order 10 puts this canvas after the one at 5, although its parent canvas sits at -1 and draws
  // first.
  nested->SetSortOrder(10);
  Img(nested->gameObject(), "nested", 0.4f);

  rvtest::RecordingDrawContext ctx;
  ctx.DrawAll(s.engine);
  EXPECT_EQ(Tags(ctx.Shapes()), (std::vector<float>{0.2f, 0.1f, 0.3f, 0.4f}));

  // Moving this canvas from 5 to -5 puts it ahead of the scene's root canvas, so the order has to
  // be worked out again between passes.
  over->SetSortOrder(-5);
  under->SetEnabled(false);  // hides the canvas nested in it too
  ctx.DrawAll(s.engine);
  EXPECT_EQ(Tags(ctx.Shapes()), (std::vector<float>{0.3f, 0.1f}));
}

// The shadow's offset has y pointing up while screen y points down, so (3, -4) moves the rectangle
// from (100, 200) to (103, 204). Its alpha is multiplied by the image's: 0.5 * 0.5 = 0.25.
TEST(UiDraw, ShadowDrawsBehindAtItsOffsetWithTheGraphicsAlpha) {
  rvtest::UiScene s;
  auto* img = Img(s.root(), "btn", 0.5f, {100, 200, 50, 40});
  img->color.a = 0.5f;
  auto* sh = img->gameObject()->AddComponent<rv::Shadow>();
  sh->effectDistance = {3, -4};
  sh->effectColor = Color(0, 0, 0, 0.5f);

  rvtest::RecordingDrawContext ctx;
  ctx.DrawAll(s.engine);
  auto ops = ctx.Shapes();
  ASSERT_EQ(ops.size(), 2u);
  // The shadow is recorded first because it has to lie under the image.
  EXPECT_EQ(ops[0].rect, (Rect{103, 204, 50, 40}));
  EXPECT_EQ(ops[0].color, Color(0, 0, 0, 0.25f));
  EXPECT_EQ(ops[1].rect, (Rect{100, 200, 50, 40}));

  // Turning the shadow off must leave the image itself drawn.
  sh->SetEnabled(false);
  ctx.DrawAll(s.engine);
  EXPECT_EQ(ctx.Shapes().size(), 1u);
}

TEST(UiDraw, MasksClipTheirChildrenNestedAndRestore) {
  rvtest::UiScene s;
  auto* view = Img(s.root(), "view", 0.1f, {100, 100, 200, 200});
  view->gameObject()->AddComponent<rv::RectMask>();
  auto* inner = Img(view->gameObject(), "inner", 0.2f, {150, 150, 100, 100});
  inner->gameObject()->AddComponent<rv::RectMask>();
  Img(inner->gameObject(), "deep", 0.3f);
  Img(view->gameObject(), "sibling", 0.4f);
  Img(s.root(), "outside", 0.5f);

  rvtest::RecordingDrawContext ctx;
  ctx.DrawAll(s.engine);
  // Reduces each operation to its kind and one telling number: the width for a clip, the red tag
  // for a fill, and zero for an unclip.
  std::vector<std::pair<DrawOp::Kind, float>> seq;
  for (const DrawOp& o : ctx.ops)
    seq.push_back({o.kind, o.kind == DrawOp::Clip ? o.rect.w : o.kind == DrawOp::Unclip ? 0.f : o.color.r});
  // The inner mask spans 250 to 350 on screen and the view ends at 300, so their overlap is 50
  // wide. Leaving the inner mask sets the outer clip again; only leaving the outermost one removes
  // clipping, and without that the last image would be cut.
  const std::vector<std::pair<DrawOp::Kind, float>> want = {
      {DrawOp::Fill, 0.1f}, {DrawOp::Clip, 200},  // the viewport
      {DrawOp::Fill, 0.2f}, {DrawOp::Clip, 50},   // inner (150..250 in view 100..300, offset by the view)
      {DrawOp::Fill, 0.3f}, {DrawOp::Clip, 200},  // back to the viewport
      {DrawOp::Fill, 0.4f}, {DrawOp::Unclip, 0},  {DrawOp::Fill, 0.5f}};
  EXPECT_EQ(seq, want);
  // inner sits at (250, 250) on screen: its parent is at (100, 100).
  EXPECT_EQ(ctx.ops[3].rect, (Rect{250, 250, 50, 50}));
}

// A plain rectangle is simply drawn narrower: a quarter of 200 is 50, starting at 0 from the left
// or at 150 from the right. A sprite is drawn at full size behind a clip, so its rounded corners
// keep their shape. A full sprite needs no clip, and an empty one draws nothing.
TEST(UiDraw, FilledImageShowsPartOfItsWidth) {
  struct Case {
    bool sprite;
    rv::FillOrigin origin;
    float fill;
    std::vector<DrawOp::Kind> ops;
    Rect shown;  // the clip (sprite) or the rectangle drawn (no sprite)
  };
  const Case cases[] = {
      {false, rv::FillOrigin::Left, 0.25f, {DrawOp::Fill}, {0, 0, 50, 20}},
      {false, rv::FillOrigin::Right, 0.25f, {DrawOp::Fill}, {150, 0, 50, 20}},
      {true, rv::FillOrigin::Left, 0.25f, {DrawOp::Clip, DrawOp::Sprite, DrawOp::Unclip}, {0, 0, 50, 20}},
      {true, rv::FillOrigin::Left, 1.f, {DrawOp::Sprite}, {0, 0, 200, 20}},
      {true, rv::FillOrigin::Left, 0.f, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sprite << " " << c.fill);
    rvtest::UiScene s;
    auto* img = Img(s.root(), "bar", 1, {0, 0, 200, 20});
    if (c.sprite) img->sprite = rv::Sprite::Rounded(Color::White(), 0.5f);
    img->type = rv::ImageType::Filled;
    img->fillOrigin = c.origin;
    img->fillAmount = c.fill;
    rvtest::RecordingDrawContext ctx;
    ctx.DrawAll(s.engine);
    std::vector<DrawOp::Kind> kinds;
    for (const DrawOp& o : ctx.ops) kinds.push_back(o.kind);
    EXPECT_EQ(kinds, c.ops);
    // With a fill of 0 there is no first operation to inspect.
    if (ctx.ops.empty()) continue;
    // The first operation is the clip for a partly filled sprite and the shape itself otherwise.
    EXPECT_EQ(ctx.ops[0].rect, c.shown);
    if (c.sprite) {
      EXPECT_EQ(ctx.ops[kinds.size() == 1 ? 0 : 1].rect, (Rect{0, 0, 200, 20}));  // never squashed
    }
  }
}

// The group's alpha applies to the image on its own object as well as to the children: 0.5 * 1 for
// the panel and 0.5 * 0.5 for the child.
TEST(UiDraw, GroupAlphaMultipliesAndZeroAlphaHidesTheSubtree) {
  rvtest::UiScene s;
  auto* panel = Img(s.root(), "panel", 0.1f, {0, 0, 100, 100});
  auto* group = panel->gameObject()->AddComponent<rv::CanvasGroup>();
  group->alpha = 0.5f;
  auto* child = Img(panel->gameObject(), "child", 0.2f);
  child->color.a = 0.5f;
  rvtest::RecordingDrawContext ctx;
  ctx.DrawAll(s.engine);
  auto ops = ctx.Shapes();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_FLOAT_EQ(ops[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(ops[1].color.a, 0.25f);
  group->alpha = 0;
  ctx.DrawAll(s.engine);
  // At zero alpha no operations are recorded at all, rather than fully transparent ones.
  EXPECT_TRUE(ctx.Shapes().empty());
}

// The object's scale of 1.5 and the canvas factor of 0.5 both apply, giving 0.75: the font size
// goes from 40 to 30 and the 200 by 100 box becomes 150 by 75.
TEST(UiDraw, TextSizeFollowsScaleAndCanvasFactor) {
  rv::Engine e(rv::EngineDef{1, 360, 640});
  rv::Canvas* canvas = rv::ui::CreateCanvas(e, "Canvas");
  rv::Text* t = rv::ui::CreateText(canvas->gameObject(), {"label", {0, 1}, {0, 0}, {200, 100}}, "BEST", 40);
  t->transform().SetLocalScale({1.5f, 1.5f, 1});
  // A label with an empty string must add no operation, which the count of one below checks.
  rv::Text* empty = rv::ui::CreateText(canvas->gameObject(), {"none", {0, 1}, {0, 0}, {200, 100}}, "", 40);
  (void)empty;
  rvtest::RecordingDrawContext ctx;
  ctx.DrawAll(e);
  auto ops = ctx.Shapes();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].text, "BEST");
  EXPECT_FLOAT_EQ(ops[0].size, 40 * 1.5f * 0.5f);
  EXPECT_EQ(ops[0].rect, (Rect{0, 0, 150, 75}));
}

TEST(UiDraw, IsDownMaterialDrawsTheFacePressed) {
  rvtest::UiScene s;
  // A red level of 1 makes the drawn red equal to the darkening factor itself.
  auto* img = Img(s.root(), "btn", 1.f, {10, 10, 40, 40});
  img->material().SetFloat("IsDown", 1);
  rvtest::RecordingDrawContext ctx;
  ctx.DrawAll(s.engine);
  auto ops = ctx.Shapes();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].rect, (Rect{10, 10 + img->material().pressedOffsetPx, 40, 40}));
  EXPECT_FLOAT_EQ(ops[0].color.r, img->material().pressedDarken);
  // Clearing the flag brings the face back to its resting place, so the offset is applied while
  // drawing and not stored in the layout.
  img->material().SetFloat("IsDown", 0);
  ctx.DrawAll(s.engine);
  EXPECT_EQ(ctx.Shapes()[0].rect, (Rect{10, 10, 40, 40}));
}

TEST(UiDraw, MaterialKeepsItsProperties) {
  rv::UiMaterial m;
  EXPECT_FALSE(m.HasProperty("IsDown"));
  // An unset property returns the caller's fallback.
  EXPECT_FLOAT_EQ(m.GetFloat("IsDown", -1), -1);
  // Writes two names more than the material can hold; p7 takes the last slot.
  for (int i = 0; i < rv::UiMaterial::kMaxProperties + 2; ++i) m.SetFloat("p" + std::to_string(i), float(i));
  // Setting a known name has to overwrite its slot even when the material is full, not be dropped
  // like a new one.
  m.SetFloat("p3", 30);
  EXPECT_FLOAT_EQ(m.GetFloat("p3"), 30);
  EXPECT_FLOAT_EQ(m.GetFloat("p7"), 7);
  EXPECT_FALSE(m.HasProperty("p8"));  // past the capacity: dropped, the others intact
}

}  // namespace
