// Window DCs for the rest of the platform (BeginPaint/EndPaint use the same pair as
// GetDC/ReleaseDC): drawing goes into the window's client area and shows at once.
#pragma once

#include <windows.h>

namespace platform::gdi {

// Null window: the screen DC, a reference for compatible DCs that draws nowhere.
// Null for a stale window.
HDC OpenWindowDC(HWND window);
// False unless hdc is a window DC of that window.
bool CloseWindowDC(HWND window, HDC hdc);

// Child windows have no surface of their own: the window manager tells GDI which top-level
// window's surface holds a child and where (its client area in that surface's pixels, already
// clipped to its ancestors). False for a window that is not a live child.
using ChildAreaResolver = bool (*)(HWND child, HWND* topLevel, RECT* area);
void SetChildAreaResolver(ChildAreaResolver resolver);

}  // namespace platform::gdi
