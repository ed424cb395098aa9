#include "engine/render/WorldDrawable.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Engine.h"

namespace rv {

namespace {
struct Registry {
  std::vector<WorldDrawable*> items;
  bool dirty = false;
  Registry() { items.reserve(1024); }
};
Registry& RegistryOf(Engine& engine) { return engine.RunState<Registry>(); }

// Only the order of the ranks matters (ties within one engine's list), so one counter serves
// every engine.
std::atomic<uint64_t> g_nextSequence{1};
}  // namespace

WorldDrawable::WorldDrawable() : sequence_(g_nextSequence.fetch_add(1, std::memory_order_relaxed)) {}

WorldDrawable::~WorldDrawable() { Hide(); }

void WorldDrawable::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  if (listed_) RegistryOf(*engine_).dirty = true;
}

void WorldDrawable::Show(Engine& engine) {
  if (listed_) return;
  engine_ = &engine;
  listed_ = true;
  Registry& r = RegistryOf(engine);
  r.items.push_back(this);
  r.dirty = true;
}

void WorldDrawable::Hide() {
  if (!listed_) return;
  listed_ = false;
  auto& items = RegistryOf(*engine_).items;
  items.erase(std::find(items.begin(), items.end(), this));
}

const std::vector<WorldDrawable*>& WorldDrawable::Listed(Engine& engine) {
  Registry& r = RegistryOf(engine);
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

size_t WorldDrawable::ListedCount(Engine& engine) { return RegistryOf(engine).items.size(); }

}  // namespace rv
