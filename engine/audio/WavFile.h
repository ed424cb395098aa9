#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rv {

/// Writes mono 16-bit samples at `sampleRate` as a RIFF WAVE file. Returns false and fills
/// `error` when the file cannot be written in full.
bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate,
              std::string* error);

}  // namespace rv
