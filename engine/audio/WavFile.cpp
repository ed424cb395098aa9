/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, and writes it in one
 * call.
 */
#include "engine/audio/WavFile.h"

#include "engine/core/TextFile.h"

namespace rv {
namespace {

void Put(std::string& out, uint32_t v, int bytes) {
  // Lowest byte first, as WAVE requires: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate,
              std::string* error) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  const auto rate = static_cast<uint32_t>(sampleRate);
  std::string wav;
  wav.reserve(44 + dataBytes);
  wav += "RIFF";
  // The RIFF size leaves out its own 8-byte tag and length, hence 36 of the 44 header bytes plus
  // the data.
  Put(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  Put(wav, 16, 4);        // format chunk size
  Put(wav, 1, 2);         // PCM
  Put(wav, 1, 2);         // mono
  Put(wav, rate, 4);
  Put(wav, rate * 2, 4);  // bytes per second
  Put(wav, 2, 2);         // bytes per frame
  Put(wav, 16, 2);        // bits per sample
  wav += "data";
  Put(wav, dataBytes, 4);
  for (int16_t s : samples) Put(wav, static_cast<uint16_t>(s), 2);
  return WriteWholeFile(path, wav, error);
}

}  // namespace rv
