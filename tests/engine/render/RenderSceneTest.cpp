// Headless frames of small fixed scenes, checked at chosen pixels.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLabel.h"
#include "tests/engine/render/RenderFixture.h"

#include <string>

namespace rv::test {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kWhite{1, 1, 1, 1};

using RenderScene = RenderFixture;

// With the camera unturned, the expected pixel is x = 80 + (sprite.x - camera.x) * 160 / orthoSize
// and y = 160 - (sprite.y - camera.y) * 160 / orthoSize. For the moved camera that is 80 + 10 = 90
// and 160 - 70 = 90.
struct MappingCase {
  const char* what;
  Vec2 cameraPos;
  float cameraAngle;
  float orthoSize;
  Vec2 spritePos;
  Vec2 expectedPixel;  // where the sprite's middle lands
};

TEST_F(RenderScene, CameraMapsWorldPointsToPixels) {
  const MappingCase cases[] = {
      {"origin in the middle", {0, 0}, 0, 160, {0, 0}, {80, 160}},
      {"y up, x right", {0, 0}, 0, 160, {40, 50}, {120, 110}},
      {"camera moved", {30, -20}, 0, 160, {40, 50}, {90, 90}},
      {"zoomed out: half the pixels per unit", {0, 0}, 0, 320, {40, -60}, {100, 190}},
      {"camera turned 90 degrees: world +x points down the screen", {0, 0}, 90, 160, {40, 0}, {80, 200}},
  };
  // One sprite serves all the cases, so each pass has to set every camera and sprite value it
  // depends on.
  SpriteRenderer* sr = AddSprite("dot", Sprite::Solid(kRed), {}, {12, 12});
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.what);
    camera->transform().SetPosition({c.cameraPos.x, c.cameraPos.y, -10});
    camera->transform().SetEulerAngles({0, 0, c.cameraAngle});
    camera->orthographicSize = c.orthoSize;
    sr->transform().SetPosition({c.spritePos.x, c.spritePos.y, 0});
    Draw();
    const int x = static_cast<int>(c.expectedPixel.x), y = static_cast<int>(c.expectedPixel.y);
    // The 12-unit sprite reaches 6 pixels from its middle, or 3 when zoomed out to an orthoSize of
    // 320. One pixel off the middle is therefore inside in all the cases, and 12 pixels off is
    // outside.
    EXPECT_TRUE(PixelNear(At(x, y), kRed));
    EXPECT_TRUE(PixelNear(At(x - 1, y - 1), kRed));
    EXPECT_TRUE(PixelNear(At(x + 12, y), kBackground));
    EXPECT_TRUE(PixelNear(At(x, y - 12), kBackground));
    // The conversions agree with the drawing and with each other.
    const Vec2 s = camera->WorldToScreenPoint({c.spritePos.x, c.spritePos.y, 0});
    EXPECT_NEAR(s.x, c.expectedPixel.x, 0.01f);
    EXPECT_NEAR(s.y, c.expectedPixel.y, 0.01f);
    // Feeding the screen point back in must return the sprite's position, so an error in either
    // conversion shows even if the drawing is right.
    const Vec3 w = camera->ScreenToWorldPoint(s);
    EXPECT_NEAR(w.x, c.spritePos.x, 0.01f);
    EXPECT_NEAR(w.y, c.spritePos.y, 0.01f);
  }
}

TEST_F(RenderScene, BackgroundIsTheMainCamerasColour) {
  Draw();
  EXPECT_TRUE(PixelNear(At(3, 3), kBackground));
  // A second, later camera does not take over; disabling the first hands over to it.
  GameObject* other = engine->CreateObject("Camera2");
  Camera* second = other->AddComponent<Camera>();
  second->backgroundColor = kGreen;
  Draw();
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_TRUE(PixelNear(At(3, 3), kBackground));
  camera->SetEnabled(false);
  Draw();
  EXPECT_EQ(Camera::main(), second);
  EXPECT_TRUE(PixelNear(At(3, 3), kGreen));
}

TEST_F(RenderScene, HigherSortingOrderDrawsOnTopAndTiesGoToTheLaterOne) {
  // World x = -40 lands on pixel column 40 and x = 40 on column 120. On the left, order 5 beats 1
  // although the green sprite came later; on the right both are 2, so the later green one wins.
  SpriteRenderer* a = AddSprite("a", Sprite::Solid(kRed), {-40, 0}, {30, 30}, 5);
  AddSprite("b", Sprite::Solid(kGreen), {-40, 0}, {30, 30}, 1);  // created later, lower order
  SpriteRenderer* c = AddSprite("c", Sprite::Solid(kRed), {40, 0}, {30, 30}, 2);
  AddSprite("d", Sprite::Solid(kGreen), {40, 0}, {30, 30}, 2);  // same order, created later
  Draw();
  EXPECT_TRUE(PixelNear(At(40, 160), kRed));
  EXPECT_TRUE(PixelNear(At(120, 160), kGreen));
  // Orders change between frames.
  a->SetSortingOrder(0);
  // Both results flip: on the left 0 now loses to 1, and on the right 3 beats 2. A draw list
  // sorted once and never again would fail here.
  c->SetSortingOrder(3);
  Draw();
  EXPECT_TRUE(PixelNear(At(40, 160), kGreen));
  EXPECT_TRUE(PixelNear(At(120, 160), kRed));
}

TEST_F(RenderScene, TintAlphaBlendAndLight) {
  // Half-transparent red over the background; additive green; a multiply that halves.
  AddSprite("half", Sprite::Solid(kWhite), {-40, 80}, {30, 30}, 0, {1, 0, 0, 0.5f});
  AddSprite("add", Sprite::Solid(kWhite), {40, 80}, {30, 30}, 0, {0, 0.5f, 0, 1})->blend = BlendMode::Additive;
  AddSprite("base", Sprite::Solid(kWhite), {0, -80}, {30, 30}, 0);
  AddSprite("mul", Sprite::Solid(kWhite), {0, -80}, {30, 30}, 1, {0.5f, 0.5f, 0.5f, 1})->blend = BlendMode::Multiply;
  Draw();
  const Color bg = kBackground;
  // Alpha 0.5 mixes half of each: red is 0.5 + 0.1 * 0.5 = 0.55, green 0.1 and blue 0.2.
  EXPECT_TRUE(PixelNear(At(40, 80), {0.5f + bg.r * 0.5f, bg.g * 0.5f, bg.b * 0.5f}));
  // Additive keeps the background and adds the tint, so green becomes 0.2 + 0.5 = 0.7 while red
  // and blue stay.
  EXPECT_TRUE(PixelNear(At(120, 80), {bg.r, bg.g + 0.5f, bg.b}));
  EXPECT_TRUE(PixelNear(At(80, 240), {0.5f, 0.5f, 0.5f}));

  // The light tints the world, not the background; multiply layers are filters, not lit.
  GameObject* lightObj = engine->CreateObject("Light");
  Light2D* light = lightObj->AddComponent<Light2D>();
  light->color = {1, 0.5f, 0.25f, 1};
  light->intensity = 0.8f;
  Draw();
  EXPECT_TRUE(PixelNear(At(3, 3), bg));
  // The light is 0.8 * (1, 0.5, 0.25) = (0.8, 0.4, 0.2). It falls on the white base, and the
  // multiply layer then halves it to 0.4 in red. Were that layer lit as well, red would drop to
  // 0.5 * 0.8 * 0.8 = 0.32 and the check would fail.
  EXPECT_TRUE(PixelNear(At(80, 230), {0.8f * 0.5f, 0.4f * 0.5f, 0.2f * 0.5f}));
  // With the light's object inactive the scene returns to its unlit colours, so no tint may linger
  // from the previous frame.
  lightObj->SetActive(false);
  Draw();
  EXPECT_TRUE(PixelNear(At(80, 240), {0.5f, 0.5f, 0.5f}));
}

TEST_F(RenderScene, InactiveAndDisabledDrawablesAreNotDrawn) {
  SpriteRenderer* sr = AddSprite("s", Sprite::Solid(kRed), {0, 0}, {30, 30});
  Draw();
  EXPECT_TRUE(PixelNear(At(80, 160), kRed));
  sr->gameObject()->SetActive(false);
  Draw();
  EXPECT_TRUE(PixelNear(At(80, 160), kBackground));
  // The object is made active again before the component is disabled, so the next check depends on
  // the component's own switch alone.
  sr->gameObject()->SetActive(true);
  sr->SetEnabled(false);
  Draw();
  EXPECT_TRUE(PixelNear(At(80, 160), kBackground));
  // Enabled again first, so that the sprite's absence below can come only from destroying its
  // object.
  sr->SetEnabled(true);
  engine->Destroy(sr->gameObject());
  Draw();
  EXPECT_TRUE(PixelNear(At(80, 160), kBackground));
}

TEST_F(RenderScene, RotationFlipScaleAndPivot) {
  // A gradient red (top) to green (bottom), 40 × 80 at the origin.
  const Sprite grad = Sprite::VerticalGradient(kRed, kGreen);
  SpriteRenderer* sr = AddSprite("g", grad, {0, 0}, {40, 80});
  // Both probes sit 36 pixels from the middle, 4 inside the ends of the 80-pixel sprite. That is
  // 5% into the gradient, about 13 levels away from the pure end colour, hence the wide tolerance
  // of 30.
  auto top = [&] { return At(80, 160 - 36); };
  auto bottom = [&] { return At(80, 160 + 36); };
  Draw();
  EXPECT_TRUE(PixelNear(top(), kRed, 30));
  EXPECT_TRUE(PixelNear(bottom(), kGreen, 30));
  sr->transform().SetEulerAngles({0, 0, 180});
  Draw();
  EXPECT_TRUE(PixelNear(top(), kGreen, 30));
  // Turned by 45 degrees, the corners of its bounding box show what is behind it.
  sr->transform().SetEulerAngles({0, 0, 45});
  Draw();
  // The turned sprite's bounding box reaches (20 + 40) * 0.707, about 42 pixels, each way, so this
  // point is inside the box. It is about 54 pixels from the centre, though, and the sprite's own
  // corners reach only about 45, so the background must show through.
  EXPECT_TRUE(PixelNear(At(80 - 38, 160 - 38), kBackground));
  EXPECT_TRUE(PixelNear(At(80 + 38, 160 + 38), kBackground));
  sr->transform().SetEulerAngles({0, 0, 0});
  sr->flipY = true;
  Draw();
  EXPECT_TRUE(PixelNear(top(), kGreen, 30));
  sr->flipY = false;
  // A parent's scale scales the sprite: 40 × 80 becomes 80 × 160.
  GameObject* parent = engine->CreateObject("parent");
  parent->transform().SetLocalScale({2, 2, 1});
  sr->gameObject()->SetParent(parent, false);
  Draw();
  // Column offset 36 is beyond the unscaled half width of 20 but within the doubled 40. At
  // mid-height the gradient is halfway between its two colours.
  EXPECT_TRUE(PixelNear(At(80 - 36, 160), math::Lerp(kRed, kGreen, 0.5f), 40));
  // Offset 76 is likewise outside the unscaled half height of 40 and inside the doubled 80.
  EXPECT_TRUE(PixelNear(At(80, 160 - 76), kRed, 30));
  // Pivot at the top edge: the sprite hangs below its position.
  sr->gameObject()->SetParent(nullptr, false);
  // Pivot y counts upwards, so 1 is the top edge. The sprite now covers rows 160 to 240: row 156
  // is background, row 164 is near the red end and row 236 near the green end.
  sr->pivot = {0.5f, 1.f};
  Draw();
  EXPECT_TRUE(PixelNear(At(80, 160 - 4), kBackground));
  EXPECT_TRUE(PixelNear(At(80, 160 + 4), kRed, 30));
  EXPECT_TRUE(PixelNear(At(80, 160 + 76), kGreen, 30));
}

TEST_F(RenderScene, TextIsDrawnInItsColourInsideItsBox) {
  GameObject* g = engine->CreateObject("label");
  g->transform().SetPosition({0, 60, 0});
  TextLabel* label = g->AddComponent<TextLabel>("HOOP", 40.f, kGreen);
  label->bold = true;
  Draw();
  // The label's box: centred on (80, 100), about 110 × 48 pixels.
  auto countGreen = [&](int x0, int y0, int x1, int y1) {
    // Counts pixels close to green in a half-open box, x1 and y1 excluded. The tolerance of 40
    // leaves out the fainter pixels at the glyph edges.
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (IsNear(At(x, y), kGreen, 40)) ++n;
    return n;
  };
  // The exact count depends on the font's glyphs, so the test asks for a floor and not a fixed
  // number.
  EXPECT_GT(countGreen(20, 76, 140, 124), 300);
  EXPECT_EQ(countGreen(0, 200, 160, 320), 0);
  // Left alignment starts the text at the position.
  label->align = TextAlign::Left;
  Draw();
  // The box ends at column 78, two pixels short of the position at column 80, as slack for the
  // first glyph's edge.
  EXPECT_EQ(countGreen(0, 76, 78, 124), 0);
  EXPECT_GT(countGreen(80, 76, 160, 124), 300);
  // Scaled to zero, it vanishes (a popped-out text).
  g->transform().SetLocalScale({0, 0, 0});
  Draw();
  EXPECT_EQ(countGreen(0, 0, 160, 320), 0);
}

// Fills its rectangle, writes a line of text under it and stores a text measurement taken from the
// DrawContext. The measurement is made while drawing, so measured holds zeros until a frame has
// been drawn with the overlay registered.
class TestOverlay : public OverlayDrawable {
 public:
  TestOverlay(int order, Color c, Rect r) : order_(order), color_(c), rect_(r) {}
  int overlayOrder() const override { return order_; }
  void DrawOverlay(DrawContext& ctx) override {
    ctx.FillRect(rect_, color_);
    ctx.DrawText("OK", {rect_.x, rect_.y + rect_.h + 2, rect_.w, 30}, 24, kWhite);
    measured = ctx.MeasureText("OK\nOK", 24);
  }
  Vec2 measured{};

 private:
  int order_;
  Color color_;
  Rect rect_;
};

TEST_F(RenderScene, OverlaysDrawOverTheWorldInAscendingOrder) {
  // This sprite fills the screen with a sorting order of 1000, far above the overlays' 5 and 1;
  // they must still appear over it, because overlay order is separate from sorting order.
  AddSprite("world", Sprite::Solid(kRed), {0, 0}, {160, 320}, 1000);
  TestOverlay top(5, kGreen, {20, 20, 40, 40});
  TestOverlay under(1, {0, 0, 1, 1}, {20, 20, 80, 40});
  // The higher order is registered first, so drawing in order of registration would put the blue
  // rectangle on top and fail.
  engine->AddOverlay(&top);
  engine->AddOverlay(&under);
  Draw();
  // The engine outlives these two locals, so they are taken out before the test ends.
  engine->RemoveOverlay(&top);
  engine->RemoveOverlay(&under);
  // Green covers columns 20 to 60 and blue 20 to 100. Column 30 is under both, column 80 under
  // blue alone and column 130 under neither.
  EXPECT_TRUE(PixelNear(At(30, 30), kGreen));
  EXPECT_TRUE(PixelNear(At(80, 30), {0, 0, 1}));
  EXPECT_TRUE(PixelNear(At(130, 30), kRed));
  // Two lines measure twice one line's height, give or take the line gap.
  EXPECT_GT(top.measured.x, 20.f);
  // Two lines at size 24 come to roughly 48 pixels; the limits of 40 and 80 allow for font metrics
  // while ruling out a height of one line.
  EXPECT_GT(top.measured.y, 40.f);
  EXPECT_LT(top.measured.y, 80.f);
}

TEST_F(RenderScene, SteadyFramesMakeNoNewTextures) {
  for (int i = 0; i < 6; ++i) {
    // The red channel differs for each disc, so no two can share a cached texture and the count
    // below must be six.
    Sprite s = Sprite::Disc({0.2f * i, 1, 0, 1});
    AddSprite("disc", s, {-60.f + i * 24.f, 0}, {20, 20});
  }
  GameObject* g = engine->CreateObject("label");
  TextLabel* label = g->AddComponent<TextLabel>("123", 30.f, kWhite);
  Draw();
  Renderer& r = offscreen.renderer();
  const uint64_t sprites = r.spriteCache().texturesCreated();
  const uint64_t texts = r.textCache().texturesCreated();
  EXPECT_EQ(sprites, 6u);
  EXPECT_GE(texts, 1u);
  for (int i = 0; i < 3; ++i) Draw();
  EXPECT_EQ(r.spriteCache().texturesCreated(), sprites);
  EXPECT_EQ(r.textCache().texturesCreated(), texts);
  // A popping scale reuses the same text texture; new text makes one more.
  g->transform().SetLocalScale({0.5f, 0.5f, 1});
  Draw();
  EXPECT_EQ(r.textCache().texturesCreated(), texts);
  // The label is the only text in the scene, so changing it may add exactly one texture.
  label->SetText("124");
  Draw();
  EXPECT_EQ(r.textCache().texturesCreated(), texts + 1);
}

}  // namespace
}  // namespace rv::test

namespace rv::test {
namespace {

TEST_F(RenderFixture, CachesStayWithinTheirBoundsAndKeepRecentEntries) {
  // This cache is separate from the renderer's own and is limited to 8 entries, so its counters
  // start from zero.
  TextCache texts(offscreen.sdlRenderer(), 8);
  ASSERT_TRUE(texts.available());
  for (int i = 0; i < 20; ++i) ASSERT_NE(texts.GetLine(std::to_string(i), 20, false), nullptr);
  // Twenty distinct lines go through eight places, which leaves 12 to 19; texturesCreated counts
  // every creation and does not fall on eviction.
  EXPECT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts.texturesCreated(), 20u);
  texts.GetLine("19", 20, false);  // still cached
  // The oldest of the eight that should remain, so a hit here shows that nothing was evicted too
  // early.
  texts.GetLine("12", 20, false);
  EXPECT_EQ(texts.texturesCreated(), 20u);
  texts.GetLine("0", 20, false);  // long gone: made again
  EXPECT_EQ(texts.texturesCreated(), 21u);
  // An empty line has no texture, so callers must be ready for null.
  EXPECT_EQ(texts.GetLine("", 20, false), nullptr);

  const int side = SpriteTextureCache::LadderSize(64);
  // Four bytes a pixel for three square textures; with a side of 64 that would be 16,384 bytes
  // each and 49,152 in all. The cast comes first so that the product is computed as size_t.
  const size_t budget = static_cast<size_t>(side) * side * 4 * 3;  // three textures
  SpriteTextureCache sprites(offscreen.sdlRenderer(), budget);
  auto disc = [](int i) { return Sprite::Disc({0.1f * i, 0, 0, 1}); };
  for (int i = 0; i < 10; ++i) ASSERT_NE(sprites.Get(disc(i), 64, 64), nullptr);
  EXPECT_LE(sprites.bytes(), budget);
  // Ten different discs were requested and each one past the third pushed an older one out, which
  // leaves the last three.
  EXPECT_EQ(sprites.size(), 3u);
  sprites.Get(disc(9), 64, 64);
  EXPECT_EQ(sprites.texturesCreated(), 10u);
  // The same look drawn at another size is another texture; with adaptive sizing off, the
  // design size serves every size.
  sprites.Get(disc(9), 32, 32);
  EXPECT_EQ(sprites.texturesCreated(), 11u);
  sprites.SetAdaptive(false);
  // The last argument is the design size. With adaptive sizing off, requests for 300 and 40 pixels
  // both get the one 16-pixel texture, so the total rises by one, from 11 to 12.
  const Sprite small = Sprite::Disc({0.5f, 0, 0, 1}, 16);
  const SpriteTextureCache::Entry* e = sprites.Get(small, 300, 300);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->width, 16);
  EXPECT_EQ(sprites.Get(small, 40, 40)->width, 16);
  EXPECT_EQ(sprites.texturesCreated(), 12u);
}

}  // namespace
}  // namespace rv::test
