// The dialog window class ("#32770"): a top-level window whose messages go first to the
// program's dialog procedure, then to the default dialog handling (the grey face, the close
// box as IDCANCEL, the focus kept on a control across activation).
#pragma once

#include <windows.h>

#include "dialogs/dialog_layout.h"

namespace platform::user {

inline constexpr char kDialogClass[] = "#32770";

struct DialogState {
  HFONT font = nullptr;
  HWND owner = nullptr;
  HWND focusControl = nullptr;  // given back the focus when the dialog is activated again
  bool ended = false;
  INT_PTR result = 0;
};

// The dialog class, one of the system classes.
WNDCLASSA DialogWindowClass();
// Makes the dialog (hidden) with its controls and sends WM_INITDIALOG; null when the window
// or a control cannot be made. The layout's font passes to the dialog.
HWND CreateDialogWindow(const DialogLayout& layout, HWND owner, DLGPROC procedure, LPARAM parameter);
// The state of a live dialog window, or null.
DialogState* FindDialog(HWND dialog);
// The id of the default push button (IDOK when there is none).
int DefaultButtonId(HWND dialog);

}  // namespace platform::user
