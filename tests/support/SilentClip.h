#pragma once
#include <cstddef>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace rv::testing {

/// Adds a clip of `seconds` of silence named `name` to the engine's library (which owns it).
inline AudioClip* SilentClip(Engine& e, const char* name, float seconds) {
  AudioClip c;
  c.name = name;
  c.samples.assign(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0);
  return e.clips().Add(std::move(c));
}

}  // namespace rv::testing
