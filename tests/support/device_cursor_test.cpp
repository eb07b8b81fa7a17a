// SetDeviceCursor on a real device with real GDI cursors: the image the device receives, the
// mark, the hot spot and the failures.
#include "device_cursor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

#include "forwarding_device.h"

namespace {

// Keeps a copy of every cursor image the device is given; a scripted code can replace the
// surface creation or the device's answer.
class CursorWatchingDevice : public test_doubles::ForwardingDevice {
 public:
  using ForwardingDevice::ForwardingDevice;

  HRESULT STDMETHODCALLTYPE CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                                                        IDirect3DSurface9** surface, HANDLE* shared) override {
    // Recorded before the scripted failure is applied, so a refused request counts too.
    surfaceRequests.push_back({width, height, format, pool});
    if (FAILED(surfaceFailure)) return surfaceFailure;
    return inner->CreateOffscreenPlainSurface(width, height, format, pool, surface, shared);
  }

  // Records the call and copies the image first, and only then returns the scripted failure or
  // asks the real device. The counters and the image therefore describe failing calls as well.
  HRESULT STDMETHODCALLTYPE SetCursorProperties(UINT hotX, UINT hotY, IDirect3DSurface9* bitmap) override {
    ++cursorCalls;
    hotSpotX = hotX;
    hotSpotY = hotY;
    D3DSURFACE_DESC desc = {};
    bitmap->GetDesc(&desc);
    width = desc.Width;
    height = desc.Height;
    // The image is that of the latest call. If the lock fails it stays empty, and Pixel then
    // throws from at().
    image.clear();
    D3DLOCKED_RECT locked = {};
    if (SUCCEEDED(bitmap->LockRect(&locked, nullptr, D3DLOCK_READONLY))) {
      // Pitch is in bytes and can exceed four times the width, so it is divided by 4 to step in
      // DWORDs. The copy drops any padding: in a 32-wide image pixel (1, 3) becomes entry 3 * 32 +
      // 1 = 97, which is how Pixel finds it.
      for (UINT y = 0; y < desc.Height; ++y)
        for (UINT x = 0; x < desc.Width; ++x)
          image.push_back(static_cast<const DWORD*>(locked.pBits)[y * (locked.Pitch / 4) + x]);
      // The lock is given back before the bitmap goes on to the real device, which has to read it
      // too.
      bitmap->UnlockRect();
    }
    if (FAILED(cursorFailure)) return cursorFailure;
    return inner->SetCursorProperties(hotX, hotY, bitmap);
  }

  DWORD Pixel(UINT x, UINT y) const { return image.at(y * width + x); }

  struct SurfaceRequest {
    UINT width;
    UINT height;
    D3DFORMAT format;
    D3DPOOL pool;
  };
  std::vector<SurfaceRequest> surfaceRequests;
  // S_OK lets the call through to the real device; a failure code is returned in its place. The
  // same holds for `cursorFailure`.
  HRESULT surfaceFailure = S_OK;
  HRESULT cursorFailure = S_OK;
  int cursorCalls = 0;
  UINT hotSpotX = 0;
  UINT hotSpotY = 0;
  UINT width = 0;
  UINT height = 0;
  std::vector<DWORD> image;
};

// Pixels of a colour cursor, rows top-down.
struct CursorPixels {
  std::vector<uint32_t> color;
  std::vector<uint32_t> mask;
};

class DeviceCursorTest : public testing::Test {
 protected:
  static constexpr int kSize = 32;

  void SetUp() override {
    setenv("PLATFORM_HEADLESS", "1", 1);
    // The last argument 0 keeps a value that the environment already has, unlike the line above,
    // which overwrites it.
    setenv("LP_NUM_THREADS", "2", 0);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "device cursor test";
    // Runs for every test and its result is ignored: once the class exists, a repeated
    // registration fails and the window is created from the first one.
    RegisterClassA(&windowClass);
    window = CreateWindowExA(0, "device cursor test", "device cursor test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                             120, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(direct3d, nullptr);
    D3DPRESENT_PARAMETERS parameters = {};
    parameters.Windowed = TRUE;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters.hDeviceWindow = window;
    IDirect3DDevice9* real = nullptr;
    ASSERT_EQ(direct3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &parameters, &real),
              D3D_OK);
    device = std::make_unique<CursorWatchingDevice>(real);
  }

  void TearDown() override {
    for (HCURSOR cursor : madeCursors) DestroyCursor(cursor);
    // TearDown also runs when an ASSERT has cut SetUp short, so the device and the Direct3D object
    // may still be null here.
    if (device != nullptr) {
      // Release returns the references that remain. A surface keeps one on its device, so a
      // surface leaked by SetDeviceCursor would leave the count above 0.
      EXPECT_EQ(device->Release(), 0u) << "every surface was released";
    }
    if (direct3d != nullptr) direct3d->Release();
    DestroyWindow(window);
  }

  // A 32 x 32 colour cursor; every pixel transparent except the listed ones.
  HCURSOR ColorCursor(const std::vector<std::tuple<int, int, uint32_t, uint32_t>>& pixels, DWORD hotX = 0,
                      DWORD hotY = 0) {
    // The default colour is not zero although its mask is set. An expected 0 therefore has to come
    // from the mask, not from copying the colour.
    std::vector<uint32_t> color(kSize * kSize, 0x00123456);
    std::vector<uint32_t> mask(kSize * kSize, 0x00FFFFFF);
    for (const auto& [x, y, c, m] : pixels) {
      // Rows are counted from the top: (0, 31) is entry 31 * 32 + 0 = 992. When a position is
      // listed twice, the later entry wins.
      color[static_cast<size_t>(y) * kSize + x] = c;
      mask[static_cast<size_t>(y) * kSize + x] = m;
    }
    HBITMAP colorBitmap = CreateBitmap(kSize, kSize, 1, 32, color.data());
    HBITMAP maskBitmap = CreateBitmap(kSize, kSize, 1, 32, mask.data());
    // FALSE asks for a cursor; for an icon the system would ignore the hot spot given here and use
    // the centre.
    ICONINFO info = {FALSE, hotX, hotY, maskBitmap, colorBitmap};
    HCURSOR cursor = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so the originals are still this function's to
    // delete.
    DeleteObject(colorBitmap);
    DeleteObject(maskBitmap);
    madeCursors.push_back(cursor);
    return cursor;
  }

  HWND window = nullptr;
  IDirect3D9* direct3d = nullptr;
  std::unique_ptr<CursorWatchingDevice> device;
  std::vector<HCURSOR> madeCursors;
};

TEST_F(DeviceCursorTest, AMonochromeCursorBecomesAnImageOfHalfItsMaskHeight) {
  // This cursor has no colour bitmap. Its mask stacks the AND rows over the XOR rows, 64 rows for
  // an image of 32, and the height of 32 expected below shows that the halves were combined.
  ASSERT_EQ(SetDeviceCursor(device.get(), LoadCursorA(nullptr, IDC_ARROW), FALSE), S_OK);
  ASSERT_EQ(device->surfaceRequests.size(), 1u);
  EXPECT_EQ(device->surfaceRequests[0].width, 32u);
  EXPECT_EQ(device->surfaceRequests[0].height, 32u);
  EXPECT_EQ(device->surfaceRequests[0].format, D3DFMT_A8R8G8B8);
  EXPECT_EQ(device->surfaceRequests[0].pool, D3DPOOL_SCRATCH);
  ASSERT_EQ(device->cursorCalls, 1);
  EXPECT_EQ(device->width, 32u);
  EXPECT_EQ(device->height, 32u);
  EXPECT_EQ(device->hotSpotX, 0u);
  EXPECT_EQ(device->hotSpotY, 0u);
  // The arrow: white border (AND 0, XOR white), black inside (AND 0, XOR 0), clear elsewhere.
  EXPECT_EQ(device->Pixel(0, 0), 0xFFFFFFFFu) << "the tip's border, from the lower half of the mask";
  EXPECT_EQ(device->Pixel(1, 3), 0xFF000000u) << "the black inside";
  EXPECT_EQ(device->Pixel(20, 20), 0x00000000u) << "outside the arrow";
  EXPECT_EQ(device->Pixel(7, 18), 0xFFFFFFFFu) << "the arrow's lowest row, counted from the top";
  EXPECT_EQ(device->Pixel(7, 19), 0x00000000u) << "and nothing below it";
}

TEST_F(DeviceCursorTest, AColourCursorKeepsItsSizeAndConvertsEachPixelByItsMask) {
  // With mask 0 the expected value is the colour's low 24 bits under an alpha of FF; with the mask
  // set it is 0.
  struct Case {
    int x, y;
    uint32_t color, mask, expected;
  };
  const Case cases[] = {
      {3, 0, 0x00FFFFFF, 0, 0xFFFFFFFF},           // opaque white
      {4, 0, 0x00000000, 0, 0xFF000000},           // opaque black
      {5, 0, 0x00FF8000, 0, 0xFFFF8000},           // opaque colour
      {6, 0, 0x7F123456, 0, 0xFF123456},           // the colour's own alpha is overwritten
      {7, 0, 0x00FFFFFF, 0x00FFFFFF, 0x00000000},  // mask set: transparent whatever the colour
      {8, 0, 0x00000000, 0x00FFFFFF, 0x00000000},
      {0, 31, 0x00ABCDEF, 0, 0xFFABCDEF},          // the bottom row stays at the bottom
      {31, 31, 0x00010203, 0, 0xFF010203},
  };
  std::vector<std::tuple<int, int, uint32_t, uint32_t>> pixels;
  for (const Case& c : cases) pixels.emplace_back(c.x, c.y, c.color, c.mask);
  // The hot spot's coordinates differ, so swapping them would show.
  ASSERT_EQ(SetDeviceCursor(device.get(), ColorCursor(pixels, 5, 7), FALSE), S_OK);
  ASSERT_EQ(device->cursorCalls, 1);
  EXPECT_EQ(device->width, 32u);
  EXPECT_EQ(device->height, 32u);
  EXPECT_EQ(device->hotSpotX, 5u);
  EXPECT_EQ(device->hotSpotY, 7u);
  for (const Case& c : cases)
    EXPECT_EQ(device->Pixel(c.x, c.y), c.expected) << "at " << c.x << ", " << c.y;
  EXPECT_EQ(device->Pixel(0, 0), 0x00000000u) << "transparent pixels are 0 without the mark";
}

TEST_F(DeviceCursorTest, TheMarkGreysItsTwelveByFivePixelsAndNothingElse) {
  // Bit 15 is the leftmost pixel. 0xCCC0 is 1100 1100 1100 0000, which marks x = 0, 1, 4, 5, 8 and
  // 9; 0xA2A0 marks x = 0, 2, 6, 8 and 10. The low four bits are 0 in each row, hence a width of
  // 12.
  const WORD markRows[] = {0xCCC0, 0xA2A0, 0xA4A0, 0xA2A0, 0xCCC0};
  std::vector<std::tuple<int, int, uint32_t, uint32_t>> opaque;
  for (int x = 0; x < 16; ++x) opaque.emplace_back(x, 6, 0x00FF0000, 0);  // an opaque red row below the mark
  opaque.emplace_back(0, 1, 0x00FF0000, 0);  // an opaque red pixel under a mark bit
  ASSERT_EQ(SetDeviceCursor(device.get(), ColorCursor(opaque), TRUE), S_OK);
  // Looks past the mark on purpose, to row 7 and column 31, so that a mark drawn too wide or too
  // low is caught. Row 6 must keep its plain red.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool marked = y < 5 && x < 12 && (markRows[y] >> (15 - x)) & 1;
      DWORD expected = marked ? 0xFF808080u : 0x00000000u;
      if (y == 6 && x < 16) expected = 0xFFFF0000u;
      // The mark is merged with the pixel: 0xFFFF0000 OR 0xFF808080 is 0xFFFF8080. If it replaced
      // the pixel, the red would drop to 80.
      if (x == 0 && y == 1) expected = 0xFFFF8080u;
      EXPECT_EQ(device->Pixel(x, y), expected) << "at " << x << ", " << y;
    }
  EXPECT_EQ(device->Pixel(0, 0), 0xFF808080u) << "bit 15 of 0xCCC0 is set";
  EXPECT_EQ(device->Pixel(2, 0), 0x00000000u) << "bit 13 of 0xCCC0 is clear";
}

TEST_F(DeviceCursorTest, WithoutTheMarkTheCornerIsThePlainConversion) {
  ASSERT_EQ(SetDeviceCursor(device.get(), ColorCursor({}), FALSE), S_OK);
  // Covers the area the mark would take. ColorCursor({}) sets the mask everywhere, so any other
  // value here would come from the mark.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(device->Pixel(x, y), 0x00000000u) << "at " << x << ", " << y;
}

TEST_F(DeviceCursorTest, ACursorThatCannotBeReadFailsWithoutTouchingTheDevice) {
  const HCURSOR destroyed = ColorCursor({});
  DestroyCursor(destroyed);
  // Three kinds of bad handle: none at all, one that was valid until just now, and a number that
  // was never a cursor.
  const HCURSOR unreadable[] = {nullptr, destroyed, reinterpret_cast<HCURSOR>(0x4242)};
  for (HCURSOR cursor : unreadable) EXPECT_EQ(SetDeviceCursor(device.get(), cursor, TRUE), E_FAIL);
  // The cursor has to be read before a surface is requested, so neither device method may have
  // been reached.
  EXPECT_TRUE(device->surfaceRequests.empty());
  EXPECT_EQ(device->cursorCalls, 0);
}

TEST_F(DeviceCursorTest, TheDevicesFailuresAreReturned) {
  device->surfaceFailure = D3DERR_OUTOFVIDEOMEMORY;
  EXPECT_EQ(SetDeviceCursor(device.get(), LoadCursorA(nullptr, IDC_ARROW), TRUE), D3DERR_OUTOFVIDEOMEMORY);
  EXPECT_EQ(device->cursorCalls, 0);
  // Cleared so that the second call gets past the surface creation; otherwise the first failure
  // would hide the one under test. The surface made on this path must still be released, which
  // TearDown checks.
  device->surfaceFailure = S_OK;
  device->cursorFailure = D3DERR_INVALIDCALL;
  EXPECT_EQ(SetDeviceCursor(device.get(), LoadCursorA(nullptr, IDC_ARROW), TRUE), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->cursorCalls, 1);
}

TEST_F(DeviceCursorTest, TheRealDeviceRefusesAHotSpotOutsideTheImage) {
  // Column 40 lies outside an image 32 wide. No failure is scripted, so the code comes from the
  // real device and has to be passed on unchanged.
  EXPECT_EQ(SetDeviceCursor(device.get(), ColorCursor({}, 40, 0), FALSE), D3DERR_INVALIDCALL);
}

}  // namespace
