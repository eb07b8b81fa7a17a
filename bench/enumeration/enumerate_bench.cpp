// Enumerate over a scripted installation of 4 adapters with 300 modes each and all three device
// types: the start-up cost of the catalogue, with the allocations one run makes.
#include <benchmark/benchmark.h>

#include "allocation_probe.h"
#include "device_enumerator.h"
#include "scripted_direct3d.h"

namespace {

using test_doubles::Caps;

// The four formats multiply with the sizes and refresh rates below, so adding an entry to one of
// the three tables changes the mode count in the benchmark's name.
constexpr D3DFORMAT kModeFormats[] = {D3DFMT_X8R8G8B8, D3DFMT_X1R5G5B5, D3DFMT_R5G6B5, D3DFMT_A2R10G10B10};
constexpr UINT kSizes[][2] = {{640, 480},   {720, 480},   {720, 576},   {800, 600},   {1024, 768},
                              {1152, 864},  {1280, 720},  {1280, 768},  {1280, 800},  {1280, 960},
                              {1280, 1024}, {1360, 768},  {1366, 768},  {1400, 1050}, {1440, 900}};
constexpr UINT kRefreshRates[] = {60, 70, 72, 75, 85};

// 4 formats x 15 sizes x 5 refresh rates = 300 modes, reported format by format, largest first.
test_doubles::ScriptedAdapter BenchmarkAdapter() {
  test_doubles::ScriptedAdapter adapter;
  adapter.description = "Benchmark adapter";
  // The index is signed because the countdown ends by passing zero; an unsigned one would wrap
  // round and the loop would not stop. It starts at 1440x900 and ends at 640x480.
  for (D3DFORMAT format : kModeFormats)
    for (int size = std::size(kSizes) - 1; size >= 0; --size)
      for (UINT refresh : kRefreshRates) adapter.modes.push_back({kSizes[size][0], kSizes[size][1], refresh, format});
  DWORD allIntervals = D3DPRESENT_INTERVAL_IMMEDIATE | D3DPRESENT_INTERVAL_ONE | D3DPRESENT_INTERVAL_TWO |
                       D3DPRESENT_INTERVAL_THREE | D3DPRESENT_INTERVAL_FOUR;
  // The device types differ in their flags: HAL has hardware transform and the pure device, SW has
  // neither, and REF has hardware transform alone.
  adapter.caps = {{D3DDEVTYPE_HAL, Caps(D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE, allIntervals)},
                  {D3DDEVTYPE_SW, Caps(0, allIntervals)},
                  {D3DDEVTYPE_REF, Caps(D3DDEVCAPS_HWTRANSFORMANDLIGHT, allIntervals)}};
  return adapter;
}

test_doubles::Installation BenchmarkInstallation() {
  test_doubles::Installation installation;
  // Four copies of the same adapter give 4 x 300 = 1200 modes in all.
  installation.adapters.assign(4, BenchmarkAdapter());
  // The answer depends on the sample type alone; the other fields of the query make no difference.
  installation.rules.multiSample = [](const test_doubles::MultiSampleQuery& q) {
    return q.multiSampleType == D3DMULTISAMPLE_NONE || q.multiSampleType == D3DMULTISAMPLE_2_SAMPLES ||
           q.multiSampleType == D3DMULTISAMPLE_4_SAMPLES;
  };
  return installation;
}

bool AcceptAll(const D3DCAPS9*, VertexProcessingType, D3DFORMAT) { return true; }

void BM_EnumerateFourAdaptersOf300Modes(benchmark::State& state) {
  test_doubles::ScriptedDirect3D direct3d(BenchmarkInstallation());
  direct3d.SetRecording(false);
  std::size_t allocations = 0;
  UINT formatSets = 0;
  for (auto _ : state) {
    // Each iteration builds its own enumerator, so no run starts from an earlier run's lists. Its
    // construction, set-up and destruction are timed too, but the allocation count brackets
    // Enumerate alone.
    DeviceEnumerator enumerator;
    enumerator.SetDirect3D(&direct3d);
    enumerator.acceptCallback = AcceptAll;
    enumerator.needsDepthBuffer = true;
    std::size_t before = allocation_probe::Allocations();
    if (FAILED(enumerator.Enumerate())) state.SkipWithError("Enumerate failed");
    allocations += allocation_probe::Allocations() - before;
    // Reset on each pass, so the counter reports one run's total and not a sum over iterations.
    formatSets = 0;
    for (const EnumAdapter* adapter : ElementsOf<const EnumAdapter>(enumerator.adapters))
      for (const EnumDevice* device : ElementsOf<const EnumDevice>(adapter->devices)) formatSets += device->formatSets->Count();
    benchmark::DoNotOptimize(enumerator.adapters);
  }
  // kAvgIterations divides the running sum by the iteration count, which gives allocations per
  // run.
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["formatSets"] = formatSets;
}
BENCHMARK(BM_EnumerateFourAdaptersOf300Modes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
