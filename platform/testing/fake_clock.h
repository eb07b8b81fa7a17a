// Test-only: replaces the kernel's clocks (performance counter and millisecond clock).
#pragma once

#include <cstdint>

namespace platform::testing {

struct FakeClock {
  bool hasCounter = true;       // false: QueryPerformanceFrequency reports no counter
  int64_t frequency = 1000000;  // ticks per second
  int64_t counter = 0;          // current tick count
  uint32_t milliseconds = 0;    // what timeGetTime returns
};

// Installs a clock that the test owns and advances; null restores the system clock.
void InstallFakeClock(FakeClock* clock);

}  // namespace platform::testing
