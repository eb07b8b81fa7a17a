// The Direct3D object: creation, adapters, capabilities, and checks that agree with creation.
#include "device_fixture.h"
#include "d3d9_testing.h"

namespace {

using Direct3DTest = DeviceTest;

// The version argument alone decides the result: 32 gives null and 31 an object. Release returning
// 0 shows that creation hands out exactly one reference, owned by the caller.
TEST(Direct3DCreate, OnlySdkVersion31GivesAnObject) {
  // A plain TEST runs no fixture setup, so the variable has to be set here, before the first
  // creation call.
  setenv("PLATFORM_HEADLESS", "1", 1);
  EXPECT_EQ(Direct3DCreate9(32), nullptr);
  IDirect3D9* direct3d = Direct3DCreate9(31);
  ASSERT_NE(direct3d, nullptr);
  EXPECT_EQ(direct3d->Release(), 0u);
}

TEST(Direct3DCreate, TheTestHookMakesCreationFailUntilLifted) {
  setenv("PLATFORM_HEADLESS", "1", 1);
  platform::d3d9::testing::FailDirect3DCreate9(true);
  EXPECT_EQ(Direct3DCreate9(31), nullptr);
  // The hook holds until it is lifted, so leaving it on would make creation fail for whatever runs
  // later in this process. The check before it is an EXPECT, not an ASSERT, so this line is
  // reached even when that check fails.
  platform::d3d9::testing::FailDirect3DCreate9(false);
  IDirect3D9* direct3d = Direct3DCreate9(31);
  ASSERT_NE(direct3d, nullptr);
  EXPECT_EQ(direct3d->Release(), 0u);
}

TEST_F(Direct3DTest, CapsAreTruthfulAboutShadersTransformAndPureDevice) {
  // The hardware and reference types are held to the same expectations, so a capability dropped
  // from either one fails here.
  for (D3DDEVTYPE type : {D3DDEVTYPE_HAL, D3DDEVTYPE_REF}) {
    D3DCAPS9 caps;
    ASSERT_EQ(direct3d->GetDeviceCaps(0, type, &caps), D3D_OK) << type;
    EXPECT_EQ(caps.VertexShaderVersion, D3DVS_VERSION(3, 0));
    EXPECT_EQ(caps.PixelShaderVersion, D3DPS_VERSION(3, 0));
    EXPECT_TRUE(caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT);
    EXPECT_TRUE(caps.DevCaps & D3DDEVCAPS_PUREDEVICE);
    // This bit marks a device that accepts calls but renders nothing. It must be clear for the
    // reference type too, which TheReferenceDeviceDrawsToo backs up with a real pixel.
    EXPECT_FALSE(caps.PrimitiveMiscCaps & D3DPMISCCAPS_NULLREFERENCE);
    EXPECT_TRUE(caps.PresentationIntervals & D3DPRESENT_INTERVAL_IMMEDIATE);
    EXPECT_TRUE(caps.PresentationIntervals & D3DPRESENT_INTERVAL_ONE);
    EXPECT_GE(caps.MaxTextureWidth, 2048u);
  }
  D3DCAPS9 caps;
  // Two kinds of refusal are kept apart: a valid but unsupported device type is
  // D3DERR_NOTAVAILABLE, while a null output pointer or an adapter index out of range is
  // D3DERR_INVALIDCALL.
  EXPECT_EQ(direct3d->GetDeviceCaps(0, D3DDEVTYPE_SW, &caps), D3DERR_NOTAVAILABLE);
  EXPECT_EQ(direct3d->GetDeviceCaps(0, D3DDEVTYPE_HAL, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(direct3d->GetDeviceCaps(7, D3DDEVTYPE_HAL, &caps), D3DERR_INVALIDCALL);
}

TEST_F(Direct3DTest, TheReferenceDeviceDrawsToo) {
  IDirect3DDevice9* reference = nullptr;
  ASSERT_EQ(CreateDevice(D3DDEVTYPE_REF, &reference), D3D_OK);
  // The fixture's helpers work on its own device member, so the reference device takes that place
  // while it is cleared and read back. The second swap restores the member before the reference
  // device is released.
  std::swap(device, reference);
  ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF336699, 1.0f, 0), D3D_OK);
  EXPECT_EQ(At(ReadBack(), 5, 5), 0x336699u);
  std::swap(device, reference);
  EXPECT_EQ(reference->Release(), 0u);
}

TEST_F(Direct3DTest, AdaptersAreTheDisplaysWithTheirModesAndAStableIdentifier) {
  ASSERT_GE(direct3d->GetAdapterCount(), 1u);
  D3DADAPTER_IDENTIFIER9 first, second;
  ASSERT_EQ(direct3d->GetAdapterIdentifier(0, 0, &first), D3D_OK);
  // The identifier is fetched twice because stability can only be seen by comparing two answers.
  ASSERT_EQ(direct3d->GetAdapterIdentifier(0, 0, &second), D3D_OK);
  EXPECT_NE(std::string(first.Description).find(" on "), std::string::npos) << first.Description;
  EXPECT_STRNE(first.Driver, "");
  EXPECT_EQ(first.DeviceIdentifier, second.DeviceIdentifier);
  D3DDISPLAYMODE desktop;
  ASSERT_EQ(direct3d->GetAdapterDisplayMode(0, &desktop), D3D_OK);
  // Modes are counted and enumerated in the desktop's own format, so the desktop's size has to
  // turn up among them. Valid indexes run from 0 to count - 1, and index count itself must be
  // refused below.
  const UINT count = direct3d->GetAdapterModeCount(0, desktop.Format);
  ASSERT_GE(count, 1u);
  bool found = false;
  for (UINT i = 0; i < count; ++i) {
    D3DDISPLAYMODE mode;
    ASSERT_EQ(direct3d->EnumAdapterModes(0, desktop.Format, i, &mode), D3D_OK);
    found |= mode.Width == desktop.Width && mode.Height == desktop.Height;
  }
  EXPECT_TRUE(found);
  D3DDISPLAYMODE mode;
  EXPECT_EQ(direct3d->EnumAdapterModes(0, desktop.Format, count, &mode), D3DERR_INVALIDCALL);
  EXPECT_EQ(direct3d->GetAdapterIdentifier(9, 0, &first), D3DERR_INVALIDCALL);
}

// What the checks accept, CreateDevice accepts, and what they refuse it refuses.
TEST_F(Direct3DTest, DepthStencilChecksAgreeWithDeviceCreation) {
  for (D3DFORMAT depth : {D3DFMT_D16, D3DFMT_D15S1, D3DFMT_D24X8, D3DFMT_D24S8, D3DFMT_D24X4S4, D3DFMT_D32}) {
    // Creation needs both answers to be yes: the format works as a depth-stencil surface, and it
    // pairs with this render target format.
    const bool checked = direct3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DUSAGE_DEPTHSTENCIL,
                                                     D3DRTYPE_SURFACE, depth) == D3D_OK &&
                         direct3d->CheckDepthStencilMatch(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8,
                                                          depth) == D3D_OK;
    // The parameters are built afresh for each format because CreateDevice may write into the
    // structure it is given.
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    p.AutoDepthStencilFormat = depth;
    IDirect3DDevice9* created = nullptr;
    const HRESULT hr = direct3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p,
                                              &created);
    // Comparing the two outcomes catches disagreement in either direction, and a format refused by
    // both passes.
    EXPECT_EQ(hr == D3D_OK, checked) << "depth format " << depth;
    if (created) {
      D3DDEVICE_CREATION_PARAMETERS creation;
      created->GetCreationParameters(&creation);
      EXPECT_EQ(creation.BehaviorFlags, static_cast<DWORD>(D3DCREATE_SOFTWARE_VERTEXPROCESSING));
      created->Release();
    }
  }
  // D15S1 is pinned as refused, so the loop above is sure to cover at least one format that
  // creation must turn down.
  EXPECT_EQ(direct3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE,
                                        D3DFMT_D15S1),
            D3DERR_NOTAVAILABLE);
}

TEST_F(Direct3DTest, MultisampleChecksAgreeWithDeviceCreationAndResolveAtPresent) {
  // Counts the sample types that creation really accepted, to be compared with the non-maskable
  // quality levels at the end.
  int accepted = 0;
  for (int type = D3DMULTISAMPLE_2_SAMPLES; type <= D3DMULTISAMPLE_16_SAMPLES; ++type) {
    const auto ms = static_cast<D3DMULTISAMPLE_TYPE>(type);
    DWORD quality = 0;
    // Colour and depth must both support the sample count. The second call passes null for the
    // quality levels, which is allowed, so quality holds the colour format's answer.
    const bool checked =
        direct3d->CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, TRUE, ms, &quality) == D3D_OK &&
        direct3d->CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_D24S8, TRUE, ms, nullptr) == D3D_OK;
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    p.Flags = 0;  // a multisampled back buffer cannot be lockable
    p.MultiSampleType = ms;
    IDirect3DDevice9* created = nullptr;
    const HRESULT hr = direct3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p,
                                              &created);
    EXPECT_EQ(hr == D3D_OK, checked) << "samples " << type;
    if (created) {
      ++accepted;
      EXPECT_EQ(quality, 1u);
      EXPECT_EQ(created->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF00FF00, 1.0f, 0), D3D_OK);
      EXPECT_EQ(created->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
      created->Release();
    }
  }
  DWORD levels = 0;
  // Non-maskable multisampling offers one quality level per accepted sample type: if 2, 4 and 8
  // samples were accepted, levels must be 3. With none accepted, the type is unavailable and
  // levels stays 0.
  ASSERT_EQ(direct3d->CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, TRUE, D3DMULTISAMPLE_NONMASKABLE,
                                                 &levels),
            accepted > 0 ? D3D_OK : D3DERR_NOTAVAILABLE);
  EXPECT_EQ(static_cast<int>(levels), accepted);
  // 17 is one past D3DMULTISAMPLE_16_SAMPLES, so it is an invalid argument rather than an
  // unavailable type.
  EXPECT_EQ(direct3d->CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, TRUE,
                                                 static_cast<D3DMULTISAMPLE_TYPE>(17), nullptr),
            D3DERR_INVALIDCALL);
}

TEST_F(Direct3DTest, DeviceTypeChecksAgreeWithDeviceCreationForBackBufferFormats) {
  for (D3DFORMAT format : {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A1R5G5B5, D3DFMT_X1R5G5B5,
                           D3DFMT_A2R10G10B10, D3DFMT_A4R4G4B4}) {
    const bool checked = direct3d->CheckDeviceType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, format, TRUE) == D3D_OK;
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    p.BackBufferFormat = format;
    IDirect3DDevice9* created = nullptr;
    EXPECT_EQ(direct3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &created) ==
                  D3D_OK,
              checked)
        << "format " << format;
    if (created) created->Release();
  }
  EXPECT_EQ(direct3d->CheckDeviceType(0, D3DDEVTYPE_SW, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, TRUE), D3DERR_NOTAVAILABLE);
  // The last argument asks about full screen, where the back buffer is not converted to the
  // display format, so a 16-bit buffer on a 32-bit display is refused.
  EXPECT_EQ(direct3d->CheckDeviceType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, FALSE), D3DERR_NOTAVAILABLE);
}

TEST_F(Direct3DTest, TexturesAboveTheCapsAreRefused) {
  D3DCAPS9 caps;
  ASSERT_EQ(device->GetDeviceCaps(&caps), D3D_OK);
  IDirect3DTexture9* texture = nullptr;
  // Only the width is out of range, by a single texel, so the refusal can have no other cause.
  EXPECT_EQ(device->CreateTexture(caps.MaxTextureWidth + 1, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture,
                                  nullptr),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(texture, nullptr);
}

TEST_F(Direct3DTest, TexturesOfEveryFormatAndPoolDescribeTheirLevels) {
  for (D3DFORMAT format : {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_A4R4G4B4, D3DFMT_R5G6B5, D3DFMT_X1R5G5B5,
                           D3DFMT_A1R5G5B5}) {
    for (D3DPOOL pool : {D3DPOOL_DEFAULT, D3DPOOL_MANAGED, D3DPOOL_SYSTEMMEM, D3DPOOL_SCRATCH}) {
      IDirect3DTexture9* texture = nullptr;
      // A default-pool texture can be locked only if it is dynamic, and the lock below runs for
      // every pool.
      const DWORD usage = pool == D3DPOOL_DEFAULT ? D3DUSAGE_DYNAMIC : 0;
      // Zero levels asks for the full chain: 16x8, 8x4, 4x2, 2x1 and 1x1. That makes five levels,
      // with level 2 at 4x2 and level 4 a single texel.
      ASSERT_EQ(device->CreateTexture(16, 8, 0, usage, format, pool, &texture, nullptr), D3D_OK) << format;
      EXPECT_EQ(texture->GetLevelCount(), 5u);
      D3DSURFACE_DESC desc;
      ASSERT_EQ(texture->GetLevelDesc(2, &desc), D3D_OK);
      EXPECT_EQ(desc.Width, 4u);
      EXPECT_EQ(desc.Height, 2u);
      EXPECT_EQ(desc.Format, format);
      EXPECT_EQ(desc.Pool, pool);
      D3DLOCKED_RECT locked;
      ASSERT_EQ(texture->LockRect(4, &locked, nullptr, 0), D3D_OK);
      // One texel is the least a row of the 1x1 level can hold: 4 bytes for the 32-bit formats, 2
      // for the others.
      EXPECT_GE(locked.Pitch, static_cast<INT>(format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8 ? 4 : 2));
      EXPECT_EQ(texture->UnlockRect(4), D3D_OK);
      EXPECT_EQ(texture->LockRect(5, &locked, nullptr, 0), D3DERR_INVALIDCALL);
      texture->Release();
    }
  }
}

TEST_F(Direct3DTest, A16BitTexturePacksItsFieldsAsTheFormatNames) {
  IDirect3DTexture9* texture = nullptr;
  ASSERT_EQ(device->CreateTexture(1, 1, 1, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
  D3DLOCKED_RECT locked;
  texture->LockRect(0, &locked, nullptr, 0);
  *static_cast<WORD*>(locked.pBits) = 0xF0F8;  // opaque, red 0, green 15, blue 8
  texture->UnlockRect(0);
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
  device->BeginScene();
  device->SetTexture(0, texture);
  // Colour argument 1 is the texture by default, so the texel reaches the target without being
  // mixed with the quad's white.
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  ASSERT_EQ(DrawQuad(0, 0, 4, 4, 0xFFFFFFFF), D3D_OK);
  device->EndScene();
  // Each 4-bit field widens by repeating its digit: red 0 gives 00, green F gives FF and blue 8
  // gives 88. Swapped fields would give another colour.
  EXPECT_EQ(At(ReadBack(), 1, 1), 0x00FF88u);
  // The device keeps its own reference to a bound texture, so it is unbound before the test drops
  // the last one.
  device->SetTexture(0, nullptr);
  texture->Release();
}

}  // namespace
