// The active top-level window and the keyboard focus.
#pragma once

#include <windows.h>

namespace platform::user {

// Makes the window active (WM_ACTIVATE to the old and the new one, then WM_KILLFOCUS and
// WM_SETFOCUS). raiseBackend: the program asked for it, so the window system is told too.
void Activate(HWND window, bool raiseBackend);
// The window stops being active (if it was) and loses the focus.
void Deactivate(HWND window);
HWND ActiveWindow();
HWND FocusWindow();

}  // namespace platform::user
