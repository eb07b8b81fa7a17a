// Creating the tests' relief effect (two stages through glslang, SPIRV-Cross and a GL link).
// Cold is the process's first creation, with glslang's one-time set-up; warm is every later one.
// Mesa's on-disk shader cache may still serve the cold link: MESA_SHADER_CACHE_DISABLE=true
// makes it cold there too.
#include <benchmark/benchmark.h>

#include "bench_device.h"

namespace {

void CreateReliefEffects(benchmark::State& state) {
  BenchDevice device;
  if (!device.Device()) return state.SkipWithError("no device");
  for (auto _ : state) {
    ID3DXEffect* effect = LoadReliefEffect(device.Device());
    if (!effect) return state.SkipWithError("the effect did not load");
    effect->Release();
  }
}

void BM_CreateEffectCold(benchmark::State& state) { CreateReliefEffects(state); }
void BM_CreateEffectWarm(benchmark::State& state) { CreateReliefEffects(state); }

// Registered in this order, so the cold one runs first; one iteration, since only one is cold.
BENCHMARK(BM_CreateEffectCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateEffectWarm)->Unit(benchmark::kMillisecond);

}  // namespace
