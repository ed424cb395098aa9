#pragma once
#include <vector>

namespace rv {
struct AudioClip;
}

/// A list of clips of which one, drawn at random, is played. A plain record embedded in
/// other components; the clips are not owned.
struct SFXHandler {
  std::vector<const rv::AudioClip*> m_listAudio;
  /// Plays one clip of the list through ZAudioMgr; nothing for an empty list.
  void PlaySFX() const;
};
