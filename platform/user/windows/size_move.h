// WM_ENTERSIZEMOVE/WM_EXITSIZEMOVE around an interactive resize or move. The window system
// does not report when the user lets go of the frame, so the bracket opens at the first
// outside change and closes once no change came for kSizeMoveQuietMilliseconds.
#pragma once

#include <windows.h>

namespace platform::user {

constexpr DWORD kSizeMoveQuietMilliseconds = 250;

// An outside resize or move of the window: opens the bracket or keeps it open.
void NoteInteractiveChange(HWND window);
// Closes the bracket when the quiet period has passed, and posts the window a WM_NULL so that a
// program waiting in GetMessageA goes on.
void CloseQuietSizeMove();
// The program changes the window itself: a drag of it in progress is over first.
void EndSizeMove(HWND window);
// Milliseconds until the open bracket closes; -1 when none is open.
int MillisecondsUntilQuiet();

}  // namespace platform::user
