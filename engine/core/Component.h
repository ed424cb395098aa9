#pragma once
#include <coroutine>
#include <cstdint>

#include "engine/core/Sequence.h"

namespace rv {

class Engine;
class GameObject;
class Transform;
struct Collision2D;
class Collider2D;

/// Kinds of component that hot engine paths look for. A class sets its bit in its
/// constructor (Component::AddKind); GameObject::GetComponent<T> then skips objects that hold
/// no component of T's kind without a type test. A bit is only a filter: subclasses share it.
enum ComponentKind : uint32_t {
  kKindRectTransform = 1u << 0,
  kKindCanvas = 1u << 1,
  kKindCanvasGroup = 1u << 2,
  kKindRectMask = 1u << 3,
  kKindGraphic = 1u << 4,
  kKindSelectable = 1u << 5,
  kKindPointerHandler = 1u << 6,  ///< set by PointerHandler's constructor
  kKindCollider2D = 1u << 7,
  kKindRigidbody2D = 1u << 8,
};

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
  /// Every fixed step (0.02 s of scaled time), before the physics step. The default (like
  /// those of Update and LateUpdate) tells the engine to stop calling it.
  virtual void FixedUpdate() { unusedPhases_ |= kPhaseFixed; }
  /// After a physics step, for a solid contact that began in it; `c` is valid only during the call.
  virtual void OnCollisionEnter2D(const Collision2D& c) { (void)c; }
  /// After a physics step, when a trigger collider first overlaps `other`.
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  /// Every frame.
  virtual void Update() { unusedPhases_ |= kPhaseUpdate; }
  /// Every frame, after updates, tweens and sequences.
  virtual void LateUpdate() { unusedPhases_ |= kPhaseLate; }
  /// Each time the component stops being active and enabled.
  virtual void OnDisable() {}
  /// Once, before the component is deleted.
  virtual void OnDestroy() {}
  /// On a component kept by SetDontDestroyOnLoad, once the objects of the scene it outlived
  /// are gone (before the next scene is built): drop every reference into that scene.
  virtual void OnSceneUnloaded() {}
  /// true: the application goes to the background; false: it comes back.
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }

 /// Position in the engine's call order: the object's creation, then this component's index.
  uint64_t sceneOrder() const { return sceneOrder_; }
  uint32_t kinds() const { return kinds_; }

 protected:
  void AddKind(uint32_t kind) { kinds_ |= kind; }
  /// true: the engine stops calling FixedUpdate, Update and LateUpdate until this is called
  /// with false (for a component with nothing to do until code wakes it, like an idle
  /// particle emitter). Resumed during a frame, the hooks run from that phase on when the
  /// component lies ahead of the phase's walk, else from the next frame.
  void SetUpdatesPaused(bool paused);

 private:
  friend class GameObject;
  friend class Engine;
  friend class PointerHandler;
  enum Phase : uint8_t { kPhaseFixed = 1, kPhaseUpdate = 2, kPhaseLate = 4 };
  GameObject* gameObject_ = nullptr;
  uint64_t sceneOrder_ = 0;
  uint32_t kinds_ = 0;
  uint8_t unusedPhases_ = 0;  // phases whose default hook ran: never called again
  uint8_t listedPhases_ = 0;  // phases whose engine list holds this component
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool updatesPaused_ = false;
};

}  // namespace rv
