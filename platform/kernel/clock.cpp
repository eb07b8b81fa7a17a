// Performance counter and millisecond clock on CLOCK_MONOTONIC; Sleep.
#include <windows.h>
#include <mmsystem.h>

#include <time.h>

#include "fake_clock.h"

namespace {

// Null selects the system clock; otherwise the counter functions and timeGetTime read this object,
// while Sleep still waits in real time.
platform::testing::FakeClock* fakeClock = nullptr;

constexpr int64_t kNanosecondsPerSecond = 1000000000;

int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Widened before multiplying, so the product is 64-bit: 2 s and 5 ns give 2000000005.
  return static_cast<int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

}  // namespace

namespace platform::testing {
void InstallFakeClock(FakeClock* clock) { fakeClock = clock; }
}  // namespace platform::testing

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency) {
  if (!lpFrequency) return FALSE;
  if (fakeClock) {
    lpFrequency->QuadPart = fakeClock->hasCounter ? fakeClock->frequency : 0;
    return fakeClock->hasCounter ? TRUE : FALSE;
  }
  // Must match the unit of QueryPerformanceCounter, whose ticks are nanoseconds here.
  lpFrequency->QuadPart = kNanosecondsPerSecond;
  return TRUE;
}

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount) {
  if (!lpPerformanceCount) return FALSE;
  if (fakeClock) {
    lpPerformanceCount->QuadPart = fakeClock->hasCounter ? fakeClock->counter : 0;
    return fakeClock->hasCounter ? TRUE : FALSE;
  }
  lpPerformanceCount->QuadPart = MonotonicNanoseconds();
  return TRUE;
}

DWORD WINAPI timeGetTime() {
  if (fakeClock) return fakeClock->milliseconds;
  // The cast keeps the low 32 bits, so the value restarts at 0 after about 49.7 days.
  return static_cast<DWORD>(MonotonicNanoseconds() / 1000000);  // wraps like the real clock
}

void WINAPI Sleep(DWORD dwMilliseconds) {
  // tv_nsec must stay below one second, hence the split: 1500 becomes 1 s and 500000000 ns.
  timespec span{static_cast<time_t>(dwMilliseconds / 1000), static_cast<long>(dwMilliseconds % 1000) * 1000000L};
  // A signal ends nanosleep early with the remaining time written back to span, so the loop sleeps
  // just the rest.
  while (nanosleep(&span, &span) != 0) {
  }
}
