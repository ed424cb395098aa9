#include "engine/render/PngFile.h"

#include <stb/stb_image_write.h>

#include <vector>

namespace rv {

bool WritePng(const std::filesystem::path& path, const uint32_t* pixels, int width, int height,
              int pitch, std::string* error) {
  if (!pixels || width <= 0 || height <= 0) {
    if (error) *error = "no image to write";
    return false;
  }
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                        static_cast<size_t>(y) * pitch);
    uint8_t* out = &rgba[static_cast<size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      out[x * 4 + 0] = static_cast<uint8_t>(p >> 16);
      out[x * 4 + 1] = static_cast<uint8_t>(p >> 8);
      out[x * 4 + 2] = static_cast<uint8_t>(p);
      out[x * 4 + 3] = static_cast<uint8_t>(p >> 24);
    }
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
    if (error) *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace rv
