// A present clock that the test moves: sleeping jumps to the time slept until.
#pragma once

#include <chrono>
#include <vector>

#include "d3d9_testing.h"

class FakePresentClock final : public platform::d3d9::testing::PresentClock {
 public:
  std::chrono::nanoseconds Now() override { return now; }
  void SleepUntil(std::chrono::nanoseconds time) override {
    sleeps.push_back(time);
    if (time > now) now = time;
  }

  std::chrono::nanoseconds now{0};
  std::vector<std::chrono::nanoseconds> sleeps;  // the times slept until, in order
};
