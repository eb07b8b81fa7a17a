// The benchmarks in registration order, then the ratio of each runtime benchmark to its GL twin.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "ratio_report.h"

int main(int argc, char** argv) {
  setenv("PLATFORM_HEADLESS", "1", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReport report;
  benchmark::RunSpecifiedBenchmarks(&report);
  report.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
