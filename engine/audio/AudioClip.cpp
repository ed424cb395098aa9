/*
 * Keeps clips by name, each in its own heap object, so replacing one leaves pointers handed out
 * earlier valid.
 */
#include "engine/audio/AudioClip.h"

namespace rv {

AudioClip* ClipLibrary::Add(AudioClip clip) {
  auto& slot = clips_[clip.name];
  if (slot)
    *slot = std::move(clip);
  else
    slot = std::make_unique<AudioClip>(std::move(clip));
  return slot.get();
}

AudioClip* ClipLibrary::Get(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

}  // namespace rv
