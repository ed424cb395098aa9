#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

// The back key goes to the panel drawn on top: the higher canvas first, then the later
// sibling, then a child over its parent; a closed (inactive) panel is skipped.
TEST(BackTarget, TheTopMostOpenPanelTakesTheKey) {
  rv::Engine engine;
  std::string closed;
  auto panel = [&](rv::GameObject* parent, const std::string& name) {
    rv::GameObject* g = rv::ui::CreateRect(parent, {name, {0.5f, 0.5f}, {}, {10, 10}})->gameObject();
    g->AddComponent<rv::BackTarget>([&closed, g, name] {
      closed = name;
      g->SetActive(false);
    });
    return g;
  };
  rv::GameObject* game = rv::ui::CreateCanvas(engine, "Game", 0)->gameObject();
  rv::GameObject* overlay = rv::ui::CreateCanvas(engine, "Overlay", 100)->gameObject();
  rv::GameObject* first = panel(game, "first");
  panel(game, "second");
  panel(first, "child of first");
  panel(overlay, "ad");
  rv::ui::CreateRect(overlay, {"later plain element", {0.5f, 0.5f}, {}, {10, 10}});

  const char* order[] = {"ad", "second", "child of first", "first"};
  for (const char* want : order) {
    ASSERT_TRUE(rv::BackTarget::CloseTopMost(engine));
    EXPECT_EQ(closed, want);
  }
  EXPECT_FALSE(rv::BackTarget::CloseTopMost(engine)) << "nothing open: the key is the game's";
}

// A panel whose close button is hidden (counting down) keeps the key and stays open.
TEST(BackTarget, APanelWhoseButtonIsNotReadyKeepsTheKey) {
  rv::Engine engine;
  rv::GameObject* canvas = rv::ui::CreateCanvas(engine, "Overlay", 100)->gameObject();
  rv::GameObject* root = rv::ui::CreateRect(canvas, {"Ad", {0.5f, 0.5f}, {}, {10, 10}})->gameObject();
  rv::Button* close = rv::ui::CreateButton(root, {"btn_close", {0.5f, 0.5f}, {}, {10, 10}}, rv::Color::White(), {});
  int clicks = 0;
  close->onClick.AddListener([&] { ++clicks; });
  rv::BackTarget::OnPanel(root, close);
  close->gameObject()->SetActive(false);
  EXPECT_TRUE(rv::BackTarget::CloseTopMost(engine));
  EXPECT_EQ(clicks, 0);
  close->gameObject()->SetActive(true);
  EXPECT_TRUE(rv::BackTarget::CloseTopMost(engine));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
