// The window system shows a top-level window's icon: its class icon, handed over as pixels.
#pragma once

#include <windows.h>

namespace platform::user {

void ShowClassIcon(HWND window, HICON icon);

}  // namespace platform::user
