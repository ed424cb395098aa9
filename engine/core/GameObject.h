#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace rv {

class Engine;

/// A node of the scene: name, tag, active flag, parent and children, transform, components.
/// Owned by the Engine (create with Engine::CreateObject, remove with Engine::Destroy); owns
/// its components. Pointers to it stay valid until it is destroyed.
class GameObject {
 public:
  GameObject(Engine& engine, std::string name, uint64_t id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return engine_; }
  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Runs OnEnable/OnDisable on the subtree's components whose effective state changes.
  void SetActive(bool on);

  /// Survives Engine::LoadScene.
  void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }
  bool dontDestroyOnLoad() const;
  bool destroyed() const { return destroyed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  GameObject* root();
  const std::vector<GameObject*>& children() const { return children_; }
  /// Makes room for `count` children, so that parenting up to that many allocates nothing
  /// (an object that pooled things stick to).
  void ReserveChildren(size_t count) { children_.reserve(count); }
  /// Moves this object under `newParent` (nullptr: to the top level). With worldPositionStays
  /// the world pose is kept, otherwise the local values are.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  /// Direct child by name, or a path "a/b/c" through children. Inactive children count.
  GameObject* FindChild(std::string_view path) const;

  /// Creates a component owned by this object. Awake and OnEnable run at once when the
  /// object is active; Start runs before the component's first update.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    if constexpr (requires { T::kKind; })
      if (!(kinds_ & T::kKind)) return nullptr;
    for (auto& c : components_)
      if (auto* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    if constexpr (requires { T::kKind; })
      if (!(kinds_ & T::kKind)) return;
    for (auto& c : components_)
      if (auto* t = As<T>(c.get())) out.push_back(t);
  }
  /// Searches this object, then its subtree depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (GameObject* ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  /// Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Every ComponentKind bit of the components this object holds.
  uint32_t componentKinds() const { return kinds_; }

 private:
  friend class Engine;
  // A final class has no subclasses, so its exact type decides; cheaper than a cast that
  // walks the hierarchy of every component it passes.
  template <class T>
  static T* As(Component* c) {
    if constexpr (requires { T::kKind; }) {
      if (!(c->kinds() & T::kKind)) return nullptr;
      // Only the constructor of the class that declares a bit sets it: no type test needed.
      if constexpr (std::is_same_v<typename T::KindClass, T>) return static_cast<T*>(c);
    }
    if constexpr (std::is_final_v<T>)
      return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
      return dynamic_cast<T*>(c);
  }
  void Attach(std::unique_ptr<Component> c);
  // Recomputes the hierarchy flag from the own flag and the parent's, and runs the enable or
  // disable hooks down the subtree where it changed. Callbacks may change the hierarchy
  // again: each step re-reads the flags rather than trusting what the caller saw.
  void RefreshActive();
  void RemoveChild(GameObject* child);

  Engine& engine_;
  // The parent link and the transform's write stamps share a cache line: per-step pose
  // watches walk exactly these.
  GameObject* parent_ = nullptr;
  Transform transform_{*this};
  uint64_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool activeInHierarchy_ = true;
  uint32_t kinds_ = 0;
  bool dontDestroyOnLoad_ = false;
  bool destroyed_ = false;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rv
