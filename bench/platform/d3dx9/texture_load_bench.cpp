// D3DXCreateTextureFromFileExA as the scene calls it, on a 512 x 512 24-bit bitmap: decode, the
// full chain of ten levels with the linear filter, upload into a managed A8R8G8B8 texture.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench_device.h"
#include "test_images.h"

namespace {

void BM_LoadBmp512WithMips(benchmark::State& state) {
  BenchDevice bench;
  if (!bench.Device()) return state.SkipWithError("no device");
  std::string path = bench.TempPath("face.bmp");
  std::vector<uint8_t> bmp = MakeBmp(512, 512, 24, false, [](int x, int y) {
    return Rgba{uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255};
  });
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
  for (auto _ : state) {
    IDirect3DTexture9* texture = nullptr;
    HRESULT loaded = D3DXCreateTextureFromFileExA(bench.Device(), path.c_str(), 0, 0, 0, 0, D3DFMT_A8R8G8B8,
                                                  D3DPOOL_MANAGED, D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0,
                                                  nullptr, nullptr, &texture);
    if (loaded != D3D_OK) return state.SkipWithError("the bitmap did not load");
    if (texture->GetLevelCount() != 10) return state.SkipWithError("not a full mip chain");
    texture->Release();
  }
}

BENCHMARK(BM_LoadBmp512WithMips)->Unit(benchmark::kMillisecond);

}  // namespace
