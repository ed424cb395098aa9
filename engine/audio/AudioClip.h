#pragma once
#include <cstdint>
#include <memory>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

/// A sound in memory: mono 16-bit samples. Owned by the ClipLibrary; components hold
/// non-owning pointers and compare clips by identity.
struct AudioClip {
  static constexpr int kSampleRate = 44100;  ///< samples per second
  std::string name;
  std::vector<int16_t> samples;
  /// Seconds at pitch 1.
  float length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

/// Owns every clip of the game by name.
class ClipLibrary {
 public:
  /// Adds or replaces; returns the stored clip (valid for the library's life).
  AudioClip* Add(AudioClip clip);
  /// nullptr when there is no clip of that name.
  AudioClip* Get(std::string_view name) const;
  size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace rv
