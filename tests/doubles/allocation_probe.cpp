/*
 * Sends the operator new and delete forms defined below through one Allocate and one Free built on
 * malloc, which keep the shared counters. ScopedFailure holds no state of its own: it writes the
 * number of the allocation to refuse into a global that Allocate compares with its running count.
 * Since that global is shared, only one ScopedFailure should be alive at a time.
 */
#include "allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The largest number, which the running count does not reach in practice, so no allocation matches
// it.
constexpr std::size_t kNoFailure = static_cast<std::size_t>(-1);

// These atomics are initialised from constants, before any dynamic initialisation, so allocations
// made by other static constructors are already counted correctly.
std::atomic<std::size_t> allocations{0};
std::atomic<std::ptrdiff_t> liveBlocks{0};
std::atomic<std::size_t> failingAllocation{kNoFailure};
std::atomic<bool> failureTriggered{false};

void* Allocate(std::size_t size) {
  // fetch_add returns the old count, so numbering starts at 0 and each allocation gets its own
  // number even across threads. A refused one uses up its number too, which is why the next
  // attempt succeeds.
  std::size_t number = allocations.fetch_add(1);
  if (number == failingAllocation.load()) {
    failureTriggered = true;
    return nullptr;
  }
  // malloc(0) may return null, which would look like a failed allocation, while operator new must
  // return a real pointer for size 0.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr) ++liveBlocks;
  return block;
}

void Free(void* block) {
  // Deleting null is legal and must not lower the live count.
  if (block == nullptr) return;
  --liveBlocks;
  std::free(block);
}

// The throwing forms may not return null, so a refusal or a real malloc failure becomes bad_alloc
// here; the nothrow forms call Allocate directly.
void* AllocateOrThrow(std::size_t size) {
  void* block = Allocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

namespace allocation_probe {

std::size_t Allocations() { return allocations.load(); }
std::ptrdiff_t LiveBlocks() { return liveBlocks.load(); }

ScopedFailure::ScopedFailure(std::size_t allocationsBeforeFailure) {
  failureTriggered = false;
  // With 10 allocations made so far and an argument of 2, numbers 10 and 11 succeed and number 12
  // fails.
  failingAllocation = allocations.load() + allocationsBeforeFailure;
}
// Disarms a failure that was not reached, so it cannot hit code that runs after the scope.
ScopedFailure::~ScopedFailure() { failingAllocation = kNoFailure; }
bool ScopedFailure::Triggered() const { return failureTriggered.load(); }

}  // namespace allocation_probe

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }
