// Resources as Direct3D documents them, case by case: every resource, vertex declaration and
// surface holds one reference on its device, GetDevice adds one, and the levels of a texture
// are surfaces of their own (GetSurfaceLevel, GetContainer).
#include <functional>

#include "device_fixture.h"
#include "reference_count.h"

namespace {

using ResourceConformance = DeviceTest;

// One kind of device child: how to make one and how to ask it for its device.
struct ChildKind {
  // Goes to SCOPED_TRACE, so a failure inside a shared loop says which kind it belongs to.
  const char* name;
  // Answers null on failure. On success the caller owns the only reference, which is why the tests
  // expect a count of 1 and a final Release of 0.
  std::function<IUnknown*(IDirect3DDevice9*)> make;
  // IUnknown has no GetDevice, so each kind brings a function that knows the interface to cast to.
  std::function<HRESULT(IUnknown*, IDirect3DDevice9**)> getDevice;
};

// Interface must be the type that `make` returns in the same row. The static_cast from IUnknown is
// unchecked, and a mismatched row would call through the wrong interface.
template <class Interface>
std::function<HRESULT(IUnknown*, IDirect3DDevice9**)> GetDeviceOf() {
  return [](IUnknown* child, IDirect3DDevice9** device) { return static_cast<Interface*>(child)->GetDevice(device); };
}

// Zero levels asks for the full chain: 16 x 16 gives 16, 8, 4, 2 and 1, five levels. The "texture
// level" row relies on this when it takes level 2.
IDirect3DTexture9* NewTexture(IDirect3DDevice9* d, D3DPOOL pool, DWORD usage = 0) {
  IDirect3DTexture9* texture = nullptr;
  return d->CreateTexture(16, 16, 0, usage, D3DFMT_A8R8G8B8, pool, &texture, nullptr) == D3D_OK ? texture : nullptr;
}

// The tests below run each row afresh, on the fixture's device or on a second one. A row must
// therefore use only the device it is passed and keep nothing between calls.
const ChildKind kChildKinds[] = {
    {"managed texture", [](IDirect3DDevice9* d) -> IUnknown* { return NewTexture(d, D3DPOOL_MANAGED); },
     GetDeviceOf<IDirect3DTexture9>()},
    {"dynamic default-pool texture",
     [](IDirect3DDevice9* d) -> IUnknown* { return NewTexture(d, D3DPOOL_DEFAULT, D3DUSAGE_DYNAMIC); },
     GetDeviceOf<IDirect3DTexture9>()},
    {"system-memory texture", [](IDirect3DDevice9* d) -> IUnknown* { return NewTexture(d, D3DPOOL_SYSTEMMEM); },
     GetDeviceOf<IDirect3DTexture9>()},
    {"vertex buffer",
     [](IDirect3DDevice9* d) -> IUnknown* {
       IDirect3DVertexBuffer9* out = nullptr;
       return d->CreateVertexBuffer(256, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &out, nullptr) == D3D_OK ? out
                                                                                                         : nullptr;
     },
     GetDeviceOf<IDirect3DVertexBuffer9>()},
    {"index buffer",
     [](IDirect3DDevice9* d) -> IUnknown* {
       IDirect3DIndexBuffer9* out = nullptr;
       return d->CreateIndexBuffer(256, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, D3DFMT_INDEX32, D3DPOOL_DEFAULT, &out,
                                   nullptr) == D3D_OK
                  ? out
                  : nullptr;
     },
     GetDeviceOf<IDirect3DIndexBuffer9>()},
    {"off-screen plain surface",
     [](IDirect3DDevice9* d) -> IUnknown* {
       IDirect3DSurface9* out = nullptr;
       return d->CreateOffscreenPlainSurface(8, 8, D3DFMT_A8R8G8B8, D3DPOOL_SCRATCH, &out, nullptr) == D3D_OK ? out
                                                                                                           : nullptr;
     },
     GetDeviceOf<IDirect3DSurface9>()},
    {"back buffer",
     [](IDirect3DDevice9* d) -> IUnknown* {
       IDirect3DSurface9* out = nullptr;
       // The back buffer is fetched rather than created, yet it is held to the same counts as the
       // other rows: 1 on the surface, one more on the device.
       return d->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &out) == D3D_OK ? out : nullptr;
     },
     GetDeviceOf<IDirect3DSurface9>()},
    {"texture level",
     [](IDirect3DDevice9* d) -> IUnknown* {
       IDirect3DTexture9* texture = NewTexture(d, D3DPOOL_MANAGED);
       if (!texture) return nullptr;
       IDirect3DSurface9* out = nullptr;
       // Level 2 of the 16 x 16 chain is the 4 x 4 one. The texture is released after this call
       // whether it succeeds or not, so a failure leaves nothing behind.
       const HRESULT hr = texture->GetSurfaceLevel(2, &out);
       texture->Release();  // the level keeps its texture
       return hr == D3D_OK ? out : nullptr;
     },
     GetDeviceOf<IDirect3DSurface9>()},
    {"vertex declaration",
     [](IDirect3DDevice9* d) -> IUnknown* {
       // CreateVertexDeclaration takes no element count; it reads up to D3DDECL_END, so that entry
       // has to stay last.
       const D3DVERTEXELEMENT9 elements[] = {
           {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0}, D3DDECL_END()};
       IDirect3DVertexDeclaration9* out = nullptr;
       return d->CreateVertexDeclaration(elements, &out) == D3D_OK ? out : nullptr;
     },
     GetDeviceOf<IDirect3DVertexDeclaration9>()},
};

TEST_F(ResourceConformance, EveryChildHoldsOneReferenceOnItsDeviceFromCreationToItsLastRelease) {
  for (const ChildKind& kind : kChildKinds) {
    SCOPED_TRACE(kind.name);
    // Read anew for each kind and compared only as a difference, so the test does not depend on
    // how many references the fixture itself holds.
    const ULONG before = ReferenceCount(device);
    IUnknown* child = kind.make(device);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(ReferenceCount(child), 1u);
    EXPECT_EQ(ReferenceCount(device), before + 1);
    EXPECT_EQ(child->AddRef(), 2u);
    EXPECT_EQ(ReferenceCount(device), before + 1);  // one reference per child, not per child reference
    EXPECT_EQ(child->Release(), 1u);
    // The last Release must also give back the reference on the device, which the next line checks
    // against the count from before creation.
    EXPECT_EQ(child->Release(), 0u);
    EXPECT_EQ(ReferenceCount(device), before);
  }
}

TEST_F(ResourceConformance, GetDeviceHandsOutTheDeviceWithOneMoreReference) {
  for (const ChildKind& kind : kChildKinds) {
    SCOPED_TRACE(kind.name);
    IUnknown* child = kind.make(device);
    ASSERT_NE(child, nullptr);
    // Read after `make`, so the child's own reference is already included and the one more seen
    // below is GetDevice's alone.
    const ULONG before = ReferenceCount(device);
    IDirect3DDevice9* owner = nullptr;
    ASSERT_EQ(kind.getDevice(child, &owner), D3D_OK);
    EXPECT_EQ(owner, device);
    EXPECT_EQ(ReferenceCount(device), before + 1);
    // Release answers the count that remains. If the device stood at 2 with the child, GetDevice
    // makes it 3 and this Release answers 2 again.
    EXPECT_EQ(owner->Release(), before);
    EXPECT_EQ(kind.getDevice(child, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(child->Release(), 0u);
  }
}

TEST_F(ResourceConformance, AChildOutlivingItsDeviceKeepsItAliveUntilTheChildGoes) {
  for (const ChildKind& kind : kChildKinds) {
    SCOPED_TRACE(kind.name);
    IDirect3DDevice9* second = nullptr;
    // The test gives up the program's reference to the device, so it works on a second one and
    // leaves the fixture's device alone.
    ASSERT_EQ(CreateDevice(D3DDEVTYPE_HAL, &second), D3D_OK);
    // Read after CreateDevice, so it includes the reference the second device holds on the
    // Direct3D object. The drop by one at the end is therefore the sign that the device is gone.
    const ULONG direct3dBefore = ReferenceCount(direct3d);
    IUnknown* child = kind.make(second);
    ASSERT_NE(child, nullptr);
    // From here on only the child keeps the second device alive, and `second` must not be used
    // once the child is released.
    EXPECT_EQ(second->Release(), 1u);  // the child's
    EXPECT_EQ(ReferenceCount(direct3d), direct3dBefore);
    EXPECT_EQ(child->Release(), 0u);
    EXPECT_EQ(ReferenceCount(direct3d), direct3dBefore - 1);  // the device went with the child
  }
}

// ---- texture levels ------------------------------------------------------------------------

class TextureLevelConformance : public DeviceTest {
 protected:
  // The base SetUp comes first because it provides `device`. Zero levels for 16 x 8 gives 16 x 8,
  // 8 x 4, 4 x 2, 2 x 1 and 1 x 1, the five levels the tests count on.
  void SetUp() override {
    DeviceTest::SetUp();
    ASSERT_EQ(device->CreateTexture(16, 8, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
  }
  // The Release must reach zero, so a test has to give back each reference it takes on the
  // texture. A surface still held would not show here, as levels are counted on their own.
  void TearDown() override {
    if (texture) {
      EXPECT_EQ(texture->Release(), 0u);
    }
    DeviceTest::TearDown();
  }
  // A test that releases the texture itself sets this to null, and TearDown then skips it.
  IDirect3DTexture9* texture = nullptr;
};

TEST_F(TextureLevelConformance, EachLevelIsASurfaceWithTheLevelsDescription) {
  ASSERT_EQ(texture->GetLevelCount(), 5u);
  for (UINT level = 0; level < texture->GetLevelCount(); ++level) {
    SCOPED_TRACE(level);
    IDirect3DSurface9* surface = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(level, &surface), D3D_OK);
    D3DSURFACE_DESC surfaceDesc, levelDesc;
    ASSERT_EQ(surface->GetDesc(&surfaceDesc), D3D_OK);
    ASSERT_EQ(texture->GetLevelDesc(level, &levelDesc), D3D_OK);
    EXPECT_EQ(surfaceDesc.Width, levelDesc.Width);
    EXPECT_EQ(surfaceDesc.Height, levelDesc.Height);
    EXPECT_EQ(surfaceDesc.Format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(surfaceDesc.Pool, D3DPOOL_MANAGED);
    EXPECT_EQ(surfaceDesc.Type, D3DRTYPE_SURFACE);
    EXPECT_EQ(surface->GetType(), D3DRTYPE_SURFACE);
    // Zero although the texture is still held: a level's count is its own and does not include the
    // texture's.
    EXPECT_EQ(surface->Release(), 0u);
  }
}

TEST_F(TextureLevelConformance, GetSurfaceLevelRefusesWhatIsNoLevel) {
  // A value that is not null and is never dereferenced. Starting from null, the check below would
  // pass even if the call wrote nothing.
  IDirect3DSurface9* surface = reinterpret_cast<IDirect3DSurface9*>(1);
  // Valid levels are 0 to 4, so 5 is the first one past the end.
  EXPECT_EQ(texture->GetSurfaceLevel(5, &surface), D3DERR_INVALIDCALL);
  EXPECT_EQ(surface, nullptr);
  EXPECT_EQ(texture->GetSurfaceLevel(0, nullptr), D3DERR_INVALIDCALL);
}

TEST_F(TextureLevelConformance, GetSurfaceLevelAddsOneReferenceToTheSameSurface) {
  IDirect3DSurface9* first = nullptr;
  IDirect3DSurface9* second = nullptr;
  ASSERT_EQ(texture->GetSurfaceLevel(1, &first), D3D_OK);
  ASSERT_EQ(texture->GetSurfaceLevel(1, &second), D3D_OK);
  // Asking twice for one level must give the same object, not two wrappers over the same texels;
  // the shared count of 2 below follows from that.
  EXPECT_EQ(first, second);
  EXPECT_EQ(ReferenceCount(first), 2u);
  EXPECT_EQ(second->Release(), 1u);
  EXPECT_EQ(first->Release(), 0u);
}

TEST_F(TextureLevelConformance, WhatIsWrittenThroughTheLevelIsWhatTheTextureHolds) {
  IDirect3DSurface9* surface = nullptr;
  ASSERT_EQ(texture->GetSurfaceLevel(1, &surface), D3D_OK);  // 8 x 4
  D3DLOCKED_RECT locked;
  // Left 2, top 1, right 4, bottom 3, with right and bottom exclusive: 2 x 2 texels. The lock's
  // pBits points at texel (2, 1), so index 0 below writes that one.
  const RECT rect = {2, 1, 4, 3};
  ASSERT_EQ(surface->LockRect(&locked, &rect, 0), D3D_OK);
  static_cast<uint32_t*>(locked.pBits)[0] = 0xFF112233;
  // The surface and the texture share one lock state per level, so a lock opened through one
  // blocks the other.
  EXPECT_EQ(texture->LockRect(1, &locked, nullptr, 0), D3DERR_INVALIDCALL);  // the level is locked once
  ASSERT_EQ(surface->UnlockRect(), D3D_OK);
  EXPECT_EQ(surface->UnlockRect(), D3DERR_INVALIDCALL);
  ASSERT_EQ(texture->LockRect(1, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  // Pitch is in bytes, so it is divided by 4 to count texels. With a pitch of 32, texel (2, 1) is
  // at index 1 * 8 + 2 = 10.
  EXPECT_EQ(static_cast<uint32_t*>(locked.pBits)[1 * (locked.Pitch / 4) + 2], 0xFF112233u);
  ASSERT_EQ(texture->UnlockRect(1), D3D_OK);
  EXPECT_EQ(surface->Release(), 0u);
}

TEST_F(TextureLevelConformance, TheContainerOfALevelIsItsTexture) {
  IDirect3DSurface9* surface = nullptr;
  ASSERT_EQ(texture->GetSurfaceLevel(0, &surface), D3D_OK);
  // Read while the surface is held, so the one more seen below comes from GetContainer alone.
  const ULONG before = ReferenceCount(texture);
  void* container = nullptr;
  ASSERT_EQ(surface->GetContainer(IID_IDirect3DTexture9, &container), D3D_OK);
  EXPECT_EQ(container, static_cast<void*>(texture));
  EXPECT_EQ(ReferenceCount(texture), before + 1);
  // GetContainer hands out a reference; keeping it would make the zero expected in TearDown fail.
  static_cast<IDirect3DTexture9*>(container)->Release();
  container = reinterpret_cast<void*>(1);
  // A level answers for its texture only. The device is refused as a container, and the out
  // pointer is cleared.
  EXPECT_EQ(surface->GetContainer(IID_IDirect3DDevice9, &container), E_NOINTERFACE);
  EXPECT_EQ(container, nullptr);
  EXPECT_EQ(surface->Release(), 0u);
}

TEST_F(TextureLevelConformance, TheContainerOfAPlainSurfaceIsTheDevice) {
  IDirect3DSurface9* surface = nullptr;
  ASSERT_EQ(device->CreateOffscreenPlainSurface(4, 4, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &surface, nullptr), D3D_OK);
  const ULONG before = ReferenceCount(device);
  void* container = nullptr;
  ASSERT_EQ(surface->GetContainer(IID_IDirect3DDevice9, &container), D3D_OK);
  EXPECT_EQ(container, static_cast<void*>(device));
  EXPECT_EQ(ReferenceCount(device), before + 1);
  // `container` is the same pointer as `device`, so this gives back the reference that
  // GetContainer added.
  device->Release();
  EXPECT_EQ(surface->GetContainer(IID_IDirect3DTexture9, &container), E_NOINTERFACE);
  EXPECT_EQ(surface->Release(), 0u);
}

TEST_F(TextureLevelConformance, ALevelKeepsItsTextureUsableAfterTheTexturesLastRelease) {
  IDirect3DSurface9* surface = nullptr;
  ASSERT_EQ(texture->GetSurfaceLevel(0, &surface), D3D_OK);
  // The program's count reaches zero while the level is still held; the texture's storage has to
  // live on behind the surface.
  EXPECT_EQ(texture->Release(), 0u);
  // Keeps TearDown from releasing the texture a second time.
  texture = nullptr;
  D3DLOCKED_RECT locked;
  ASSERT_EQ(surface->LockRect(&locked, nullptr, 0), D3D_OK);
  static_cast<uint32_t*>(locked.pBits)[0] = 0xFF00FF00;
  ASSERT_EQ(surface->UnlockRect(), D3D_OK);
  void* container = nullptr;
  // Brings the texture back from a count of zero with one reference for the program, which is why
  // its Release below answers 0 again.
  ASSERT_EQ(surface->GetContainer(IID_IDirect3DTexture9, &container), D3D_OK);
  auto* again = static_cast<IDirect3DTexture9*>(container);
  ASSERT_EQ(again->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  EXPECT_EQ(static_cast<uint32_t*>(locked.pBits)[0], 0xFF00FF00u);
  again->UnlockRect(0);
  EXPECT_EQ(again->Release(), 0u);
  EXPECT_EQ(surface->Release(), 0u);
}

TEST_F(TextureLevelConformance, ALevelOfADefaultPoolTextureBlocksReset) {
  IDirect3DTexture9* dynamic = nullptr;
  ASSERT_EQ(device->CreateTexture(8, 8, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &dynamic, nullptr),
            D3D_OK);
  IDirect3DSurface9* surface = nullptr;
  ASSERT_EQ(dynamic->GetSurfaceLevel(0, &surface), D3D_OK);
  // The texture's own count is zero, but the level keeps the default-pool memory in use, and Reset
  // is refused as long as any of that remains.
  EXPECT_EQ(dynamic->Release(), 0u);
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  EXPECT_EQ(device->Reset(&p), D3DERR_INVALIDCALL);
  EXPECT_EQ(surface->Release(), 0u);
  // Reset can write to the structure it is given, so the second attempt starts from fresh
  // parameters.
  p = WindowedParameters();
  // Only the surface was released between the two attempts, so success here shows that it alone
  // was in the way.
  EXPECT_EQ(device->Reset(&p), D3D_OK);
}

TEST_F(TextureLevelConformance, ATextureLevelCanBeTheDeviceCursor) {
  IDirect3DTexture9* image = nullptr;
  // The cursor image has to be A8R8G8B8. The scratch pool shows that a level the device cannot
  // draw from is accepted too.
  ASSERT_EQ(device->CreateTexture(32, 32, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SCRATCH, &image, nullptr), D3D_OK);
  IDirect3DSurface9* surface = nullptr;
  ASSERT_EQ(image->GetSurfaceLevel(0, &surface), D3D_OK);
  EXPECT_EQ(device->SetCursorProperties(3, 4, surface), D3D_OK);
  // Zero straight after the call: making the surface the cursor added no reference to its count.
  EXPECT_EQ(surface->Release(), 0u);
  EXPECT_EQ(image->Release(), 0u);
}

}  // namespace
