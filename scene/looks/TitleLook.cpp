/*
 * Builds the title as a stack of sprites and labels under one root, so the whole backdrop can be
 * moved or removed together. From back to front come the dimming sheets, the burst, the glow with
 * its sparkles, the logo's light rim, then the lettering and a decorative ball. Every part gets an
 * order at or above the title layer, which places it over the play.
 */
#include "scene/looks/TitleLook.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "scene/looks/BallLook.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::looks {

Sprite TitleSprite(const CourtStyle& style) {
  Sprite s;
  s.shape = Sprite::Shape::Burst;
  s.count = 14;
  s.colorA = style.accent.WithAlpha(0.55f);
  s.colorB = style.accent.WithAlpha(0.f);
  return Sized(s, 512, 512);
}

TitleParts BuildTitleBackdrop(Engine& engine, const CourtStyle& style, std::string_view title, std::string_view tagline) {
  TitleParts t;
  // The root sits 360 up, so the dimming sheet's local -360 brings it back to the world origin.
  t.root = Node(engine, "TitleBackdrop", nullptr, {0, 360, 0});
  const int z = layer::kTitle;
  // The arena dims behind the title, darkest around the name.
  SpriteNode(engine, "TitleDim", t.root, {0, -360, 0}, Sprite::Solid(Color(0, 0, 0, 1)), {3000, 3000}, z,
             Color(1, 1, 1, 0.35f));
  SpriteNode(engine, "TitleShade", t.root, {0, 0, 0}, Sprite::Glow(Color(0, 0, 0, 0.7f), 64), {1400, 1000}, z);
  t.burst = SpriteNode(engine, "TitleBurst", t.root, {0, 20, 0}, TitleSprite(style), {1250, 1250}, z + 1,
                       Color(1, 1, 1, 0.35f));
  // Additive blending adds the accent colour as light on the dimmed arena instead of covering it.
  t.burst->blend = BlendMode::Additive;
  SpriteNode(engine, "TitleGlow", t.root, {0, 20, 0}, Sprite::Glow(Mix(style.accent, Color::White(), 0.5f), 64),
             {900, 420}, z + 2, Color(1, 1, 1, 0.35f))
      ->blend = BlendMode::Additive;

  // The rim below is a second label with the same words and size, one order lower. It is not kept
  // in the returned parts, so changing this label's text later does not change the rim.
  t.logo = TextNode(engine, "TitleLogo", t.root, {0, 40, 0}, std::string(title), 178, Color::Hex(0xff8a1f), z + 4);
  t.logo->shadowColor = Color::Hex(0x2a0c00);
  t.logo->shadowOffset = {7, -10};
  // A light edge behind the letters makes them pop off the burst.
  TextLabel* rim = TextNode(engine, "TitleLogoRim", t.root, {-3, 44, 0}, std::string(title), 178,
                            Color::Hex(0xfff1c8), z + 3);
  (void)rim;
  t.tagline = TextNode(engine, "TitleTagline", t.root, {0, -95, 0}, std::string(tagline), 58, Color::Hex(0xffffff),
                       z + 4);
  t.tagline->shadowColor = Color(0, 0, 0, 0.6f);
  t.tagline->shadowOffset = {4, -5};

  BallLook look = BallLooks().front();
  BallParts ball = BuildBall(engine, look, t.root, 78.f, false);
  ball.root->transform().SetLocalPosition({300, 190, 0});
  ball.root->transform().SetLocalEulerAngles({0, 0, 20});
  // The ball was built without an order for this screen; without this line it would not be tied to
  // the title's stack and the dimming sheets could cover it.
  ball.sprite->SetSortingOrder(z + 5);
  t.ball = ball.root;
  for (int i = 0; i < 5; ++i) {
    Sprite star;
    star.shape = Sprite::Shape::Star;
    star.count = 4;
    star.colorA = Color::Hex(0xfff6c0);
    // Even steps go up and odd ones down, giving a zigzag: x runs -380, -190, 0, 190, 380 with y
    // at 210, -190, 210, -190, 210.
    const float x = -380.f + i * 190.f, y = (i % 2 == 0) ? 210.f : -190.f;
    SpriteNode(engine, "TitleSparkle", t.root, {x, y, 0}, Sized(star, 24, 24), {34, 34}, z + 2, Color(1, 1, 1, 0.8f));
  }
  return t;
}

}  // namespace rv::looks
