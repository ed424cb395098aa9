// The richer procedural looks: wooden floors, balls, nets and crowds.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RasterCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRaster.h"

namespace rv::raster {
namespace {

Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// Smooth 1D value noise in [0, 1).
float Noise1(float x, uint32_t seed) {
  const float fl = std::floor(x);
  const int i = static_cast<int>(fl);
  const float f = x - fl;
  const float t = f * f * (3.f - 2.f * f);
  return math::Lerp(Hash01(static_cast<uint32_t>(i), seed), Hash01(static_cast<uint32_t>(i + 1), seed), t);
}

}  // namespace

void PaintPlanks(const Sprite& s, RasterCanvas& c) {
  const int w = c.width(), h = c.height();
  const int rows = std::max(1, s.count);
  const float rowH = static_cast<float>(h) / rows;
  const float gap = std::max(0.8f, rowH * 0.06f);
  struct Board {
    float x0, x1;
    Color color;
    uint32_t grain;
  };
  std::vector<Board> boards;
  std::vector<int> rowStart(rows + 1, 0);
  for (int r = 0; r < rows; ++r) {
    rowStart[r] = static_cast<int>(boards.size());
    float x = -Hash01(s.seed, r, 1) * w * 0.4f;
    for (int k = 0; x < w; ++k) {
      const float len = w * (0.3f + 0.35f * Hash01(s.seed, r, 10 + k));
      const Color col = math::Lerp(s.colorA, s.colorB, Hash01(s.seed, r, 100 + k));
      boards.push_back({x, x + len, col, s.seed * 31u + static_cast<uint32_t>(r * 977 + k)});
      x += len;
    }
  }
  rowStart[rows] = static_cast<int>(boards.size());
  for (int y = 0; y < h; ++y) {
    const float fy = y + 0.5f;
    const int r = std::min(rows - 1, static_cast<int>(fy / rowH));
    const float inRow = fy - r * rowH;
    const float rowEdge = std::min(inRow, rowH - inRow);
    for (int x = 0; x < w; ++x) {
      const float fx = x + 0.5f;
      int k = rowStart[r];
      while (k + 1 < rowStart[r + 1] && boards[k].x1 <= fx) ++k;
      const Board& bd = boards[k];
      const float joint = std::min(fx - bd.x0, bd.x1 - fx);
      // Grain: long streaks along the board with a slow wobble.
      const float wob = Noise1(fx * 0.01f, bd.grain) * 6.f;
      const float streak = std::sin((inRow / rowH) * 18.f + wob) * 0.5f + 0.5f;
      const float grain = 0.93f + 0.07f * streak + 0.05f * (Noise1(fx * 0.08f, bd.grain + 7u) - 0.5f);
      // A slight bevel: lighter along each board's upper edge.
      const float bevel = 1.f + 0.06f * (1.f - math::Clamp01(inRow / (rowH * 0.3f)));
      Color col = Scale(bd.color, grain * bevel);
      const float edge = std::min(rowEdge, joint);
      if (edge < gap) col = math::Lerp(Scale(bd.color, 0.55f), col, math::Clamp01(edge / gap));
      col.a = bd.color.a;
      c.Set(x, y, col);
    }
  }
}

namespace {

float BallPatternMix(const Sprite& s, float u, float v, Color& out) {
  // Returns how much of colorB shows at (u, v) on the unit disc; `out` may darken seams.
  constexpr float kSeam = 0.055f;
  out = Color::Clear();
  const int n = std::max(2, s.count);
  auto line = [](float d) { return d < kSeam * 0.5f ? 1.f : 0.f; };
  switch (s.variant) {
    case Sprite::kBallClassic:
    default: {
      const float d = std::min({std::fabs(u), std::fabs(v), std::fabs(std::hypot(u - 1.45f, v) - 1.1f),
                                std::fabs(std::hypot(u + 1.45f, v) - 1.1f)});
      return line(d);
    }
    case Sprite::kBallStripes: {
      const float lat = std::asin(math::Clamp(v, -1.f, 1.f));
      const int i = static_cast<int>(std::floor((lat / kPi + 0.5f) * n));
      return (i % 2 == 1) ? 1.f : 0.f;
    }
    case Sprite::kBallHalves: {
      const float curve = 0.3f * v * v - 0.12f;
      if (std::fabs(u - curve) < kSeam * 0.35f) out = Scale(s.colorA, 0.35f);
      return u > curve ? 1.f : 0.f;
    }
    case Sprite::kBallWedges: {
      if (u * u + v * v < 0.17f * 0.17f) {
        out = math::Lerp(s.colorA, Color::White(), 0.75f);
        return 0.f;
      }
      const int wedges = std::max(2, n) * 2;
      float ang = std::atan2(v, u) + kPi;
      const int i = static_cast<int>(ang / (2.f * kPi / wedges));
      return (i % 2 == 1) ? 1.f : 0.f;
    }
    case Sprite::kBallDots: {
      constexpr float kSpacing = 0.5f;
      const float row = std::round(v / (kSpacing * 0.866f));
      const float offset = (static_cast<int>(row) & 1) ? kSpacing * 0.5f : 0.f;
      const float cx = std::round((u - offset) / kSpacing) * kSpacing + offset;
      const float cy = row * kSpacing * 0.866f;
      return std::hypot(u - cx, v - cy) < 0.15f ? 1.f : 0.f;
    }
    case Sprite::kBallStar: {
      float xs[10], ys[10];
      for (int i = 0; i < 10; ++i) {
        const float r = (i % 2 == 0) ? 0.72f : 0.3f;
        const float a = kPi * 0.5f + kPi * i / 5.f;
        xs[i] = std::cos(a) * r;
        ys[i] = std::sin(a) * r;
      }
      return sdf::Polygon(u, v, xs, ys, 10) < 0.f ? 1.f : 0.f;
    }
    case Sprite::kBallPanels: {
      int inside = 0;
      float seam = 1.f;
      for (int k = 0; k < 3; ++k) {
        const float a = kPi * 0.5f + k * 2.f * kPi / 3.f;
        const float d = std::hypot(u - std::cos(a) * 1.25f, v - std::sin(a) * 1.25f) - 1.f;
        if (d < 0) ++inside;
        seam = std::min(seam, std::fabs(d));
      }
      if (seam < kSeam * 0.4f) out = Scale(s.colorA, 0.4f);
      return (inside % 2 == 1) ? 1.f : 0.f;
    }
    case Sprite::kBallBand: {
      const float d = std::fabs(std::fabs(v) - 0.3f);
      if (d < kSeam * 0.3f) out = Scale(s.colorB, 0.5f);
      return std::fabs(v) < 0.3f ? 1.f : 0.f;
    }
    case Sprite::kBallChecker: {
      const float z = std::sqrt(std::max(0.f, 1.f - u * u - v * v));
      const float lon = std::atan2(u, z), lat = std::asin(math::Clamp(v, -1.f, 1.f));
      const float cell = kPi / std::max(2, n);
      const int i = static_cast<int>(std::floor(lon / cell)) + static_cast<int>(std::floor(lat / cell));
      return (i & 1) ? 1.f : 0.f;
    }
  }
}

}  // namespace

void PaintBall(const Sprite& s, float outlinePx, RasterCanvas& c) {
  const int w = c.width(), h = c.height();
  const float a = w * 0.5f, b = h * 0.5f;
  static constexpr float kSub[4][2] = {{-0.25f, -0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, 0.25f}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float px = x + 0.5f - a, py = b - (y + 0.5f);
      const float d = sdf::Ellipse(px, py, a, b);
      const float cov = sdf::Coverage(d);
      if (cov <= 0.f) continue;
      Color sum{0, 0, 0, 0};
      for (const auto& o : kSub) {
        const float u = (px + o[0]) / a, v = (py + o[1]) / b;
        Color seam;
        const float mixB = BallPatternMix(s, u, v, seam);
        Color col = math::Lerp(s.colorA, s.colorB, mixB);
        if (seam.a > 0) col = seam;
        sum = {sum.r + col.r * 0.25f, sum.g + col.g * 0.25f, sum.b + col.b * 0.25f, sum.a + col.a * 0.25f};
      }
      // Leather pebbles and a round, rotation-free shading: the ball spins, so no light spot.
      const float r2 = std::min(1.f, (px / a) * (px / a) + (py / b) * (py / b));
      const float pebble = s.variant == Sprite::kBallClassic ? 0.95f + 0.07f * Hash01(x, y, s.seed) : 1.f;
      const float shade = (1.1f - 0.6f * std::pow(r2, 1.6f)) * pebble;
      Color col = Scale(sum, shade);
      if (outlinePx > 0.f) col = math::Lerp(s.outlineColor, col, sdf::Coverage(d + outlinePx));
      c.Over(x, y, col, cov);
    }
  }
}

void PaintNet(const Sprite& s, RasterCanvas& c) {
  const int w = c.width(), h = c.height();
  const int cols = std::clamp(s.count, 1, 64);
  const float bottom = std::clamp(s.corner, 0.1f, 1.f);
  const float lineHalf = std::clamp(s.thickness, 0.02f, 0.9f) * 0.5f;
  // Diamonds slightly taller than wide, as a net hangs.
  const float rowsK = h / (1.2f * w / cols);
  const float rim = std::max(1.5f, h * 0.04f);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float cov = 0.f;
      for (int sy = 0; sy < 3; ++sy) {
        for (int sx = 0; sx < 3; ++sx) {
          const float fx = x + (sx + 0.5f) / 3.f, fy = y + (sy + 0.5f) / 3.f;
          const float v = fy / h;
          const float halfW = math::Lerp(w * 0.5f, bottom * w * 0.5f, v);
          const float u = (fx - w * 0.5f) / halfW;
          if (std::fabs(u) > 1.f) continue;
          const float g1 = u * cols * 0.5f + v * rowsK, g2 = u * cols * 0.5f - v * rowsK;
          const float d1 = std::fabs(g1 - std::round(g1)), d2 = std::fabs(g2 - std::round(g2));
          const float sideDist = (1.f - std::fabs(u)) * halfW;
          if (d1 < lineHalf || d2 < lineHalf || fy < rim || sideDist < rim * 0.6f) cov += 1.f / 9.f;
        }
      }
      if (cov <= 0.f) continue;
      const float depth = 1.f - 0.3f * (static_cast<float>(y) / h);
      Color col = Scale(s.colorA, depth);
      c.Over(x, y, col, cov);
    }
  }
}

void PaintCrowd(const Sprite& s, RasterCanvas& c) {
  const int w = c.width(), h = c.height();
  const int n = std::clamp(s.count, 1, 200);
  const float cw = static_cast<float>(w) / n;
  const int rows = std::max(1, static_cast<int>(std::lround(h / (cw * 1.3f))));
  // Room above the back row for its heads and raised arms.
  const float headroom = 0.45f;
  const float rh = static_cast<float>(h) / (rows + headroom);
  const bool frame = (s.variant & 1) != 0;
  static const Color kSkin[] = {{0.98f, 0.80f, 0.66f}, {0.89f, 0.67f, 0.50f}, {0.74f, 0.52f, 0.36f},
                                {0.55f, 0.38f, 0.25f}, {0.38f, 0.25f, 0.17f}, {0.94f, 0.75f, 0.60f}};
  static const Color kShirt[] = {{0.90f, 0.20f, 0.20f}, {0.18f, 0.42f, 0.90f}, {1.00f, 0.80f, 0.15f},
                                 {0.20f, 0.70f, 0.35f}, {0.95f, 0.95f, 0.95f}, {1.00f, 0.50f, 0.10f},
                                 {0.55f, 0.30f, 0.80f}, {0.10f, 0.70f, 0.75f}, {0.20f, 0.20f, 0.25f},
                                 {0.95f, 0.45f, 0.65f}};
  static const Color kHair[] = {{0.12f, 0.09f, 0.07f}, {0.35f, 0.22f, 0.12f}, {0.85f, 0.68f, 0.35f},
                                {0.55f, 0.25f, 0.10f}, {0.20f, 0.20f, 0.22f}};
  for (int r = 0; r < rows; ++r) {
    const float yTop = (r + headroom) * rh, yBot = yTop + rh;
    const float rowShade = rows > 1 ? 0.72f + 0.28f * r / (rows - 1) : 1.f;
    // Stands behind this row's people, then the lip of the step.
    const Color stand = Scale(s.colorB, rowShade);
    c.FillRect(0, yTop + rh * 0.62f, static_cast<float>(w), yBot, stand);
    c.FillRect(0, yTop + rh * 0.62f, static_cast<float>(w), yTop + rh * 0.62f + std::max(1.f, rh * 0.05f),
               math::Lerp(stand, Color::White().WithAlpha(stand.a), 0.25f));
    for (int i = -1; i <= n; ++i) {
      const uint32_t id = static_cast<uint32_t>((r + 1) * 1000 + i + 1);
      if (Hash01(s.seed, id, 1) < 0.08f) continue;  // an empty seat
      const float cx = (i + 0.5f + (r % 2) * 0.5f) * cw + (Hash01(s.seed, id, 2) - 0.5f) * cw * 0.3f;
      const bool up = frame != (Hash01(s.seed, id, 3) < 0.5f);
      const float lift = up ? rh * 0.09f : 0.f;
      const float size = 0.9f + 0.2f * Hash01(s.seed, id, 4);
      const Color skin = Scale(kSkin[static_cast<int>(Hash01(s.seed, id, 5) * 6) % 6], rowShade);
      const Color shirtBase = kShirt[static_cast<int>(Hash01(s.seed, id, 6) * 10) % 10];
      const Color shirt = Scale(math::Lerp(shirtBase, s.colorA.WithAlpha(1), 0.35f), rowShade);
      const Color hair = Scale(kHair[static_cast<int>(Hash01(s.seed, id, 7) * 5) % 5], rowShade);
      const float bodyHW = cw * 0.34f * size, bodyHH = rh * 0.34f;
      const float bodyCY = yBot - bodyHH - lift;
      const float bodyTop = bodyCY - bodyHH;
      const float headR = cw * 0.2f * size;
      const float headCY = bodyTop - headR * 0.75f;
      if (up) {
        // Both arms raised: the cheer.
        for (int side = -1; side <= 1; side += 2) {
          const float sx = cx + side * bodyHW * 0.75f, sy = bodyTop + bodyHH * 0.25f;
          const float hx = cx + side * bodyHW * 1.35f, hy = headCY - headR * 1.5f;
          c.FillCapsule(sx, sy, hx, hy, cw * 0.07f, shirt);
          c.FillDisc(hx, hy, cw * 0.075f, skin);
        }
        if (Hash01(s.seed, id, 8) < 0.1f)  // a sign held high
          c.FillRoundRect(cx, headCY - headR * 2.4f, cw * 0.45f, rh * 0.12f, 2.f,
                          Scale(kShirt[static_cast<int>(Hash01(s.seed, id, 9) * 10) % 10], rowShade));
      }
      c.FillRoundRect(cx, bodyCY, bodyHW, bodyHH, bodyHW * 0.6f, shirt);
      c.FillDisc(cx, headCY, headR, skin);
      if (Hash01(s.seed, id, 10) < 0.2f) {  // a cap in the shirt colour
        c.FillRoundRect(cx, headCY - headR * 0.55f, headR * 1.02f, headR * 0.5f, headR * 0.45f, shirt);
        c.FillRect(cx, headCY - headR * 0.35f, cx + headR * 1.5f, headR * 0.2f + headCY - headR * 0.35f, shirt);
      } else {
        c.FillRoundRect(cx, headCY - headR * 0.6f, headR * 0.98f, headR * 0.45f, headR * 0.45f, hair);
      }
    }
  }
}

}  // namespace rv::raster
