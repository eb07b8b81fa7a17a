// Window geometry shared by the window calls: client area, menu strip, backend placement.
#pragma once

#include <windows.h>

#include "display/backend.h"
#include "windows/window_table.h"

namespace platform::user {

// The primary display's area in screen coordinates (1024 x 768 when no display answers).
RECT PrimaryDisplayBounds();
// What WM_GETMINMAXINFO starts from: the primary display as the largest size, one pixel as
// the smallest.
MINMAXINFO DefaultMinMaxInfo();

int ClientTop(const Window& window);
SIZE ClientSize(const Window& window);
// The client area's top-left corner in screen coordinates.
POINT ClientOrigin(const Window& window);
platform::display::WindowGeometry BackendGeometry(const Window& window);
// Moves and sizes the window; sends WM_SIZE and WM_MOVE for what changed.
void PlaceWindow(HWND handle, const RECT& rect);
// Sends WM_SIZE when the client size differs from the one given.
void SendSizeIfChanged(HWND handle, SIZE before);
void SendSize(HWND handle);

}  // namespace platform::user
