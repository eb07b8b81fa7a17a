// Paces presentation to the display's refresh for the synchronised present intervals.
#pragma once

#include <d3d9.h>

#include <chrono>

#include "d3d9_testing.h"

namespace platform::d3d9 {

// The clock Present is paced by: the steady clock unless a test installed its own.
testing::PresentClock& CurrentPresentClock();

class PresentPacing {
 public:
  // Waits until `interval` refreshes (at `refreshHz`, 60 when the display does not say) have
  // passed since the previous frame; D3DPRESENT_INTERVAL_IMMEDIATE never waits.
  void Wait(UINT interval, int refreshHz, testing::PresentClock& clock);

 private:
  std::chrono::nanoseconds next_{0};
};

// The number of refreshes an interval waits for: 0 for IMMEDIATE, 1 for DEFAULT and ONE.
int RefreshesOf(UINT interval);

}  // namespace platform::d3d9
