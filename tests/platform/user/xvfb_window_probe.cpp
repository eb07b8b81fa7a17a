// A real window for the X server test: "Relief probe" with a 640 x 480 client area filled
// with one colour; Escape closes it and the program ends with exit code 0.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "display/display.h"
#include "probe_window.h"

namespace {

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
    SendMessageA(window, WM_CLOSE, 0, 0);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
  HWND window = CreateProbeWindow(ProbeProcedure, "Relief probe", 640, 480);
  if (!window) return 3;
  std::vector<uint32_t> frame(640 * 480, 0x00336699u);
  platform::display::PresentFrame(window, frame.data(), 640, 480, 640 * 4);
  std::printf("headless=%d\n", platform::display::IsHeadless() ? 1 : 0);
  std::fflush(stdout);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
    if (message.message == WM_PAINT) platform::display::PresentFrame(window, frame.data(), 640, 480, 640 * 4);
  }
  return static_cast<int>(message.wParam);
}
