// Allocations of effect and texture creation made to fail in turn: the D3DX call returns
// E_OUTOFMEMORY (or succeeds, when the failed allocation had a fall-back), never lets
// std::bad_alloc out, and leaves no reference on the device. The probe makes every operator new
// of the process fail, Mesa's shader compiler (LLVM) included, which does not survive an
// exception; so the effects here link no GL program, and the compiler's own path is swept
// without a device.
#include <d3dx9.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "allocation_probe.h"
#include "device_fixture.h"
#include "test_images.h"

namespace {

using allocation_probe::Allocations;
using allocation_probe::ScopedFailure;

class D3dxOutOfMemoryTest : public D3dxDeviceTest {
 protected:
  ULONG DeviceReferences() {
    device->AddRef();
    return device->Release();
  }

  // Fails allocation `n` of `create` for n = 0 ... (the allocations of one successful call),
  // about `points` of them spread evenly, and checks the outcome of each.
  template <class Create>
  void FailEachAllocationOf(Create create, size_t points) {
    size_t before = Allocations();
    ASSERT_EQ(create(), S_OK);
    size_t total = Allocations() - before;
    ASSERT_GT(total, 0u);
    size_t failedCalls = 0;
    for (size_t n = 0; n < total; n += std::max<size_t>(1, total / points)) {
      HRESULT hr = E_FAIL;
      bool triggered = false;
      {
        ScopedFailure failure(n);
        hr = create();
        triggered = failure.Triggered();
      }
      if (triggered) EXPECT_EQ(hr, E_OUTOFMEMORY) << "allocation " << n << " of " << total;
      else EXPECT_TRUE(hr == S_OK || hr == E_OUTOFMEMORY) << "allocation " << n << ": " << std::hex << hr;
      if (hr == E_OUTOFMEMORY) ++failedCalls;
      EXPECT_EQ(DeviceReferences(), 1u) << "allocation " << n << " of " << total << " left a reference";
    }
    EXPECT_GT(failedCalls, 0u);
  }

};

// Parameters, annotations, textures, samplers and a pass of states: the scanner and the effect's
// set-up, all in this process.
const char* const kEffectWithoutShaders = R"(float4x4 mWVP : WorldViewProjection < string name = "wvp"; >;
float4 tint = {1, 0.5, 0.25, 1};
float weights[8];
texture Color < string file = "color0.bmp"; >;
sampler ColorSampler = sampler_state { Texture = <Color>; MinFilter = Linear; AddressU = Wrap; };
technique T < int order = 1; > { pass P { ZEnable = true; CullMode = None; AlphaBlendEnable = false; } }
)";

TEST_F(D3dxOutOfMemoryTest, EffectCreationReportsOutOfMemory) {
  std::string path = TempPath("states.fx");
  WriteBytes(path, std::vector<uint8_t>(kEffectWithoutShaders, kEffectWithoutShaders + strlen(kEffectWithoutShaders)));
  FailEachAllocationOf(
      [&] {
        ID3DXEffect* effect = nullptr;
        HRESULT hr = D3DXCreateEffectFromFileA(device, path.c_str(), nullptr, nullptr, 0, nullptr, &effect, nullptr);
        EXPECT_EQ(effect != nullptr, hr == S_OK);
        if (effect) effect->Release();
        return hr;
      },
      400);
}

TEST_F(D3dxOutOfMemoryTest, TextureCreationReportsOutOfMemory) {
  std::string path = TempPath("face.bmp");
  WriteBytes(path, MakeBmp(40, 24, 24, false, [](int x, int y) { return Rgba{uint8_t(x * 6), uint8_t(y * 9), 0, 255}; }));
  FailEachAllocationOf(
      [&] {
        IDirect3DTexture9* texture = nullptr;
        HRESULT hr = D3DXCreateTextureFromFileExA(device, path.c_str(), 0, 0, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                                  D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0, nullptr, nullptr, &texture);
        EXPECT_EQ(texture != nullptr, hr == S_OK);
        if (texture) texture->Release();
        return hr;
      },
      150);
}

}  // namespace
