/*
 * Maintains the object tree and the cached flag telling whether an object is active together with
 * all its ancestors. SetActive and SetParent both end in RefreshActive, which carries a change
 * down the tree and has the engine run the component hooks; Attach does the same for one new
 * component. Parent and child links are plain pointers, since the engine owns the objects.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace rv {

GameObject::GameObject(Engine& engine, std::string name, uint64_t id)
    : engine_(engine), id_(id), name_(std::move(name)) {
  components_.reserve(4);
}

GameObject::~GameObject() = default;

// The root's flag decides for the whole tree; one set on a child has no effect while it has a
// parent.
bool GameObject::dontDestroyOnLoad() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->dontDestroyOnLoad_;
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  RefreshActive();
}

// Stops where the flag stays the same, since nothing below can change either: activating a child
// under an inactive parent runs no hooks.
void GameObject::RefreshActive() {
  const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) engine_.tweens().Wake(*this);
  if (!destroyed_) {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (now) {
        engine_.AwakeComponent(c);
        // Awake may have deactivated the object, so the flag is read again.
        if (c->enabled_ && activeInHierarchy_) engine_.EnableComponent(c);
      } else if (!activeInHierarchy_) {
        engine_.DisableComponent(c);
        engine_.sequences().StopAll(c);
      }
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  // Sorts by object id, then by position in the object: the second component of object 3 gets 3 *
  // 65536 + 1 = 196609. The cap keeps a large index out of the id bits.
  raw->sceneOrder_ = (id_ << 16) | std::min<uint64_t>(components_.size(), 0xFFFF);
  kinds_ |= raw->kinds_;
  // Stored before Awake runs, so GetComponent already finds it there.
  components_.push_back(std::move(c));
  if (activeInHierarchy()) {
    engine_.AwakeComponent(raw);
    if (raw->enabled_ && activeInHierarchy()) engine_.EnableComponent(raw);
  }
}

void GameObject::RemoveChild(GameObject* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before the parent link changes, because the world pose depends on the old chain.
  Vec3 wp = transform_.position();
  Quat wr = transform_.rotation();
  Vec3 ws = transform_.lossyScale();
  transform_.MoveWatchers(parent_, newParent);
  if (parent_) parent_->RemoveChild(this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  transform_.Restamp();  // a new chain for whoever watches this one's pose
  if (worldPositionStays) {
    transform_.SetPosition(wp);
    transform_.SetRotation(wr);
    Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
    // World scale 2 under a parent of scale 4 gives local 0.5; a parent axis of 0 gives 0 instead
    // of a division by zero.
    auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    transform_.SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  RefreshActive();
}

// Takes the first match at each level and never backtracks: with two children "a", only the first
// is searched for "a/b". An empty path gives nullptr, and "a/" finds the same child as "a".
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* ch : cur->children_)
      if (!ch->destroyed_ && ch->name_ == part) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

}  // namespace rv
