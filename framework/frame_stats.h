// The counters behind RefreshFrameStats: process-wide, zero at load, kept across devices.
#pragma once

#include <cstdint>

extern uint32_t statsFrameCount;  // frames since the last update
extern float statsLastTime;       // absolute time of the last update, seconds
