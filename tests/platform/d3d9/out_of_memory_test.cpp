// GL running out of memory: the creating call answers D3DERR_OUTOFVIDEOMEMORY, hands out
// nothing, keeps no reference and leaves the device working.
#include "d3d9_testing.h"
#include "device_fixture.h"

namespace {

using OutOfMemoryTest = DeviceTest;

struct Allocation {
  const char* name;
  // Makes the object and releases it again; the result of the creating call.
  HRESULT (*make)(IDirect3DDevice9* device, bool* handedOut);
};

// `object` is read after the call that filled it has run.
template <class Object>
HRESULT Finish(HRESULT hr, Object** object, bool* handedOut) {
  *handedOut = *object != nullptr;
  if (*object) (*object)->Release();
  return hr;
}

const Allocation kAllocations[] = {
    {"managed texture",
     [](IDirect3DDevice9* d, bool* out) {
       IDirect3DTexture9* t = nullptr;
       return Finish(d->CreateTexture(64, 64, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t, nullptr), &t, out);
     }},
    {"default-pool texture",
     [](IDirect3DDevice9* d, bool* out) {
       IDirect3DTexture9* t = nullptr;
       return Finish(d->CreateTexture(32, 32, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &t, nullptr), &t, out);
     }},
    {"dynamic vertex buffer",
     [](IDirect3DDevice9* d, bool* out) {
       IDirect3DVertexBuffer9* b = nullptr;
       return Finish(d->CreateVertexBuffer(4096, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &b,
                                           nullptr),
                     &b, out);
     }},
    {"index buffer",
     [](IDirect3DDevice9* d, bool* out) {
       IDirect3DIndexBuffer9* b = nullptr;
       return Finish(d->CreateIndexBuffer(600, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &b, nullptr), &b, out);
     }},
};

TEST_F(OutOfMemoryTest, ACreationThatRunsOutAnswersOutOfVideoMemoryAndLeavesNothingBehind) {
  for (const Allocation& a : kAllocations) {
    SCOPED_TRACE(a.name);
    bool handedOut = true;
    platform::d3d9::testing::FailNextGlAllocation();
    EXPECT_EQ(a.make(device, &handedOut), D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_FALSE(handedOut);
    // No reference and no reset blocker were left: the device resets and counts only the test's.
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    EXPECT_EQ(device->Reset(&p), D3D_OK);
    EXPECT_EQ(device->AddRef(), 2u);
    EXPECT_EQ(device->Release(), 1u);
    // The failure was the next allocation's only.
    EXPECT_EQ(a.make(device, &handedOut), D3D_OK);
    EXPECT_TRUE(handedOut);
  }
}

TEST_F(OutOfMemoryTest, AResetThatRunsOutKeepsTheDeviceWaitingForAnotherReset) {
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  p.BackBufferWidth = 32;
  platform::d3d9::testing::FailNextGlAllocation();
  EXPECT_EQ(device->Reset(&p), D3DERR_OUTOFVIDEOMEMORY);
  EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
  p = WindowedParameters();
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF102030, 1.0f, 0);
  EXPECT_EQ(At(ReadBack(), 5, 5), 0x102030u);
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

TEST_F(OutOfMemoryTest, ADeviceWhoseBackBufferRunsOutIsNotCreated) {
  IDirect3DDevice9* second = reinterpret_cast<IDirect3DDevice9*>(uintptr_t{1});
  platform::d3d9::testing::FailNextGlAllocation();
  EXPECT_EQ(CreateDevice(D3DDEVTYPE_HAL, &second), D3DERR_OUTOFVIDEOMEMORY);
  EXPECT_EQ(second, nullptr);
  // The failed device let go of its Direct3D object: only the test and the first device hold it.
  EXPECT_EQ(direct3d->AddRef(), 3u);
  EXPECT_EQ(direct3d->Release(), 2u);
}

}  // namespace
