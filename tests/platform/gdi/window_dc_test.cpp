// Window DCs on a real (headless) window: drawing lands in the client area of the window's
// surface, below the menu strip; the loading notice's DrawTextA shows there.
#include "dib_canvas.h"

#include "display/display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Each test gets a new window and its client rectangle, draws through a DC, and then checks the
// result with ClientPixels, which reads the surface directly instead of going through GDI.
class WindowDcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the first window call, so that the window is created headless.
    setenv("PLATFORM_HEADLESS", "1", 1);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "WindowDcTest";
    RegisterClassA(&windowClass);
    window = CreateWindowExA(0, "WindowDcTest", "GDI", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(GetClientRect(window, &client));
  }
  void TearDown() override {
    // The window has to go first: a class cannot be unregistered while a window of it exists.
    // Tests that create further windows of this class destroy them themselves.
    DestroyWindow(window);
    UnregisterClassA("WindowDcTest", nullptr);
  }

  // The client area as it is on the window's surface, rows top-down.
  std::vector<uint32_t> ClientPixels() {
    platform::display::PixelSurface surface;
    int clientTop = 0;
    std::vector<uint32_t> pixels;
    // An empty vector means that the surface could not be read, so tests check the size before
    // they index it.
    if (!platform::display::LockWindowSurface(window, &surface, &clientTop) || surface.pixels == nullptr) return pixels;
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x)
        pixels.push_back(surface.pixels[(clientTop + y) * (surface.pitch / 4) + x]);
    platform::display::UnlockWindowSurface(window);
    return pixels;
  }

  HWND window = nullptr;
  RECT client{};
};

TEST_F(WindowDcTest, FillRectLandsAtClientCoordinates) {
  HDC dc = GetDC(window);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_DC));
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const RECT corner{0, 0, 10, 5};
  FillRect(dc, &corner, red);
  EXPECT_EQ(ReleaseDC(window, dc), 1);
  DeleteObject(red);
  const std::vector<uint32_t> pixels = ClientPixels();
  ASSERT_EQ(pixels.size(), static_cast<size_t>(client.right * client.bottom));
  EXPECT_EQ(pixels[0], 0x00FF0000u) << "client (0, 0) is the first client row, not the menu strip";
  // The corner ends at x = 10 and y = 5, both excluded. Pixel (9, 4) is its last red one; the next
  // two checks step one row down and one column right and must find white.
  EXPECT_EQ(pixels[4 * client.right + 9], 0x00FF0000u);
  EXPECT_EQ(pixels[5 * client.right + 9], 0x00FFFFFFu);
  EXPECT_EQ(pixels[4 * client.right + 10], 0x00FFFFFFu);
}

TEST_F(WindowDcTest, LoadingNoticeIsDrawnInTheMiddleOfTheClientArea) {
  HDC dc = GetDC(window);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RECT rect = client;
  // A length of -1 means the text ends at its null character. DT_VCENTER takes effect only
  // together with DT_SINGLELINE.
  DrawTextA(dc, "Loading... Please wait", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ReleaseDC(window, dc);
  const std::vector<uint32_t> pixels = ClientPixels();
  ASSERT_FALSE(pixels.empty());
  // The rectangle starts inside out, so the first inked pixel sets all four sides. If nothing is
  // drawn, left stays greater than right and the assertion after the loop fails.
  RECT ink{client.right, client.bottom, 0, 0};
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x)
      if (pixels[y * client.right + x] != 0x00FFFFFFu) {
        // The + 1 makes right and bottom exclusive: a single pixel at (7, 3) gives {7, 3, 8, 4}.
        ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
               std::max<LONG>(ink.bottom, y + 1)};
      }
  ASSERT_LT(ink.left, ink.right) << "text was drawn";
  EXPECT_LE(std::abs((ink.left + ink.right) / 2 - client.right / 2), 2);
  // The vertical tolerance is wider because the cell is what gets centred, and the ink does not
  // fill it evenly above and below.
  EXPECT_LE(std::abs((ink.top + ink.bottom) / 2 - client.bottom / 2), 4);
  EXPECT_GT(ink.right - ink.left, 100) << "the whole line";
}

TEST_F(WindowDcTest, StaleWindowsAndMismatchedReleasesAreRefused) {
  HDC dc = GetDC(window);
  EXPECT_EQ(ReleaseDC(nullptr, dc), 0) << "not the screen DC";
  EXPECT_EQ(DeleteDC(dc), FALSE) << "window DCs are released, not deleted";
  // The two refused calls above must not have used up the DC, so the proper release still
  // succeeds, and only once.
  EXPECT_EQ(ReleaseDC(window, dc), 1);
  EXPECT_EQ(ReleaseDC(window, dc), 0) << "already released";
  HWND gone = CreateWindowExA(0, "WindowDcTest", "gone", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                              nullptr, nullptr);
  ASSERT_TRUE(DestroyWindow(gone));
  EXPECT_EQ(GetDC(gone), nullptr);
}

TEST_F(WindowDcTest, ADcOutlivingItsWindowDrawsNothingAndFailsCleanly) {
  HWND shortLived = CreateWindowExA(0, "WindowDcTest", "short", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                    nullptr, nullptr);
  HDC dc = GetDC(shortLived);
  ASSERT_NE(dc, nullptr);
  DestroyWindow(shortLived);
  const RECT rect{0, 0, 10, 10};
  // The fill reports success although there is no surface left, so callers need not handle a
  // window that closed while they were drawing. GetPixel has no colour to give and returns
  // CLR_INVALID.
  EXPECT_NE(FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0) << "nothing to draw on, no crash";
  EXPECT_TRUE(ExtTextOutA(dc, 0, 0, ETO_OPAQUE, nullptr, "x", 1, nullptr));
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  // The DC stays the caller's to release, and the handle of the destroyed window is still accepted
  // for it.
  EXPECT_EQ(ReleaseDC(shortLived, dc), 1);
}

TEST(ScreenDc, IsAReferenceForMemoryDcsAndDrawsNowhere) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  HDC memory = CreateCompatibleDC(screen);
  EXPECT_NE(memory, nullptr);
  // The text tests rely on this density: at 96, a 12-point font has an em of 16 pixels.
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  EXPECT_EQ(GetPixel(screen, 0, 0), CLR_INVALID);
  DeleteDC(memory);
  // The null window pairs with GetDC(nullptr). The memory DC was created instead of obtained from
  // a window, so it goes through DeleteDC.
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

}  // namespace
