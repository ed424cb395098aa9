#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace rv {

class Engine;
class GameObject;
struct TweenRecord;
struct TweenCallbacks;
struct TweenChunk;
enum class TweenKind : uint8_t;

/// Runs every tween and delayed call of the game. Owned by the Engine.
///
/// Each start call returns a Tween handle to configure the new tween. A tween reads its start
/// value when it starts, at its first update after its delay, so chains compose; it counts
/// scaled frame time unless told otherwise and sets its final value exactly. Tweens on an
/// object belong to it: they keep running while it is inactive and are cancelled when it is
/// destroyed. While the owner is inactive a running tween of its local values only keeps its
/// time: the value of the latest update is written when the owner becomes active again, when
/// the tween ends or is cancelled, or when another tween on the owner starts (nothing else
/// reads an inactive object's looks). A tween started during Update (e.g. from a completion) advances from the next
/// Update on. Records are pooled (kInitialCapacity preallocated, more only past that), so
/// starting and running tweens allocates nothing; a callback allocates only when its
/// captures pass 16 bytes or are not trivially copyable (std::function's inline buffer).
class TweenSystem {
 public:
  static constexpr size_t kInitialCapacity = 512;  ///< records made up front

  explicit TweenSystem(Engine& engine);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  /// Advances all tweens; called by the frame loop after the updates. Callbacks may start
  /// and cancel tweens and destroy objects.
  void Update(float scaledDt, float unscaledDt);

  // ---- starting. `obj` must be a live object; nullptr or a destroyed object gives an
  // inactive handle. Durations are seconds (negative counts as 0). -------------------------
  /// World position.
  Tween Move(GameObject* obj, Vec3 to, float seconds);
  Tween MoveLocal(GameObject* obj, Vec3 to, float seconds);
  /// One component of the world position.
  Tween MoveX(GameObject* obj, float to, float seconds);
  Tween MoveY(GameObject* obj, float to, float seconds);
  Tween MoveZ(GameObject* obj, float to, float seconds);
  Tween MoveLocalX(GameObject* obj, float to, float seconds);
  Tween MoveLocalY(GameObject* obj, float to, float seconds);
  Tween MoveLocalZ(GameObject* obj, float to, float seconds);
  /// Local scale.
  Tween Scale(GameObject* obj, Vec3 to, float seconds);
  Tween ScaleUniform(GameObject* obj, float to, float seconds);
  Tween ScaleX(GameObject* obj, float to, float seconds);
  Tween ScaleY(GameObject* obj, float to, float seconds);
  Tween ScaleZ(GameObject* obj, float to, float seconds);
  /// Local Euler z in degrees, interpolated as a plain number (never wrapped), so with
  /// SetRelative(+720) it spins two whole turns. An absolute target is reached the short
  /// way: the current angle is taken in the turn nearest the target (at 330, "to 30" turns
  /// +60 and "to -90" turns -60; exactly half a turn keeps the angle as read). The x and y
  /// angles are left alone.
  Tween RotateZ(GameObject* obj, float toDegrees, float seconds);
  /// Local Euler angles in degrees, componentwise, by the same rules as RotateZ.
  Tween RotateLocal(GameObject* obj, Vec3 toDegrees, float seconds);
  /// Colour (alpha included) / alpha of the object's first ColorTarget component. Without
  /// one the tween still runs its time and completes, changing nothing.
  Tween ColorTo(GameObject* obj, Color to, float seconds);
  Tween Alpha(GameObject* obj, float to, float seconds);
  /// A float from `from` to `to`, handed to `onUpdate` every step. With an owner it is
  /// cancelled with the owner's tweens.
  Tween Value(float from, float to, float seconds, std::function<void(float)> onUpdate,
              GameObject* owner = nullptr);
  /// Calls `fn` once `seconds` have passed (a later frame even for 0).
  Tween DelayedCall(float seconds, std::function<void()> fn, GameObject* owner = nullptr);

  // ---- cancelling and queries ---------------------------------------------------------
  /// Cancels every tween and delayed call on `obj`; completions do not run. Values stay
  /// where they are.
  void CancelAll(GameObject* obj);
  /// Cancels one tween; nothing for an old or empty handle.
  void Cancel(Tween tween) { tween.Cancel(); }
  void Cancel(uint64_t id);
  /// Whether any tween or delayed call on `obj` is waiting or running.
  bool IsTweening(const GameObject* obj) const;
  /// Tweens and delayed calls waiting or running.
  size_t ActiveCount() const;
  /// Writes the values that the tweens of `obj` held back while it was inactive; called when
  /// it becomes active.
  void Wake(const GameObject& obj) {
    if (dormant_ > 0) WakeOwner(&obj);
  }
  /// Records in the pool, in use or not.
  size_t Capacity() const;

 private:
  friend class Tween;
  struct Entry {
    uint32_t index;
    uint32_t generation;
  };

  TweenRecord& Slot(uint32_t index) const;
  TweenCallbacks& CallbacksOf(uint32_t index) const;
  /// The live record a handle names, or nullptr.
  TweenRecord* Find(uint32_t index, uint32_t generation) const;
  Tween Start(TweenKind kind, GameObject* owner, const float* to, float seconds,
              uint8_t axis = 0);
  uint32_t Acquire();
  void Grow();
  /// Ends a live record: a stale handle from now on; its slot is freed at once or, during
  /// Update, when the update ends (a callback of it may be running).
  void Retire(uint32_t index);
  void Release(uint32_t index);
  void Compact();
  void WakeOwner(const GameObject* obj);
  /// Writes a dormant record's value.
  void Flush(TweenRecord& r);

  [[maybe_unused]] Engine& engine_;
  std::vector<std::unique_ptr<TweenChunk>> chunks_;
  std::vector<uint32_t> free_;      // slot indices, next one at the back
  std::vector<Entry> active_;       // in start order; stale entries are skipped, then compacted
  std::vector<uint32_t> retired_;   // retired during Update, released after it
  size_t live_ = 0;
  size_t dormant_ = 0;              // records whose value waits for their owner
  bool updating_ = false;
  bool stale_ = false;              // active_ holds entries of ended records
};

}  // namespace rv
