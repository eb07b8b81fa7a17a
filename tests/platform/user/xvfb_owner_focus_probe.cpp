// A real window, "Relief focus probe", for the keyboard focus around modal loops and pop-ups:
// M opens a message box over it, D opens dialog 144 (OK and Cancel end it), P shows a pop-up
// without activating it (as a drop-down list is shown) and hides it again, Esc closes the
// probe. Every key comes from the X server's own focus, as a person's keys do.
#include <windows.h>

#include "probe_window.h"
#include "resource.h"

namespace {

HWND popup = nullptr;

LRESULT CALLBACK PopupProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

void TogglePopup() {
  if (popup) {
    DestroyWindow(popup);
    popup = nullptr;
    return;
  }
  WNDCLASSA popupClass{};
  popupClass.lpfnWndProc = PopupProcedure;
  popupClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  popupClass.lpszClassName = "ProbePopup";
  RegisterClassA(&popupClass);
  popup = CreateWindowExA(WS_EX_TOPMOST, "ProbePopup", "Relief focus popup", WS_POPUP, 100, 100, 120, 80, nullptr,
                          nullptr, nullptr, nullptr);
  ShowWindow(popup, SW_SHOWNA);
}

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == 'M') {
    MessageBoxA(window, "The owner takes the keys back.", "Relief focus box", MB_OK);
    return 0;
  }
  if (message == WM_KEYDOWN && wParam == 'D') {
    DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SELECTDEVICE), window, DialogProcedure, 0);
    return 0;
  }
  if (message == WM_KEYDOWN && wParam == 'P') {
    TogglePopup();
    return 0;
  }
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
  if (!CreateProbeWindow(ProbeProcedure, "Relief focus probe", 480, 360)) return 2;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
