#include "present_pacing.h"

#include <algorithm>
#include <thread>

namespace platform::d3d9 {

int RefreshesOf(UINT interval) {
  switch (interval) {
    case D3DPRESENT_INTERVAL_IMMEDIATE: return 0;
    case D3DPRESENT_INTERVAL_TWO: return 2;
    case D3DPRESENT_INTERVAL_THREE: return 3;
    case D3DPRESENT_INTERVAL_FOUR: return 4;
    default: return 1;
  }
}

void PresentPacing::Wait(UINT interval, int refreshHz) {
  const int refreshes = RefreshesOf(interval);
  if (refreshes == 0) return;
  using namespace std::chrono;
  const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / (refreshHz > 0 ? refreshHz : 60)));
  const auto now = steady_clock::now();
  if (next_ > now) std::this_thread::sleep_until(next_);
  // A late frame starts a new cadence instead of presenting a burst to catch up.
  next_ = std::max(next_, now) + period * refreshes;
}

}  // namespace platform::d3d9
