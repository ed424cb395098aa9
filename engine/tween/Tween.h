#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace rv {

class TweenSystem;
struct TweenRecord;

/// A small value naming one tween or delayed call of a TweenSystem: system, slot and
/// generation. It owns nothing; once the tween completes or is cancelled its slot moves on to
/// a new generation and every call through an old handle does nothing. A handle must not
/// outlive the Engine whose TweenSystem made it. Setters return the handle for chaining:
///   tweens.MoveLocal(obj, to, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f).SetOnComplete(fn);
class Tween {
 public:
  Tween() = default;

  /// Curve of every leg; linear when never set.
  Tween& SetEase(Ease ease);
  /// Seconds before the tween starts; its start value is read when the delay is over.
  /// Only before the tween has started.
  Tween& SetDelay(float seconds);
  /// Plays from start to end `count` times in all (after SetLoopPingPong: `count` legs);
  /// count <= 0 repeats until cancelled. Default 1.
  Tween& SetLoopCount(int count);
  /// Plays to the end and back: each way is one leg, so 2 is out and back once and then
  /// stop; count <= 0 (the default) repeats until cancelled. The back leg mirrors the out
  /// leg in time.
  Tween& SetLoopPingPong(int count = -1);
  /// Runs once when the last leg finishes, after the final value is set; never for a tween
  /// that repeats forever or is cancelled. The tween is already over inside the callback.
  /// A callable of up to 16 bytes of trivially copyable captures (e.g. two pointers) is
  /// stored without allocating.
  Tween& SetOnComplete(std::function<void()> fn);
  /// Runs after every step with the value for value tweens (replacing the callback given at
  /// the start) and the eased fraction of the leg for every other kind. Same storage rule as
  /// SetOnComplete.
  Tween& SetOnUpdate(std::function<void(float)> fn);
  /// Counts real time, so a time scale of 0 does not stop it (default: scaled time).
  Tween& SetUseUnscaledTime(bool unscaled = true);
  /// The target is an offset from the value read when the tween starts (e.g. +720 degrees).
  Tween& SetRelative(bool relative = true);

  /// Still waiting or running.
  bool IsActive() const;
  /// Stops it where it is; its completion does not run.
  void Cancel();
  /// Unique for the life of the system; 0 for a handle that never named a tween.
  uint64_t id() const { return (static_cast<uint64_t>(generation_) << 32) | index_; }
  explicit operator bool() const { return IsActive(); }

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, uint32_t index, uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}
  TweenRecord* Record() const;

  TweenSystem* system_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace rv
