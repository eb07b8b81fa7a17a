// The window of a probe program run under Xvfb: a visible overlapped window with the given
// title and client size, of a class of its own; null when it cannot be made.
#pragma once

#include <windows.h>

inline HWND CreateProbeWindow(WNDPROC procedure, const char* title, int clientWidth, int clientHeight) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = "Probe";
  if (!RegisterClassA(&windowClass)) return nullptr;
  RECT rect{0, 0, clientWidth, clientHeight};
  AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW, FALSE);
  return CreateWindowExA(0, "Probe", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                         rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
}
