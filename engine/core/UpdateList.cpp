/*
 * Keeps components sorted by sceneOrder and shifts the walk's cursor whenever an edit moves the
 * entries under it. Lookup is a binary search on that key, so it must not change while a component
 * is listed.
 */
#include "engine/core/UpdateList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace rv {

size_t UpdateList::LowerBound(const Component* c) const {
  auto it = std::lower_bound(items_.begin(), items_.end(), c->sceneOrder(),
                             [](const Component* a, uint64_t key) { return a->sceneOrder() < key; });
  return static_cast<size_t>(it - items_.begin());
}

void UpdateList::Add(Component* c) {
  const size_t p = LowerBound(c);
  if (p < items_.size() && items_[p] == c) return;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(p), c);
  if (walking_ && static_cast<std::ptrdiff_t>(p) <= cursor_) ++cursor_;
}

void UpdateList::Remove(Component* c) {
  const size_t p = LowerBound(c);
  if (p >= items_.size() || items_[p] != c) return;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(p));
  // Removing the entry at cursor 3 sets it to 2, and the loop's increment then lands on the
  // successor.
  if (walking_ && static_cast<std::ptrdiff_t>(p) <= cursor_) --cursor_;
}

}  // namespace rv
