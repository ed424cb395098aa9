#pragma once
#include <cstdint>

// Counts heap allocations made through operator new while counting is on. Linked into the
// benchmarks and the tests only (it replaces the global operator new).
namespace rv::alloc {
void StartCounting();
/// Stops and returns the number of allocations since StartCounting.
uint64_t StopCounting();
}  // namespace rv::alloc
