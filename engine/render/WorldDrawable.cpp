#include "engine/render/WorldDrawable.h"

#include <algorithm>

namespace rv {

namespace {
struct Registry {
  std::vector<WorldDrawable*> items;
  bool dirty = false;
  uint64_t nextSequence = 1;
  Registry() { items.reserve(1024); }
};
Registry& TheRegistry() {
  static Registry r;
  return r;
}
}  // namespace

WorldDrawable::WorldDrawable() : sequence_(TheRegistry().nextSequence++) {}

WorldDrawable::~WorldDrawable() { Hide(); }

void WorldDrawable::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  if (listed_) TheRegistry().dirty = true;
}

void WorldDrawable::Show(Engine& engine) {
  engine_ = &engine;
  if (listed_) return;
  listed_ = true;
  Registry& r = TheRegistry();
  r.items.push_back(this);
  r.dirty = true;
}

void WorldDrawable::Hide() {
  if (!listed_) return;
  listed_ = false;
  auto& items = TheRegistry().items;
  items.erase(std::find(items.begin(), items.end(), this));
}

const std::vector<WorldDrawable*>& WorldDrawable::Listed() {
  Registry& r = TheRegistry();
  if (r.dirty) {
    // Sequences are unique, so the order is total and std::sort (which allocates nothing) is
    // as stable as a stable sort.
    std::sort(r.items.begin(), r.items.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
      if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
      return a->sequence_ < b->sequence_;
    });
    r.dirty = false;
  }
  return r.items;
}

size_t WorldDrawable::ListedCount() { return TheRegistry().items.size(); }

}  // namespace rv
