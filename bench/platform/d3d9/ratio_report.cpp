/*
 * Runs the chosen benchmarks with normal console output and files the kept times under the name
 * left after the prefix, so both sides of a pair share a key. The table is printed after the last
 * run, when both maps are complete.
 */
#include "ratio_report.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char kD3d9Prefix[] = "BM_D3D9_";
constexpr const char kGlPrefix[] = "BM_GL_";

// The multiplier is units per second: 2.5 ms becomes 2.5 / 1000 * 1e9 = 2,500,000 ns.
double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
}

}  // namespace

// With repetitions the median stands for a benchmark (it comes after the repetitions it sums
// up); without, its one run.
void RatioReport::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
    const std::string name = run.run_name.str();
    // sizeof counts the terminating zero, hence the minus one: 9 - 1 = 8 characters are cut.
    if (name.rfind(kD3d9Prefix, 0) == 0) d3d9_[name.substr(sizeof kD3d9Prefix - 1)] = Nanoseconds(run);
    if (name.rfind(kGlPrefix, 0) == 0) gl_[name.substr(sizeof kGlPrefix - 1)] = Nanoseconds(run);
  }
}

void RatioReport::PrintRatios() const {
  std::printf("\n%-22s %14s %14s %8s\n", "work", "runtime (ns)", "direct GL (ns)", "ratio");
  for (const auto& [work, ours] : d3d9_) {
    auto twin = gl_.find(work);
    // Work without a twin gets no row, and a zero time never becomes a divisor.
    if (twin == gl_.end() || twin->second <= 0) continue;
    std::printf("%-22s %14.1f %14.1f %8.2f\n", work.c_str(), ours, twin->second, ours / twin->second);
  }
}

int RunBenchmarksWithRatios(int argc, char** argv, void (*beforeShutdown)()) {
  setenv("PLATFORM_HEADLESS", "1", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReport report;
  benchmark::RunSpecifiedBenchmarks(&report);
  report.PrintRatios();
  if (beforeShutdown) beforeShutdown();
  benchmark::Shutdown();
  return 0;
}
