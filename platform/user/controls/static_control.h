// STATIC: text (left, centred or right; mnemonic underline unless SS_NOPREFIX; SS_CENTERIMAGE
// centres one line vertically) and SS_ICON with a built-in icon named "#32513" (error) or
// "#32515" (warning). Transparent to the mouse, as without SS_NOTIFY.
#pragma once

#include <windows.h>

namespace platform::user {

LRESULT CALLBACK StaticControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::user
