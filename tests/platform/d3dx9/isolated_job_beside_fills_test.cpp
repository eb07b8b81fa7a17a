// RunIsolated while the threads that compute texture levels come and go: the child forked
// among them must still allocate, start its thread and finish.
#include <d3dx9.h>

#include <chrono>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "effect/isolated_job.h"
#include "test_images.h"

namespace {

using namespace std::chrono_literals;
using platform::d3dx9::IsolationLimits;
using platform::d3dx9::JobOutcome;
using platform::d3dx9::RecordSink;
using platform::d3dx9::RunIsolated;

using IsolatedJobBesideFillsTest = D3dxDeviceTest;

TEST_F(IsolatedJobBesideFillsTest, TheChildFinishesWhileTextureLevelsAreBeingComputed) {
  WriteBytes(TempPath("wide.bmp"), MakeBmp(32, 16, 24, false, [](int x, int y) {
               return Rgba{uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255};
             }));
  // Whether the fork falls at a bad moment is a matter of timing, so one round would prove little.
  for (int round = 0; round < 60; ++round) {
    std::vector<IDirect3DTexture9*> textures(24, nullptr);
    for (IDirect3DTexture9*& texture : textures)
      ASSERT_EQ(D3DXCreateTextureFromFileExA(device, TempPath("wide.bmp").c_str(), 0, 0, 0, 0, D3DFMT_A8R8G8B8,
                                             D3DPOOL_MANAGED, D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0, nullptr,
                                             nullptr, &texture),
                S_OK);
    // If the child hangs, the 20 s deadline ends it and the outcome is not Finished, so the test
    // fails instead of blocking.
    const auto result = RunIsolated(
        [](const RecordSink& send) {
          // Sizes run from 8 to 907 characters, so the child asks the allocator for many different
          // block sizes. A lock copied in its held state by the fork would stop it here.
          std::vector<std::string> held;
          for (int i = 0; i < 4096; ++i) held.emplace_back(size_t(8 + i % 900), 'x');
          send("allocated");
        },
        IsolationLimits{size_t{1} << 30, size_t{1} << 20, 20s});
    // Released before the checks, because a failing ASSERT leaves the test at once and would leak
    // all 24 textures.
    for (IDirect3DTexture9* texture : textures) texture->Release();
    ASSERT_EQ(result.outcome, JobOutcome::Finished) << "round " << round << ": " << result.reason;
    ASSERT_EQ(result.records, std::vector<std::string>{"allocated"});
  }
}

}  // namespace
