/*
 * Replaces the global new and delete so that benchmarks can count allocations. Every form of new
 * here goes through CountedAlloc, which adds to an atomic counter while the flag set by
 * StartCounting is on. Memory comes from malloc, so the deletes must give it back with free.
 */
#include "bench/support/AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<uint64_t> g_count{0};

void* CountedAlloc(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be mistaken below for running out of memory.
  if (n == 0) n = 1;
  void* p = std::malloc(n);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

namespace rv::alloc {
void StartCounting() {
  // Zeroed before the flag goes up, so no allocation counted in this run is wiped.
  g_count = 0;
  g_counting = true;
}
uint64_t StopCounting() {
  g_counting = false;
  return g_count.load();
}
}  // namespace rv::alloc

void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return CountedAlloc(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return CountedAlloc(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
