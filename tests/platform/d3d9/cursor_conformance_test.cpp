// The device cursor as Direct3D documents it, case by case: ShowCursor answers the previous
// state and records the new one whether or not an image was set; SetCursorProperties takes an
// A8R8G8B8 surface of the device with its hot spot inside.
#include <functional>

#include "device_fixture.h"

namespace {

using CursorConformance = DeviceTest;

TEST_F(CursorConformance, ShowCursorAnswersThePreviousStateBeforeAndAfterAnImageIsSet) {
  struct Step {
    BOOL show;
    BOOL previous;
  };
  // Each row's previous is the state the row before it left, so the rows depend on their order and
  // on starting hidden. After 5 the next row expects TRUE, not 5: the state is kept as on or off.
  const Step steps[] = {
      {TRUE, FALSE},  // hidden at first; shown from now on, though nothing can show without an image
      {TRUE, TRUE},   {FALSE, TRUE}, {FALSE, FALSE}, {5, FALSE},  // any non-zero value shows
      {TRUE, TRUE},
  };
  for (const bool withImage : {false, true}) {
    SCOPED_TRACE(withImage ? "with an image" : "before any image");
    if (withImage) {
      // The first round ends shown, so the cursor is hidden again to give the second round the
      // same start.
      device->ShowCursor(FALSE);
      IDirect3DSurface9* image = nullptr;
      ASSERT_EQ(device->CreateOffscreenPlainSurface(32, 32, D3DFMT_A8R8G8B8, D3DPOOL_SCRATCH, &image, nullptr), D3D_OK);
      ASSERT_EQ(device->SetCursorProperties(0, 0, image), D3D_OK);
      image->Release();
    }
    for (size_t i = 0; i < std::size(steps); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(device->ShowCursor(steps[i].show), steps[i].previous);
    }
  }
}

TEST_F(CursorConformance, TheShownStateOutlivesSettingAnImage) {
  EXPECT_EQ(device->ShowCursor(TRUE), FALSE);
  IDirect3DSurface9* image = nullptr;
  ASSERT_EQ(device->CreateOffscreenPlainSurface(16, 16, D3DFMT_A8R8G8B8, D3DPOOL_SCRATCH, &image, nullptr), D3D_OK);
  ASSERT_EQ(device->SetCursorProperties(1, 1, image), D3D_OK);
  image->Release();
  // TRUE is the state set before the image; a SetCursorProperties that hid the cursor would show
  // here as FALSE.
  EXPECT_EQ(device->ShowCursor(FALSE), TRUE);
}

TEST_F(CursorConformance, SetCursorPropertiesTakesOnlyAnArgbSurfaceOfTheDeviceWithTheHotSpotInside) {
  IDirect3DDevice9* other = nullptr;
  // A second device is needed only to own a surface that is foreign to the first.
  ASSERT_EQ(CreateDevice(D3DDEVTYPE_HAL, &other), D3D_OK);
  auto plain = [](IDirect3DDevice9* d, UINT w, UINT h, D3DFORMAT format) {
    IDirect3DSurface9* surface = nullptr;
    EXPECT_EQ(d->CreateOffscreenPlainSurface(w, h, format, D3DPOOL_SCRATCH, &surface, nullptr), D3D_OK);
    return surface;
  };
  IDirect3DSurface9* argb = plain(device, 32, 32, D3DFMT_A8R8G8B8);
  IDirect3DSurface9* xrgb = plain(device, 32, 32, D3DFMT_X8R8G8B8);
  IDirect3DSurface9* foreign = plain(other, 32, 32, D3DFMT_A8R8G8B8);
  IDirect3DSurface9* backBuffer = nullptr;
  ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
  struct Case {
    const char* name;
    UINT hotX, hotY;
    IDirect3DSurface9* surface;
    HRESULT expected;
  };
  // Coordinates run from 0 to 31 in a 32 × 32 image, so 31, 31 is the last valid hot spot. 32 is
  // tried on one axis at a time, so a missing check on either axis shows by itself.
  const Case cases[] = {
      {"an A8R8G8B8 surface", 0, 0, argb, D3D_OK},
      {"the hot spot at the last pixel", 31, 31, argb, D3D_OK},
      {"the hot spot right of the image", 32, 0, argb, D3DERR_INVALIDCALL},
      {"the hot spot below the image", 0, 32, argb, D3DERR_INVALIDCALL},
      {"an X8R8G8B8 surface", 0, 0, xrgb, D3DERR_INVALIDCALL},
      {"a surface of another device", 0, 0, foreign, D3DERR_INVALIDCALL},
      {"the back buffer", 0, 0, backBuffer, D3DERR_INVALIDCALL},
      {"no surface", 0, 0, nullptr, D3DERR_INVALIDCALL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(device->SetCursorProperties(c.hotX, c.hotY, c.surface), c.expected);
  }
  // All surfaces go before the second device, whose Release is then expected to be its last and
  // answer 0.
  for (IDirect3DSurface9* s : {argb, xrgb, foreign, backBuffer}) s->Release();
  EXPECT_EQ(other->Release(), 0u);
}

}  // namespace
