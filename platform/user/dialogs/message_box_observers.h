// The hook MessageBoxA calls before it shows a box: the test observer may watch and answer it.
#pragma once

#include <windows.h>

namespace platform::user {

// 0: show the box; otherwise the observer's answer, to be returned without showing it.
int NotifyMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

}  // namespace platform::user
