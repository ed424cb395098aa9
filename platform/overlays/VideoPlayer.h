#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "platform/overlays/VideoClip.h"

namespace rv {
class GameObject;
class Image;
}  // namespace rv

namespace rv::platform {

/// The video player: plays a VideoClip into an output element, looping. A clip must be
/// prepared before it shows: preparing takes prepareSeconds of real time. Playing an
/// unprepared clip starts it as soon as it is prepared. Prepare and play are written to the
/// record of outside calls ("videoplayer.*"). Runs on real time, so a paused game still
/// plays. Owned by its object; the output element is not owned.
class VideoPlayer : public Component {
 public:
  static constexpr float kDefaultPrepareSeconds = 0.25f;

  float prepareSeconds = kDefaultPrepareSeconds;
  bool isLooping = true;

  /// The clip to play (nothing: the player shows nothing). Stops playback; unprepares.
  void SetClip(const std::optional<VideoClip>& clip);
  const std::optional<VideoClip>& clip() const { return clip_; }
  void Prepare();
  bool isPrepared() const { return prepared_; }
  void Play();
  void Stop();
  /// Playing and prepared: pictures are moving.
  bool isPlaying() const { return playing_ && prepared_; }
  /// Seconds into the current loop.
  double time() const { return time_; }

  /// Where the pictures appear: `target` (an element with a RectTransform) receives the
  /// player's picture as children, hidden until something plays. Replaces an earlier output.
  void SetOutput(GameObject* target);
  GameObject* output() const { return output_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void Paint();
  void ShowPicture(bool on);

  std::optional<VideoClip> clip_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  double prepareLeft_ = 0;
  double time_ = 0;
  GameObject* output_ = nullptr;
  GameObject* picture_ = nullptr;
  Image* sky_ = nullptr;
  Image* ground_ = nullptr;
  Image* figure_ = nullptr;
  Image* second_ = nullptr;
};

}  // namespace rv::platform
