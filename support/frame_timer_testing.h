// Test-only: returns the frame timer to its state at program load (stopped, uninitialised).
#pragma once

void ResetFrameTimerForTesting();
