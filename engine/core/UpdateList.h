#pragma once
#include <cstddef>
#include <vector>

namespace rv {

class Component;

/// The components one frame phase calls, in scene order (object creation, then the order the
/// components were added to their object). Holds non-owning pointers: the engine removes a
/// component before it is deleted. Safe to change while it is being walked: an entry added
/// behind the walk is reached in this walk, one removed is not.
class UpdateList {
 public:
  UpdateList() { items_.reserve(256); }
  /// No-op when `c` is already listed.
  void Add(Component* c);
  /// No-op when `c` is not listed.
  void Remove(Component* c);
  size_t size() const { return items_.size(); }

  /// Calls fn(Component*) on each entry; fn may add and remove entries.
  template <class Fn>
  void ForEach(Fn&& fn) {
    walking_ = true;
    for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(items_.size()); ++cursor_)
      fn(items_[static_cast<size_t>(cursor_)]);
    walking_ = false;
  }

 private:
  size_t LowerBound(const Component* c) const;

  std::vector<Component*> items_;
  std::ptrdiff_t cursor_ = 0;
  bool walking_ = false;
};

}  // namespace rv
