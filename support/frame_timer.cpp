#include "frame_timer.h"

#include <windows.h>
#include <mmsystem.h>

#include "frame_timer_testing.h"

namespace {

// One set of moments per clock path; a zero stop moment means "no stop moment".
template <typename Moment>
struct Moments {
  Moment stop = 0;
  Moment deltaOrigin = 0;
  Moment base = 0;
};

struct TimerState {
  bool initialised = false;
  bool usesCounter = false;
  LONGLONG ticksPerSecond = 0;
  Moments<LONGLONG> ticks;
  Moments<double> seconds;
  bool stopped = true;  // the first Start sets the base, so running time begins there
};

TimerState state;

bool ReadsLiveClock(TimerOp op) { return op == TimerOp::Start || op == TimerOp::ReadAbsolute; }

// The operations common to both paths; Elapsed turns a moment difference into seconds.
template <typename Moment, typename Elapsed>
double Apply(TimerOp op, Moment now, Moments<Moment>& m, Moment advanceStep, Elapsed elapsed) {
  switch (op) {
    case TimerOp::ReadDelta: {
      const double result = elapsed(now - m.deltaOrigin);
      m.deltaOrigin = now;
      return result;
    }
    case TimerOp::ReadRunning:
      return elapsed(now - m.base);
    case TimerOp::Reset:
      m.base = now;
      m.deltaOrigin = now;
      m.stop = 0;
      state.stopped = false;
      return 0.0;
    case TimerOp::Start:
      if (state.stopped) m.base = (now - m.stop) + m.base;
      m.stop = 0;
      m.deltaOrigin = now;
      state.stopped = false;
      return 0.0;
    case TimerOp::Stop:
      if (!state.stopped) {
        m.stop = now;
        m.deltaOrigin = now;
        state.stopped = true;
      }
      return 0.0;
    case TimerOp::Advance:
      // With a stop moment the reads are frozen there: move it. Without one the reads follow
      // the live clock: move the origins back instead, so running time and the next delta
      // gain the same tenth either way.
      if (m.stop != 0) {
        m.stop += advanceStep;
      } else {
        m.base -= advanceStep;
        m.deltaOrigin -= advanceStep;
      }
      return 0.0;
    case TimerOp::ReadAbsolute:
      return elapsed(now);
  }
  return -1.0;  // a code outside 0 to 6: the clock was read, nothing changes
}

double CounterPath(TimerOp op) {
  LONGLONG now = state.ticks.stop;
  if (now == 0 || ReadsLiveClock(op)) {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    now = counter.QuadPart;
  }
  const double ticksPerSecond = static_cast<double>(state.ticksPerSecond);
  return Apply<LONGLONG>(op, now, state.ticks, state.ticksPerSecond / 10,
                         [&](LONGLONG ticks) { return static_cast<double>(ticks) / ticksPerSecond; });
}

double MillisecondPath(TimerOp op) {
  double now = state.seconds.stop;
  if (now == 0.0 || ReadsLiveClock(op)) now = static_cast<double>(timeGetTime()) * 0.001;
  return Apply<double>(op, now, state.seconds, static_cast<double>(0.1f), [](double s) { return s; });
}

}  // namespace

float FrameTimer(TimerOp op) {
  if (!state.initialised) {
    state.initialised = true;
    LARGE_INTEGER frequency{};
    state.usesCounter = QueryPerformanceFrequency(&frequency) != FALSE;
    if (state.usesCounter) state.ticksPerSecond = frequency.QuadPart;
  }
  return static_cast<float>(state.usesCounter ? CounterPath(op) : MillisecondPath(op));
}

void ResetFrameTimerForTesting() { state = TimerState{}; }
