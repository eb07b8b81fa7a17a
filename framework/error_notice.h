// The kinds of notice ShowError shows, and the process's record of its fatal notice.
#pragma once

#include <windows.h>

enum class ErrorNotice : int {
  None = 0,                 // a warning; the program goes on
  MustExit = 1,             // an error; the window is closed at once
  SwitchedToReference = 2,  // a warning that the reference rasterizer takes over
};

// Set by the first MustExit notice; from then on no notice is shown.
extern bool fatalNoticeShown;

// The message shown for `code`: its own text, or the generic one.
const char* NoticeMessageFor(HRESULT code);
