/*
 * Holds a frame back until its interval's refreshes have passed since the one before.
 * PresentPacing keeps only the time the next frame is due; Wait sleeps until then and moves it on.
 */
#include "present_pacing.h"

#include <algorithm>
#include <thread>

namespace platform::d3d9 {
namespace {

class SteadyClock final : public testing::PresentClock {
 public:
  std::chrono::nanoseconds Now() override { return std::chrono::steady_clock::now().time_since_epoch(); }
  void SleepUntil(std::chrono::nanoseconds time) override {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(time)));
  }
};

// Not owned: an installed clock must stay alive until it is replaced or null brings the steady
// clock back.
testing::PresentClock* installedClock = nullptr;

}  // namespace

testing::PresentClock& CurrentPresentClock() {
  static SteadyClock steady;
  return installedClock ? *installedClock : steady;
}

int RefreshesOf(UINT interval) {
  switch (interval) {
    case D3DPRESENT_INTERVAL_IMMEDIATE: return 0;
    case D3DPRESENT_INTERVAL_TWO: return 2;
    case D3DPRESENT_INTERVAL_THREE: return 3;
    case D3DPRESENT_INTERVAL_FOUR: return 4;
    default: return 1;
  }
}

void PresentPacing::Wait(UINT interval, int refreshHz, testing::PresentClock& clock) {
  const int refreshes = RefreshesOf(interval);
  // An immediate frame leaves next_ as it was.
  if (refreshes == 0) return;
  using namespace std::chrono;
  const auto period = duration_cast<nanoseconds>(duration<double>(1.0 / (refreshHz > 0 ? refreshHz : 60)));
  // Read before the sleep, so waking late does not shift the cadence. At 60 Hz with next_ at 100
  // ms, a frame at 90 ms sets it to about 116.7, and one at 110 ms to about 126.7.
  const nanoseconds now = clock.Now();
  if (next_ > now) clock.SleepUntil(next_);
  // A late frame starts a new cadence instead of presenting a burst to catch up.
  next_ = std::max(next_, now) + period * refreshes;
}

}  // namespace platform::d3d9

namespace platform::d3d9::testing {
void InstallPresentClock(PresentClock* clock) { installedClock = clock; }
}  // namespace platform::d3d9::testing
