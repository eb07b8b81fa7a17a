/* Preloaded into a benchmarked program (LD_PRELOAD), the same for the demo and its twin: writes
 * to $BENCH_PROBE_FILE the seconds from $BENCH_EXEC_NS (the script's clock just before exec) to
 * the end of the first glReadPixels, the first frame read back, and at exit the CPU seconds
 * of the main thread and the peak resident memory of the process in kilobytes. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

typedef void (*ReadPixels)(int, int, int, int, unsigned, unsigned, void*);

static double firstReadBack = -1;

static double SecondsSinceExec(void) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* exec = getenv("BENCH_EXEC_NS");
  const double start = exec ? strtod(exec, NULL) / 1e9 : 0;
  return (double)now.tv_sec + now.tv_nsec / 1e9 - start;
}

void glReadPixels(int x, int y, int width, int height, unsigned format, unsigned type, void* pixels) {
  static ReadPixels real;
  if (!real) real = (ReadPixels)dlsym(RTLD_NEXT, "glReadPixels");
  real(x, y, width, height, format, type, pixels);
  if (firstReadBack < 0) firstReadBack = SecondsSinceExec();
}

__attribute__((destructor)) static void Report(void) {
  const char* path = getenv("BENCH_PROBE_FILE");
  FILE* file = path ? fopen(path, "w") : NULL;
  if (!file) return;
  struct rusage thread, process;
  getrusage(RUSAGE_THREAD, &thread);
  getrusage(RUSAGE_SELF, &process);
  fprintf(file, "first_read_back %.6f\nmain_thread_cpu %.6f\npeak_kb %ld\n", firstReadBack,
          thread.ru_utime.tv_sec + thread.ru_utime.tv_usec / 1e6 + thread.ru_stime.tv_sec + thread.ru_stime.tv_usec / 1e6,
          process.ru_maxrss);
  fclose(file);
}
