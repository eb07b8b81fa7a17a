// BUTTON: push and default push buttons (BN_CLICKED), the group box, and the automatic radio
// button, which checks itself and clears the rest of its group when clicked. Mouse (press,
// release inside) and Space click a button; a disabled one is drawn greyed.
#pragma once

#include <windows.h>

namespace platform::user {

LRESULT CALLBACK ButtonControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::user
