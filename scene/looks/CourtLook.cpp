#include "scene/looks/CourtLook.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "scene/looks/CourtLayout.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::looks {

namespace {
using court::kExtent;

constexpr float kBoardsOverEdge = 62.f;  // courtside boards stand on the floor's far edge
const char* const kBoardWords[] = {"RIMVALE", "SWISH!", "HOOPS", "RIMVALE", "BUZZER BEATER"};

Sprite PaintSprite(const CourtStyle& style) {
  Sprite s;
  s.shape = Sprite::Shape::Trapezoid;
  s.colorA = style.paint.WithAlpha(0.92f);
  s.corner = 0.9f;  // seen from above the near side: the far edge is shorter
  s.skew = 0.02f;
  s.outline = 3.f;
  s.outlineColor = style.floorLine;
  return Sized(s, 330, 105);
}

Sprite LineArc(Color c, float from, float to, int w, int h) {
  Sprite s;
  s.shape = Sprite::Shape::Arc;
  s.colorA = c;
  s.arcFrom = from;
  s.arcTo = to;
  s.thickness = 0.09f;
  return Sized(s, w, h);
}
}  // namespace

Sprite FloorSprite(const CourtStyle& style) {
  Sprite s;
  s.shape = Sprite::Shape::Planks;
  s.colorA = style.floorA;
  s.colorB = style.floorB;
  s.count = 28;
  s.seed = style.crowdSeed + 5u;
  return Sized(s, 2160, 648);
}

Sprite WallSprite(const CourtStyle& style) { return Sprite::VerticalGradient(style.wallTop, style.wallBottom, 16, 512); }

CourtParts BuildCourt(Engine& engine, const CourtStyle& style, float floorDrop) {
  CourtParts c;
  c.root = Node(engine, "Court", nullptr, {});
  GameObject* root = c.root;
  // What stands on the floor goes down with it.
  const float farEdge = court::kFloorFarEdge - floorDrop;
  const float floorBottom = court::kFloorBottom - floorDrop;
  const float boardTop = farEdge + kBoardsOverEdge;
  const float linesY = -688.f - floorDrop;

  // Wall: from the stands up past the top of any view.
  const float wallBottom = farEdge, wallTop = 1500.f;
  c.wall = SpriteNode(engine, "Wall", root, {0, (wallBottom + wallTop) * 0.5f, 0}, WallSprite(style),
                      {kExtent * 2.f, wallTop - wallBottom}, layer::kBackdrop);
  // Arena lights glowing high up, and their soft wash on the wall.
  const int lights = static_cast<int>(kExtent / 380.f);
  for (int i = -lights; i <= lights; ++i) {
    SpriteNode(engine, "LightWash", root, {i * 380.f, 640, 0}, Sprite::Glow(Color::Hex(0xfff4d6), 96),
               {620, 420}, layer::kBackdrop + 1, Color(1, 1, 1, 0.16f))
        ->blend = BlendMode::Additive;
    SpriteNode(engine, "Light", root, {i * 380.f, 800, 0}, Sprite::Glow(Color::Hex(0xffffff), 64), {110, 60},
               layer::kBackdrop + 2, Color(1, 1, 1, 0.9f))
        ->blend = BlendMode::Additive;
  }
  // Championship banners on the left, away from the hoop, each with its year, so that they
  // read as the arena's history and not as a count of something in play. They dress the
  // title (c.banners), low and far left, under its logo and beside its ball.
  const char* const kBannerYears[] = {"2019", "2021", "2024"};
  constexpr float kBannerDrop = 190.f;  // arena units
  c.banners = Node(engine, "Banners", root, {0, -kBannerDrop, 0});
  for (int i = 0; i < 3; ++i) {
    const float x = -460.f + i * 100.f;
    Sprite flag;
    flag.shape = Sprite::Shape::Trapezoid;
    flag.corner = 0.35f;
    flag.colorA = style.accent;
    flag.outline = 3.f;
    flag.outlineColor = Color::Hex(0xffffff);
    SpriteRenderer* body = SpriteNode(engine, "Banner", c.banners, {x, 330, 0}, Sized(flag, 60, 100), {84, 140},
                                      layer::kBackdrop + 3);
    body->flipY = true;  // wide at the top, tapering down
    c.accents.push_back(body);
    Sprite star;
    star.shape = Sprite::Shape::Star;
    star.count = 5;
    star.colorA = Color::Hex(0xffffff);
    SpriteNode(engine, "BannerStar", c.banners, {x, 365, 0}, Sized(star, 30, 30), {34, 34}, layer::kBackdrop + 4);
    TextNode(engine, "BannerYear", c.banners, {x, 322, 0}, kBannerYears[i], 20, Color::Hex(0x141824), layer::kBackdrop + 4);
    // The cords run up out of the view.
    SpriteNode(engine, "BannerCord", c.banners, {x, 900, 0}, Sprite::Solid(Color::Hex(0x000000)), {3, 1000},
               layer::kBackdrop + 2, Color(1, 1, 1, 0.35f));
  }
  // The balcony rail between the upper deck and the main stands.
  SpriteNode(engine, "Balcony", root, {0, (court::kStandsTop + court::kUpperDeckBottom) * 0.5f, 0},
             Sprite::VerticalGradient(Shade(style.stands, 0.5f), Shade(style.stands, 0.3f)),
             {kExtent * 2.f, court::kUpperDeckBottom - court::kStandsTop}, layer::kUpperCrowd + 1);
  c.accents.push_back(SpriteNode(engine, "BalconyStripe", root, {0, court::kUpperDeckBottom - 4.f, 0},
                                 Sprite::Solid(style.accent), {kExtent * 2.f, 6}, layer::kUpperCrowd + 2));

  c.crowd = BuildCrowd(engine, root, style, floorDrop);

  // Courtside boards: dark panels with glowing words.
  constexpr int kBoardWordCount = static_cast<int>(sizeof(kBoardWords) / sizeof(kBoardWords[0]));
  const int boardsEachSide = static_cast<int>(kExtent / 520.f);
  for (int i = 0; i <= 2 * boardsEachSide; ++i) {
    const float x = (i - boardsEachSide) * 520.f;
    Sprite panel = Sized(Sprite::Rounded(Color::Hex(0x0b0d16), 0.12f), 360, 48);
    panel.outline = 2.f;
    panel.outlineColor = Shade(style.accent, 0.7f);
    c.boards.push_back(SpriteNode(engine, "AdBoard", root, {x, boardTop - 31.f, 0}, panel, {500, 66}, layer::kAdBoard));
    c.accents.push_back(SpriteNode(engine, "AdBoardLight", root, {x, boardTop - 4.f, 0},
                                   Sprite::Solid(style.accent), {480, 3}, layer::kAdBoard + 1,
                                   Color(1, 1, 1, 0.8f)));
    TextLabel* t = TextNode(engine, "AdBoardText", root, {x, boardTop - 33.f, 0}, kBoardWords[((i - boardsEachSide + 2) % kBoardWordCount + kBoardWordCount) % kBoardWordCount], 34,
                            style.accent, layer::kAdBoard + 2);
    c.boardTexts.push_back(t);
  }

  // Floor: boards, then sheen, shade and the painted lines.
  c.floor = SpriteNode(engine, "Floor", root, {0, (farEdge + floorBottom) * 0.5f, 0},
                       FloorSprite(style), {kExtent * 2.f, farEdge - floorBottom}, layer::kFloor);
  // Shade under the boards, then the floor darkens towards the viewer.
  SpriteNode(engine, "FloorContact", root, {0, farEdge - 14.f, 0},
             Sprite::VerticalGradient(Color(0, 0, 0, 0.45f), Color(0, 0, 0, 0)), {kExtent * 2.f, 28},
             layer::kFloorMarks);
  SpriteNode(engine, "FloorShade", root, {0, -800.f - floorDrop, 0},
             Sprite::VerticalGradient(Color(0, 0, 0, 0), Color(0, 0, 0, 0.4f)), {kExtent * 2.f, 220},
             layer::kFloorMarks);
  for (int i = -1; i <= 1; ++i) {
    SpriteNode(engine, "FloorSheen", root, {i * 420.f, -655.f - floorDrop, 0}, Sprite::Glow(Color::Hex(0xfff0d0), 64),
               {520, 70}, layer::kFloorMarks + 1, Color(1, 1, 1, 0.22f))
        ->blend = BlendMode::Additive;
  }
  // The key under the hoop, the free-throw circle and the three-point arc, in perspective.
  c.paint = SpriteNode(engine, "Paint", root, {court::kRingX + 90.f, linesY, 0}, PaintSprite(style), {460, 146},
                       layer::kFloorMarks + 2);
  c.lines.push_back(SpriteNode(engine, "FreeThrowArc", root, {court::kRingX - 140.f, linesY, 0},
                               LineArc(style.floorLine, 90, 270, 200, 106), {280, 146}, layer::kFloorMarks + 2));
  c.lines.push_back(SpriteNode(engine, "ThreePointArc", root, {court::kRingX + 60.f, linesY, 0},
                               LineArc(style.floorLine, 90, 270, 900, 110), {1260, 150}, layer::kFloorMarks + 2));
  c.lines.push_back(SpriteNode(engine, "Sideline", root, {0, farEdge - 20.f, 0}, Sprite::Solid(style.floorLine),
                               {kExtent * 2.f, 4}, layer::kFloorMarks + 2));
  return c;
}

void ApplyCourtStyle(CourtParts& c, const CourtStyle& style, Camera* camera) {
  if (camera) camera->backgroundColor = style.background;
  if (c.wall) c.wall->sprite = WallSprite(style);
  if (c.floor) c.floor->sprite = FloorSprite(style);
  if (c.paint) c.paint->sprite = PaintSprite(style);
  for (SpriteRenderer* l : c.lines) {
    l->sprite.colorA = style.floorLine;
  }
  for (SpriteRenderer* a : c.accents) a->sprite.colorA = style.accent;
  for (SpriteRenderer* b : c.boards) b->sprite.outlineColor = Shade(style.accent, 0.7f);
  for (TextLabel* t : c.boardTexts) t->color = style.accent;
  ApplyCrowdStyle(c.crowd, style);
}

Camera* BuildCamera(Engine& engine, const CourtStyle& style) {
  GameObject* g = Node(engine, "Main Camera", nullptr, {0, 0, -10});
  g->SetTag("MainCamera");
  Camera* cam = g->AddComponent<Camera>();
  cam->orthographicSize = court::kOrthoSize;
  cam->backgroundColor = style.background;
  return cam;
}

}  // namespace rv::looks
