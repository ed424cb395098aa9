#pragma once
#include "engine/core/Component.h"

namespace rv {
struct AudioClip;
}

/// A heartbeat from the first frame on: the uniform scale goes to `scaleUp` over `timeScale`
/// seconds and back to `defaultScale` over as long, then rests `timeHeartbeat` seconds, and
/// again. Each beat plays `m_audioBeat` (when set and the object is shown) through ZAudioMgr.
/// The clip is not owned.
class ZHeartbeatAnim : public rv::Component {
 public:
  float scaleUp = 1.3f;
  float defaultScale = 1.f;
  float timeScale = 0.2f;      ///< seconds per half beat
  float timeHeartbeat = 2.f;   ///< seconds of rest between beats
  const rv::AudioClip* m_audioBeat = nullptr;

  void Start() override;
  /// Beats the scale: up, down, rest; the chain repeats itself.
  void Beat();
};
