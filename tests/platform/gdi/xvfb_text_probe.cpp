// A real window for the X server test: "Relief GDI probe", 480 x 200, white, painting the
// loading notice through a window DC as the program does; Escape closes it.
#include <windows.h>

#include <cstdio>

#include "probe_window.h"

namespace {

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    LRESULT result = DefWindowProcA(window, message, wParam, lParam);
    HDC dc = GetDC(window);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    char text[64];
    wsprintfA(text, "Loading... Please wait");
    DrawTextA(dc, text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ReleaseDC(window, dc);
    std::printf("painted\n");
    std::fflush(stdout);
    return result;
  }
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
    SendMessageA(window, WM_CLOSE, 0, 0);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
  HWND window = CreateProbeWindow(ProbeProcedure, "Relief GDI probe", 480, 200);
  if (!window) return 3;
  SendMessageA(window, WM_PAINT, 0, 0);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
