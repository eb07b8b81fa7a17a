// Console output plus, at the end, the ratio of each runtime benchmark to its GL twin:
// BM_D3D9_<work> against BM_GL_<work>, from the medians when the runs are repeated.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReport : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void PrintRatios() const;

 private:
  std::map<std::string, double> d3d9_, gl_;  // nanoseconds per iteration, by work name
};

// A benchmark program's main, headless: runs the benchmarks asked for, prints the ratio table,
// then calls `beforeShutdown` (if given) to release what the benchmarks kept alive.
int RunBenchmarksWithRatios(int argc, char** argv, void (*beforeShutdown)() = nullptr);
