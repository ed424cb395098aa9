/*
 * Reduces a picture to a small grid of averaged colours and paints that grid as filled rectangles.
 * Load decodes the file, chooses the grid size, averages one block of pixels per cell and frees
 * the pixels, so drawing needs only cells_, columns_, rows_ and aspect_. A column count of zero
 * means that nothing is loaded, and DrawShape then returns at once.
 */
#include "platform/overlays/ImageThumbnail.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/UiPainter.h"

namespace rv::platform {

bool ImageThumbnail::Load(const std::filesystem::path& file, std::string* error) {
  // Done before decoding, so a failed load shows nothing and not the previous picture.
  Clear();
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which is why pixels are addressed in steps
  // of four bytes below.
  unsigned char* px = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!px || w <= 0 || h <= 0) {
    if (error) *error = file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "not a picture");
    stbi_image_free(px);
    return false;
  }
  aspect_ = static_cast<float>(w) / static_cast<float>(h);
  // As many cells as fit both limits with the picture's shape.
  columns_ = std::clamp(static_cast<int>(std::lround(kMaxRows * aspect_)), 1, kMaxColumns);
  // A 1920 x 1080 picture asks for 171 columns, is held to 54, and gets 54 / 1.78 = 30 rows; 1080
  // x 1920 gives the full 54 x 96.
  rows_ = std::clamp(static_cast<int>(std::lround(columns_ / aspect_)), 1, kMaxRows);
  // No more cells than pixels in either direction, so a tiny picture is not split finer than its
  // own pixels.
  columns_ = std::min(columns_, w);
  rows_ = std::min(rows_, h);
  cells_.assign(static_cast<size_t>(columns_) * rows_, Color::Clear());
  for (int row = 0; row < rows_; ++row) {
    const int y0 = row * h / rows_, y1 = std::max(y0 + 1, (row + 1) * h / rows_);
    for (int col = 0; col < columns_; ++col) {
      const int x0 = col * w / columns_, x1 = std::max(x0 + 1, (col + 1) * w / columns_);
      double sum[4] = {0, 0, 0, 0};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 4;
          for (int k = 0; k < 4; ++k) sum[k] += p[k];
        }
      // The pixel count of the block times 255, so the sums become averages from 0 to 1.
      const double n = 255.0 * (y1 - y0) * (x1 - x0);
      cells_[static_cast<size_t>(row) * columns_ + col] =
          Color(static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n),
                static_cast<float>(sum[3] / n));
    }
  }
  stbi_image_free(px);
  return true;
}

void ImageThumbnail::Clear() {
  cells_.clear();
  columns_ = rows_ = 0;
  aspect_ = 1.f;
}

void ImageThumbnail::DrawShape(UiPainter& p, const Rect& r, const UiFrame&, Color c) const {
  if (!loaded() || r.w <= 0 || r.h <= 0) return;
  const Rect fit = r.Fitted(aspect_);
  const float cw = fit.w / columns_, ch = fit.h / rows_;
  DrawContext& ctx = p.ctx();
  for (int row = 0; row < rows_; ++row) {
    // Cells of one colour in a row are drawn as one rectangle.
    int start = 0;
    for (int col = 1; col <= columns_; ++col) {
      // The loop runs one step past the last column to draw the final run; the bounds test comes
      // first so that CellColor is not asked for that column.
      if (col < columns_ && CellColor(col, row) == CellColor(start, row)) continue;
      const Color cell = CellColor(start, row);
      const Color drawn{cell.r * c.r, cell.g * c.g, cell.b * c.b, cell.a * c.a};
      // Both edges are rounded down from the same formula, so neighbouring rectangles meet without
      // gaps or overlap; one that shrinks to nothing is skipped.
      const float x0 = std::floor(fit.x + start * cw), x1 = std::floor(fit.x + col * cw);
      const float y0 = std::floor(fit.y + row * ch), y1 = std::floor(fit.y + (row + 1) * ch);
      if (x1 > x0 && y1 > y0) ctx.FillRect({x0, y0, x1 - x0, y1 - y0}, drawn);
      start = col;
    }
  }
}

}  // namespace rv::platform
