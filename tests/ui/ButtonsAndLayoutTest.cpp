/*
 * Runs interface components in a real engine scene and checks what they leave behind: cell sizes,
 * panel widths, shadow and material state, face positions, scene callbacks and playing sounds.
 * GameUi builds the canvas and event system; its pointer helpers queue one event and run one
 * frame, so a test can assert straight after each call. The layout tests wire a component's fields
 * and let a frame apply them, except for one that relies on activation alone. The button tests
 * press at fixed screen points, where y grows downwards from the top edge.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/StandaloneInputModule.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZGameScene.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "ui/ButtonInteractionObj.h"
#include "ui/ButtonWithShadow.h"
#include "ui/CustomStandaloneInputModule.h"
#include "ui/UIGridHorizontalRectFix.h"
#include "ui/UIWidthLimiter.h"
#include "foundation/ZButton.h"

namespace {

using rv::Vec2;

// The middle of the canvas, where the centred 200 by 100 buttons cover x 260 to 460 and y 590 to
// 690. kOff keeps the same x but lies 310 pixels below their lower edge.
constexpr Vec2 kCentre{360, 640};
constexpr Vec2 kOff{360, 1000};

/// A game scene as the framework sees it: one canvas, the event system with the game's
/// own input module.
struct GameUi {
  rv::Engine engine;
  rv::Canvas* canvas;
  CustomStandaloneInputModule* module;

  explicit GameUi(bool customModule = true) {
    canvas = rv::ui::CreateCanvas(engine, "Canvas");
    rv::GameObject* es = engine.CreateObject("EventSystem");
    es->AddComponent<rv::EventSystem>();
    if (customModule)
      module = es->AddComponent<CustomStandaloneInputModule>();
    else {
      // module has no default value, so this branch has to set it; otherwise it would be an
      // indeterminate pointer.
      module = nullptr;
      es->AddComponent<rv::StandaloneInputModule>();
    }
  }
  rv::GameObject* root() const { return canvas->gameObject(); }
  void Frame() { engine.Frame(1.f / 60); }
  // Runs a frame per event, so a press and its release do not share a frame and the state between
  // them can be checked.
  void Queue(rv::InputEvent::Type t, Vec2 p) {
    engine.input().Queue({t, p});
    Frame();
  }
  void Down(Vec2 p) { Queue(rv::InputEvent::Type::PointerDown, p); }
  void Move(Vec2 p) { Queue(rv::InputEvent::Type::PointerMove, p); }
  void Up(Vec2 p) { Queue(rv::InputEvent::Type::PointerUp, p); }
};

// ---- UIGridHorizontalRectFix ----------------------------------------------------------

TEST(UIGridHorizontalRectFix, CellSizeFromTheMeasuredWidth) {
  // The expected width follows clamp(basisWidth, limits) / count - leftPadding / 2, with the
  // padding halved in whole numbers and taken off each cell, not once from the row. For padding 5
  // and three cells that is 720 / 3 - 2 = 238; taking it once would give 718 / 3, about 239.3. The
  // height is heightRef when that is positive and otherwise repeats the width.
  struct Case {
    const char* what;
    float basisWidth;
    Vec2 limits;
    int count;
    int leftPadding;
    float heightRef;
    Vec2 cell;
  };
  // The signed paddings show the rounding: 7 / 2 is 3, so 360 - 3 = 357, while -5 / 2 is -2, so
  // 360 + 2 = 362; rounding down would give 363.
  const Case cases[] = {
      {"left padding 5 takes 2, not 2.5", 720, {0, 1000}, 3, 5, 0, {238, 238}},
      {"height reference 0: square", 720, {0, 1000}, 4, 0, 0, {180, 180}},
      {"negative height reference: square", 720, {0, 1000}, 4, 0, -1, {180, 180}},
      {"fixed height", 720, {0, 1000}, 4, 0, 90, {180, 90}},
      {"clamped to the maximum", 720, {0, 600}, 4, 0, 0, {150, 150}},
      {"clamped to the minimum", 300, {400, 1000}, 4, 0, 0, {100, 100}},
      {"odd padding rounds toward zero", 720, {0, 1000}, 2, 7, 50, {357, 50}},
      {"negative padding too", 720, {0, 1000}, 2, -5, 50, {362, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameUi ui;
    auto* basis = rv::ui::CreateRect(ui.root(), {"basis", {0.5f, 0.5f}, {0, 0}, {c.basisWidth, 10}});
    auto* gridRt = rv::ui::CreateRect(ui.root(), {"grid", {0, 1}, {0, 0}, {720, 600}});
    auto* grid = gridRt->gameObject()->AddComponent<rv::GridLayoutGroup>();
    grid->padding.left = c.leftPadding;
    auto* cellRt = rv::ui::CreateRect(gridRt->gameObject(), {"cell", {0.5f, 0.5f}, {0, 0}, {1, 1}});
    auto* fix = gridRt->gameObject()->AddComponent<UIGridHorizontalRectFix>();
    fix->m_RectBasis = basis;
    fix->m_RectTransform = gridRt;
    fix->m_rectWidthLimit = c.limits;
    fix->m_GridLayoutGroup = grid;
    fix->m_FixedElementCount = c.count;
    fix->m_HeightReference = c.heightRef;
    // The fields were set after AddComponent on an active object, so this frame has to apply them.
    ui.Frame();
    EXPECT_FLOAT_EQ(grid->cellSize.x, c.cell.x);
    EXPECT_FLOAT_EQ(grid->cellSize.y, c.cell.y);
    EXPECT_FLOAT_EQ(cellRt->width(), c.cell.x);  // the canvases were updated
  }
}

TEST(UIGridHorizontalRectFix, MissingGridOrRectDoesNothing) {
  // Pass 0 leaves out the rectangle and pass 1 the grid; the other stays wired, so each is shown
  // to be required by itself.
  for (int missing = 0; missing < 2; ++missing) {
    GameUi ui;
    auto* gridRt = rv::ui::CreateRect(ui.root(), {"grid", {0, 1}, {0, 0}, {720, 600}});
    auto* grid = gridRt->gameObject()->AddComponent<rv::GridLayoutGroup>();
    auto* fix = gridRt->gameObject()->AddComponent<UIGridHorizontalRectFix>();
    fix->m_RectBasis = gridRt;
    fix->m_FixedElementCount = 3;
    fix->m_RectTransform = missing == 0 ? nullptr : gridRt;
    fix->m_GridLayoutGroup = missing == 1 ? nullptr : grid;
    ui.Frame();
    // Nothing here sets a cell size, so 100 by 100 is the grid's starting value. Had the component
    // applied its own, three cells across 720 would have given a width of 240.
    EXPECT_EQ(grid->cellSize, (Vec2{100, 100}));
  }
}

TEST(UIGridHorizontalRectFix, WiredBeforeActivationAppliesAtCreation) {
  GameUi ui;
  auto* gridRt = rv::ui::CreateRect(ui.root(), {"grid", {0, 1}, {0, 0}, {720, 600}});
  gridRt->gameObject()->SetActive(false);
  auto* grid = gridRt->gameObject()->AddComponent<rv::GridLayoutGroup>();
  auto* fix = gridRt->gameObject()->AddComponent<UIGridHorizontalRectFix>();
  fix->m_RectBasis = ui.canvas->gameObject()->GetComponent<rv::RectTransform>();
  fix->m_RectTransform = gridRt;
  fix->m_GridLayoutGroup = grid;
  fix->m_FixedElementCount = 6;
  gridRt->gameObject()->SetActive(true);  // Awake runs now, before any frame
  // Six cells across the 720 wide canvas: 720 / 6 = 120. The width limits are left at their
  // defaults, which must let 720 through.
  EXPECT_FLOAT_EQ(grid->cellSize.x, 120);
}

// ---- UIWidthLimiter -------------------------------------------------------------------

TEST(UIWidthLimiter, PanelWidthIsTheSmallerOfCanvasMinusMarginsAndTheLimit) {
  struct Case {
    float limit, margins, want;
  };
  // Margins come off the canvas width once, not per side: 720 - 40 = 680. A limit of 600 is
  // smaller and wins, a limit of 800 loses to 680, and with no margins 2000 leaves the full 720.
  for (const Case& c : {Case{600, 40, 600}, Case{800, 40, 680}, Case{2000, 0, 720}}) {
    SCOPED_TRACE(c.limit);
    GameUi ui;
    auto* panel = rv::ui::CreateStretched(ui.root(), "panel");
    auto* lim = panel->gameObject()->AddComponent<UIWidthLimiter>();
    lim->m_CanvasReference = ui.canvas->gameObject()->GetComponent<rv::RectTransform>();
    lim->m_widthLimit = c.limit;
    lim->m_Margins = c.margins;
    ui.Frame();
    EXPECT_FLOAT_EQ(panel->width(), c.want);
    EXPECT_EQ(panel->anchorMin, (Vec2{0, 0}));  // anchors kept
    EXPECT_EQ(panel->anchorMax, (Vec2{1, 1}));
    // The narrowed panel has to stay centred: at 600 wide it starts at (720 - 600) / 2 = 60.
    EXPECT_FLOAT_EQ(panel->ScreenRect().x, (720 - c.want) / 2);
  }
}

// ---- ButtonWithShadow -----------------------------------------------------------------

struct ShadowButton {
  rv::Button* button;
  rv::Image* image;
  rv::Shadow* shadow;
  ButtonWithShadow* look;
  explicit ShadowButton(GameUi& ui) {
    button = rv::ui::CreateButton(ui.root(), {"btn_play", {0.5f, 0.5f}, {0, 0}, {200, 100}}, rv::Color::White(), {});
    image = button->gameObject()->GetComponent<rv::Image>();
    shadow = button->gameObject()->AddComponent<rv::Shadow>();
    look = button->gameObject()->AddComponent<ButtonWithShadow>();
  }
  // Returns the hold state and, on every call, checks that both visible effects agree with it:
  // shadow off and IsDown 1 while held, the reverse otherwise. EXPECT is used because ASSERT
  // returns without a value, which does not compile in a function returning bool.
  bool Held() const {
    EXPECT_EQ(shadow->enabled(), !look->detectIfHold());
    EXPECT_FLOAT_EQ(image->material().GetFloat("IsDown"), look->detectIfHold() ? 1.f : 0.f);
    return look->detectIfHold();
  }
};

TEST(ButtonWithShadow, HeldLookOnlyWhileThePressStaysOnTheButton) {
  GameUi ui;
  ShadowButton b(ui);
  ui.Frame();
  // Compares addresses: the component must point at this image's own material, or IsDown would be
  // written where the image does not draw from.
  EXPECT_EQ(b.look->m_buttonMat, &b.image->material());
  EXPECT_FALSE(b.Held());
  ui.Down(kCentre);
  EXPECT_TRUE(b.Held());
  ui.Move(kOff);  // slides off, finger still down
  EXPECT_TRUE(ui.engine.input().GetPointer());
  EXPECT_FALSE(b.Held());
  ui.Move(kCentre);
  EXPECT_TRUE(b.Held());
  ui.Up(kCentre);
  EXPECT_FALSE(b.Held());
  ui.Down(kOff);  // a press elsewhere that slides on does not count
  ui.Move(kCentre);
  EXPECT_FALSE(b.Held());
}

TEST(ButtonWithShadow, NoCustomModuleMeansNeverHeld) {
  GameUi ui(false);
  ShadowButton b(ui);
  ui.Down(kCentre);
  EXPECT_FALSE(b.look->detectIfHold());
  EXPECT_TRUE(b.shadow->enabled());
}

TEST(ButtonWithShadow, HeldFaceIsDrawnPressedWithoutItsShadow) {
  GameUi ui;
  ShadowButton b(ui);
  rvtest::RecordingDrawContext ctx;
  ui.Frame();
  ctx.DrawAll(ui.engine);
  ASSERT_EQ(ctx.Shapes().size(), 2u);  // shadow and face
  // Index 1 is the face because the shadow is drawn first. Once held, the shadow is gone and the
  // face is at index 0, lower on screen and so with a larger y.
  const rv::Rect rest = ctx.Shapes()[1].rect;
  ui.Down(kCentre);
  ctx.DrawAll(ui.engine);
  ASSERT_EQ(ctx.Shapes().size(), 1u);
  EXPECT_GT(ctx.Shapes()[0].rect.y, rest.y);
}

// ---- ButtonInteractionObj -------------------------------------------------------------

TEST(ButtonInteractionObj, FaceMovesDownWhileThePressedSpriteShows) {
  for (bool withShadow : {false, true}) {
    SCOPED_TRACE(withShadow ? "with shadow" : "without shadow");
    GameUi ui;
    auto* button = rv::ui::CreateButton(ui.root(), {"btn_shop", {0.5f, 0.5f}, {0, 0}, {200, 100}},
                                        rv::Color::White(), rv::Sprite::Rounded(rv::Color::White(), 0.3f));
    button->transition = rv::Transition::SpriteSwap;
    button->spriteState.pressedSprite = rv::Sprite::Rounded(rv::Color(0.7f, 0.7f, 0.7f), 0.3f);
    auto* face = rv::ui::CreateRect(button->gameObject(), {"face", {0.5f, 0.5f}, {0, 12}, {180, 80}});
    rv::Shadow* shadow = withShadow ? button->gameObject()->AddComponent<rv::Shadow>() : nullptr;
    auto* obj = button->gameObject()->AddComponent<ButtonInteractionObj>();
    obj->m_ButtonComponent = button;
    obj->m_ButtonImg = button->gameObject()->GetComponent<rv::Image>();
    obj->m_ParentObjRect = face;
    obj->m_Shadow = shadow;
    ui.Frame();
    EXPECT_EQ(obj->m_normalParentPos, (Vec2{0, 12}));

    ui.Down(kCentre);
    EXPECT_TRUE(obj->IsPressed());
    // anchoredPosition grows upwards, unlike pointer positions, so the press takes 6.75 off the
    // resting 12 and leaves 5.25.
    EXPECT_FLOAT_EQ(face->anchoredPosition().y, 12 - 6.75f);
    if (shadow) {
      EXPECT_FALSE(shadow->enabled());
    }
    ui.Move(kOff);
    // The finger is still down but off the button: the face follows the sprite shown, not the
    // finger.
    EXPECT_FLOAT_EQ(face->anchoredPosition().y, 12);
    if (shadow) {
      EXPECT_TRUE(shadow->enabled());
    }
    ui.Move(kCentre);
    ui.Up(kCentre);
    EXPECT_FALSE(obj->IsPressed());
    EXPECT_FLOAT_EQ(face->anchoredPosition().y, 12);
  }
}

// ---- ZButton --------------------------------------------------------------------------

struct RecordingScene : ZGameScene {
  std::vector<std::string> log;
  void OnButtonDown(ZButton* b) override { log.push_back("down " + b->gameObject()->name()); }
  void OnButtonUp(ZButton* b) override { log.push_back("up " + b->gameObject()->name()); }
};

// Looks through every source in the audio manager's list, since a caller does not know which one
// was given the clip. Passing nullptr counts sources playing without a clip.
int PlayingSourcesWith(const rv::AudioClip* clip) {
  int n = 0;
  for (rv::AudioSource* s : ZAudioMgr::Instance()->m_listAudioSource())
    if (s->isPlaying() && s->clip() == clip) ++n;
  return n;
}

struct ZButtonScene {
  GameUi ui;
  RecordingScene* scene;
  RecordingScene* otherScene;
  RecordingScene* panelScene;  // nearer than the root: must not get the shop button
  rv::AudioClip* click;
  rv::Button* shop;
  rv::Button* quiet;
  rv::Button* other;

  ZButtonScene() {
    scene = ui.root()->AddComponent<RecordingScene>();
    rv::AudioClip c;
    c.name = "click";
    c.samples.assign(rv::AudioClip::kSampleRate / 10, 1000);  // 0.1 s
    click = ui.engine.clips().Add(std::move(c));
    auto* panel = rv::ui::CreateStretched(ui.root(), "panel");
    panelScene = panel->gameObject()->AddComponent<RecordingScene>();
    shop = rv::ui::CreateButton(panel->gameObject(), {"btn_shop", {0.5f, 0.5f}, {0, 0}, {200, 100}},
                                rv::Color::White(), {}, "SHOP");
    shop->gameObject()->AddComponent<ZButton>()->m_audioSFX = click;
    // No clip is assigned, for the silent case. Anchored to the top left corner, it covers 0 to
    // 100 both ways, so {50, 50} hits it.
    quiet = rv::ui::CreateButton(panel->gameObject(), {"btn_home", {0, 1}, {0, 0}, {100, 100}}, rv::Color::White(), {});
    quiet->gameObject()->AddComponent<ZButton>();
    // A second screen on its own canvas gets its own buttons' presses.
    rv::Canvas* c2 = rv::ui::CreateCanvas(ui.engine, "Shop", 1);
    otherScene = c2->gameObject()->AddComponent<RecordingScene>();
    other = rv::ui::CreateButton(c2->gameObject(), {"btn_close", {1, 1}, {0, 0}, {100, 100}}, rv::Color::White(), {});
    other->gameObject()->AddComponent<ZButton>();
    ui.Frame();
  }
};

TEST(ZButton, RoutesToTheRootSceneByNameAndPlaysItsClickSound) {
  ZButtonScene s;
  EXPECT_EQ(s.shop->gameObject()->GetComponent<ZButton>()->m_buttonRootScene, s.scene);
  s.ui.Down(kCentre);
  EXPECT_EQ(s.scene->log, (std::vector<std::string>{"down btn_shop"}));
  EXPECT_EQ(PlayingSourcesWith(s.click), 1);
  s.ui.Up(kCentre);
  EXPECT_EQ(s.scene->log, (std::vector<std::string>{"down btn_shop", "up btn_shop"}));
  // Ten frames are about 0.167 s, longer than the clip.
  for (int i = 0; i < 10; ++i) s.ui.Frame();
  EXPECT_EQ(PlayingSourcesWith(s.click), 0);  // 0.1 s later the clip is over

  s.ui.Down({50, 50});
  s.ui.Up({50, 50});
  s.ui.Down({670, 50});
  s.ui.Up({670, 50});
  // back() on an empty vector is undefined, so the test stops here first. The close button was
  // pressed last, so a final entry from btn_home also shows that its presses stayed out of this
  // scene.
  ASSERT_FALSE(s.scene->log.empty());
  EXPECT_EQ(s.scene->log.back(), "up btn_home");
  EXPECT_EQ(s.otherScene->log, (std::vector<std::string>{"down btn_close", "up btn_close"}));
  EXPECT_TRUE(s.panelScene->log.empty());
  EXPECT_EQ(PlayingSourcesWith(nullptr), 0);  // no clip, no sound
}

TEST(ZButton, SlidingOffOrNotInteractableDoesNotReachTheScene) {
  ZButtonScene s;
  s.ui.Down(kCentre);
  s.ui.Move(kOff);
  s.ui.Up(kOff);
  EXPECT_EQ(s.scene->log, (std::vector<std::string>{"down btn_shop"}));
  s.scene->log.clear();
  s.shop->SetInteractable(false);
  // Lets the sound of the first press run out; only then does a count of 0 at the end show that
  // the disabled button played nothing.
  for (int i = 0; i < 10; ++i) s.ui.Frame();
  s.ui.Down(kCentre);
  s.ui.Up(kCentre);
  EXPECT_TRUE(s.scene->log.empty());
  EXPECT_EQ(PlayingSourcesWith(s.click), 0);
}

}  // namespace
