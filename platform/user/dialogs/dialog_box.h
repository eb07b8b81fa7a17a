// The modal run of a dialog: its own message loop, which dispatches every window's messages
// while the owner is disabled, until EndDialog.
#pragma once

#include <windows.h>

#include "dialogs/dialog_layout.h"

namespace platform::user {

// EndDialog's value, or -1 when the dialog cannot be made.
INT_PTR RunModalDialog(const DialogLayout& layout, HWND owner, DLGPROC procedure, LPARAM parameter);

}  // namespace platform::user
