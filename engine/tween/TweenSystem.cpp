#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/ColorTarget.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRecord.h"

namespace rv {

// Records live in fixed chunks so that a callback starting tweens (and so growing the pool)
// never moves the record whose callback is running.
struct TweenChunk {
  static constexpr uint32_t kShift = 9;
  static constexpr uint32_t kSize = 1u << kShift;  // records
  static constexpr uint32_t kMask = kSize - 1;
  TweenRecord records[kSize];
  TweenCallbacks callbacks[kSize];
};
static_assert(TweenChunk::kSize == TweenSystem::kInitialCapacity);

namespace {

// Seconds. Frame times summed in floating point land a hair short of round durations
// (60 frames of 1/60 s against 1 s); this keeps such a tween from spilling into a 61st frame.
constexpr double kTimeSlack = 1e-6;
// Degrees. An angle read back from a rotation is off by about this much, so a target that
// was meant as exactly half a turn away is not mistaken for a slightly longer one.
constexpr float kHalfTurnSlack = 1e-2f;

int ComponentCount(TweenKind kind) {
  switch (kind) {
    case TweenKind::Call: return 0;
    case TweenKind::Move:
    case TweenKind::MoveLocal:
    case TweenKind::Scale:
    case TweenKind::RotateLocal: return 3;
    case TweenKind::Color: return 4;
    default: return 1;
  }
}

float& Axis(Vec3& v, uint8_t axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void Store(float* dst, Vec3 v) {
  dst[0] = v.x;
  dst[1] = v.y;
  dst[2] = v.z;
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
  chunks_.reserve(64);
  Grow();
}

TweenSystem::~TweenSystem() = default;

size_t TweenSystem::Capacity() const { return chunks_.size() * TweenChunk::kSize; }
size_t TweenSystem::ActiveCount() const { return live_; }

TweenRecord& TweenSystem::Slot(uint32_t index) const {
  return chunks_[index >> TweenChunk::kShift]->records[index & TweenChunk::kMask];
}

TweenCallbacks& TweenSystem::CallbacksOf(uint32_t index) const {
  return chunks_[index >> TweenChunk::kShift]->callbacks[index & TweenChunk::kMask];
}

TweenRecord* TweenSystem::Find(uint32_t index, uint32_t generation) const {
  if (index >= Capacity()) return nullptr;
  TweenRecord& r = Slot(index);
  return r.generation == generation && r.state == TweenState::Live ? &r : nullptr;
}

void TweenSystem::Grow() {
  const uint32_t base = static_cast<uint32_t>(Capacity());
  chunks_.push_back(std::make_unique<TweenChunk>());
  const size_t cap = Capacity();
  free_.reserve(cap);
  active_.reserve(2 * cap);  // room for stale entries between compactions
  retired_.reserve(cap);
  // Lowest index on top: a fresh pool hands out records in memory order.
  for (uint32_t i = TweenChunk::kSize; i-- > 0;) free_.push_back(base + i);
}

uint32_t TweenSystem::Acquire() {
  if (free_.empty()) Grow();
  const uint32_t index = free_.back();
  free_.pop_back();
  return index;
}

Tween TweenSystem::Start(TweenKind kind, GameObject* owner, const float* to, float seconds,
                         uint8_t axis) {
  const uint32_t index = Acquire();
  TweenRecord& r = Slot(index);
  r.kind = kind;
  r.ease = Ease::Linear;
  r.state = TweenState::Live;
  r.axis = axis;
  r.started = false;
  r.reversed = false;
  r.pingPong = false;
  r.unscaled = false;
  r.relative = false;
  r.hasOnUpdate = false;
  r.legsLeft = 1;
  r.duration = seconds > 0.f ? seconds : 0.f;  // also turns NaN into 0
  r.invDuration = r.duration > 0.f ? 1.f / r.duration : 0.f;
  r.delayLeft = 0;
  r.legTime = 0;
  r.owner = owner;
  r.colorTarget = nullptr;
  const int n = ComponentCount(kind);
  for (int i = 0; i < 4; ++i) {
    r.from[i] = 0.f;
    r.to[i] = i < n ? to[i] : 0.f;
  }
  active_.push_back({index, r.generation});
  ++live_;
  return Tween(this, index, r.generation);
}

void TweenSystem::Retire(uint32_t index) {
  TweenRecord& r = Slot(index);
  if (r.dormant) Flush(r);  // "values stay where they are": where the last update put them
  if (++r.generation == 0) r.generation = 1;  // 0 belongs to empty handles
  --live_;
  stale_ = true;
  if (updating_) {
    r.state = TweenState::Dead;
    retired_.push_back(index);
  } else {
    Release(index);
  }
}

void TweenSystem::Release(uint32_t index) {
  TweenRecord& r = Slot(index);
  r.state = TweenState::Free;
  r.owner = nullptr;
  r.colorTarget = nullptr;
  // Captures die last: their destructors may call back into the system.
  TweenCallbacks& cb = CallbacksOf(index);
  std::function<void()> complete = std::move(cb.onComplete);
  std::function<void(float)> update = std::move(cb.onUpdate);
  cb.onComplete = nullptr;
  cb.onUpdate = nullptr;
  free_.push_back(index);
}

void TweenSystem::Compact() {
  stale_ = false;
  active_.erase(std::remove_if(active_.begin(), active_.end(),
                               [this](const Entry& e) {
                                 const TweenRecord& r = Slot(e.index);
                                 return r.generation != e.generation ||
                                        r.state != TweenState::Live;
                               }),
                active_.end());
}

// ---- starting --------------------------------------------------------------------------------

namespace {
bool Usable(const GameObject* obj) { return obj && !obj->destroyed(); }
}  // namespace

Tween TweenSystem::Move(GameObject* obj, Vec3 to, float seconds) {
  if (!Usable(obj)) return {};
  const float v[3] = {to.x, to.y, to.z};
  return Start(TweenKind::Move, obj, v, seconds);
}

Tween TweenSystem::MoveLocal(GameObject* obj, Vec3 to, float seconds) {
  if (!Usable(obj)) return {};
  const float v[3] = {to.x, to.y, to.z};
  return Start(TweenKind::MoveLocal, obj, v, seconds);
}

Tween TweenSystem::MoveX(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::MoveAxis, obj, &to, seconds, 0) : Tween();
}
Tween TweenSystem::MoveY(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::MoveAxis, obj, &to, seconds, 1) : Tween();
}
Tween TweenSystem::MoveZ(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::MoveAxis, obj, &to, seconds, 2) : Tween();
}
Tween TweenSystem::MoveLocalX(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::MoveLocalAxis, obj, &to, seconds, 0) : Tween();
}
Tween TweenSystem::MoveLocalY(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::MoveLocalAxis, obj, &to, seconds, 1) : Tween();
}
Tween TweenSystem::MoveLocalZ(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::MoveLocalAxis, obj, &to, seconds, 2) : Tween();
}

Tween TweenSystem::Scale(GameObject* obj, Vec3 to, float seconds) {
  if (!Usable(obj)) return {};
  const float v[3] = {to.x, to.y, to.z};
  return Start(TweenKind::Scale, obj, v, seconds);
}

Tween TweenSystem::ScaleUniform(GameObject* obj, float to, float seconds) {
  return Scale(obj, {to, to, to}, seconds);
}

Tween TweenSystem::ScaleX(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::ScaleAxis, obj, &to, seconds, 0) : Tween();
}
Tween TweenSystem::ScaleY(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::ScaleAxis, obj, &to, seconds, 1) : Tween();
}
Tween TweenSystem::ScaleZ(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::ScaleAxis, obj, &to, seconds, 2) : Tween();
}

Tween TweenSystem::RotateZ(GameObject* obj, float toDegrees, float seconds) {
  return Usable(obj) ? Start(TweenKind::RotateZ, obj, &toDegrees, seconds) : Tween();
}

Tween TweenSystem::RotateLocal(GameObject* obj, Vec3 toDegrees, float seconds) {
  if (!Usable(obj)) return {};
  const float v[3] = {toDegrees.x, toDegrees.y, toDegrees.z};
  return Start(TweenKind::RotateLocal, obj, v, seconds);
}

Tween TweenSystem::ColorTo(GameObject* obj, Color to, float seconds) {
  if (!Usable(obj)) return {};
  const float v[4] = {to.r, to.g, to.b, to.a};
  return Start(TweenKind::Color, obj, v, seconds);
}

Tween TweenSystem::Alpha(GameObject* obj, float to, float seconds) {
  return Usable(obj) ? Start(TweenKind::Alpha, obj, &to, seconds) : Tween();
}

Tween TweenSystem::Value(float from, float to, float seconds,
                         std::function<void(float)> onUpdate, GameObject* owner) {
  if (owner && owner->destroyed()) return {};
  Tween t = Start(TweenKind::Value, owner, &to, seconds);
  TweenRecord& r = Slot(t.index_);
  r.from[0] = from;
  r.hasOnUpdate = static_cast<bool>(onUpdate);
  CallbacksOf(t.index_).onUpdate = std::move(onUpdate);
  return t;
}

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> fn, GameObject* owner) {
  if (owner && owner->destroyed()) return {};
  Tween t = Start(TweenKind::Call, owner, nullptr, seconds);
  CallbacksOf(t.index_).onComplete = std::move(fn);
  return t;
}

// ---- cancelling and queries -----------------------------------------------------------------

void TweenSystem::CancelAll(GameObject* obj) {
  if (!obj) return;
  // Retiring never touches active_, so the walk is safe even from inside a callback.
  for (size_t i = 0; i < active_.size(); ++i) {
    const Entry e = active_[i];
    const TweenRecord& r = Slot(e.index);
    if (r.generation == e.generation && r.state == TweenState::Live && r.owner == obj)
      Retire(e.index);
  }
}

void TweenSystem::Cancel(uint64_t id) {
  const uint32_t index = static_cast<uint32_t>(id & 0xffffffffu);
  const uint32_t generation = static_cast<uint32_t>(id >> 32);
  if (Find(index, generation)) Retire(index);
}

bool TweenSystem::IsTweening(const GameObject* obj) const {
  if (!obj) return false;
  for (const Entry& e : active_) {
    const TweenRecord& r = Slot(e.index);
    if (r.generation == e.generation && r.state == TweenState::Live && r.owner == obj)
      return true;
  }
  return false;
}

// ---- running ---------------------------------------------------------------------------------

namespace {

// Reads the start value; from here on the tween owns its property.
void Begin(TweenRecord& r) {
  r.started = true;
  if (r.kind == TweenKind::Call) return;
  if (r.kind != TweenKind::Value) {
    Transform& tr = r.owner->transform();
    switch (r.kind) {
      case TweenKind::Move: Store(r.from, tr.position()); break;
      case TweenKind::MoveLocal: Store(r.from, tr.localPosition()); break;
      case TweenKind::MoveAxis: {
        Vec3 p = tr.position();
        r.from[0] = Axis(p, r.axis);
        break;
      }
      case TweenKind::MoveLocalAxis: {
        Vec3 p = tr.localPosition();
        r.from[0] = Axis(p, r.axis);
        break;
      }
      case TweenKind::Scale: Store(r.from, tr.localScale()); break;
      case TweenKind::ScaleAxis: {
        Vec3 s = tr.localScale();
        r.from[0] = Axis(s, r.axis);
        break;
      }
      case TweenKind::RotateZ: r.from[0] = tr.localEulerAngles().z; break;
      case TweenKind::RotateLocal: Store(r.from, tr.localEulerAngles()); break;
      case TweenKind::Color:
      case TweenKind::Alpha: {
        r.colorTarget = r.owner->GetComponent<ColorTarget>();
        if (!r.colorTarget) break;
        const Color c = r.colorTarget->GetColor();
        if (r.kind == TweenKind::Alpha) {
          r.from[0] = c.a;
        } else {
          r.from[0] = c.r;
          r.from[1] = c.g;
          r.from[2] = c.b;
          r.from[3] = c.a;
        }
        break;
      }
      default: break;
    }
  }
  const int n = ComponentCount(r.kind);
  if (r.relative) {
    for (int i = 0; i < n; ++i) r.to[i] += r.from[i];
  } else if (r.kind == TweenKind::RotateZ || r.kind == TweenKind::RotateLocal) {
    // Angles read back in [0, 360): an absolute target is reached the short way (330 to 30
    // turns +60, not -300). Half-turn ties keep the angle as read, so steps of 180 keep
    // their direction.
    for (int i = 0; i < n; ++i) {
      const float d = r.to[i] - r.from[i];
      if (std::fabs(d) > 180.f + kHalfTurnSlack) r.from[i] += 360.f * std::round(d / 360.f);
    }
  }
}

// Writes the record's value to its target; `at(i)` gives component i of the value. A template
// so the running path computes each component in place.
template <class At>
[[gnu::always_inline]] inline void Put(TweenRecord& r, At at) {
  switch (r.kind) {
    case TweenKind::Call:
    case TweenKind::Value: return;
    case TweenKind::Move: r.owner->transform().SetPosition({at(0), at(1), at(2)}); return;
    case TweenKind::MoveLocal: r.owner->transform().SetLocalPosition({at(0), at(1), at(2)}); return;
    case TweenKind::MoveAxis: {
      Transform& tr = r.owner->transform();
      Vec3 p = tr.position();
      Axis(p, r.axis) = at(0);
      tr.SetPosition(p);
      return;
    }
    case TweenKind::MoveLocalAxis: {
      Transform& tr = r.owner->transform();
      Vec3 p = tr.localPosition();
      Axis(p, r.axis) = at(0);
      tr.SetLocalPosition(p);
      return;
    }
    case TweenKind::Scale: r.owner->transform().SetLocalScale({at(0), at(1), at(2)}); return;
    case TweenKind::ScaleAxis: {
      Transform& tr = r.owner->transform();
      Vec3 s = tr.localScale();
      Axis(s, r.axis) = at(0);
      tr.SetLocalScale(s);
      return;
    }
    case TweenKind::RotateZ: {
      Transform& tr = r.owner->transform();
      Vec3 e = tr.localEulerAngles();
      e.z = at(0);
      tr.SetLocalEulerAngles(e);
      return;
    }
    case TweenKind::RotateLocal:
      r.owner->transform().SetLocalEulerAngles({at(0), at(1), at(2)});
      return;
    case TweenKind::Color:
      if (r.colorTarget) r.colorTarget->SetColor({at(0), at(1), at(2), at(3)});
      return;
    case TweenKind::Alpha:
      if (r.colorTarget) r.colorTarget->SetColor(r.colorTarget->GetColor().WithAlpha(at(0)));
      return;
  }
}

// The eased position in the current leg at its leg time.
float LegValue(const TweenRecord& r) {
  float ratio = static_cast<float>(r.legTime) * r.invDuration;
  if (r.reversed) ratio = 1.f - ratio;
  return Evaluate(r.ease, ratio);
}

// Sets the value at `eased`; returns what the update callback receives.
[[gnu::always_inline]] inline float Apply(TweenRecord& r, float eased) {
  const auto at = [&r, eased](int i) { return r.from[i] + (r.to[i] - r.from[i]) * eased; };
  Put(r, at);
  return r.kind == TweenKind::Value ? at(0) : eased;
}

// Sets the value exactly at one end of the leg.
float ApplyEnd(TweenRecord& r, bool atFrom) {
  const float* v = atFrom ? r.from : r.to;
  Put(r, [v](int i) { return v[i]; });
  if (r.kind == TweenKind::Value) return v[0];
  return atFrom ? 0.f : 1.f;
}

// The current leg is over at leg time `t`: moves to the next leg, or reports the last one
// done. Sets the value and returns the update callback's argument in `arg`.
bool EndLeg(TweenRecord& r, double t, float& arg) {
  const double duration = r.duration;
  bool legEndAtFrom = r.reversed;
  while (t + kTimeSlack >= duration) {
    legEndAtFrom = r.reversed;
    if (r.legsLeft > 0 && --r.legsLeft == 0) {
      r.legTime = 0;
      arg = ApplyEnd(r, legEndAtFrom);
      return true;
    }
    t = std::max(0.0, t - duration);
    if (r.pingPong) r.reversed = !r.reversed;
    if (duration <= 0) {  // endless and zero-length: one leg per update
      r.legTime = 0;
      arg = ApplyEnd(r, legEndAtFrom);
      return false;
    }
  }
  r.legTime = t;
  arg = Apply(r, LegValue(r));
  return false;
}

// Kinds whose written value depends on nothing but the record and the owner's own local
// values, so it can be written later with the same result (not the world kinds: the parent
// may move meanwhile; not RotateZ: it re-reads the Euler angles it writes).
bool HeldWhileInactive(TweenKind kind) {
  switch (kind) {
    case TweenKind::MoveLocal:
    case TweenKind::MoveLocalAxis:
    case TweenKind::Scale:
    case TweenKind::ScaleAxis:
    case TweenKind::RotateLocal:
    case TweenKind::Color:
    case TweenKind::Alpha: return true;
    default: return false;
  }
}

}  // namespace

void TweenSystem::Flush(TweenRecord& r) {
  r.dormant = false;
  --dormant_;
  Apply(r, LegValue(r));
}

void TweenSystem::WakeOwner(const GameObject* obj) {
  for (const Entry& e : active_) {
    TweenRecord& r = Slot(e.index);
    if (r.generation == e.generation && r.dormant && r.owner == obj) Flush(r);
  }
}

void TweenSystem::Update(float scaledDt, float unscaledDt) {
  if (updating_) return;
  if (stale_) Compact();
  updating_ = true;
  // Entries appended by callbacks lie past n: they start with the next update.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry e = active_[i];  // a copy: callbacks may grow active_
    TweenRecord& r = Slot(e.index);
    // Retiring bumps the generation, so this alone skips ended records.
    if (r.generation != e.generation) continue;

    double dt = r.unscaled ? unscaledDt : scaledDt;
    if (!r.started) [[unlikely]] {
      if (r.delayLeft - dt > kTimeSlack) {
        r.delayLeft -= dt;
        continue;
      }
      dt = std::max(0.0, dt - r.delayLeft);
      r.delayLeft = 0;
      if (dormant_ > 0 && r.owner) WakeOwner(r.owner);  // it reads what they hold back
      Begin(r);
    }

    const double t = r.legTime + dt;
    float arg;
    bool finished = false;
    if (t + kTimeSlack < r.duration) [[likely]] {  // mid-leg
      r.legTime = t;
      if (!r.hasOnUpdate && HeldWhileInactive(r.kind) && !r.owner->activeInHierarchy()) {
        if (!r.dormant) {
          r.dormant = true;
          ++dormant_;
        }
        continue;
      }
      arg = Apply(r, LegValue(r));
    } else {
      finished = EndLeg(r, t, arg);
    }
    if (r.dormant) {  // written just now
      r.dormant = false;
      --dormant_;
    }
    if (r.hasOnUpdate) {
      CallbacksOf(e.index).onUpdate(arg);
      if (r.generation != e.generation) continue;  // cancelled by its own callback
    }
    if (finished) {
      // Over before the completion runs, so the callback sees a stale handle and may start
      // a new tween on the same object. The record stays put until the update ends.
      Retire(e.index);
      if (TweenCallbacks& cb = CallbacksOf(e.index); cb.onComplete) cb.onComplete();
    }
  }
  updating_ = false;
  for (uint32_t index : retired_) Release(index);
  retired_.clear();
  if (stale_) Compact();
}

}  // namespace rv
