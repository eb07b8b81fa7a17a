// Reference counts, Reset and the lost-device cycle as the runtime enforces them.
#include "d3d9_testing.h"
#include "device_fixture.h"

namespace {

using LifetimeTest = DeviceTest;

// The counts are exact, and AddRef and Release return the count after the call. The fixture's
// device starts at one, the texture makes it two and AddRef three, so an extra reference kept
// anywhere would fail the test.
TEST_F(LifetimeTest, EveryResourceHoldsAReferenceOnItsDevice) {
  IDirect3DTexture9* texture = MakeTexture(4);
  EXPECT_EQ(device->AddRef(), 3u);  // the test's, the texture's, this one
  EXPECT_EQ(device->Release(), 2u);
  EXPECT_EQ(texture->Release(), 0u);
  // The texture's end gave its device reference back: AddRef now makes two, where it made three
  // before.
  EXPECT_EQ(device->AddRef(), 2u);
  EXPECT_EQ(device->Release(), 1u);
}

TEST_F(LifetimeTest, ALeakedTextureMakesTheDeviceReleaseReturnNonZero) {
  IDirect3DTexture9* texture = MakeTexture(4);
  // The test drops its own reference first, so the one still counted is the texture's.
  EXPECT_EQ(device->Release(), 1u);
  // The test no longer owns a reference, so the pointer is cleared to keep it from being used or
  // released again.
  device = nullptr;
  EXPECT_EQ(texture->Release(), 0u);  // the last reference takes the device with it
}

TEST_F(LifetimeTest, ATextureBoundOnAStageDoesNotKeepTheDeviceAlive) {
  IDirect3DTexture9* texture = MakeTexture(4);
  device->SetTexture(0, texture);
  // The count reaches zero although stage 0 still uses the texture, because a binding is not part
  // of the count callers see. From here on `texture` serves only as an address to compare.
  EXPECT_EQ(texture->Release(), 0u);
  IDirect3DBaseTexture9* bound = nullptr;
  ASSERT_EQ(device->GetTexture(0, &bound), D3D_OK);
  EXPECT_EQ(bound, texture);  // still alive while bound, and handed out with a reference
  EXPECT_EQ(bound->Release(), 0u);
}

TEST_F(LifetimeTest, ResetIsRefusedWhileADefaultPoolBufferLivesAndAcceptedAfterItsRelease) {
  // This texture stays alive through both Reset calls, which shows that a managed resource does
  // not block a reset.
  IDirect3DTexture9* managed = MakeTexture(8);
  IDirect3DVertexBuffer9* dynamic = nullptr;
  ASSERT_EQ(device->CreateVertexBuffer(1024, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &dynamic,
                                       nullptr),
            D3D_OK);
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  EXPECT_EQ(device->Reset(&p), D3DERR_INVALIDCALL);
  EXPECT_EQ(dynamic->Release(), 0u);
  // Reset takes the parameters through a writable pointer, so the second attempt starts from a
  // fresh set.
  p = WindowedParameters();
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);

  // The managed texture survived: drawn point-sampled it still shows its texels.
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
  device->BeginScene();
  device->SetTexture(0, managed);
  // SELECTARG1 passes the first argument through, by default the texture, so the quad's white
  // vertex colour plays no part. The state is set after Reset because a reset puts the device's
  // states back to their defaults.
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  ASSERT_EQ(DrawQuad(2, 3, 8, 8, 0xFFFFFFFF), D3D_OK);
  device->EndScene();
  const auto pixels = ReadBack();
  // The quad starts at (2, 3) and draws 8 texels over 8 pixels, so texel (5, 6) is expected at
  // pixel (7, 9). The mask drops the alpha byte, which the read-back pixels do not carry.
  EXPECT_EQ(At(pixels, 2 + 5, 3 + 6), Texel(5, 6) & 0xFFFFFF);
  device->SetTexture(0, nullptr);
  managed->Release();
}

TEST_F(LifetimeTest, ResetIsRefusedWhileAStateBlockOrABackBufferReferenceLives) {
  IDirect3DStateBlock9* block = nullptr;
  ASSERT_EQ(device->CreateStateBlock(D3DSBT_ALL, &block), D3D_OK);
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  EXPECT_EQ(device->Reset(&p), D3DERR_INVALIDCALL);
  // The state block goes before the back buffer is fetched, so each refusal has a single cause.
  block->Release();
  IDirect3DSurface9* backBuffer = nullptr;
  ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
  EXPECT_EQ(device->Reset(&p), D3DERR_INVALIDCALL);
  backBuffer->Release();
  EXPECT_EQ(device->Reset(&p), D3D_OK);
}

TEST_F(LifetimeTest, ResetRecreatesTheBackBufferAtTheNewSizeAndFormat) {
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  p.BackBufferWidth = 40;
  p.BackBufferHeight = 20;
  p.BackBufferFormat = D3DFMT_R5G6B5;
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  IDirect3DSurface9* backBuffer = nullptr;
  ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
  D3DSURFACE_DESC desc;
  ASSERT_EQ(backBuffer->GetDesc(&desc), D3D_OK);
  EXPECT_EQ(desc.Width, 40u);
  EXPECT_EQ(desc.Height, 20u);
  EXPECT_EQ(desc.Format, D3DFMT_R5G6B5);
  backBuffer->Release();
  D3DVIEWPORT9 viewport;
  ASSERT_EQ(device->GetViewport(&viewport), D3D_OK);
  // Nothing called SetViewport: Reset itself must set the viewport to the whole new back buffer.
  EXPECT_EQ(viewport.Width, 40u);
  EXPECT_EQ(viewport.Height, 20u);
}

TEST_F(LifetimeTest, ALostDeviceAnswersLostThenNotResetThenWorksAfterReset) {
  ASSERT_TRUE(platform::d3d9::testing::HoldDeviceLost(device, true));
  EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  // While the loss is held, even Reset fails. Once it is lifted, TestCooperativeLevel changes to
  // DEVICENOTRESET but Present still answers lost, and only the successful Reset ends the cycle.
  EXPECT_EQ(device->Reset(&p), D3DERR_DEVICELOST);
  ASSERT_TRUE(platform::d3d9::testing::HoldDeviceLost(device, false));
  EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

TEST_F(LifetimeTest, TheTestHookRefusesPointersThatAreNotLiveDevices) {
  // Only the address outlives the device. Both hooks must answer false for it.
  IDirect3DDevice9* stale = device;
  EXPECT_EQ(device->Release(), 0u);
  device = nullptr;
  EXPECT_FALSE(platform::d3d9::testing::HoldDeviceLost(stale, true));
  EXPECT_FALSE(platform::d3d9::testing::ReportShaderVersions(stale, D3DVS_VERSION(2, 0), D3DPS_VERSION(2, 0)));
}

TEST_F(LifetimeTest, TheTestHookLowersTheShaderVersionsOnlyThisDeviceReports) {
  ASSERT_TRUE(platform::d3d9::testing::ReportShaderVersions(device, D3DVS_VERSION(1, 1), D3DPS_VERSION(2, 0)));
  D3DCAPS9 caps{};
  ASSERT_EQ(device->GetDeviceCaps(&caps), D3D_OK);
  EXPECT_EQ(caps.VertexShaderVersion, DWORD(D3DVS_VERSION(1, 1)));
  EXPECT_EQ(caps.PixelShaderVersion, DWORD(D3DPS_VERSION(2, 0)));
  D3DCAPS9 adapterCaps{};
  // The adapter's caps are read after the override and still say 3.0, so the lowered versions
  // belong to the one device.
  ASSERT_EQ(direct3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &adapterCaps), D3D_OK);
  EXPECT_EQ(adapterCaps.PixelShaderVersion, DWORD(D3DPS_VERSION(3, 0)));
  // Zero for both versions takes the override back, and the device reports 3.0 again.
  ASSERT_TRUE(platform::d3d9::testing::ReportShaderVersions(device, 0, 0));
  ASSERT_EQ(device->GetDeviceCaps(&caps), D3D_OK);
  EXPECT_EQ(caps.VertexShaderVersion, DWORD(D3DVS_VERSION(3, 0)));
  EXPECT_EQ(caps.PixelShaderVersion, DWORD(D3DPS_VERSION(3, 0)));
}

}  // namespace
