// What repaints a window, and in what order: an uncovered window is erased at once, before its
// WM_PAINT, so what the paint handler draws (a Direct3D Present of a paused program, say) is what
// stays on screen; disabling a top-level window (a dialog's owner) leaves its picture alone.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "window_events.h"

namespace {

constexpr COLORREF kPainted = RGB(200, 30, 40);

// Paints the whole client area kPainted through GetDC, outside BeginPaint.
void FillClientThroughWindowDc(HWND window) {
  HDC dc = GetDC(window);
  RECT client;
  GetClientRect(window, &client);
  HBRUSH brush = CreateSolidBrush(kPainted);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  ReleaseDC(window, dc);
}

int erasesBeforePaint = 0;
int paints = 0;

LRESULT CALLBACK PaintingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND && paints == 0) ++erasesBeforePaint;
  if (message == WM_PAINT) {
    ++paints;
    FillClientThroughWindowDc(window);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class RepaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("PLATFORM_HEADLESS", "1", 1);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = PaintingProcedure;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "Exposure";
    RegisterClassA(&windowClass);
    window = CreateWindowExA(0, "Exposure", "Exposure", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Drain();
    erasesBeforePaint = 0;
    paints = 0;
  }
  void TearDown() override { DestroyWindow(window); }

  static void Drain() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }

  HWND window = nullptr;
};

TEST_F(RepaintTest, TheUncoveredWindowIsErasedBeforeItsPaintAndKeepsWhatThePaintDrew) {
  ASSERT_TRUE(platform::testing::InjectExpose(window));
  Drain();
  EXPECT_EQ(erasesBeforePaint, 1);
  EXPECT_EQ(paints, 1);
  platform::testing::WindowPixels surface;
  ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &surface));
  const uint32_t centre = surface.pixels[static_cast<size_t>(surface.clientTop + 50) * surface.width + 100];
  EXPECT_EQ(centre, 0x00C81E28u) << "the erase came after the paint";
}

TEST_F(RepaintTest, DisablingATopLevelWindowKeepsItsPictureButAControlRedraws) {
  HWND control = CreateWindowExA(0, "Exposure", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, window, nullptr, nullptr,
                                 nullptr);
  ASSERT_NE(control, nullptr);
  Drain();
  paints = 0;
  EnableWindow(window, FALSE);
  Drain();
  EXPECT_EQ(paints, 0) << "the owner of a modal dialog was repainted";
  EnableWindow(window, TRUE);
  EnableWindow(control, FALSE);
  Drain();
  EXPECT_EQ(paints, 1) << "a disabled control redraws greyed";
}

// A notice drawn through GetDC while the window's first WM_PAINT is handled, before the
// default handling validates it, as the demo draws its loading notice right after creation:
// the window was erased when it was shown, so no erase is left to wipe the notice.
LRESULT CALLBACK NoticeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) FillClientThroughWindowDc(window);
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(ShownWindow, IsErasedWhenShownSoThatItsFirstPaintStays) {
  setenv("PLATFORM_HEADLESS", "1", 1);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = NoticeProcedure;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "Notice";
  RegisterClassA(&windowClass);
  for (bool visibleAtCreation : {true, false}) {
    HWND window = CreateWindowExA(0, "Notice", "Notice", WS_OVERLAPPEDWINDOW | (visibleAtCreation ? WS_VISIBLE : 0),
                                  0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    if (!visibleAtCreation) ShowWindow(window, SW_SHOW);
    SendMessageA(window, WM_PAINT, 0, 0);
    platform::testing::WindowPixels surface;
    ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &surface));
    const uint32_t centre = surface.pixels[static_cast<size_t>(surface.clientTop + 50) * surface.width + 100];
    EXPECT_EQ(centre, 0x00C81E28u) << (visibleAtCreation ? "created visible" : "shown later")
                                   << ": the erase pending from the show wiped the paint";
    DestroyWindow(window);
  }
}

}  // namespace
