// The system's one clock: running time (frozen while stopped), frame deltas and absolute reads.
#pragma once

enum class TimerOp : int {
  Reset = 0,
  Start = 1,
  Stop = 2,
  Advance = 3,
  ReadAbsolute = 4,
  ReadRunning = 5,
  ReadDelta = 6,
};

// Seconds for the read operations, 0.0 for the others, -1.0 for a code outside 0 to 6.
float FrameTimer(TimerOp op);
