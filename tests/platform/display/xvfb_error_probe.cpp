// Under Xvfb: an X protocol error (an event sent to a window the server has destroyed, as a
// late wake-up would be) is reported and the program goes on; it then closes on Escape.
#include <windows.h>

#include <cstdio>

#include "probe_window.h"
#include "window_events.h"

namespace {

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) DestroyWindow(window);
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
  HWND window = CreateProbeWindow(ProbeProc, "Error probe", 200, 100);
  if (!window) return 2;
  if (!platform::testing::SendEventToDestroyedX11Window()) {
    std::puts("no X connection");
    return 3;
  }
  std::puts("after the error");
  std::fflush(stdout);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}
