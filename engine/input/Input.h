#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace rv {

class GameObject;

/// One raw input happening, from the window or from a headless script. Positions are in
/// screen pixels, origin top-left, y down.
struct InputEvent {
  enum class Type { PointerDown, PointerUp, PointerMove, BackKey, Scroll, StartKey };
  Type type;
  Vec2 position{};
  /// Scroll: wheel steps, y positive when the wheel turns away from the player (up).
  Vec2 scroll{};
};

/// Finds the interface element under a screen point (implemented by the interface layer).
class Raycaster {
 public:
  virtual ~Raycaster() = default;
  /// The topmost element that blocks the pointer at `screen`, or nullptr.
  virtual GameObject* Raycast(Vec2 screen) const = 0;
};

/// Consumes this frame's pointer state to produce interface events (press, release, click);
/// runs right after the input phase of every frame.
class InputModule {
 public:
  virtual ~InputModule() = default;
  virtual void Process() = 0;
  /// `g` is being destroyed: drop every reference to it.
  virtual void Forget(const GameObject* g) { (void)g; }
};

/// The primary pointer and the back key as the game sees them this frame. Events queued
/// between frames are applied at the start of the next frame, in order.
class Input {
 public:
  Input() { queue_.reserve(32); }
  /// Thread: main. Events are applied at the next BeginFrame.
  void Queue(const InputEvent& e) { queue_.push_back(e); }
  /// Drops the events queued since the last frame (a touch that only wakes the game).
  void DiscardQueued() { queue_.clear(); }
  /// Applies the queued events; called by the frame loop.
  void BeginFrame();

  bool GetPointerDown() const { return down_; }  ///< went down this frame
  bool GetPointer() const { return held_; }      ///< is down
  bool GetPointerUp() const { return up_; }      ///< went up this frame
  bool GetBackKeyDown() const { return back_; }
  /// Space or Enter was pressed this frame (the title starts a run with it).
  bool GetStartKeyDown() const { return start_; }
  Vec2 pointerPosition() const { return position_; }
  /// Wheel steps turned this frame at the pointer's position (y positive: up).
  Vec2 scrollDelta() const { return scroll_; }

  /// Where scripted presses of the play area land (screen pixels); kept clear of controls.
  Vec2 playAreaPoint() const { return playAreaPoint_; }
  void SetPlayAreaPoint(Vec2 p) { playAreaPoint_ = p; }

  /// Not owned. Null means nothing is ever under the pointer.
  void SetRaycaster(const Raycaster* r) { raycaster_ = r; }
  const Raycaster* raycaster() const { return raycaster_; }
  /// Whether an interface element is under the pointer now.
  bool IsPointerOverElement() const;
  /// The element under the pointer now, or nullptr.
  GameObject* ElementUnderPointer() const;
  /// The element the last press landed on (kept until the next press), or nullptr.
  GameObject* selected() const { return selected_; }
  void SetSelected(GameObject* g) { selected_ = g; }
  /// Forgets references to `g` (it is being destroyed).
  void Forget(const GameObject* g);

  /// Not owned; nullptr to remove.
  void SetInputModule(InputModule* m) { module_ = m; }
  InputModule* inputModule() const { return module_; }

 private:
  std::vector<InputEvent> queue_;
  bool down_ = false, held_ = false, up_ = false, back_ = false, start_ = false;
  Vec2 position_{};
  Vec2 scroll_{};
  Vec2 playAreaPoint_{360, 700};
  const Raycaster* raycaster_ = nullptr;
  InputModule* module_ = nullptr;
  GameObject* selected_ = nullptr;
};

}  // namespace rv
