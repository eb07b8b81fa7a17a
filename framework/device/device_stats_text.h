// The one-line description of the current device that the overlay shows.
#pragma once

#include <windows.h>
#include <d3d9.h>

constexpr int kDeviceStatsTextSize = 90;  // with the terminator

// The device type ("HAL", "REF", "SW"), the vertex processing of `behaviorFlags`, and for a
// HAL device ": " and the adapter description, cut so that the text never exceeds 89 characters.
void FormatDeviceStatsText(D3DDEVTYPE deviceType, DWORD behaviorFlags, const char* adapterDescription,
                           char (&text)[kDeviceStatsTextSize]);
