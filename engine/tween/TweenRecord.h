#pragma once
// One pooled tween or delayed call. Private to the tween folder: game code holds Tween handles.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace rv {

class ColorTarget;
class GameObject;

/// What a record drives. Axis kinds pick their component with TweenRecord::axis.
enum class TweenKind : uint8_t {
  Call,         ///< delayed call: no value, the completion is the point
  Value,        ///< float handed to the update callback
  Move,         ///< world position
  MoveLocal,    ///< local position
  MoveAxis,     ///< one component of the world position
  MoveLocalAxis,
  Scale,        ///< local scale
  ScaleAxis,
  RotateZ,      ///< local Euler z as a plain float, so several turns are possible
  RotateLocal,  ///< local Euler angles, componentwise
  Color,        ///< colour of the object's first ColorTarget
  Alpha,        ///< alpha of the object's first ColorTarget
};

enum class TweenState : uint8_t {
  Free,  ///< on the free list
  Live,  ///< waiting for its delay or running
  Dead,  ///< finished or cancelled during an update; released when the update ends
};

/// The hot part of a record, read every frame; its callables live apart in TweenCallbacks.
struct TweenRecord {
  TweenKind kind = TweenKind::Call;
  Ease ease = Ease::Linear;
  TweenState state = TweenState::Free;
  uint8_t axis = 0;          ///< 0 x, 1 y, 2 z for the axis kinds
  bool started = false;      ///< delay over and `from` captured
  bool reversed = false;     ///< current ping-pong leg runs to -> from
  bool pingPong = false;
  bool unscaled = false;     ///< counts real time instead of scaled time
  bool relative = false;     ///< `to` is an offset from the value at start
  bool hasOnUpdate = false;  ///< TweenCallbacks::onUpdate is set
  bool dormant = false;      ///< the value of the last update is not written yet (inactive owner)
  uint32_t generation = 1;   ///< bumped whenever the record stops being the same tween
  int32_t legsLeft = 1;      ///< legs still to play including the current one; < 0 forever
  float duration = 0;        ///< seconds per leg
  float invDuration = 0;     ///< 1 / duration, 0 for a zero-length leg
  double delayLeft = 0;      ///< seconds
  double legTime = 0;        ///< seconds into the current leg
  GameObject* owner = nullptr;
  ColorTarget* colorTarget = nullptr;  ///< found at start; nullptr: nothing to colour
  float from[4] = {};
  float to[4] = {};
};

/// The callables of the record in the same slot.
struct TweenCallbacks {
  std::function<void()> onComplete;
  std::function<void(float)> onUpdate;
};

}  // namespace rv
