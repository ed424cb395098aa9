#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace rv::platform {

/// An interface element that shows a picture file (a PNG the game wrote) scaled down to a
/// mosaic of at most kMaxColumns × kMaxRows cells, fitted into the element's rect with its
/// aspect kept. Nothing is shown until a picture is loaded.
class ImageThumbnail : public Graphic {
 public:
  static constexpr int kMaxColumns = 54;
  static constexpr int kMaxRows = 96;

  ImageThumbnail() { raycastTarget = false; }

  /// Decodes `file`; false (and nothing shown) when it cannot be read as a picture.
  bool Load(const std::filesystem::path& file, std::string* error = nullptr);
  void Clear();
  bool loaded() const { return columns_ > 0; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  /// Width / height of the loaded picture (1 when none).
  float aspect() const { return aspect_; }
  /// The averaged colour of cell (column, row), row 0 at the top.
  Color CellColor(int column, int row) const { return cells_[static_cast<size_t>(row) * columns_ + column]; }

 protected:
  void DrawShape(UiPainter& p, const Rect& r, const UiFrame& frame, Color c) const override;

 private:
  std::vector<Color> cells_;
  int columns_ = 0;
  int rows_ = 0;
  float aspect_ = 1.f;
};

}  // namespace rv::platform
