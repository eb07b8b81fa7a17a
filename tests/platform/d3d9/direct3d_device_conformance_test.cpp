// IDirect3D9 and IDirect3DDevice9 as Direct3D documents them, case by case: reference counts,
// display modes, Clear with rectangles, the world matrices and the render-state defaults.
#include <bit>
#include <functional>

#include "device_fixture.h"
#include "reference_count.h"
#include "test_matrices.h"

namespace {

using Direct3DDeviceConformance = DeviceTest;

// ---- reference counts ----------------------------------------------------------------------

TEST_F(Direct3DDeviceConformance, EachDeviceHoldsOneReferenceOnItsDirect3DObject) {
  // Counts are compared with this starting value, which already includes the fixture's own device.
  const ULONG before = ReferenceCount(direct3d);
  IDirect3DDevice9* second = nullptr;
  ASSERT_EQ(CreateDevice(D3DDEVTYPE_HAL, &second), D3D_OK);
  // The second device adds one, and its last Release gives that one back; a device that kept it
  // would leave the Direct3D object alive for good.
  EXPECT_EQ(ReferenceCount(direct3d), before + 1);
  EXPECT_EQ(second->Release(), 0u);
  EXPECT_EQ(ReferenceCount(direct3d), before);
}

TEST_F(Direct3DDeviceConformance, AFailedCreateDeviceKeepsNoReference) {
  const ULONG before = ReferenceCount(direct3d);
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  // Direct3D 9 allows at most 3 back buffers, so this alone makes otherwise good parameters
  // invalid.
  p.BackBufferCount = 5;
  IDirect3DDevice9* refused = nullptr;
  EXPECT_EQ(direct3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &refused),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(refused, nullptr);
  // A reference taken early in CreateDevice and not returned on the way out would show as before +
  // 1.
  EXPECT_EQ(ReferenceCount(direct3d), before);
}

// A device method that hands out an object adds one reference to it, per call; the same object
// comes back each time, and each Release gives one back.
struct Getter {
  const char* name;
  // Returns the object with the reference the call added, which the caller must release, or null
  // if the call failed. IUnknown is the common base, so one loop can treat all the interfaces
  // alike.
  std::function<IUnknown*(IDirect3D9*, IDirect3DDevice9*)> get;
};

class GetterFixture : public DeviceTest {
 protected:
  // Binds one object of each kind, so that the getters have something to hand out. The test's own
  // reference to each object is kept for the counts in TearDown.
  void SetUp() override {
    DeviceTest::SetUp();
    texture = MakeTexture(4);
    ASSERT_EQ(device->CreateVertexBuffer(64, 0, 0, D3DPOOL_MANAGED, &vertices, nullptr), D3D_OK);
    ASSERT_EQ(device->CreateIndexBuffer(64, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices, nullptr), D3D_OK);
    const D3DVERTEXELEMENT9 elements[] = {
        {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0}, D3DDECL_END()};
    ASSERT_EQ(device->CreateVertexDeclaration(elements, &declaration), D3D_OK);
    device->SetTexture(0, texture);
    device->SetStreamSource(0, vertices, 0, 16);
    device->SetIndices(indices);
    device->SetVertexDeclaration(declaration);
  }
  // The bindings are cleared first, and then each Release must answer 0: a reference left by a
  // getter in the test body fails here. The base TearDown comes last because all of this needs the
  // device.
  void TearDown() override {
    device->SetTexture(0, nullptr);
    device->SetStreamSource(0, nullptr, 0, 0);
    device->SetIndices(nullptr);
    device->SetVertexDeclaration(nullptr);
    EXPECT_EQ(texture->Release(), 0u);
    EXPECT_EQ(vertices->Release(), 0u);
    EXPECT_EQ(indices->Release(), 0u);
    EXPECT_EQ(declaration->Release(), 0u);
    DeviceTest::TearDown();
  }

  IDirect3DTexture9* texture = nullptr;
  IDirect3DVertexBuffer9* vertices = nullptr;
  IDirect3DIndexBuffer9* indices = nullptr;
  IDirect3DVertexDeclaration9* declaration = nullptr;
};

TEST_F(GetterFixture, EveryGetterAddsOneReferenceToWhatItHandsOut) {
  const Getter getters[] = {
      {"GetDirect3D",
       [](IDirect3D9*, IDirect3DDevice9* d) -> IUnknown* {
         IDirect3D9* out = nullptr;
         return d->GetDirect3D(&out) == D3D_OK ? out : nullptr;
       }},
      {"GetBackBuffer",
       [](IDirect3D9*, IDirect3DDevice9* d) -> IUnknown* {
         IDirect3DSurface9* out = nullptr;
         return d->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &out) == D3D_OK ? out : nullptr;
       }},
      {"GetRenderTarget",
       [](IDirect3D9*, IDirect3DDevice9* d) -> IUnknown* {
         IDirect3DSurface9* out = nullptr;
         return d->GetRenderTarget(0, &out) == D3D_OK ? out : nullptr;
       }},
      {"GetTexture",
       [](IDirect3D9*, IDirect3DDevice9* d) -> IUnknown* {
         IDirect3DBaseTexture9* out = nullptr;
         return d->GetTexture(0, &out) == D3D_OK ? out : nullptr;
       }},
      {"GetStreamSource",
       [](IDirect3D9*, IDirect3DDevice9* d) -> IUnknown* {
         IDirect3DVertexBuffer9* out = nullptr;
         UINT offset = 0, stride = 0;
         return d->GetStreamSource(0, &out, &offset, &stride) == D3D_OK ? out : nullptr;
       }},
      {"GetIndices",
       [](IDirect3D9*, IDirect3DDevice9* d) -> IUnknown* {
         IDirect3DIndexBuffer9* out = nullptr;
         return d->GetIndices(&out) == D3D_OK ? out : nullptr;
       }},
      {"GetVertexDeclaration",
       [](IDirect3D9*, IDirect3DDevice9* d) -> IUnknown* {
         IDirect3DVertexDeclaration9* out = nullptr;
         return d->GetVertexDeclaration(&out) == D3D_OK ? out : nullptr;
       }},
      {"QueryInterface(IDirect3DDevice9)",
       [](IDirect3D9*, IDirect3DDevice9* d) -> IUnknown* {
         void* out = nullptr;
         // QueryInterface writes its result through a void*, so it is cast to the interface that
         // was asked for before it becomes an IUnknown*.
         return d->QueryInterface(IID_IDirect3DDevice9, &out) == S_OK ? static_cast<IDirect3DDevice9*>(out) : nullptr;
       }},
      {"IDirect3D9::QueryInterface(IDirect3D9)",
       [](IDirect3D9* d3d, IDirect3DDevice9*) -> IUnknown* {
         void* out = nullptr;
         return d3d->QueryInterface(IID_IDirect3D9, &out) == S_OK ? static_cast<IDirect3D9*>(out) : nullptr;
       }},
  };
  for (const Getter& getter : getters) {
    SCOPED_TRACE(getter.name);
    IUnknown* first = getter.get(direct3d, device);
    ASSERT_NE(first, nullptr);
    // Everything is measured from the count after the first call. If that is n, the second call
    // makes it n + 1, and the two releases answer n and n - 1.
    const ULONG once = ReferenceCount(first);
    IUnknown* second = getter.get(direct3d, device);
    EXPECT_EQ(second, first);
    EXPECT_EQ(ReferenceCount(first), once + 1);
    EXPECT_EQ(second->Release(), once);
    EXPECT_EQ(first->Release(), once - 1);
  }
}

TEST_F(GetterFixture, AGetterWithNothingSetHandsOutNullAndCountsNothing) {
  device->SetTexture(0, nullptr);
  device->SetStreamSource(0, nullptr, 0, 0);
  device->SetIndices(nullptr);
  const ULONG before = ReferenceCount(device);
  // The out pointers start as non-null junk, so a null afterwards proves that the call wrote it.
  // This local hides the fixture's texture, which TearDown still releases.
  IDirect3DBaseTexture9* texture = reinterpret_cast<IDirect3DBaseTexture9*>(1);
  // Stage 3 here and stream 1 below were never bound, while the index buffer was bound in SetUp
  // and cleared above, so both ways of having nothing set are covered.
  EXPECT_EQ(device->GetTexture(3, &texture), D3D_OK);
  EXPECT_EQ(texture, nullptr);
  IDirect3DVertexBuffer9* buffer = reinterpret_cast<IDirect3DVertexBuffer9*>(1);
  UINT offset = 9, stride = 9;
  EXPECT_EQ(device->GetStreamSource(1, &buffer, &offset, &stride), D3D_OK);
  EXPECT_EQ(buffer, nullptr);
  IDirect3DIndexBuffer9* indexBuffer = reinterpret_cast<IDirect3DIndexBuffer9*>(1);
  EXPECT_EQ(device->GetIndices(&indexBuffer), D3D_OK);
  EXPECT_EQ(indexBuffer, nullptr);
  EXPECT_EQ(ReferenceCount(device), before);
}

// A program that makes a device, resources and a recorded state block and releases them all
// has nothing left: the device's Release and then the Direct3D object's answer 0.
TEST(Direct3DReleaseConformance, OnceEverythingIsReleasedTheLastReleaseOfTheDirect3DObjectAnswersZero) {
  struct Ending {
    const char* name;
    bool endRecording;  // a program may release its device in the middle of a recording
  };
  for (const Ending ending : {Ending{"recording ended", true}, Ending{"recording left open", false}}) {
    SCOPED_TRACE(ending.name);
    test_fixtures::UseHeadlessDisplay();
    // The test makes its own window and objects instead of using DeviceTest, because it has to see
    // the Direct3D object's last Release itself. The handle is a different number from the
    // fixture's.
    const HWND window = reinterpret_cast<HWND>(uintptr_t{0x7101});
    ASSERT_TRUE(test_fixtures::OpenBackendWindow(window, "release", 32, 32));
    IDirect3D9* direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(direct3d, nullptr);
    IDirect3DDevice9* device = nullptr;
    ASSERT_EQ(test_fixtures::CreateWindowedDevice(direct3d, D3DDEVTYPE_HAL, window, 32, 32, &device), D3D_OK);
    IDirect3DTexture9* texture = nullptr;
    // 0 levels asks for the full chain, 8, 4, 2 and 1 texels wide, so level 1 exists for
    // GetSurfaceLevel below.
    ASSERT_EQ(device->CreateTexture(8, 8, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    IDirect3DVertexBuffer9* vertices = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(96, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &vertices,
                                         nullptr),
              D3D_OK);
    IDirect3DSurface9* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(1, &level), D3D_OK);
    IDirect3DSurface9* backBuffer = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    // From here to EndStateBlock the Set calls are recorded and not applied. The recording thus
    // refers to the texture and the vertex buffer when they are released below.
    ASSERT_EQ(device->BeginStateBlock(), D3D_OK);
    device->SetTexture(0, texture);
    device->SetStreamSource(0, vertices, 0, 24);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    IDirect3DStateBlock9* block = nullptr;
    // In the second round block stays null, and the device is later released with the recording
    // still open.
    if (ending.endRecording) {
      ASSERT_EQ(device->EndStateBlock(&block), D3D_OK);
    }
    // With the recording ended this binds the texture for real; with it open, it is one more
    // recorded call.
    device->SetTexture(0, texture);
    // Each object answers 0 although the device or the recording still refers to the texture and
    // the vertex buffer, so such internal use must not show in the counts callers see.
    EXPECT_EQ(level->Release(), 0u);
    EXPECT_EQ(backBuffer->Release(), 0u);
    EXPECT_EQ(vertices->Release(), 0u);
    EXPECT_EQ(texture->Release(), 0u);
    if (block) {
      EXPECT_EQ(block->Release(), 0u);
    }
    // The device goes before the Direct3D object, on which it holds a reference; the other way
    // round, the Direct3D object's Release would not answer 0.
    EXPECT_EQ(device->Release(), 0u);
    EXPECT_EQ(direct3d->Release(), 0u);
    platform::display::DestroyBackendWindow(window);
  }
}

// ---- display modes -------------------------------------------------------------------------

TEST_F(Direct3DDeviceConformance, EnumAdapterModesAnswersEachIndexOfTheCountAndRefusesTheRest) {
  const UINT count = direct3d->GetAdapterModeCount(0, D3DFMT_X8R8G8B8);
  // With more than one mode, the first and last rows of the table below ask for different modes.
  ASSERT_GT(count, 1u);  // the headless display's usual list
  D3DDISPLAYMODE mode;
  struct Case {
    const char* name;
    UINT adapter;
    D3DFORMAT format;
    UINT index;
    D3DDISPLAYMODE* result;
    HRESULT expected;
  };
  // Valid indices run from 0 to count - 1. Each refused case changes a single argument of the
  // first row, so the refusal can only come from that argument.
  const Case cases[] = {
      {"first mode", 0, D3DFMT_X8R8G8B8, 0, &mode, D3D_OK},
      {"last mode", 0, D3DFMT_X8R8G8B8, count - 1, &mode, D3D_OK},
      {"index at the count", 0, D3DFMT_X8R8G8B8, count, &mode, D3DERR_INVALIDCALL},
      {"a format with no modes", 0, D3DFMT_R5G6B5, 0, &mode, D3DERR_INVALIDCALL},
      {"a format that is no display format", 0, D3DFMT_A8R8G8B8, 0, &mode, D3DERR_INVALIDCALL},
      {"an unknown format", 0, static_cast<D3DFORMAT>(12345), 0, &mode, D3DERR_INVALIDCALL},
      {"an adapter that does not exist", 7, D3DFMT_X8R8G8B8, 0, &mode, D3DERR_INVALIDCALL},
      {"no result", 0, D3DFMT_X8R8G8B8, 0, nullptr, D3DERR_INVALIDCALL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(direct3d->EnumAdapterModes(c.adapter, c.format, c.index, c.result), c.expected);
  }
  // The count has no error code to return: an unused format or a missing adapter simply has 0
  // modes.
  EXPECT_EQ(direct3d->GetAdapterModeCount(0, D3DFMT_R5G6B5), 0u);
  EXPECT_EQ(direct3d->GetAdapterModeCount(7, D3DFMT_X8R8G8B8), 0u);
}

TEST_F(Direct3DDeviceConformance, TheHeadlessAdapterListsTheUsualModesUpToTheDesktopAt60Hz) {
  D3DDISPLAYMODE desktop;
  ASSERT_EQ(direct3d->GetAdapterDisplayMode(0, &desktop), D3D_OK);
  const UINT count = direct3d->GetAdapterModeCount(0, desktop.Format);
  // Collected over the whole list, since the order of the modes is not assumed.
  bool sawSmallest = false, sawDesktop = false;
  for (UINT i = 0; i < count; ++i) {
    D3DDISPLAYMODE mode;
    ASSERT_EQ(direct3d->EnumAdapterModes(0, desktop.Format, i, &mode), D3D_OK);
    EXPECT_EQ(mode.Format, desktop.Format);
    EXPECT_EQ(mode.RefreshRate, 60u);
    EXPECT_LE(mode.Width, desktop.Width);
    EXPECT_LE(mode.Height, desktop.Height);
    sawSmallest |= mode.Width == 640 && mode.Height == 480;
    sawDesktop |= mode.Width == desktop.Width && mode.Height == desktop.Height;
    // FALSE asks about full-screen use: each listed mode must have a format the HAL device can
    // display and render to.
    EXPECT_EQ(direct3d->CheckDeviceType(0, D3DDEVTYPE_HAL, mode.Format, mode.Format, FALSE), D3D_OK);
  }
  EXPECT_TRUE(sawSmallest);
  EXPECT_TRUE(sawDesktop);
  EXPECT_EQ(desktop.RefreshRate, 60u);
}

// ---- Clear ---------------------------------------------------------------------------------

class ClearConformance : public DeviceTest {
 protected:
  // Colours without alpha, as ReadBack gives them; the Clear calls add the opaque alpha.
  static constexpr uint32_t kBefore = 0x102030, kCleared = 0xABCDEF;

  // Clears the whole target, sets the viewport, clears the rectangles; the pixels afterwards.
  std::vector<uint32_t> ClearRectangles(const std::vector<D3DRECT>& rects, const D3DVIEWPORT9& viewport) {
    EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000 | kBefore, 1.0f, 0), D3D_OK);
    // The viewport has to be set before the second Clear, since Clear is limited to it as well as
    // to its rectangles.
    EXPECT_EQ(device->SetViewport(&viewport), D3D_OK);
    EXPECT_EQ(device->Clear(static_cast<DWORD>(rects.size()), rects.data(), D3DCLEAR_TARGET, 0xFF000000 | kCleared,
                            1.0f, 0),
              D3D_OK);
    return ReadBack();
  }
};

// Edges are half-open in rects and in cleared: {4, 6, 10, 9} covers x 4 to 9 and y 6 to 8, 18
// pixels.
struct ClearCase {
  const char* name;
  std::vector<D3DRECT> rects;
  D3DVIEWPORT9 viewport;
  std::vector<RECT> cleared;  // the areas that must be cleared; everything else keeps its colour
};

TEST_F(ClearConformance, RectanglesClearOnlyTheirAreaClippedToTheViewport) {
  const D3DVIEWPORT9 whole = {0, 0, kWidth, kHeight, 0, 1};
  const D3DVIEWPORT9 inner = {8, 6, 20, 16, 0, 1};  // [8, 28) x [6, 22)
  // The expected area is the rectangle cut to the viewport and the target. {0, 0, 12, 10} in the
  // inner viewport leaves {8, 6, 12, 10}, and {50, 40, 100, 100} stops at 64 and 48. An inverted
  // rectangle clears nothing; its corners are not swapped.
  const ClearCase cases[] = {
      {"one rectangle", {{4, 6, 10, 9}}, whole, {{4, 6, 10, 9}}},
      {"two rectangles", {{0, 0, 3, 3}, {30, 20, 40, 30}}, whole, {{0, 0, 3, 3}, {30, 20, 40, 30}}},
      {"overlapping rectangles", {{2, 2, 12, 12}, {6, 6, 16, 16}}, whole, {{2, 2, 12, 12}, {6, 6, 16, 16}}},
      {"a rectangle reaching outside the target", {{50, 40, 100, 100}}, whole, {{50, 40, 64, 48}}},
      {"a rectangle cut by the viewport", {{0, 0, 12, 10}}, inner, {{8, 6, 12, 10}}},
      {"a rectangle outside the viewport", {{40, 30, 50, 40}}, inner, {}},
      {"an empty rectangle", {{5, 5, 5, 9}}, whole, {}},
      {"an inverted rectangle", {{20, 20, 10, 10}}, whole, {}},
      {"a rectangle with negative corners", {{-5, -5, 3, 2}}, whole, {{0, 0, 3, 2}}},
  };
  for (const ClearCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint32_t> pixels = ClearRectangles(c.rects, c.viewport);
    // Counts each wrong pixel but reports at most three, so a large error does not flood the
    // output. wrong++ runs only for a mismatch, because && stops at a correct pixel.
    int wrong = 0;
    for (UINT y = 0; y < kHeight; ++y)
      for (UINT x = 0; x < kWidth; ++x) {
        // A pixel is expected cleared if it is in at least one area, which also handles
        // overlapping rectangles.
        bool inside = false;
        for (const RECT& r : c.cleared)
          inside |= static_cast<LONG>(x) >= r.left && static_cast<LONG>(x) < r.right && static_cast<LONG>(y) >= r.top &&
                    static_cast<LONG>(y) < r.bottom;
        if (At(pixels, x, y) != (inside ? kCleared : kBefore) && wrong++ < 3)
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << At(pixels, x, y);
      }
    EXPECT_EQ(wrong, 0);
  }
}

struct PrecedingWork {
  const char* name;
  std::function<void()> run;
};

TEST_F(ClearConformance, WhatRanBeforeDoesNotWidenARectangleClear) {
  // The works run one after another on the same device, so each one also starts with what the
  // earlier ones left behind.
  const PrecedingWork works[] = {
      {"nothing", [] {}},
      {"a draw",
       [this] {
         device->BeginScene();
         DrawQuad(0, 0, kWidth, kHeight, 0xFF00FF00);
         device->EndScene();
       }},
      {"a scissored draw",
       [this] {
         // The scissor test is turned off again at the end, but the small rectangle stays set on
         // the device, and the clears that follow must not be limited by it.
         const RECT scissor = {1, 1, 5, 5};
         device->SetScissorRect(&scissor);
         device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
         device->BeginScene();
         DrawQuad(0, 0, kWidth, kHeight, 0xFF00FF00);
         device->EndScene();
         device->SetRenderState(D3DRS_SCISSORTESTENABLE, FALSE);
       }},
      {"a present", [this] { device->Present(nullptr, nullptr, nullptr, nullptr); }},
      {"a back-buffer lock",
       [this] {
         IDirect3DSurface9* backBuffer = nullptr;
         device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
         D3DLOCKED_RECT locked;
         backBuffer->LockRect(&locked, nullptr, 0);
         backBuffer->UnlockRect();
         backBuffer->Release();
       }},
      {"a reset",
       [this] {
         // Reset fails while D3DPOOL_DEFAULT resources are alive; this test creates none, and the
         // back buffer taken above is already released.
         D3DPRESENT_PARAMETERS p = WindowedParameters();
         device->Reset(&p);
       }},
      {"another rectangle clear",
       [this] {
         // The clear in the loop must not reuse this area, which lies apart from its own [10, 20)
         // × [10, 14).
         const D3DRECT rect = {30, 30, 40, 40};
         device->Clear(1, &rect, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
       }},
  };
  for (const PrecedingWork& work : works) {
    SCOPED_TRACE(work.name);
    work.run();
    // Wipes the colour and depth the work left, so the samples below show just the rectangle
    // clear.
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000 | kBefore, 1.0f, 0), D3D_OK);
    const D3DRECT rect = {10, 10, 20, 14};
    ASSERT_EQ(device->Clear(1, &rect, D3DCLEAR_TARGET, 0xFF000000 | kCleared, 1.0f, 0), D3D_OK);
    const auto pixels = ReadBack();
    // The samples are two opposite corner pixels inside the rectangle, neighbours to the left,
    // right and below, and two far corners of the target. Right and bottom edges are exclusive, so
    // 19, 13 is in and 20, 13 is out.
    EXPECT_EQ(At(pixels, 10, 10), kCleared);
    EXPECT_EQ(At(pixels, 19, 13), kCleared);
    EXPECT_EQ(At(pixels, 9, 10), kBefore);
    EXPECT_EQ(At(pixels, 20, 13), kBefore);
    EXPECT_EQ(At(pixels, 10, 14), kBefore);
    EXPECT_EQ(At(pixels, 0, 0), kBefore);
    EXPECT_EQ(At(pixels, kWidth - 1, kHeight - 1), kBefore);
  }
}

TEST_F(ClearConformance, DepthAndStencilRectangleClearsStayInsideTheirAreaToo) {
  // Sets depth 1 and stencil 0 everywhere; the second clear changes them to 0 and 7 inside the
  // rectangle only.
  ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000 | kBefore,
                          1.0f, 0),
            D3D_OK);
  const D3DRECT rect = {10, 10, 20, 14};
  ASSERT_EQ(device->Clear(1, &rect, D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0, 0.0f, 7), D3D_OK);
  // Depth 0 inside the rectangle hides a quad at depth 0.5 there; stencil 7 there passes EQUAL.
  device->SetRenderState(D3DRS_STENCILENABLE, TRUE);
  device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
  // With reference 0 and EQUAL, the quad passes where the stencil is still 0 and depth 0.5 is less
  // than 1, so it turns green outside the rectangle. Inside, stencil 7 is not 0 and 0.5 is behind
  // depth 0, so the old colour stays.
  device->SetRenderState(D3DRS_STENCILREF, 0);
  device->BeginScene();
  ASSERT_EQ(DrawQuad(0, 0, kWidth, kHeight, 0xFF00FF00), D3D_OK);
  device->EndScene();
  const auto pixels = ReadBack();
  EXPECT_EQ(At(pixels, 10, 10), kBefore);
  EXPECT_EQ(At(pixels, 19, 13), kBefore);
  EXPECT_EQ(At(pixels, 9, 10), 0x00FF00u);
  EXPECT_EQ(At(pixels, 20, 13), 0x00FF00u);
  EXPECT_EQ(At(pixels, 0, 0), 0x00FF00u);
}

TEST_F(ClearConformance, ACountWithoutRectanglesIsAnInvalidCallAndClearsNothing) {
  ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000 | kBefore, 1.0f, 0), D3D_OK);
  // Treating null as the whole target would give the pixel checked below kCleared.
  EXPECT_EQ(device->Clear(1, nullptr, D3DCLEAR_TARGET, 0xFF000000 | kCleared, 1.0f, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(At(ReadBack(), 5, 5), kBefore);
}

// ---- transforms ----------------------------------------------------------------------------

TEST_F(Direct3DDeviceConformance, EveryWorldMatrixStartsAsIdentityAndKeepsWhatIsSet) {
  // Takes the first few, one further in and the last two of the 256 world matrices, 0 to 255.
  const UINT indices[] = {0, 1, 2, 3, 100, 254, 255};
  for (UINT n : indices) {
    SCOPED_TRACE(n);
    // The matrix is filled beforehand, so a GetTransform that answered D3D_OK without writing
    // would leave these values to be compared.
    D3DMATRIX m = Numbered(0);
    ASSERT_EQ(device->GetTransform(D3DTS_WORLDMATRIX(n), &m), D3D_OK);
    EXPECT_TRUE(SameMatrix(m, Identity()));
    // Each index gets its own contents, so two indices sharing storage are noticed.
    const D3DMATRIX set = Numbered(static_cast<float>(n));
    ASSERT_EQ(device->SetTransform(D3DTS_WORLDMATRIX(n), &set), D3D_OK);
    ASSERT_EQ(device->GetTransform(D3DTS_WORLDMATRIX(n), &m), D3D_OK);
    EXPECT_TRUE(SameMatrix(m, set));
  }
  // Each matrix is its own: the neighbours of the last one set are still as they were set.
  D3DMATRIX m;
  // 255 was set after 254, and 3 was set next to the untouched 4; a write that spilled over would
  // show in either.
  ASSERT_EQ(device->GetTransform(D3DTS_WORLDMATRIX(254), &m), D3D_OK);
  EXPECT_TRUE(SameMatrix(m, Numbered(254)));
  ASSERT_EQ(device->GetTransform(D3DTS_WORLDMATRIX(4), &m), D3D_OK);
  EXPECT_TRUE(SameMatrix(m, Identity()));
  ASSERT_EQ(device->GetTransform(D3DTS_WORLD, &m), D3D_OK);
  EXPECT_TRUE(SameMatrix(m, Numbered(0)));  // D3DTS_WORLD is world matrix 0
}

TEST_F(Direct3DDeviceConformance, TransformStatesOutsideTheDocumentedOnesAreInvalidCalls) {
  const D3DMATRIX set = Identity();
  D3DMATRIX m;
  // The defined states are 2 and 3 for view and projection, 16 to 23 for textures and 256 to 511
  // for world matrices. The values here lie outside those ranges, and D3DTS_WORLDMATRIX(256) is
  // 512, one past the end.
  const D3DTRANSFORMSTATETYPE invalid[] = {static_cast<D3DTRANSFORMSTATETYPE>(0),
                                           static_cast<D3DTRANSFORMSTATETYPE>(4),
                                           static_cast<D3DTRANSFORMSTATETYPE>(24), D3DTS_WORLDMATRIX(256),
                                           static_cast<D3DTRANSFORMSTATETYPE>(0x10000)};
  for (D3DTRANSFORMSTATETYPE state : invalid) {
    SCOPED_TRACE(static_cast<int>(state));
    EXPECT_EQ(device->SetTransform(state, &set), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->GetTransform(state, &m), D3DERR_INVALIDCALL);
  }
  // The state is valid here, so it is the null matrix that is refused.
  EXPECT_EQ(device->SetTransform(D3DTS_WORLDMATRIX(9), nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->GetTransform(D3DTS_WORLDMATRIX(9), nullptr), D3DERR_INVALIDCALL);
}

TEST_F(Direct3DDeviceConformance, MultiplyTransformOnAWorldMatrixPremultipliesIt) {
  D3DMATRIX scale = Identity();
  scale._11 = 2.0f;
  D3DMATRIX translate = Identity();
  translate._41 = 3.0f;
  ASSERT_EQ(device->SetTransform(D3DTS_WORLDMATRIX(7), &translate), D3D_OK);
  ASSERT_EQ(device->MultiplyTransform(D3DTS_WORLDMATRIX(7), &scale), D3D_OK);
  D3DMATRIX m;
  ASSERT_EQ(device->GetTransform(D3DTS_WORLDMATRIX(7), &m), D3D_OK);
  // The new matrix goes on the left. The order shows in _41: scale × translate keeps 3, while
  // translate × scale would give 3 * 2 = 6.
  D3DMATRIX expected = Identity();  // scale × translate
  expected._11 = 2.0f;
  expected._41 = 3.0f;
  EXPECT_TRUE(SameMatrix(m, expected));
}

// ---- render-state defaults -----------------------------------------------------------------

constexpr DWORD FloatBits(float value) { return std::bit_cast<DWORD>(value); }

// Render states are DWORDs, so a float one holds the bits of the float: FloatBits(1.0f) is
// 0x3F800000, not 1.
struct RenderStateDefault {
  D3DRENDERSTATETYPE state;
  DWORD value;
};

// The documented initial value of every render state but ZENABLE and POINTSIZE_MAX, which
// depend on the device (tested below).
const RenderStateDefault kDocumentedDefaults[] = {
    {D3DRS_FILLMODE, D3DFILL_SOLID},
    {D3DRS_SHADEMODE, D3DSHADE_GOURAUD},
    {D3DRS_ZWRITEENABLE, TRUE},
    {D3DRS_ALPHATESTENABLE, FALSE},
    {D3DRS_LASTPIXEL, TRUE},
    {D3DRS_SRCBLEND, D3DBLEND_ONE},
    {D3DRS_DESTBLEND, D3DBLEND_ZERO},
    {D3DRS_CULLMODE, D3DCULL_CCW},
    {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
    {D3DRS_ALPHAREF, 0},
    {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
    {D3DRS_DITHERENABLE, FALSE},
    {D3DRS_ALPHABLENDENABLE, FALSE},
    {D3DRS_FOGENABLE, FALSE},
    {D3DRS_SPECULARENABLE, FALSE},
    {D3DRS_FOGCOLOR, 0},
    {D3DRS_FOGTABLEMODE, D3DFOG_NONE},
    {D3DRS_FOGSTART, FloatBits(0.0f)},
    {D3DRS_FOGEND, FloatBits(1.0f)},
    {D3DRS_FOGDENSITY, FloatBits(1.0f)},
    {D3DRS_RANGEFOGENABLE, FALSE},
    {D3DRS_STENCILENABLE, FALSE},
    {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILPASS, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILFUNC, D3DCMP_ALWAYS},
    {D3DRS_STENCILREF, 0},
    {D3DRS_STENCILMASK, 0xFFFFFFFF},
    {D3DRS_STENCILWRITEMASK, 0xFFFFFFFF},
    {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},
    {D3DRS_WRAP0, 0},
    {D3DRS_WRAP1, 0},
    {D3DRS_WRAP2, 0},
    {D3DRS_WRAP3, 0},
    {D3DRS_WRAP4, 0},
    {D3DRS_WRAP5, 0},
    {D3DRS_WRAP6, 0},
    {D3DRS_WRAP7, 0},
    {D3DRS_CLIPPING, TRUE},
    {D3DRS_LIGHTING, TRUE},
    {D3DRS_AMBIENT, 0},
    {D3DRS_FOGVERTEXMODE, D3DFOG_NONE},
    {D3DRS_COLORVERTEX, TRUE},
    {D3DRS_LOCALVIEWER, TRUE},
    {D3DRS_NORMALIZENORMALS, FALSE},
    {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
    {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR2},
    {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL},
    {D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL},
    {D3DRS_VERTEXBLEND, D3DVBF_DISABLE},
    {D3DRS_CLIPPLANEENABLE, 0},
    {D3DRS_POINTSIZE, FloatBits(1.0f)},
    {D3DRS_POINTSIZE_MIN, FloatBits(1.0f)},
    {D3DRS_POINTSPRITEENABLE, FALSE},
    {D3DRS_POINTSCALEENABLE, FALSE},
    {D3DRS_POINTSCALE_A, FloatBits(1.0f)},
    {D3DRS_POINTSCALE_B, FloatBits(0.0f)},
    {D3DRS_POINTSCALE_C, FloatBits(0.0f)},
    {D3DRS_MULTISAMPLEANTIALIAS, TRUE},
    {D3DRS_MULTISAMPLEMASK, 0xFFFFFFFF},
    {D3DRS_PATCHEDGESTYLE, D3DPATCHEDGE_DISCRETE},
    {D3DRS_DEBUGMONITORTOKEN, D3DDMT_ENABLE},
    {D3DRS_INDEXEDVERTEXBLENDENABLE, FALSE},
    {D3DRS_COLORWRITEENABLE, 0x0000000F},
    {D3DRS_TWEENFACTOR, FloatBits(0.0f)},
    {D3DRS_BLENDOP, D3DBLENDOP_ADD},
    {D3DRS_POSITIONDEGREE, D3DDEGREE_CUBIC},
    {D3DRS_NORMALDEGREE, D3DDEGREE_LINEAR},
    {D3DRS_SCISSORTESTENABLE, FALSE},
    {D3DRS_SLOPESCALEDEPTHBIAS, 0},
    {D3DRS_ANTIALIASEDLINEENABLE, FALSE},
    {D3DRS_MINTESSELLATIONLEVEL, FloatBits(1.0f)},
    {D3DRS_MAXTESSELLATIONLEVEL, FloatBits(1.0f)},
    {D3DRS_ADAPTIVETESS_X, FloatBits(0.0f)},
    {D3DRS_ADAPTIVETESS_Y, FloatBits(0.0f)},
    {D3DRS_ADAPTIVETESS_Z, FloatBits(1.0f)},
    {D3DRS_ADAPTIVETESS_W, FloatBits(0.0f)},
    {D3DRS_ENABLEADAPTIVETESSELLATION, FALSE},
    {D3DRS_TWOSIDEDSTENCILMODE, FALSE},
    {D3DRS_CCW_STENCILFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_CCW_STENCILZFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_CCW_STENCILPASS, D3DSTENCILOP_KEEP},
    {D3DRS_CCW_STENCILFUNC, D3DCMP_ALWAYS},
    {D3DRS_COLORWRITEENABLE1, 0x0000000F},
    {D3DRS_COLORWRITEENABLE2, 0x0000000F},
    {D3DRS_COLORWRITEENABLE3, 0x0000000F},
    {D3DRS_BLENDFACTOR, 0xFFFFFFFF},
    {D3DRS_SRGBWRITEENABLE, 0},
    {D3DRS_DEPTHBIAS, 0},
    {D3DRS_WRAP8, 0},
    {D3DRS_WRAP9, 0},
    {D3DRS_WRAP10, 0},
    {D3DRS_WRAP11, 0},
    {D3DRS_WRAP12, 0},
    {D3DRS_WRAP13, 0},
    {D3DRS_WRAP14, 0},
    {D3DRS_WRAP15, 0},
    {D3DRS_SEPARATEALPHABLENDENABLE, FALSE},
    {D3DRS_SRCBLENDALPHA, D3DBLEND_ONE},
    {D3DRS_DESTBLENDALPHA, D3DBLEND_ZERO},
    {D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD},
};

TEST_F(Direct3DDeviceConformance, EveryRenderStateStartsAtItsDocumentedValue) {
  for (const RenderStateDefault& d : kDocumentedDefaults) {
    // A filler that equals no default in the table, so a call that answered D3D_OK without writing
    // is caught.
    DWORD value = 0xDEADBEEF;
    ASSERT_EQ(device->GetRenderState(d.state, &value), D3D_OK) << d.state;
    EXPECT_EQ(value, d.value) << "render state " << d.state;
  }
}

TEST_F(Direct3DDeviceConformance, PointSizeMaxStartsAtTheDevicesMaxPointSize) {
  D3DCAPS9 caps;
  ASSERT_EQ(device->GetDeviceCaps(&caps), D3D_OK);
  DWORD value = 0;
  ASSERT_EQ(device->GetRenderState(D3DRS_POINTSIZE_MAX, &value), D3D_OK);
  // The state holds the float's bits, so they are turned back into a float to compare with the
  // caps.
  EXPECT_EQ(std::bit_cast<float>(value), caps.MaxPointSize);
}

TEST_F(Direct3DDeviceConformance, ZEnableStartsTrueExactlyWhenTheDeviceHasAnAutomaticDepthBuffer) {
  struct Case {
    BOOL autoDepthStencil;
    DWORD expected;
  };
  for (const Case c : {Case{TRUE, D3DZB_TRUE}, Case{FALSE, D3DZB_FALSE}}) {
    SCOPED_TRACE(c.autoDepthStencil);
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    // Reset gives the render states their starting values again, so one device can serve both
    // cases. Nothing else in the parameters differs between them.
    p.EnableAutoDepthStencil = c.autoDepthStencil;
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    DWORD value = 0xDEADBEEF;
    ASSERT_EQ(device->GetRenderState(D3DRS_ZENABLE, &value), D3D_OK);
    EXPECT_EQ(value, c.expected);
  }
}

TEST_F(Direct3DDeviceConformance, ResetPutsEveryRenderStateBackToItsDefault) {
  // Flipping the lowest bit always gives a different value: TRUE becomes 0, 0 becomes 1 and
  // 0xFFFFFFFF becomes 0xFFFFFFFE. The result is not checked, because the new value may be outside
  // the state's enumeration, as when D3DBLEND_ZERO, 1, becomes 0.
  for (const RenderStateDefault& d : kDocumentedDefaults) device->SetRenderState(d.state, d.value ^ 1u);
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  for (const RenderStateDefault& d : kDocumentedDefaults) {
    DWORD value = 0xDEADBEEF;
    device->GetRenderState(d.state, &value);
    EXPECT_EQ(value, d.value) << "render state " << d.state;
  }
}

}  // namespace
