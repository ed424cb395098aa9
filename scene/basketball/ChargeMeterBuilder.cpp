/*
 * Builds a charge bar and a miss word as two separate groups under one root and hands their parts
 * to a ChargeMeter. Both groups start hidden, while the root that carries the component stays
 * active, so the meter can go on running and show either one when needed.
 */
#include "scene/basketball/ChargeMeterBuilder.h"

#include "basketball/ChargeMeter.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "scene/looks/LookBuilder.h"
#include "scene/looks/LookLayers.h"

namespace rv::scene {

namespace {
// With kEdge on both sides the frame is 5 + 2 * 1.2 = 7.4 units high.
constexpr float kBarHeight = 5.f;  // scene units
constexpr float kEdge = 1.2f;      // scene units of frame around the bar
}  // namespace

ChargeMeter* BuildChargeMeter(Engine& engine) {
  GameObject* root = looks::Node(engine, "ChargeMeter", nullptr, {});
  auto* meter = root->AddComponent<ChargeMeter>();
  GameObject* bar = looks::Node(engine, "ChargeBar", root, {});
  const float w = ChargeMeter::kWidth;
  looks::SpriteNode(engine, "Frame", bar, {}, Sprite::Rounded(Color::White(), 0.5f, 128, 24),
                    {w + 2 * kEdge, kBarHeight + 2 * kEdge}, looks::layer::kEffects, Color(0.05f, 0.07f, 0.12f, 0.75f));
  // Band and fill grow from the bar's left end.
  SpriteRenderer* band = looks::SpriteNode(engine, "Band", bar, {-w / 2, 0, 0}, Sprite::Solid(Color::White()),
                                           {w, kBarHeight}, looks::layer::kEffects + 1, Color(0.24f, 0.86f, 0.34f, 0.45f));
  // The pivot puts the sprite's left edge on its node at -w / 2, so a change of width moves the
  // right edge alone; a centred pivot would spread it both ways.
  band->pivot = {0.f, 0.5f};
  SpriteRenderer* fill = looks::SpriteNode(engine, "Fill", bar, {-w / 2, 0, 0}, Sprite::Solid(Color::White()),
                                           {0, kBarHeight * 0.6f}, looks::layer::kEffects + 2, ChargeMeter::kFillColor);
  // The fill starts at zero width and is 3 units high, which leaves 1 unit of band visible above
  // and below it.
  fill->pivot = {0.f, 0.5f};
  bar->SetActive(false);
  meter->m_objMeter = bar;
  meter->m_band = band;
  meter->m_fill = fill;
  // The word is authored 10 units high; the meter scales it to its size on screen.
  GameObject* wordObj = looks::Node(engine, "ShotWord", root, {});
  meter->m_textWordShadow = looks::TextNode(engine, "Shadow", wordObj, {0.6f, -0.6f, 0}, ChargeMeter::kTooShort, 10.f,
                                            Color(0, 0, 0, 0.7f), looks::layer::kEffects + 3);
  meter->m_textWord = looks::TextNode(engine, "Word", wordObj, {}, ChargeMeter::kTooShort, 10.f, Color::Hex(0xffd23a),
                                      looks::layer::kEffects + 4);
  wordObj->SetActive(false);
  meter->m_objWord = wordObj;
  return meter;
}

}  // namespace rv::scene
