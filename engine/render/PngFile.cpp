/*
 * Turns rows of packed ARGB pixels into tightly packed RGBA bytes, encodes them as a PNG in memory
 * and hands the result to WriteWholeFile, whose outcome is returned.
 */
#include "engine/render/PngFile.h"

#include "engine/core/TextFile.h"

#include <stb/stb_image_write.h>

#include <vector>

namespace rv {

bool WritePng(const std::filesystem::path& path, const uint32_t* pixels, int width, int height,
              int pitch, std::string* error) {
  if (!pixels || width <= 0 || height <= 0) {
    if (error) *error = "no image to write";
    return false;
  }
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    // The pitch counts bytes and may exceed width * 4, so the row address is computed on a byte
    // pointer before it is read as pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                        static_cast<size_t>(y) * static_cast<size_t>(pitch));
    uint8_t* out = &rgba[static_cast<size_t>(y) * static_cast<size_t>(width) * 4];
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      // Shifts pick the channels by value, whatever the machine's byte order: 0xFF102030 is
      // written as 10 20 30 FF.
      out[x * 4 + 0] = static_cast<uint8_t>(p >> 16);
      out[x * 4 + 1] = static_cast<uint8_t>(p >> 8);
      out[x * 4 + 2] = static_cast<uint8_t>(p);
      out[x * 4 + 3] = static_cast<uint8_t>(p >> 24);
    }
  }
  // Encoded in memory, then written with every write and the close checked: stb's own file
  // writer ignores them, so a full disk (or /dev/full) looked like success.
  std::string png;
  // stb may deliver the output in pieces, so each call appends to the string passed as context.
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
    if (error) *error = "cannot encode the PNG for " + path.string();
    return false;
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  return WriteWholeFile(path, png, error);
}

}  // namespace rv
