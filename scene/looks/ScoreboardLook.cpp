/*
 * Builds a hanging panel with cables, bulbs, two framed number screens and a clock strip, all
 * placed relative to the root. Sorting orders count up from the score board's layer, so cables lie
 * behind the panel and digits lie above their screens. The labels are returned for the caller to
 * update.
 */
#include "scene/looks/ScoreboardLook.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::looks {

namespace {
constexpr float kW = 470.f, kH = 205.f;
const Color kLed = Color::Hex(0xffb020);
const Color kLedRed = Color::Hex(0xff3b2a);
}  // namespace

ScoreboardParts BuildScoreboard(Engine& engine, GameObject* parent, const CourtStyle& style, Vec3 position) {
  ScoreboardParts s;
  s.root = Node(engine, "Scoreboard", parent, position);
  const int z = layer::kScoreboard;
  // The cables hang at x = ±169.2. Each is 600 long and centred 300 above the panel's top edge, so
  // its lower end touches that edge.
  for (int side = -1; side <= 1; side += 2)
    SpriteNode(engine, "Cable", s.root, {side * kW * 0.36f, kH * 0.5f + 300.f, 0}, Sprite::Solid(Color::Hex(0x0a0c12)),
               {4, 600}, z - 1);

  // The texture has about 0.72 pixels per unit, so the 4 pixel outline shows roughly 5.5 units
  // wide.
  Sprite panel = Sized(Sprite::Rounded(Color::Hex(0x11141f), 0.14f), 340, 148);
  panel.outline = 4.f;
  panel.outlineColor = style.accent;
  s.panel = SpriteNode(engine, "Panel", s.root, {}, panel, {kW, kH}, z);
  // A row of bulbs along the top edge, arcade style.
  for (int i = 0; i < 9; ++i)
    SpriteNode(engine, "Bulb", s.root, {(i - 4) * kW * 0.1f, kH * 0.5f - 13.f, 0}, Sprite::Disc(Color::Hex(0xfff2c0), 16),
               {10, 10}, z + 1, Color(1, 1, 1, 0.9f));

  // Side -1 is the score and side 1 the best. The screens are centred at ±115.15 and 200 wide,
  // which leaves about 30 units between them and keeps them inside the panel's half width of 235.
  for (int side = -1; side <= 1; side += 2) {
    const float x = side * kW * 0.245f;
    Sprite screen = Sized(Sprite::Rounded(Color::Hex(0x05060a), 0.12f), 150, 90);
    screen.outline = 2.f;
    screen.outlineColor = Color::Hex(0x2a3040);
    SpriteNode(engine, "Screen", s.root, {x, -8, 0}, screen, {200, 118}, z + 1);
    TextLabel* title = TextNode(engine, side < 0 ? "ScoreTitle" : "BestTitle", s.root, {x, 66, 0},
                                side < 0 ? "SCORE" : "BEST", 26, Color::Hex(0xe8ecf4), z + 2);
    TextLabel* digits = TextNode(engine, side < 0 ? "ScoreDigits" : "BestDigits", s.root, {x, -10, 0}, "0", 86,
                                 side < 0 ? kLed : kLedRed, z + 3);
    digits->shadowColor = Shade(side < 0 ? kLed : kLedRed, 0.3f);
    digits->shadowOffset = {3, -3};
    (side < 0 ? s.scoreTitle : s.bestTitle) = title;
    (side < 0 ? s.score : s.best) = digits;
  }
  // The strip spans y from -118.5 to -82.5, so it straddles the panel's lower edge at -102.5 and
  // stays clear of the screens, which end at -67.
  SpriteNode(engine, "ClockStrip", s.root, {0, -kH * 0.5f + 2.f, 0},
             Sized(Sprite::Rounded(Color::Hex(0x05060a), 0.3f), 90, 26), {130, 36}, z + 1);
  s.clock = TextNode(engine, "ClockDigits", s.root, {0, -kH * 0.5f + 2.f, 0}, "", 28, kLedRed, z + 2);
  return s;
}

}  // namespace rv::looks
