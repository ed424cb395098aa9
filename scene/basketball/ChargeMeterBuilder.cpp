#include "scene/basketball/ChargeMeterBuilder.h"

#include "basketball/ChargeMeter.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"
#include "scene/shell/HudLayout.h"
#include "scene/shell/UiKit.h"

namespace rv::scene {

namespace {
constexpr float kBarHeight = 5.f;  // scene units
constexpr float kEdge = 1.2f;      // scene units of frame around the bar
}  // namespace

ChargeMeter* BuildChargeMeter(Engine& engine, GameObject* canvas) {
  GameObject* root = looks::Node(engine, "ChargeMeter", nullptr, {});
  auto* meter = root->AddComponent<ChargeMeter>();
  GameObject* bar = looks::Node(engine, "ChargeBar", root, {});
  const float w = ChargeMeter::kWidth;
  looks::SpriteNode(engine, "Frame", bar, {}, Sprite::Rounded(Color::White(), 0.5f, 128, 24),
                    {w + 2 * kEdge, kBarHeight + 2 * kEdge}, looks::layer::kEffects, Color(0.05f, 0.07f, 0.12f, 0.75f));
  // Band and fill grow from the bar's left end.
  SpriteRenderer* band = looks::SpriteNode(engine, "Band", bar, {-w / 2, 0, 0}, Sprite::Solid(Color::White()),
                                           {w, kBarHeight}, looks::layer::kEffects + 1, Color(0.24f, 0.86f, 0.34f, 0.45f));
  band->pivot = {0.f, 0.5f};
  SpriteRenderer* fill = looks::SpriteNode(engine, "Fill", bar, {-w / 2, 0, 0}, Sprite::Solid(Color::White()),
                                           {0, kBarHeight * 0.6f}, looks::layer::kEffects + 2, ChargeMeter::kFillColor);
  fill->pivot = {0.f, 0.5f};
  bar->SetActive(false);
  meter->m_objMeter = bar;
  meter->m_band = band;
  meter->m_fill = fill;
  if (canvas) {
    Text* word = kit::ShadowText(canvas, kit::At("TextShotWord", kit::anchor::kTop, {0, -(hud::kHudBottom + 90.f)}, {600, 56}),
                                 ChargeMeter::kTooShort, 44.f, Color::Hex(0xffd23a));
    word->gameObject()->SetActive(false);
    meter->m_textWord = word;
  }
  return meter;
}

}  // namespace rv::scene
