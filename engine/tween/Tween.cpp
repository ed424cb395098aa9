/*
 * Implements the tween handle: each call looks its record up again by slot and generation, and
 * does nothing when the lookup fails. Settings go straight into the record, callbacks into
 * separate storage addressed by slot.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

namespace rv {

TweenRecord* Tween::Record() const {
  return system_ ? system_->Find(index_, generation_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenRecord* r = Record()) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Ignored once the tween has started; a negative delay counts as none.
  if (TweenRecord* r = Record(); r && !r->started) r->delayLeft = std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::SetLoopCount(int count) {
  // -1 marks endless repetition.
  if (TweenRecord* r = Record()) r->legsLeft = count <= 0 ? -1 : count;
  return *this;
}

Tween& Tween::SetLoopPingPong(int count) {
  if (TweenRecord* r = Record()) {
    r->pingPong = true;
    r->legsLeft = count <= 0 ? -1 : count;
  }
  return *this;
}

Tween& Tween::SetOnComplete(std::function<void()> fn) {
  // The slot index carries no generation, so the Record check keeps a stale handle from replacing
  // another tween's callback.
  if (Record()) system_->CallbacksOf(index_).onComplete = std::move(fn);
  return *this;
}

Tween& Tween::SetOnUpdate(std::function<void(float)> fn) {
  if (TweenRecord* r = Record()) {
    // Read before the move; an empty function clears the flag.
    r->hasOnUpdate = static_cast<bool>(fn);
    system_->CallbacksOf(index_).onUpdate = std::move(fn);
  }
  return *this;
}

Tween& Tween::SetUseUnscaledTime(bool unscaled) {
  if (TweenRecord* r = Record()) r->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenRecord* r = Record(); r && !r->started) r->relative = relative;
  return *this;
}

bool Tween::IsActive() const { return Record() != nullptr; }

void Tween::Cancel() {
  if (Record()) system_->Retire(index_);
}

}  // namespace rv
