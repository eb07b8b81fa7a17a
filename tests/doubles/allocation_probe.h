// Replaces the global operator new and delete of the program that links it: counts the
// allocations and the blocks still live, and can make one chosen allocation fail.
#pragma once

#include <cstddef>

namespace allocation_probe {

// Allocations made since the program started, including failed ones.
std::size_t Allocations();
// Blocks allocated and not yet freed.
std::ptrdiff_t LiveBlocks();

// While alive, the allocation with the given number (0 for the next one) fails: the
// throwing forms throw std::bad_alloc, the nothrow forms return null. Later ones succeed.
class ScopedFailure {
 public:
  explicit ScopedFailure(std::size_t allocationsBeforeFailure);
  ~ScopedFailure();
  ScopedFailure(const ScopedFailure&) = delete;
  ScopedFailure& operator=(const ScopedFailure&) = delete;
  // True once the chosen allocation has been refused.
  bool Triggered() const;
};

}  // namespace allocation_probe
