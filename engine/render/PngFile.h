#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace rv {

/// Writes `height` rows of ARGB8888 pixels (0xAARRGGBB, `pitch` bytes apart) to a PNG file
/// as RGBA. Returns false and fills `error` when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const uint32_t* pixels, int width, int height,
              int pitch, std::string* error);

}  // namespace rv
