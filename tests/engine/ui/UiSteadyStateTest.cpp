/*
 * Builds one busy screen, repeats the same round of tapping, dragging, hovering and drawing, and
 * counts heap allocations during the last round. The earlier rounds let buffers grow to their
 * working size, so the counted one shows just the steady cost.
 */
#include <gtest/gtest.h>

#include "bench/support/AllocCounter.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

// A screen with every kind of element; frames that press, drag, hover and draw it must not
// touch the heap once it has been through each path once.
TEST(UiSteadyState, FramesWithInputAndDrawingAllocateNothing) {
  rvtest::UiScene s;
  auto* play = rv::ui::CreateImage(s.root(), {"TouchInputManager", {0.5f, 0.5f}, {0, 0}, {0, 0}}, rv::Color::Clear());
  play->gameObject()->GetComponent<rv::RectTransform>()->StretchToParent();
  int clicks = 0;
  auto* b = rv::ui::CreateButton(s.root(), {"btn_play", {0.5f, 0}, {0, 100}, {200, 100}}, rv::Color::White(),
                                 rv::Sprite::Rounded(rv::Color::White(), 0.3f), "PLAY");
  b->onClick.AddListener([&clicks] { ++clicks; });
  b->gameObject()->AddComponent<rv::Shadow>();
  auto* view = rv::ui::CreateImage(s.root(), {"view", {0.5f, 0.5f}, {0, 100}, {400, 400}}, rv::Color::White());
  auto* scroll = view->gameObject()->AddComponent<rv::ScrollRect>();
  auto* content = rv::ui::CreateRect(view->gameObject(), {"content", {0.5f, 1}, {0, 0}, {400, 100}});
  scroll->SetContent(content);
  auto* grid = content->gameObject()->AddComponent<rv::GridLayoutGroup>();
  grid->fitHeight = true;
  grid->constraint = rv::GridConstraint::FixedColumnCount;
  grid->constraintCount = 3;
  for (int i = 0; i < 30; ++i)
    rv::ui::CreateButton(content->gameObject(), {"item", {0.5f, 0.5f}, {0, 0}, {1, 1}}, rv::Color::White(), {},
                         "ITEM");
  rvtest::RecordingDrawContext ctx;
  // Room is reserved up front, and clear() keeps a vector's capacity, so the recorder's own list
  // does not add to the count while it stays within 1024 entries.
  ctx.ops.reserve(1024);

  auto round = [&] {
    s.Tap({360, 1130});  // the button
    s.Down({360, 540});  // drag the list
    // Moves up 6 * 15 = 90 pixels, ending at the y = 450 where the press is released.
    for (int i = 1; i <= 6; ++i) s.Move({360, 540.f - 15.f * i});
    s.Up({360, 450});
    s.Move({100, 100});
    for (int i = 0; i < 3; ++i) {
      s.Frame();
      ctx.ops.clear();
      for (rv::OverlayDrawable* d : s.engine.overlays()) d->DrawOverlay(ctx);
    }
  };
  round();
  round();
  rv::alloc::StartCounting();
  round();
  // Counting stops before the expectations, so the test framework's own work stays out of the
  // number.
  const uint64_t allocations = rv::alloc::StopCounting();
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(clicks, 3);
  // Holds the last frame's drawing, which proves that the counted round really drew the screen.
  EXPECT_GT(ctx.ops.size(), 60u);
}

}  // namespace
