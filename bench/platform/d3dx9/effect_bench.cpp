// Creating the tests' relief effect (two stages through glslang and SPIRV-Cross in the compiler's
// child process, or from the stage cache, and a GL link).
// Cold is the process's first creation, with glslang's one-time set-up; it uses the stage cache
// under XDG_CACHE_HOME as the bench is started (an empty folder: a first start; the same folder
// again: a second start, which skips glslang). The others set their own cache: none (every
// creation compiles, as with an unwritable cache) or the cold run's (every creation hits).
// Mesa's on-disk shader cache may still serve the cold link: MESA_SHADER_CACHE_DISABLE=true
// makes it cold there too.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench_device.h"

namespace {

template <class Load>
void CreateEffects(benchmark::State& state, Load load) {
  BenchDevice device;
  if (!device.Device()) return state.SkipWithError("no device");
  for (auto _ : state) {
    ID3DXEffect* effect = load(device.Device());
    if (!effect) return state.SkipWithError("the effect did not load");
    effect->Release();
  }
}

void CreateReliefEffects(benchmark::State& state) { CreateEffects(state, LoadReliefEffect); }

std::string ReliefEffectText() {
  std::ifstream file(RELIEF_TEST_DATA "/relief_test.fx");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs a benchmark with XDG_CACHE_HOME set to `cacheHome`, then puts the variable back.
class CacheHome {
 public:
  explicit CacheHome(const char* cacheHome) {
    const char* old = getenv("XDG_CACHE_HOME");
    hadOld_ = old != nullptr;
    if (old) old_ = old;
    setenv("XDG_CACHE_HOME", cacheHome, 1);
  }
  ~CacheHome() {
    if (hadOld_) setenv("XDG_CACHE_HOME", old_.c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
  }

 private:
  bool hadOld_ = false;
  std::string old_;
};

void BM_CreateEffectCold(benchmark::State& state) { CreateReliefEffects(state); }

void BM_CreateEffectWarmUncached(benchmark::State& state) {
  CacheHome none("/dev/null");
  CreateReliefEffects(state);
}

void BM_CreateEffectWarmCached(benchmark::State& state) { CreateReliefEffects(state); }

// 5,000 techniques naming the same two shaders: one compile per stage, one link.
void BM_CreateEffectFiveThousandTechniques(benchmark::State& state) {
  CacheHome none("/dev/null");
  std::string text = ReliefEffectText();
  for (int i = 0; i < 5000; ++i)
    text += "technique T" + std::to_string(i) +
            " { pass P { VertexShader = compile vs_2_0 VS(); PixelShader = compile ps_2_0 PS(); } }\n";
  CreateEffects(state, [&text](IDirect3DDevice9* device) {
    ID3DXEffect* effect = nullptr;
    D3DXCreateEffect(device, text.data(), UINT(text.size()), nullptr, nullptr, 0, nullptr, &effect, nullptr);
    return effect;
  });
}

// Registered in this order, so the cold one runs first; one iteration, since only one is cold.
BENCHMARK(BM_CreateEffectCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateEffectWarmUncached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateEffectWarmCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateEffectFiveThousandTechniques)->Unit(benchmark::kMillisecond);

}  // namespace
