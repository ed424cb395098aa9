/*
 * Paints the crowd game and its short-lived effects. The game scene calls Burst and Popup, which
 * write into two fixed rings; Update ages what is in them, and DrawShape paints the frame, reading
 * runners, bird and droppings from m_game without changing them. Play units become pixels through
 * Pen, and figures are put together from tinted shapes through Figure. What is painted later
 * covers what came before, so the order of the calls in DrawShape and in the figure functions is
 * the depth order.
 */
#include "minigames/crowd/CrowdStage.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "engine/render/ViewMapping.h"
#include "engine/ui/UiPainter.h"
#include "minigames/crowd/CrowdGameScene.h"
#include "minigames/crowd/KpCharacter.h"

namespace {
using rv::Color;
using rv::Rect;
using rv::Sprite;
using rv::Vec2;

constexpr float kParticleGravity = 9.f;  // units/s²
constexpr float kPopupSeconds = 0.9f;
constexpr float kPopupRise = 1.6f;       // units/s
constexpr float kChantSize = 0.38f;      // units: the bubbles' letters
constexpr float kFigureScale = 1.45f;
constexpr float kBirdScale = 1.9f;    // runners and the bird are drawn this much above their picture scale
constexpr float kStandsTop = 5.5f, kStandsBottom = -1.2f;  // units
constexpr float kTrackTop = -1.2f;

// Team shirts and their second colour (stripes, caps, umbrellas).
constexpr Color kTeamMain[] = {
    {0.13f, 0.62f, 0.33f, 1}, {0.16f, 0.38f, 0.82f, 1}, {0.12f, 0.2f, 0.5f, 1},
    {0.95f, 0.75f, 0.15f, 1}, {0.93f, 0.36f, 0.6f, 1},  {0.85f, 0.15f, 0.18f, 1},
    {0.95f, 0.95f, 0.95f, 1}, {0.5f, 0.1f, 0.16f, 1},   {0.98f, 0.5f, 0.1f, 1},
};
// Row for row with kTeamMain and kTeamName: all three are read with team % 9, so each needs nine
// rows in the same order.
constexpr Color kTeamSecond[] = {
    {1, 1, 1, 1},          {0.98f, 0.8f, 0.2f, 1}, {0.98f, 0.8f, 0.2f, 1},
    {0.1f, 0.1f, 0.1f, 1}, {1, 1, 1, 1},           {1, 1, 1, 1},
    {0.85f, 0.15f, 0.18f, 1}, {0.15f, 0.5f, 0.25f, 1}, {0.2f, 0.2f, 0.25f, 1},
};
constexpr std::string_view kTeamName[] = {"GREEN", "FALCONS", "BULLDOGS", "TAMARAWS", "HUGOT",
                                          "LIONS", "WARRIORS", "MAROONS", "CHARGE"};
constexpr Color kSkins[] = {{0.96f, 0.8f, 0.66f, 1}, {0.82f, 0.6f, 0.42f, 1}, {0.6f, 0.42f, 0.28f, 1},
                            {0.42f, 0.29f, 0.2f, 1}};
constexpr std::string_view kPopupText[] = {"+0", "+1", "+2", "+3"};

// Box, Round and Disc are white, so the tint given at each draw decides the colour. They are built
// on first use and kept.
const Sprite& Box() {
  static const Sprite s = Sprite::Solid(Color::White());
  return s;
}
const Sprite& Round() {
  static const Sprite s = Sprite::Rounded(Color::White(), 0.45f, 64, 64);
  return s;
}
const Sprite& Disc() {
  static const Sprite s = Sprite::Disc(Color::White(), 64);
  return s;
}
const Sprite& HalfDisc() {
  static const Sprite s = [] {
    Sprite h;
    h.shape = Sprite::Shape::Arc;
    h.thickness = 1.f;
    h.arcFrom = 0.f;
    h.arcTo = 180.f;
    h.texWidth = 128;
    h.texHeight = 128;
    return h;
  }();
  return s;
}
// Callers take it to point up: -90 aims the bird's beak forward, 180 points the tail of a speech
// bubble down.
const Sprite& Beak() {
  static const Sprite s = [] {
    Sprite t;
    t.shape = Sprite::Shape::Triangle;
    t.texWidth = t.texHeight = 32;
    return t;
  }();
  return s;
}
const Sprite& Sky() {
  static const Sprite s = Sprite::VerticalGradient(Color::Hex(0x1B2A5C), Color::Hex(0x7FA7E0), 8, 256);
  return s;
}
Sprite StandsFrame(int frame) {
  Sprite c;
  c.shape = Sprite::Shape::Crowd;
  c.colorA = Color::Hex(0xE85D75);
  c.colorB = Color::Hex(0x2B2F45);
  c.count = 14;
  c.seed = 7;
  c.variant = frame;
  c.texWidth = 512;
  c.texHeight = 256;
  return c;
}
const Sprite& Stands(int frame) {
  static const Sprite frames[2] = {StandsFrame(0), StandsFrame(1)};
  return frames[frame & 1];
}

// Play units to the stage's pixels.
struct Pen {
  rv::DrawContext& ctx;
  Rect r;
  float ppu;
  // Play x is measured from the middle of the rect; play y runs up, pixels run down, and kViewTop
  // is the top edge. At 50 pixels per unit in a rect 800 wide at x 0, play x 2 lands on 400 + 100
  // = 500.
  Vec2 Px(Vec2 p) const {
    return {r.x + r.w * 0.5f + p.x * ppu, r.y + (CrowdStage::kViewTop - p.y) * ppu};
  }
  Rect Around(Vec2 centre, Vec2 size) const {
    const Vec2 c = Px(centre);
    return {c.x - size.x * ppu * 0.5f, c.y - size.y * ppu * 0.5f, size.x * ppu, size.y * ppu};
  }
  void Fill(float top, float bottom, Color c) const {
    const float y0 = Px({0, top}).y, y1 = Px({0, bottom}).y;
    ctx.FillRect({r.x, y0, r.w, y1 - y0}, c);
  }
};

// A figure's part: an offset and a turn in its own frame (facing right, upright), placed on
// the figure's centre, heading and turn.
struct Figure {
  const Pen& pen;
  Vec2 centre;
  float facing;  // +1 right, -1 left
  float angle;   // degrees counter-clockwise
  float scale;
  // Mirrors the offset by facing, scales it and turns it about the centre. At angle 0, scale 1.45
  // and facing -1, the offset (0.16, 0.67) lands 0.23 left of the centre and 0.97 above it. turn
  // is mirrored too, so a limb swings alike in both headings.
  void Part(const Sprite& s, Vec2 offset, Vec2 size, Color tint, float turn = 0.f) const {
    const float a = angle * rv::kDeg2Rad;
    const Vec2 o{offset.x * facing * scale, offset.y * scale};
    const Vec2 at{centre.x + o.x * std::cos(a) - o.y * std::sin(a), centre.y + o.x * std::sin(a) + o.y * std::cos(a)};
    pen.ctx.DrawSprite(s, pen.Around(at, {size.x * scale, size.y * scale}), tint, -(angle + turn * facing));
  }
};

// Legs and back arm come first and the front arm last, which puts the shirt between the arms.
// index, the pool slot, picks the skin and the stride's phase, so a runner keeps both while it
// crosses.
void DrawRunner(const Pen& pen, const CrowdGameScene::Runner& r, Vec2 at, float clock, size_t index) {
  const KpEnemy* e = r.enemy;
  const float facing = e->m_moveDirection > 0.f ? -1.f : 1.f;
  const float angle = e->transform().localEulerAngles().z;
  const float scale = e->m_currentScale * kFigureScale;
  const Figure f{pen, at, facing, angle, scale};
  const Color main = kTeamMain[r.team % 9], second = kTeamSecond[r.team % 9];
  const Color skin = kSkins[index % 4];
  const Color dark{0.15f, 0.15f, 0.2f, 1};
  // Strides follow the distance run, so fast runners' legs move fast.
  const float stride = r.tumble > 0.f ? 0.f : std::sin(at.x * 4.2f + static_cast<float>(index)) * 32.f;
  // Wants both the flag and the active object, so a board that has been switched off is not
  // painted. On a board the legs hold 6 degrees while the back arm still swings.
  const bool board = r.skateboard && e->m_objectSkateboard && e->m_objectSkateboard->activeSelf();
  const float legSwing = board ? 6.f : stride;
  f.Part(Round(), {-0.07f, -0.3f}, {0.13f, 0.42f}, dark, legSwing);
  f.Part(Round(), {0.07f, -0.3f}, {0.13f, 0.42f}, dark, -legSwing);
  f.Part(Round(), {-0.12f, 0.18f}, {0.1f, 0.36f}, skin, -stride);  // the back arm
  f.Part(Round(), {0.f, 0.17f}, {0.42f, 0.5f}, main);
  f.Part(Box(), {0.f, 0.19f}, {0.42f, 0.08f}, second);
  f.Part(Disc(), {0.02f, 0.6f}, {0.34f, 0.34f}, skin);
  f.Part(HalfDisc(), {0.02f, 0.66f}, {0.36f, 0.36f}, second);  // the cap
  f.Part(Box(), {0.16f, 0.67f}, {0.16f, 0.05f}, second);
  f.Part(Disc(), {0.1f, 0.6f}, {0.05f, 0.05f}, dark);         // the eye
  if (board) {
    f.Part(Round(), {0.f, -0.54f}, {0.85f, 0.09f}, Color::Hex(0xF4A261));
    f.Part(Disc(), {-0.27f, -0.62f}, {0.1f, 0.1f}, dark);
    f.Part(Disc(), {0.27f, -0.62f}, {0.1f, 0.1f}, dark);
  }
  if (r.griphon && e->m_objectBird && e->m_objectBird->activeSelf()) {
    const float hop = std::fabs(std::sin(clock * 9.f + static_cast<float>(index))) * 0.05f;
    f.Part(Disc(), {0.f, 0.86f + hop}, {0.26f, 0.2f}, Color::Hex(0x8ECAE6));
    f.Part(Beak(), {0.15f, 0.87f + hop}, {0.08f, 0.08f}, Color::Hex(0xFFB703), -90.f);
  }
  if (r.umbrella) {
    f.Part(Box(), {0.16f, 0.75f}, {0.035f, 0.75f}, dark);
    f.Part(HalfDisc(), {0.16f, 1.12f}, {1.25f, 1.25f}, second);
    f.Part(HalfDisc(), {0.16f, 1.12f}, {0.7f, 0.7f}, main);
  }
  if (r.placard && e->m_objectPlackard && e->m_objectPlackard->activeSelf()) {
    f.Part(Box(), {0.2f, 0.75f}, {0.035f, 0.8f}, Color::Hex(0x8D6E63));
    f.Part(Round(), {0.2f, 1.2f}, {0.95f, 0.42f}, Color::White());
    // The text box is not turned, so the name is left off as soon as the runner tilts. Its place
    // repeats Part's mirroring and scaling for angle 0.
    if (angle == 0.f) {
      const Rect board = pen.Around({at.x + 0.2f * facing * scale, at.y + 1.2f * scale}, {0.9f * scale, 0.4f * scale});
      pen.ctx.DrawText(kTeamName[r.team % 9], board, 0.2f * pen.ppu * scale, main, rv::TextAlign::Center, true);
    }
  }
  // The front arm last: it holds the props.
  f.Part(Round(), {0.12f, 0.18f}, {0.1f, 0.36f}, skin, r.umbrella || r.placard ? 160.f : stride);
}

void DrawChant(const Pen& pen, const CrowdGameScene::Runner& r, Vec2 at) {
  const KpEnemy* e = r.enemy;
  if (!e->m_textChant || !e->m_textChant->gameObject()->activeSelf() || e->m_textChant->text.empty()) return;
  const std::string_view text = e->m_textChant->text;
  const float px = kChantSize * pen.ppu;
  const Vec2 size = pen.ctx.MeasureText(text, px, true);
  // Clears the head, or the umbrella or placard when carried: at m_currentScale 1 that is 1.05 *
  // 1.45, about 1.5 units above the centre, or 1.9 * 1.45, about 2.8.
  const float lift = (r.umbrella || r.placard ? 1.9f : 1.05f) * e->m_currentScale * kFigureScale;
  const Vec2 anchor = pen.Px({at.x, at.y + lift});
  const float w = size.x + px * 0.9f, h = size.y + px * 0.5f;
  Rect bubble{anchor.x - w * 0.5f, anchor.y - h, w, h};
  // Kept on the stage.
  bubble.x = std::clamp(bubble.x, pen.r.x + 4.f, pen.r.x + pen.r.w - w - 4.f);
  const Color tint = kTeamMain[r.team % 9];
  pen.ctx.DrawSprite(Round(), {bubble.x - 2, bubble.y - 2, w + 4, h + 4}, tint);
  pen.ctx.DrawSprite(Round(), bubble, Color::White());
  // Hangs from the anchor, not from the bubble, so it still points at the runner when the bubble
  // was pushed in from the stage's side.
  pen.ctx.DrawSprite(Beak(), {anchor.x - px * 0.3f, anchor.y - px * 0.12f, px * 0.6f, px * 0.45f}, Color::White(), 180.f);
  pen.ctx.DrawText(text, bubble, px, Color::Hex(0x1D2433), rv::TextAlign::Center, true);
}

void DrawBird(const Pen& pen, const KpCharacter& b, Vec2 at, float clock) {
  const rv::Vec3 scale = b.transform().localScale();
  const float facing = scale.x < 0.f ? -1.f : 1.f;
  const float angle = b.transform().localEulerAngles().z;
  const Figure f{pen, at, facing, angle, std::fabs(scale.y) / 0.8f * kBirdScale};
  const bool diving = b.m_currentState == KPCHAR_STATES::SWOOP;
  // A dive holds the wing in one pose; otherwise it beats 16 / 2π, about 2.5 times a second.
  const float flap = diving ? -0.6f : std::sin(clock * 16.f);
  const Color body = Color::Hex(0xFFD166), wing = Color::Hex(0xF4A261), dark = Color::Hex(0x22223B);
  f.Part(Beak(), {-0.42f, 0.02f}, {0.26f, 0.34f}, dark, 90.f);  // the tail and the outline
  f.Part(Disc(), {0.f, 0.f}, {0.88f, 0.64f}, dark);
  f.Part(Beak(), {-0.42f, 0.02f}, {0.2f, 0.28f}, wing, 90.f);
  f.Part(Disc(), {0.f, 0.f}, {0.8f, 0.56f}, body);
  f.Part(Disc(), {-0.05f, 0.1f + flap * 0.14f}, {0.46f, 0.16f + std::fabs(flap) * 0.3f}, wing, flap * 25.f);
  f.Part(Disc(), {0.27f, 0.1f}, {0.17f, 0.17f}, Color::White());
  f.Part(Disc(), {0.3f, 0.1f}, {0.08f, 0.08f}, dark);
  f.Part(Beak(), {0.45f, 0.0f}, {0.16f, 0.2f}, Color::Hex(0xEF476F), -90.f);
}

}  // namespace

// Takes the next slots of the ring, overwriting the oldest once it has gone round. The particles
// use the random generator the waves are drawn from, four draws each, so changing count also
// changes which runners follow for a given seed.
void CrowdStage::Burst(Vec2 at, Color color, int32_t count, float speed) {
  rv::Random& rnd = engine().random();
  for (int32_t i = 0; i < count; ++i) {
    Particle& p = particles_[static_cast<size_t>(nextParticle_)];
    nextParticle_ = (nextParticle_ + 1) % kParticles;
    const float a = rnd.Range(0.f, 6.2831853f), v = rnd.Range(speed * 0.3f, speed);
    p.at = at;
    // At speed 5 a particle gets 1.5 to 5 in its direction and 1.5 more upwards, so the burst
    // leans up before gravity takes it.
    p.velocity = {std::cos(a) * v, std::sin(a) * v + speed * 0.3f};
    p.lifetime = p.life = rnd.Range(0.35f, 0.8f);
    p.size = rnd.Range(0.08f, 0.2f);
    p.color = color;
  }
}

// Starts half a unit above the point, in a ring of its own. Points are clamped because they index
// kPopupText: 5 would show as +3.
void CrowdStage::Popup(Vec2 at, int32_t points) {
  PopupText& t = popups_[static_cast<size_t>(nextPopup_)];
  nextPopup_ = (nextPopup_ + 1) % kPopups;
  t.at = {at.x, at.y + 0.5f};
  t.life = kPopupSeconds;
  t.points = std::clamp(points, 0, 3);
}

int32_t CrowdStage::LiveParticles() const {
  int32_t n = 0;
  for (const Particle& p : particles_) n += p.life > 0.f ? 1 : 0;
  for (const PopupText& t : popups_) n += t.life > 0.f ? 1 : 0;
  return n;
}

// A spent slot is skipped and stays as it is until its ring comes round to it. Velocity changes
// before position, so gravity acts from the first frame.
void CrowdStage::Update() {
  const float dt = engine().time().deltaTime;
  clock_ += dt;
  for (Particle& p : particles_) {
    if (p.life <= 0.f) continue;
    p.life -= dt;
    p.velocity.y -= kParticleGravity * dt;
    p.at = p.at + p.velocity * dt;
  }
  for (PopupText& t : popups_) {
    if (t.life <= 0.f) continue;
    t.life -= dt;
    t.at.y += kPopupRise * dt;
  }
}

void CrowdStage::DrawShape(rv::UiPainter& p, const Rect& r, const rv::UiFrame&, Color) const {
  // The width alone sets the scale, so a taller rect does not stretch the picture but shows more
  // of the infield, whose lower edge is kViewTop - r.h / ppu in play units.
  const Pen pen{p.ctx(), r, r.w / kViewWidth};
  rv::DrawContext& ctx = p.ctx();
  const float groundY = CrowdGameScene::kGroundY;

  // Sky, the stands cheering, the track, the infield below.
  ctx.DrawSprite(Sky(), {r.x, r.y, r.w, pen.Px({0, kStandsTop}).y - r.y + 2}, Color::White());
  const Rect stands{r.x, pen.Px({0, kStandsTop}).y, r.w, pen.Px({0, kStandsBottom}).y - pen.Px({0, kStandsTop}).y};
  ctx.FillRect(stands, Color::Hex(0x2B2F45));
  ctx.DrawSprite(Stands(static_cast<int>(clock_ * 3.f)), stands, Color(0.55f, 0.55f, 0.66f, 1.f));
  pen.Fill(kStandsBottom + 0.25f, kStandsBottom, Color::Hex(0x1D3557));
  pen.Fill(kTrackTop, groundY - 0.3f, Color::Hex(0xC8553D));
  // Gives lines at -2.45, -3.7 and -4.95; the next, -6.2, is below the ground line at -5.4.
  for (float lane = -2.45f; lane > groundY; lane -= 1.25f) pen.Fill(lane, lane - 0.05f, Color(1, 1, 1, 0.45f));
  pen.Fill(groundY - 0.3f, CrowdStage::kViewTop - r.h / pen.ppu, Color::Hex(0x3A7D44));
  pen.Fill(groundY - 0.3f, groundY - 0.42f, Color::Hex(0x2D6135));
  // The edges a runner must not pass (red) or where it turns (practice).
  if (m_game) {
    // Variants up to kLastEscapeVariant get red edges from kEscapeX outwards; later ones get faint
    // white edges from kTurnX.
    const bool turns = m_game->m_keeper.GetMode() > KpEnemy::kLastEscapeVariant;
    const Color edge = turns ? Color(1, 1, 1, 0.18f) : Color(1.f, 0.2f, 0.2f, 0.28f);
    const float x = turns ? KpEnemy::kTurnX : KpEnemy::kEscapeX;
    const float top = pen.Px({0, kTrackTop}).y, bottom = pen.Px({0, groundY - 0.3f}).y;
    for (float side : {-1.f, 1.f}) {
      const float sx = pen.Px({side * x, 0}).x;
      ctx.FillRect({side < 0 ? r.x : sx, top, side < 0 ? sx - r.x : r.x + r.w - sx, bottom - top}, edge);
    }
  }
  if (!m_game) return;

  // Runners back to front (higher on the strip is further away).
  std::array<size_t, CrowdGameScene::kRunners> order{};
  std::array<Vec2, CrowdGameScene::kRunners> where{};
  size_t n = 0;
  for (size_t i = 0; i < m_game->m_runners.size(); ++i) {
    const CrowdGameScene::Runner& run = m_game->m_runners[i];
    if (!run.live || !run.enemy) continue;
    where[i] = m_game->PlayPoint(run.enemy->gameObject());
    order[n++] = i;
  }
  // Only the first n entries are real; the rest of order is still 0 and would paint slot 0 again.
  std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n),
            [&where](size_t a, size_t b) { return where[a].y > where[b].y; });
  for (size_t k = 0; k < n; ++k) {
    const size_t i = order[k];
    const Vec2 at = where[i];
    const float s = m_game->m_runners[i].enemy->m_currentScale * kFigureScale;
    // A shadow is painted just before its runner, so it falls over runners further back but not
    // over nearer ones.
    ctx.DrawSprite(Disc(), pen.Around({at.x, at.y - 0.6f * s}, {0.75f * s, 0.14f * s}),
                   Color(0, 0, 0, 0.25f));
    DrawRunner(pen, m_game->m_runners[i], at, clock_, i);
  }

  // Droppings, falling or stuck.
  for (const rv::GameObject* d : m_game->droppings()) {
    if (!d->activeInHierarchy()) continue;
    const Vec2 at = m_game->PlayPoint(d);
    ctx.DrawSprite(Disc(), pen.Around(at, {0.46f, 0.46f}), Color::Hex(0x3D405B));
    ctx.DrawSprite(Disc(), pen.Around({at.x, at.y + 0.03f}, {0.38f, 0.38f}), Color::Hex(0xF8F9F0));
    ctx.DrawSprite(Disc(), pen.Around({at.x - 0.07f, at.y + 0.11f}, {0.11f, 0.11f}), Color::White());
  }

  if (const KpCharacter* bird = m_game->m_bird; bird && bird->gameObject()->activeInHierarchy())
    DrawBird(pen, *bird, m_game->PlayPoint(bird->gameObject()), clock_);

  // A second pass, so that no runner covers another's bubble; a falling runner has none.
  for (size_t k = 0; k < n; ++k) {
    const CrowdGameScene::Runner& run = m_game->m_runners[order[k]];
    if (run.tumble <= 0.f) DrawChant(pen, run, where[order[k]]);
  }

  for (const Particle& q : particles_) {
    if (q.life <= 0.f) continue;
    const float a = std::clamp(q.life / q.lifetime, 0.f, 1.f);
    ctx.DrawSprite(Disc(), pen.Around(q.at, {q.size, q.size}), q.color.WithAlpha(a));
  }
  for (const PopupText& t : popups_) {
    if (t.life <= 0.f) continue;
    // The factor 1.5 keeps the text opaque until life falls to 0.6, the first 0.3 s, and fades it
    // over the rest.
    const float a = std::clamp(t.life / kPopupSeconds * 1.5f, 0.f, 1.f);
    const Rect box = pen.Around(t.at, {2.4f, 1.f});
    const float px = (t.points > 1 ? 1.05f : 0.85f) * pen.ppu;
    ctx.DrawText(kPopupText[static_cast<size_t>(t.points)], {box.x + 2, box.y + 2, box.w, box.h}, px, Color(0, 0, 0, 0.5f * a),
                 rv::TextAlign::Center, true);
    ctx.DrawText(kPopupText[static_cast<size_t>(t.points)], box, px,
                 t.points > 1 ? Color(1.f, 0.82f, 0.2f, a) : Color(1.f, 0.95f, 0.75f, a), rv::TextAlign::Center, true);
  }
}
