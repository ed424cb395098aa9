/*
 * Drives the UI with synthetic pointer and wheel input and checks which element a point hits, who
 * receives the press and the click, how buttons and toggles look afterwards and how lists scroll.
 * PlayScreen and ListScreen build a scene and count listener calls; tests send Down, Move, Up or
 * Tap and compare the counts, the selection and the pointer data. Screen points are y-down pixels
 * on a 720 x 1280 screen, while element positions are y-up offsets from an anchor. Direct raycasts
 * see scene changes without a frame, whereas queued events are handled when Frame runs.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenRectOf.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using rv::Vec2;

// The button spans x 260 to 460 and y 590 to 690, so kCentre is its middle, while the other two
// points lie on the play area alone.
constexpr Vec2 kCentre{360, 640};
constexpr Vec2 kCorner{20, 1200};
constexpr Vec2 kOffButton{360, 900};

// The play area and one button over it, as the game screen has them.
struct PlayScreen : rvtest::UiScene {
  rv::Image* playArea;
  rv::EventTrigger* playTrigger;
  rv::Button* button;
  int clicks = 0, downs = 0, ups = 0, playDowns = 0, playUps = 0;

  // Creation order sets the stacking: the play area comes first and the button later, so the
  // button is on top where both cover a point. The listeners capture this, so the scene has to
  // stay where it was constructed.
  PlayScreen() {
    playArea = rv::ui::CreateImage(root(), {"TouchInputManager", {0.5f, 0.5f}, {0, 0}, {0, 0}}, rv::Color::Clear());
    playArea->gameObject()->GetComponent<rv::RectTransform>()->StretchToParent();
    playTrigger = playArea->gameObject()->AddComponent<rv::EventTrigger>();
    playTrigger->onPointerDown.AddListener([this] { ++playDowns; });
    playTrigger->onPointerUp.AddListener([this] { ++playUps; });
    button = rv::ui::CreateButton(root(), {"btn_play", {0.5f, 0.5f}, {0, 0}, {200, 100}}, rv::Color::White(),
                                  std::nullopt, "PLAY");
    button->onClick.AddListener([this] { ++clicks; });
    button->onDown.AddListener([this] { ++downs; });
    button->onUp.AddListener([this] { ++ups; });
    Frame();
  }
  rv::GameObject* HitAt(Vec2 p) const { return events->Raycast(p); }
  // The test the play modes make before treating a press as a shot.
  bool IsButtonPressed() {
    rv::Input& in = engine.input();
    // An empty selection also counts as a button press as long as the pointer is over some
    // element; just the play area's own name is excluded.
    return in.IsPointerOverElement() && (!in.selected() || in.selected()->name() != "TouchInputManager");
  }
  const rv::PointerEventData* Pointer() const {
    return events->currentInputModule()->GetPointerData(0);
  }
};

std::string NameOf(const rv::GameObject* g) { return g ? g->name() : "(none)"; }

TEST(UiRaycast, TopmostRaycastTargetWinsAndTextsLetThePointerThrough) {
  PlayScreen s;
  EXPECT_EQ(NameOf(s.HitAt(kCentre)), "btn_play");  // the label on top is not a target
  EXPECT_EQ(NameOf(s.HitAt(kCorner)), "TouchInputManager");
  // Later siblings lie on top: the popup spans x 310 to 410 and takes the centre, while x = 440 is
  // past it and still inside the button.
  auto* popup = rv::ui::CreateImage(s.root(), {"popup", {0.5f, 0.5f}, {0, 0}, {100, 100}}, rv::Color::Black());
  EXPECT_EQ(NameOf(s.HitAt(kCentre)), "popup");
  EXPECT_EQ(NameOf(s.HitAt({360 + 80, 640})), "btn_play");
  // A canvas of order 1 lies above the first one, whatever the order within that one. The cover is
  // fully transparent and is hit all the same, since the target flag decides and not the colour.
  auto* over = rv::ui::CreateCanvas(s.engine, "Over", 1);
  auto* cover = rv::ui::CreateImage(over->gameObject(), {"cover", {0, 1}, {0, 0}, {50, 50}}, rv::Color::Clear());
  EXPECT_EQ(NameOf(s.HitAt({10, 10})), "cover");
  popup->raycastTarget = false;
  cover->raycastTarget = false;
  EXPECT_EQ(NameOf(s.HitAt(kCentre)), "btn_play");
  EXPECT_EQ(NameOf(s.HitAt({10, 10})), "TouchInputManager");
}

// Each case hides the button in one way and then undoes it. While hidden it has to be missing from
// the raycast, from ScreenRectOf and from a real tap alike, with the play area getting the press
// instead; once shown it has to take clicks again.
TEST(UiRaycast, HiddenElementsNeverHit) {
  struct Case {
    const char* what;
    void (*hide)(PlayScreen&);
    void (*show)(PlayScreen&);
  };
  const Case cases[] = {
      {"inactive", [](PlayScreen& s) { s.button->gameObject()->SetActive(false); },
       [](PlayScreen& s) { s.button->gameObject()->SetActive(true); }},
      {"under an inactive parent",
       [](PlayScreen& s) {
         // The holder fills the root, so the button is still at the centre after the move. The
         // show step reaches the holder as the button's parent.
         auto* holder = rv::ui::CreateStretched(s.root(), "holder");
         s.button->gameObject()->SetParent(holder->gameObject(), false);
         holder->gameObject()->SetActive(false);
       },
       [](PlayScreen& s) { s.button->gameObject()->parent()->SetActive(true); }},
      {"image disabled", [](PlayScreen& s) { s.button->gameObject()->GetComponent<rv::Image>()->SetEnabled(false); },
       [](PlayScreen& s) { s.button->gameObject()->GetComponent<rv::Image>()->SetEnabled(true); }},
      {"group lets the pointer through",
       [](PlayScreen& s) { s.button->gameObject()->AddComponent<rv::CanvasGroup>()->blocksRaycasts = false; },
       [](PlayScreen& s) { s.button->gameObject()->GetComponent<rv::CanvasGroup>()->blocksRaycasts = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayScreen s;
    c.hide(s);
    EXPECT_EQ(NameOf(s.HitAt(kCentre)), "TouchInputManager");
    EXPECT_FALSE(rv::ui::ScreenRectOf(*s.button->gameObject()));
    s.Tap(kCentre);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(s.playDowns, 1);
    c.show(s);
    EXPECT_EQ(NameOf(s.HitAt(kCentre)), "btn_play");
    s.Tap(kCentre);
    EXPECT_EQ(s.clicks, 1);
  }
}

TEST(UiRaycast, DisabledCanvasIsNotUnderThePointer) {
  PlayScreen s;
  s.engine.input().Queue({rv::InputEvent::Type::PointerMove, kCentre});
  s.Frame();
  EXPECT_TRUE(s.engine.input().IsPointerOverElement());
  // No frame runs after this, so both queries have to respect the canvas's current state and not
  // return the hover found in the last frame.
  s.canvas->SetEnabled(false);
  EXPECT_FALSE(s.engine.input().IsPointerOverElement());
  EXPECT_EQ(s.engine.input().ElementUnderPointer(), nullptr);
}

// The walk visits only what holds an enabled target: whatever way an element becomes one
// (or stops being one) after it was built, the next raycast sees it.
TEST(UiRaycast, ElementsThatBecomeTargetsLaterAreHitAtOnce) {
  struct Case {
    const char* what;
    void (*change)(PlayScreen&, rv::Image& badge);
    const char* hit;  // at the badge, after the change
  };
  const Case cases[] = {
      {"target flag set after it was enabled", [](PlayScreen&, rv::Image& b) { b.raycastTarget = true; }, "badge"},
      {"graphic added to a plain element",
       [](PlayScreen& s, rv::Image&) {
         auto* plain = rv::ui::CreateRect(s.root(), {"plain", {0, 1}, {0, 0}, {80, 80}});
         plain->gameObject()->AddComponent<rv::Image>();
       },
       "plain"},
      {"moved under a canvas drawn above",
       [](PlayScreen& s, rv::Image& b) {
         b.raycastTarget = true;
         auto* over = rv::ui::CreateCanvas(s.engine, "Over", 1);
         // The cover comes after the holder in the first canvas and would win over the badge
         // there; it is the badge's move to the canvas of order 1 that puts it back on top.
         auto* cover = rv::ui::CreateImage(s.root(), {"cover", {0, 1}, {0, 0}, {80, 80}}, rv::Color::Clear());
         (void)cover;
         b.gameObject()->SetParent(over->gameObject(), false);
       },
       "badge"},
      {"destroyed, before it is collected",
       [](PlayScreen& s, rv::Image& b) {
         b.raycastTarget = true;
         // The object still exists until it is collected, so the raycast in between has to pass
         // over it although its flag was just set.
         s.engine.Destroy(b.gameObject());
       },
       "TouchInputManager"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayScreen s;
    auto* holder = rv::ui::CreateStretched(s.root(), "holder");
    rv::Image* badge = rv::ui::CreateImage(holder->gameObject(), {"badge", {0, 1}, {0, 0}, {50, 50}}, rv::Color::Clear());
    // The flag is cleared before the holder is switched off and on, so anything noted about the
    // badge on enabling says "no target", and the change under test has to correct that.
    badge->raycastTarget = false;
    holder->gameObject()->SetActive(false);  // enabled again while it is no target
    holder->gameObject()->SetActive(true);
    s.Frame();
    EXPECT_EQ(NameOf(s.HitAt({10, 10})), "TouchInputManager");
    c.change(s, *badge);
    EXPECT_EQ(NameOf(s.HitAt({10, 10})), c.hit);
    s.Frame();
    s.Down({10, 10});
    EXPECT_EQ(NameOf(s.engine.input().selected()), c.hit);
    s.Up({10, 10});
  }
}

TEST(UiRaycast, PlayAreaPressIsOverAnElementButNotAButtonPress) {
  PlayScreen s;
  s.Down(kCorner);
  EXPECT_TRUE(s.engine.input().IsPointerOverElement());
  EXPECT_EQ(NameOf(s.engine.input().selected()), "TouchInputManager");
  EXPECT_FALSE(s.IsButtonPressed());
  EXPECT_EQ(s.playDowns, 1);
  s.Up(kCorner);
  EXPECT_EQ(s.playUps, 1);
  EXPECT_FALSE(s.IsButtonPressed());  // the selection lasts until the next press

  s.Down(kCentre);
  EXPECT_EQ(NameOf(s.engine.input().selected()), "btn_play");
  EXPECT_TRUE(s.IsButtonPressed());
  EXPECT_EQ(s.playDowns, 1);
  s.Up(kCentre);
  EXPECT_EQ(s.clicks, 1);

  // A play area that only polls the pointer (no handler) is still what the press selects.
  s.playTrigger->SetEnabled(false);
  s.Down(kCorner);
  EXPECT_EQ(NameOf(s.engine.input().selected()), "TouchInputManager");
  EXPECT_FALSE(s.IsButtonPressed());
  s.Up(kCorner);
  s.Down({-50, -50});  // off every element
  EXPECT_EQ(s.engine.input().selected(), nullptr);
  EXPECT_FALSE(s.engine.input().IsPointerOverElement());
  EXPECT_FALSE(s.IsButtonPressed());
}

// A click needs the press and the release on the same element; leaving it in between does not
// cancel the click. The up event goes to the element that took the press, wherever the release
// happens, so sliding off the button gives ups 1 and clicks 0 and leaves the play counters at 0.
TEST(UiClick, ReleaseOverTheSameElementClicksAndSlidingOffDoesNot) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;  // press at the first point, move through the rest, release at the last
    int clicks, downs, ups, playDowns, playUps;
  };
  const Case cases[] = {
      {"tap", {kCentre}, 1, 1, 1, 0, 0},
      {"small wobble inside", {kCentre, {370, 650}, {365, 645}}, 1, 1, 1, 0, 0},
      {"slide off, release outside", {kCentre, {360, 700}, kOffButton}, 0, 1, 1, 0, 0},
      {"slide off and back", {kCentre, kOffButton, kCentre}, 1, 1, 1, 0, 0},
      {"press outside, release inside", {kOffButton, kCentre}, 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayScreen s;
    s.Down(c.path.front());
    for (size_t i = 1; i < c.path.size(); ++i) s.Move(c.path[i]);
    s.Up(c.path.back());
    EXPECT_EQ(s.clicks, c.clicks);
    EXPECT_EQ(s.downs, c.downs);
    EXPECT_EQ(s.ups, c.ups);
    EXPECT_EQ(s.playDowns, c.playDowns);
    EXPECT_EQ(s.playUps, c.playUps);
    EXPECT_EQ(s.Pointer()->pointerPress, nullptr);
  }
}

TEST(UiClick, DownAndUpInOneFrameStillClick) {
  PlayScreen s;
  // Both events wait in the queue for a single frame, which has to handle them in order; looking
  // just at the final, released state would lose the click.
  s.engine.input().Queue({rv::InputEvent::Type::PointerDown, kCentre});
  s.engine.input().Queue({rv::InputEvent::Type::PointerUp, kCentre});
  s.Frame();
  EXPECT_EQ(s.clicks, 1);
}

// A button can be switched off by its own flag or by a CanvasGroup on its object. Both have to
// give the disabled state and tint and no events, yet the raycast still stops at the button.
// Switching it back on restores clicks.
TEST(UiClick, NotInteractableGetsNoEventsButStillBlocks) {
  for (bool viaGroup : {false, true}) {
    SCOPED_TRACE(viaGroup ? "canvas group" : "button flag");
    PlayScreen s;
    if (viaGroup)
      s.button->gameObject()->AddComponent<rv::CanvasGroup>()->interactable = false;
    else
      s.button->SetInteractable(false);
    s.Frame();
    EXPECT_EQ(s.button->currentState(), rv::SelectionState::Disabled);
    EXPECT_EQ(s.button->graphic()->tint(), s.button->colors.disabledColor);
    s.Tap(kCentre);
    EXPECT_EQ(s.clicks + s.downs + s.ups, 0);
    EXPECT_EQ(s.playDowns, 0);  // the press does not fall through to the play area
    // The pointer is over an element and the selection is not the play area, so a tap on a
    // disabled button is not taken for a shot.
    EXPECT_TRUE(s.IsButtonPressed());
    if (viaGroup)
      s.button->gameObject()->GetComponent<rv::CanvasGroup>()->interactable = true;
    else
      s.button->SetInteractable(true);
    s.Frame();
    EXPECT_EQ(s.button->currentState(), rv::SelectionState::Normal);
    s.Tap(kCentre);
    EXPECT_EQ(s.clicks, 1);
  }
}

// The pressed look needs both a held press and a pointer over the button: it goes when the pointer
// leaves, returns with it and ends on release, even with the pointer still there. The second half
// checks the same states with sprites in place of tints.
TEST(UiClick, PressedLookFollowsThePointerWhileHeld) {
  PlayScreen s;
  rv::Graphic* g = s.button->graphic();
  s.Down(kCentre);
  EXPECT_TRUE(s.button->IsPressed());
  EXPECT_EQ(g->tint(), s.button->colors.pressedColor);
  s.Move(kOffButton);
  EXPECT_FALSE(s.button->IsPressed());
  EXPECT_EQ(g->tint(), s.button->colors.normalColor);
  s.Move(kCentre);
  EXPECT_TRUE(s.button->IsPressed());
  s.Up(kCentre);
  EXPECT_EQ(g->tint(), s.button->colors.normalColor);

  const rv::Sprite pressed = rv::Sprite::Disc(rv::Color::Black());
  const rv::Sprite disabled = rv::Sprite::Disc(rv::Color(0.5f, 0.5f, 0.5f));
  s.button->transition = rv::Transition::SpriteSwap;
  s.button->spriteState = {pressed, disabled};
  auto* img = static_cast<rv::Image*>(g);
  s.Down(kCentre);
  ASSERT_NE(img->overrideSprite(), nullptr);
  EXPECT_EQ(*img->overrideSprite(), pressed);
  s.Up(kCentre);
  EXPECT_EQ(img->overrideSprite(), nullptr);
  s.button->SetInteractable(false);
  ASSERT_NE(img->overrideSprite(), nullptr);
  EXPECT_EQ(*img->overrideSprite(), disabled);
}

TEST(UiClick, PointerDataTracksPressAndHover) {
  PlayScreen s;
  EXPECT_EQ(s.Pointer(), nullptr);  // nothing before the first press
  s.Down(kCentre);
  ASSERT_NE(s.Pointer(), nullptr);
  EXPECT_EQ(s.Pointer()->pointerPress, s.button->gameObject());
  EXPECT_EQ(s.Pointer()->pointerEnter, s.button->gameObject());
  s.Move(kOffButton);
  EXPECT_EQ(s.Pointer()->pointerPress, s.button->gameObject());
  EXPECT_EQ(NameOf(s.Pointer()->pointerEnter), "TouchInputManager");
  s.Up(kOffButton);
  EXPECT_EQ(s.Pointer()->pointerPress, nullptr);
  EXPECT_EQ(s.Pointer()->rawPointerPress, nullptr);
}

TEST(UiClick, ElementThatAppearsUnderAStillPointerTakesThePress) {
  PlayScreen s;
  s.Move(kOffButton);
  s.Frame();  // a still pointer: the hover is kept, not searched for again
  int popupClicks = 0;
  // Positions are y-up, so -260 puts the popup's centre at 640 + 260 = 900, right under the
  // pointer resting at kOffButton.
  auto* popup = rv::ui::CreateButton(s.root(), {"popup", {0.5f, 0.5f}, {0, -260}, {200, 100}}, rv::Color::White(),
                                     std::nullopt, "OK");
  popup->onClick.AddListener([&] { ++popupClicks; });
  s.Frame();
  s.Frame();
  // The hover was found before the popup existed, so the press has to be aimed at what lies there
  // now.
  s.Tap(kOffButton);
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(s.playDowns, 0);
  EXPECT_EQ(s.Pointer()->pointerEnter, popup->gameObject());
}

// Handlers may remove the very element being handled. Destroying it in onDown has to clear the
// press target and the selection, so that the release finds nothing to click; hiding it in onClick
// has to let the next tap fall through to the play area.
TEST(UiClick, HandlersMayHideOrDestroyWhatIsPressed) {
  PlayScreen s;
  s.button->onDown.AddListener([&] { s.engine.Destroy(s.button->gameObject()); });
  s.Down(kCentre);
  EXPECT_EQ(s.Pointer()->pointerPress, nullptr);
  EXPECT_EQ(s.engine.input().selected(), nullptr);
  s.Up(kCentre);
  EXPECT_EQ(s.clicks, 0);
  EXPECT_EQ(NameOf(s.HitAt(kCentre)), "TouchInputManager");

  PlayScreen t;
  t.button->onClick.AddListener([&] { t.button->gameObject()->SetActive(false); });
  t.Tap(kCentre);
  EXPECT_EQ(t.clicks, 1);
  t.Tap(kCentre);
  EXPECT_EQ(t.clicks, 1);
  EXPECT_EQ(t.playDowns, 1);
}

TEST(UiToggle, ClickFlipsAndShowsTheCheckMark) {
  rvtest::UiScene s;
  auto* box = rv::ui::CreateImage(s.root(), {"toggle_privacy", {0.5f, 0.5f}, {0, 0}, {80, 80}}, rv::Color::White());
  auto* toggle = box->gameObject()->AddComponent<rv::Toggle>();
  auto* check = rv::ui::CreateImage(box->gameObject(), {"check", {0.5f, 0.5f}, {0, 0}, {60, 60}}, rv::Color::Black());
  check->raycastTarget = false;
  toggle->checkGraphic = check;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  // Adds nothing to seen, whose first entry is the true from the first tap, but it leaves the
  // check mark matching the off state.
  toggle->SetIsOn(false);
  EXPECT_FALSE(check->enabled());

  s.Tap(kCentre);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->enabled());
  s.Tap(kCentre);
  EXPECT_FALSE(toggle->isOn());
  toggle->SetIsOn(true, false);
  EXPECT_TRUE(check->enabled());
  toggle->SetInteractable(false);
  s.Tap(kCentre);
  EXPECT_TRUE(toggle->isOn());
  // One entry for each tap that flipped the value: the silent SetIsOn(true, false) and the tap on
  // the disabled toggle add none.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(UiScreenRect, VisibleRaycastableElementsOnly) {
  PlayScreen s;
  auto r = rv::ui::ScreenRectOf(*s.button->gameObject());
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (rv::Rect{260, 590, 200, 100}));
  auto* label = s.button->gameObject()->FindChild("Text");
  EXPECT_FALSE(rv::ui::ScreenRectOf(*label));  // a plain text takes no press
  auto* holder = rv::ui::CreateRect(s.root(), {"holder", {0, 1}, {0, 0}, {50, 50}});
  rv::ui::CreateImage(holder->gameObject(), {"inner", {0, 1}, {0, 0}, {10, 10}}, rv::Color::White());
  EXPECT_TRUE(rv::ui::ScreenRectOf(*holder->gameObject()));  // a child takes it

  // Duplicate names: the first visible one is found.
  auto* dup = rv::ui::CreateButton(s.root(), {"btn_play", {0, 1}, {0, 0}, {10, 10}}, rv::Color::White(), {});
  // Both are visible here and the older button is returned. Once that is hidden, the search has to
  // go on to the 10 x 10 duplicate instead of giving up at the first matching name.
  EXPECT_EQ(rv::ui::ScreenRectOfNamed(s.engine, "btn_play"), r);
  s.button->gameObject()->SetActive(false);
  EXPECT_EQ(rv::ui::ScreenRectOfNamed(s.engine, "btn_play"), (rv::Rect{0, 0, 10, 10}));
  dup->gameObject()->SetActive(false);
  EXPECT_FALSE(rv::ui::ScreenRectOfNamed(s.engine, "btn_play"));
  EXPECT_FALSE(rv::ui::ScreenRectOfNamed(s.engine, "btn_missing"));
  s.button->gameObject()->SetActive(true);

  s.canvas->SetEnabled(false);
  EXPECT_FALSE(rv::ui::ScreenRectOf(*s.button->gameObject()));
}

TEST(UiScreenRect, ScriptedTapAtTheCentreClicks) {
  PlayScreen s;
  auto r = rv::ui::ScreenRectOfNamed(s.engine, "btn_play");
  ASSERT_TRUE(r);
  s.Tap(r->Center());
  EXPECT_EQ(s.clicks, 1);
  EXPECT_TRUE(s.IsButtonPressed());
}

// A vertical list: viewport 400 x 400 in the middle, content 400 x 1200 anchored to its top.
struct ListScreen : rvtest::UiScene {
  rv::ScrollRect* scroll;
  rv::RectTransform* content;
  rv::Button* item;  // at the top of the content
  rv::Button* low;   // 600 below the content's top: hidden at first
  int itemClicks = 0, lowClicks = 0;

  // The viewport covers x 160 to 560 and y 440 to 840. The content is 1200 - 400 = 800 taller,
  // which is the whole scroll range: its anchored y runs from 0 at the list's top to 800 at its
  // end.
  ListScreen() {
    auto* view = rv::ui::CreateImage(root(), {"view", {0.5f, 0.5f}, {0, 0}, {400, 400}}, rv::Color::White());
    scroll = view->gameObject()->AddComponent<rv::ScrollRect>();
    content = rv::ui::CreateRect(view->gameObject(), {"content", {0.5f, 1}, {0, 0}, {400, 1200}});
    scroll->SetContent(content);
    item = rv::ui::CreateButton(content->gameObject(), {"item", {0.5f, 1}, {0, -50}, {300, 100}}, rv::Color::White(), {});
    item->onClick.AddListener([this] { ++itemClicks; });
    low = rv::ui::CreateButton(content->gameObject(), {"low", {0.5f, 1}, {0, -600}, {300, 100}}, rv::Color::White(), {});
    low->onClick.AddListener([this] { ++lowClicks; });
    Frame();
  }
};

TEST(UiScroll, NormalizedPositionScrollsTheContent) {
  ListScreen s;
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1);
  struct Case {
    float set;
    float contentY;
  };
  // The content's y is (1 - position) * 800, so 0.25 gives 0.75 * 800 = 600. A position of -3 is
  // clamped to 0 and gives 800.
  for (const Case& c : {Case{0, 800}, Case{0.5f, 400}, Case{0.25f, 600}, Case{1, 0}, Case{-3, 800}}) {
    SCOPED_TRACE(c.set);
    s.scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, c.contentY);
    EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), rv::math::Clamp01(c.set));
    s.Frame();  // clamping leaves an in-range position alone
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, c.contentY);
  }
}

TEST(UiScroll, ItemsOutsideTheViewportAreClippedForThePointer) {
  ListScreen s;
  // "low" would be drawn at 1040..1140, below the viewport (440..840).
  const Vec2 lowAt{360, 1090};
  EXPECT_FALSE(rv::ui::ScreenRectOf(*s.low->gameObject()));
  EXPECT_EQ(s.events->Raycast(lowAt), nullptr);
  s.scroll->SetVerticalNormalizedPosition(0.25f);  // content up by 600
  auto r = rv::ui::ScreenRectOf(*s.low->gameObject());
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (rv::Rect{210, 440, 300, 100}));
  s.Tap(r->Center());
  EXPECT_EQ(s.lowClicks, 1);
}

// A press on an item turns into a drag once the finger has moved far enough, and the item then
// loses the press, so the release is no click. The item moves along with the finger, so the press
// does not end by sliding off. After the release the content glides on and comes to rest.
TEST(UiScroll, DragMovesTheContentTakesThePressAndGlides) {
  ListScreen s;
  const Vec2 onItem = rv::ui::ScreenRectOf(*s.item->gameObject())->Center();
  s.Down(onItem);
  EXPECT_TRUE(s.item->IsPressed());
  for (int i = 1; i <= 10; ++i) s.Move({onItem.x, onItem.y - 10.f * i});  // finger up 100 px
  EXPECT_FALSE(s.item->IsPressed());  // the drag took the press over
  // The content follows the finger from where the drag started (10 px past the press).
  EXPECT_NEAR(s.content->anchoredPosition().y, 90, 1e-3);
  EXPECT_GT(s.scroll->velocity().y, 0);
  s.Up({onItem.x, onItem.y - 100});
  EXPECT_EQ(s.itemClicks, 0);
  const float released = s.content->anchoredPosition().y;
  // Long enough for the glide to die out short of the list's end; the velocity has to become
  // exactly 0, not just small.
  for (int i = 0; i < 300; ++i) s.Frame();
  EXPECT_GT(s.content->anchoredPosition().y, released + 20);  // glided on
  EXPECT_LT(s.content->anchoredPosition().y, 800);
  EXPECT_EQ(s.scroll->velocity().y, 0);

  // Dragging far past the end stops at the end.
  s.Down({360, 800});
  // The finger travels 20 * 50 = 1000 pixels, more than the whole range of 800, and leaves the
  // viewport on the way. The drag goes on regardless and the content stops at 800.
  for (int i = 1; i <= 20; ++i) s.Move({360, 800.f - 50.f * i});
  EXPECT_NEAR(s.content->anchoredPosition().y, 800, 1e-3);
  s.Up({360, -200});
  for (int i = 0; i < 30; ++i) s.Frame();
  EXPECT_NEAR(s.content->anchoredPosition().y, 800, 1e-3);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0, 1e-5);
}

// The wheel scrolls the list under the pointer from anywhere inside it (over a button too),
// by the sensitivity per step, within the ends; away from the list it does nothing.
TEST(UiScroll, WheelOverTheListScrollsItWithinItsEnds) {
  ListScreen s;
  s.scroll->scrollSensitivity = 100.f;
  // Moves the pointer first, because the scroll event is given an empty position and the list is
  // found from where the pointer is.
  auto wheel = [&s](Vec2 at, float steps) {
    s.Move(at);
    rv::InputEvent e{rv::InputEvent::Type::Scroll, {}};
    e.scroll = {0, steps};
    s.engine.input().Queue(e);
    s.Frame();
  };
  const Vec2 onItem = rv::ui::ScreenRectOf(*s.item->gameObject())->Center();
  struct Case {
    Vec2 at;
    float steps, contentY;
  };
  // The cases share one list, so each starts where the last one ended: 0 + 2 * 100 = 200, then
  // 350, then 250. Next, -30 steps would give 3250 and stop at 800, the corner changes nothing,
  // and 30 steps back stop at 0.
  for (const Case& c : {Case{onItem, -2, 200}, Case{{360, 800}, -1.5f, 350}, Case{{360, 640}, 1, 250},
                        Case{{360, 640}, -30, 800}, Case{kCorner, 5, 800}, Case{{360, 640}, 30, 0}}) {
    SCOPED_TRACE(c.steps);
    wheel(c.at, c.steps);
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, c.contentY);
  }
  EXPECT_EQ(s.itemClicks, 0);
}

}  // namespace

namespace {

// The scroll view's own rectangle is larger than its viewport here, so clipping against the wrong
// one would show: the item's upper part is inside the frame but below the view.
TEST(UiScroll, ASeparateViewportClipsInsteadOfTheScrollViewsOwnRect) {
  rvtest::UiScene s;
  auto* frame = rv::ui::CreateImage(s.root(), {"frame", {0.5f, 0.5f}, {0, 0}, {500, 500}}, rv::Color::White());
  auto* scroll = frame->gameObject()->AddComponent<rv::ScrollRect>();
  auto* view = rv::ui::CreateRect(frame->gameObject(), {"view", {0.5f, 0.5f}, {0, 0}, {300, 300}});
  scroll->SetViewport(view);
  // The scroll range is measured against the view, not the frame: 900 - 300 = 600, so position 0.5
  // moves the content by 300 and the item's top from 840 to 540.
  auto* content = rv::ui::CreateRect(view->gameObject(), {"content", {0.5f, 1}, {0, 0}, {300, 900}});
  scroll->SetContent(content);
  auto* item = rv::ui::CreateImage(content->gameObject(), {"item", {0.5f, 1}, {0, -350}, {100, 100}}, rv::Color::Black());
  // The item (840..940) pokes out below the view (490..790) into the frame (390..890).
  EXPECT_EQ(scroll->viewport(), view);
  EXPECT_FALSE(rv::ui::ScreenRectOf(*item->gameObject()));
  EXPECT_EQ(s.events->Raycast({360, 860}), frame->gameObject());
  scroll->SetVerticalNormalizedPosition(0.5f);  // up by 300
  EXPECT_EQ(rv::ui::ScreenRectOf(*item->gameObject()), (rv::Rect{310, 540, 100, 100}));
  EXPECT_EQ(s.events->Raycast({360, 560}), item->gameObject());
}

}  // namespace
