// The richer procedural looks: wooden floors, nets and crowds (balls: BallRaster.cpp).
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
  // Casting a negative cell index to unsigned wraps, but i and i + 1 wrap alike, so neighbouring
  // cells still share the hash at their common end.
  const float fl = std::floor(x);
  const int i = static_cast<int>(fl);
  const float f = x - fl;
  // The easing has zero slope at both ends, so cells meet without a kink; f = 0.25 gives 0.0625 ×
  // 2.5 = 0.156.
  const float t = f * f * (3.f - 2.f * f);
  return math::Lerp(Hash01(static_cast<uint32_t>(i), seed), Hash01(static_cast<uint32_t>(i + 1), seed), t);
}

}  // namespace

// Works in two passes: the first lays out the boards of each row from hashes of the seed, the
// second finds the board under each pixel and shades it. Pixels are set rather than blended, so
// whatever the canvas held before is replaced.
void PaintPlanks(const Sprite& s, RasterCanvas& c) {
  const int w = c.width(), h = c.height();
  const int rows = std::max(1, s.count);
  const float rowH = static_cast<float>(h) / static_cast<float>(rows);
  // The dark seam is 6% of the row height, but at least 0.8 pixels so that it survives on small
  // textures; a 20 pixel row gets 1.2.
  const float gap = std::max(0.8f, rowH * 0.06f);
  struct Board {
    float x0, x1;
    Color color;
    uint32_t grain;
  };
  std::vector<Board> boards;
  // Row r owns the boards from rowStart[r] up to, but not including, rowStart[r + 1]. The extra
  // last entry gives the final row its end too.
  std::vector<int> rowStart(static_cast<size_t>(rows + 1), 0);
  for (int r = 0; r < rows; ++r) {
    const auto row = static_cast<uint32_t>(r);
    rowStart[row] = static_cast<int>(boards.size());
    // Each row begins left of the texture by its own amount, so the joints of neighbouring rows do
    // not line up. The boards must then run past the right edge, or pixels there would have no
    // board.
    float x = -Hash01(s.seed, row, 1) * static_cast<float>(w) * 0.4f;
    for (int k = 0; x < static_cast<float>(w); ++k) {
      const float len = static_cast<float>(w) * (0.3f + 0.35f * Hash01(s.seed, row, static_cast<uint32_t>(10 + k)));
      const Color col = math::Lerp(s.colorA, s.colorB, Hash01(s.seed, row, static_cast<uint32_t>(100 + k)));
      boards.push_back({x, x + len, col, s.seed * 31u + static_cast<uint32_t>(r * 977 + k)});
      x += len;
    }
  }
  rowStart[static_cast<size_t>(rows)] = static_cast<int>(boards.size());
  for (int y = 0; y < h; ++y) {
    const float fy = static_cast<float>(y) + 0.5f;
    // The clamp keeps a rounding error in the division from selecting a row past the last one.
    const int r = std::min(rows - 1, static_cast<int>(fy / rowH));
    const float inRow = fy - static_cast<float>(r) * rowH;
    const float rowEdge = std::min(inRow, rowH - inRow);
    for (int x = 0; x < w; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      // Boards are stored left to right, so the scan stops at the first one ending beyond the
      // pixel centre. Its bound stays inside the row, leaving the row's last board as the
      // fallback.
      int k = rowStart[static_cast<size_t>(r)];
      while (k + 1 < rowStart[static_cast<size_t>(r + 1)] && boards[static_cast<size_t>(k)].x1 <= fx) ++k;
      const Board& bd = boards[static_cast<size_t>(k)];
      const float joint = std::min(fx - bd.x0, bd.x1 - fx);
      // Grain: long streaks along the board with a slow wobble.
      const float wob = Noise1(fx * 0.01f, bd.grain) * 6.f;
      // Eighteen radians across the row make nearly three streaks; the wobble shifts their phase
      // by up to 6 radians, so they drift up and down along the board.
      const float streak = std::sin((inRow / rowH) * 18.f + wob) * 0.5f + 0.5f;
      const float grain = 0.93f + 0.07f * streak + 0.05f * (Noise1(fx * 0.08f, bd.grain + 7u) - 0.5f);
      // A slight bevel: lighter along each board's upper edge.
      const float bevel = 1.f + 0.06f * (1.f - math::Clamp01(inRow / (rowH * 0.3f)));
      Color col = Scale(bd.color, grain * bevel);
      const float edge = std::min(rowEdge, joint);
      // The seam darkens to 55% at the very edge and fades back over the gap; with a gap of 1.2, a
      // pixel 0.6 away lies halfway between.
      if (edge < gap) col = math::Lerp(Scale(bd.color, 0.55f), col, math::Clamp01(edge / gap));
      col.a = bd.color.a;
      c.Set(x, y, col);
    }
  }
}

// Takes nine samples per pixel and counts those that hit a cord, which smooths the slanted lines.
// The result is composited, so the holes keep the colour the canvas was reset to.
void PaintNet(const Sprite& s, RasterCanvas& c) {
  const int w = c.width(), h = c.height();
  const int cols = std::clamp(s.count, 1, 64);
  // The width at the bottom as a share of the top width. The lower limit also keeps halfW above
  // zero for the division below.
  const float bottom = std::clamp(s.corner, 0.1f, 1.f);
  const float lineHalf = std::clamp(s.thickness, 0.02f, 0.9f) * 0.5f;
  // Diamonds slightly taller than wide, as a net hangs.
  const float rowsK = static_cast<float>(h) / (1.2f * static_cast<float>(w) / static_cast<float>(cols));
  const float rim = std::max(1.5f, static_cast<float>(h) * 0.04f);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float cov = 0.f;
      for (int sy = 0; sy < 3; ++sy) {
        for (int sx = 0; sx < 3; ++sx) {
          const float fx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 3.f,
                      fy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 3.f;
          const float v = fy / static_cast<float>(h);
          // With w = 100 and bottom = 0.6, the half width shrinks from 50 at the top to 30 at the
          // bottom.
          const float halfW = math::Lerp(static_cast<float>(w) * 0.5f, bottom * static_cast<float>(w) * 0.5f, v);
          const float u = (fx - static_cast<float>(w) * 0.5f) / halfW;
          if (std::fabs(u) > 1.f) continue;
          // Cords lie where g1 or g2 is a whole number, giving two crossing families of diagonals.
          // Because u is relative to the local half width, the mesh narrows with the net: 8
          // columns span -4 to 4 at any height.
          const float g1 = u * static_cast<float>(cols) * 0.5f + v * rowsK,
                      g2 = u * static_cast<float>(cols) * 0.5f - v * rowsK;
          const float d1 = std::fabs(g1 - std::round(g1)), d2 = std::fabs(g2 - std::round(g2));
          // Converted back to pixels, so the side cords keep their thickness while the net
          // narrows.
          const float sideDist = (1.f - std::fabs(u)) * halfW;
          if (d1 < lineHalf || d2 < lineHalf || fy < rim || sideDist < rim * 0.6f) cov += 1.f / 9.f;
        }
      }
      if (cov <= 0.f) continue;
      const float depth = 1.f - 0.3f * (static_cast<float>(y) / static_cast<float>(h));
      Color col = Scale(s.colorA, depth);
      c.Over(x, y, col, cov);
    }
  }
}

// Paints the rows from back to front, so nearer people cover those behind. Looks and places come
// from hashes of the seed and a person's id, so the same sprite repeats the same crowd.
void PaintCrowd(const Sprite& s, RasterCanvas& c) {
  const int w = c.width(), h = c.height();
  const int n = std::clamp(s.count, 1, 200);
  const float cw = static_cast<float>(w) / static_cast<float>(n);
  // A seat is about 1.3 times as tall as wide: w = 400, n = 20 and h = 104 give seats 20 wide and
  // 4 rows.
  const int rows = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) / (cw * 1.3f))));
  // Room above the back row for its heads and raised arms.
  const float headroom = 0.45f;
  const float rh = static_cast<float>(h) / (static_cast<float>(rows) + headroom);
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
    const float yTop = (static_cast<float>(r) + headroom) * rh, yBot = yTop + rh;
    // Rows brighten towards the front; four rows get 0.72, 0.81, 0.91 and 1. A single row skips
    // the formula, which would divide by zero.
    const float rowShade = rows > 1 ? 0.72f + 0.28f * static_cast<float>(r) / static_cast<float>(rows - 1) : 1.f;
    // Stands behind this row's people, then the lip of the step.
    const Color stand = Scale(s.colorB, rowShade);
    c.FillRect(0, yTop + rh * 0.62f, static_cast<float>(w), yBot, stand);
    c.FillRect(0, yTop + rh * 0.62f, static_cast<float>(w), yTop + rh * 0.62f + std::max(1.f, rh * 0.05f),
               math::Lerp(stand, Color::White().WithAlpha(stand.a), 0.25f));
    // One extra person beyond each side fills the gaps that the half-seat shift of odd rows and
    // the random offset would leave at the borders.
    for (int i = -1; i <= n; ++i) {
      // Ids start at 1000 for the first row and use at most 202 values per row, so the clamp of n
      // to 200 keeps rows from sharing ids.
      const uint32_t id = static_cast<uint32_t>((r + 1) * 1000 + i + 1);
      if (Hash01(s.seed, id, 1) < 0.08f) continue;  // an empty seat
      const float cx = (static_cast<float>(i) + 0.5f + static_cast<float>(r % 2) * 0.5f) * cw +
                       (Hash01(s.seed, id, 2) - 0.5f) * cw * 0.3f;
      // An odd variant inverts the choice for each person, so switching between an even and an odd
      // variant makes raised and lowered arms swap.
      const bool up = frame != (Hash01(s.seed, id, 3) < 0.5f);
      const float lift = up ? rh * 0.09f : 0.f;
      const float size = 0.9f + 0.2f * Hash01(s.seed, id, 4);
      // The remainder keeps the index inside the table even if the product reaches 6.
      const Color skin = Scale(kSkin[static_cast<int>(Hash01(s.seed, id, 5) * 6) % 6], rowShade);
      const Color shirtBase = kShirt[static_cast<int>(Hash01(s.seed, id, 6) * 10) % 10];
      const Color shirt = Scale(math::Lerp(shirtBase, s.colorA.WithAlpha(1), 0.35f), rowShade);
      const Color hair = Scale(kHair[static_cast<int>(Hash01(s.seed, id, 7) * 5) % 5], rowShade);
      const float bodyHW = cw * 0.34f * size, bodyHH = rh * 0.34f;
      const float bodyCY = yBot - bodyHH - lift;
      const float bodyTop = bodyCY - bodyHH;
      const float headR = cw * 0.2f * size;
      // The head's centre sits three quarters of a radius above the body, so the two overlap and
      // no gap shows at the neck.
      const float headCY = bodyTop - headR * 0.75f;
      // Arms and sign are painted before body and head, which therefore cover the shoulder ends.
      if (up) {
        // Both arms raised: the cheer.
        for (int side = -1; side <= 1; side += 2) {
          const float sx = cx + static_cast<float>(side) * bodyHW * 0.75f, sy = bodyTop + bodyHH * 0.25f;
          const float hx = cx + static_cast<float>(side) * bodyHW * 1.35f, hy = headCY - headR * 1.5f;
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
        // The brim reaches from the middle of the head to the right, so capped people all face the
        // same way.
        c.FillRect(cx, headCY - headR * 0.35f, cx + headR * 1.5f, headR * 0.2f + headCY - headR * 0.35f, shirt);
      } else {
        c.FillRoundRect(cx, headCY - headR * 0.6f, headR * 0.98f, headR * 0.45f, headR * 0.45f, hair);
      }
    }
  }
}

}  // namespace rv::raster
