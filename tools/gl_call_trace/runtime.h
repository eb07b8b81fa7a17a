// The part of the preloaded library that does not depend on the headers: the log and the profile.
//   GL_CALL_TRACE=log       every call with its arguments, to GL_CALL_TRACE_FILE (standard error
//                           when unset)
//   GL_CALL_TRACE=timeline  every call's start (microseconds since the first call) and duration
//   GL_CALL_TRACE=profile   per entry point: calls and microseconds per frame, and the time spent
//                           outside GL, over whole frames after the first GL_CALL_TRACE_SKIP
//                           (default 20); a frame ends at each call of GL_CALL_TRACE_FRAME
//                           (default glFenceSync); printed at exit to GL_CALL_TRACE_FILE
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

struct Entry {
  const char* name;
  long long calls, nanoseconds;                // whole frames counted so far
  long long pendingCalls, pendingNanoseconds;  // the frame in progress
  struct Entry* next;
  int registered;
};

static struct {
  int mode;  // 0 unset, 1 log, 2 profile, 3 timeline, 4 none
  FILE* file;
  const char* frameCall;
  long skip, frames;
  long long firstCall, firstFrameEnd, lastFrameEnd;
  int depth;
  struct Entry* entries;
} trace;

static long long Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void Report(void) {
  if (trace.mode != 2) return;
  const long frames = trace.frames - trace.skip;
  if (frames <= 0) {
    fprintf(trace.file, "gl_call_trace: no whole frame after the first %ld\n", trace.skip);
    return;
  }
  const double wall = (double)(trace.lastFrameEnd - trace.firstFrameEnd) / frames / 1000.0;
  long long inside = 0;
  fprintf(trace.file, "%ld frames, %.1f us per frame\n%-32s %10s %12s\n", frames, wall, "entry point",
          "calls/frame", "us/frame");
  for (struct Entry* e = trace.entries; e; e = e->next) {
    if (!e->calls) continue;
    inside += e->nanoseconds;
    fprintf(trace.file, "%-32s %10.2f %12.2f\n", e->name, (double)e->calls / frames,
            (double)e->nanoseconds / frames / 1000.0);
  }
  fprintf(trace.file, "%-32s %10s %12.2f\n%-32s %10s %12.2f\n", "(all GL and EGL)", "",
          (double)inside / frames / 1000.0, "(outside GL and EGL)", "", wall - (double)inside / frames / 1000.0);
  fflush(trace.file);
}

static void Start(void) {
  const char* mode = getenv("GL_CALL_TRACE");
  trace.mode = !mode ? 4 : !strcmp(mode, "log") ? 1 : !strcmp(mode, "profile") ? 2 : !strcmp(mode, "timeline") ? 3 : 4;
  trace.firstCall = Now();
  const char* path = getenv("GL_CALL_TRACE_FILE");
  trace.file = path ? fopen(path, "w") : NULL;
  if (!trace.file) trace.file = stderr;
  const char* skip = getenv("GL_CALL_TRACE_SKIP");
  trace.skip = skip ? atol(skip) : 20;
  const char* frameCall = getenv("GL_CALL_TRACE_FRAME");
  trace.frameCall = frameCall ? frameCall : "glFenceSync";
  atexit(Report);
}

static int Logging(void) {
  if (!trace.mode) Start();
  return trace.mode == 1;
}

static void Log(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  vfprintf(trace.file, format, arguments);
  va_end(arguments);
}

static void EndFrame(long long now) {
  ++trace.frames;
  if (trace.frames < trace.skip) return;
  if (trace.frames == trace.skip) trace.firstFrameEnd = now;
  trace.lastFrameEnd = now;
  for (struct Entry* e = trace.entries; e; e = e->next) {
    if (trace.frames > trace.skip) {
      e->calls += e->pendingCalls;
      e->nanoseconds += e->pendingNanoseconds;
    }
    e->pendingCalls = e->pendingNanoseconds = 0;
  }
}

static long long Begin(struct Entry* entry) {
  if (trace.mode == 3) return Now();
  if (trace.mode != 2 || trace.depth++) return 0;
  if (!entry->registered) {
    entry->registered = 1;
    entry->next = trace.entries;
    trace.entries = entry;
  }
  const long long now = Now();
  if (!strcmp(entry->name, trace.frameCall)) EndFrame(now);
  return now;
}

static void End(struct Entry* entry, long long start) {
  if (trace.mode == 3) {
    const long long now = Now();
    fprintf(trace.file, "%12.1f %9.1f %s\n", (double)(start - trace.firstCall) / 1000.0, (double)(now - start) / 1000.0,
            entry->name);
    return;
  }
  if (trace.mode != 2 || --trace.depth) return;
  ++entry->pendingCalls;
  entry->pendingNanoseconds += Now() - start;
}
