// The size-move bracket, timed on the kernel's millisecond clock.
#include "windows/size_move.h"

#include <mmsystem.h>

namespace platform::user {
namespace {

HWND bracketWindow = nullptr;
DWORD lastChange = 0;

// On Windows the program's own loop runs again once the modal size-move loop returns; here the
// bracket closes while the program waits for a message, so it is handed one to return with.
void CloseBracket() {
  HWND window = bracketWindow;
  bracketWindow = nullptr;
  if (!IsWindow(window)) return;
  SendMessageA(window, WM_EXITSIZEMOVE, 0, 0);
  if (IsWindow(window)) PostMessageA(window, WM_NULL, 0, 0);
}

}  // namespace

void NoteInteractiveChange(HWND window) {
  lastChange = timeGetTime();
  if (bracketWindow == window) return;
  if (bracketWindow) CloseBracket();
  bracketWindow = window;
  lastChange = timeGetTime();
  SendMessageA(window, WM_ENTERSIZEMOVE, 0, 0);
}

void CloseQuietSizeMove() {
  if (bracketWindow && timeGetTime() - lastChange >= kSizeMoveQuietMilliseconds) CloseBracket();
}

void EndSizeMove(HWND window) {
  if (bracketWindow && bracketWindow == window) CloseBracket();
}

int MillisecondsUntilQuiet() {
  if (!bracketWindow) return -1;
  DWORD elapsed = timeGetTime() - lastChange;
  return elapsed >= kSizeMoveQuietMilliseconds ? 0 : static_cast<int>(kSizeMoveQuietMilliseconds - elapsed);
}

}  // namespace platform::user
