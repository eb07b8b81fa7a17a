// Paces presentation to the display's refresh for the synchronised present intervals.
#pragma once

#include <d3d9.h>

#include <chrono>

namespace platform::d3d9 {

class PresentPacing {
 public:
  // Waits until `interval` refreshes (at `refreshHz`, 60 when the display does not say) have
  // passed since the previous frame; D3DPRESENT_INTERVAL_IMMEDIATE never waits.
  void Wait(UINT interval, int refreshHz);

 private:
  std::chrono::steady_clock::time_point next_{};
};

// The number of refreshes an interval waits for: 0 for IMMEDIATE, 1 for DEFAULT and ONE.
int RefreshesOf(UINT interval);

}  // namespace platform::d3d9
