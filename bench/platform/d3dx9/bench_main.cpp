// The benchmarks in registration order, then the ratio of each runtime benchmark to its GL twin.
#include "ratio_report.h"

int main(int argc, char** argv) { return RunBenchmarksWithRatios(argc, argv); }
