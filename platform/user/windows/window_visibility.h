// Showing and hiding windows, minimising, maximising and restoring them.
#pragma once

#include <windows.h>

#include "windows/window_table.h"

namespace platform::user {

// Shows or hides the window (WS_VISIBLE, the backend window, activation, a pending paint).
void SetVisible(HWND window, bool visible, bool activate);
// A top-level window that comes into view (shown, or uncovered on screen): its menu strip and
// background are drawn at once, as Windows does, and the WM_PAINT that follows, with no erase
// left to do, draws over them.
void PaintUncovered(HWND window);
// Takes the window to a show state and sends WM_SIZE when the state changed.
void ChangeShowState(HWND window, ShowState state, bool tellBackend);

}  // namespace platform::user
