#pragma once
#include <coroutine>

#include "engine/core/Sequence.h"

namespace rv {

class Engine;
class GameObject;
class Transform;
struct Collision2D;
class Collider2D;

/// Base of every behaviour. A component is owned by its GameObject (created with
/// GameObject::AddComponent, destroyed with the object); everyone else holds plain,
/// non-owning pointers. The engine calls the lifecycle hooks below at fixed moments.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  /// Enabling or disabling runs OnEnable / OnDisable when the object is active.
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;

  /// Starts a timed sequence owned by this component. It ends when it returns, when this
  /// component is destroyed, or when its object is deactivated.
  void StartSequence(Sequence seq);
  void StopAllSequences();

  // Lifecycle, in the order the engine calls them. All run on the main thread.
  /// Once, when the component first exists on an active object.
  virtual void Awake() {}
  /// Each time the component becomes active and enabled.
  virtual void OnEnable() {}
  /// Once, before the first frame in which the component is active and enabled.
  virtual void Start() {}
  /// Every fixed step (0.02 s of scaled time), before the physics step.
  virtual void FixedUpdate() {}
  /// After a physics step, for a solid contact that began in it; `c` is valid only during the call.
  virtual void OnCollisionEnter2D(const Collision2D& c) { (void)c; }
  /// After a physics step, when a trigger collider first overlaps `other`.
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  /// Every frame.
  virtual void Update() {}
  /// Every frame, after updates, tweens and sequences.
  virtual void LateUpdate() {}
  /// Each time the component stops being active and enabled.
  virtual void OnDisable() {}
  /// Once, before the component is deleted.
  virtual void OnDestroy() {}
  /// true: the application goes to the background; false: it comes back.
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
};

}  // namespace rv
