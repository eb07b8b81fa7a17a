// Two real windows, "Relief click probe" and "Relief click other", for the click that
// activates a window: a left click in the probe window (button down and up inside it) closes
// the probe with exit code 0, however the window manager hands the focus over.
#include <windows.h>

namespace {

bool pressed = false;

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) pressed = true;
  if (message == WM_LBUTTONUP && pressed) DestroyWindow(window);
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND Open(const char* title, int x) {
  return CreateWindowExA(0, "ClickProbe", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, 100, 300, 200, nullptr, nullptr,
                         nullptr, nullptr);
}

}  // namespace

int main() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ProbeProcedure;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "ClickProbe";
  if (!RegisterClassA(&windowClass) || !Open("Relief click probe", 100) || !Open("Relief click other", 600)) return 2;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
