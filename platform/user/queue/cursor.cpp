// The pointer: LoadCursorA for the built-in arrow, SetCursor, GetCursor, ShowCursor,
// GetCursorPos, SetCursorPos, ClipCursor, GetClipCursor. Every non-null cursor shows as the
// window system's arrow; a null cursor or a negative show count hides the pointer.
#include <windows.h>

#include <algorithm>
#include <optional>

#include "queue/builtin_cursors.h"
#include "display/backend.h"

namespace platform::user {
namespace {

HCURSOR current = BuiltinArrowCursor();
int showCount = 0;
std::optional<RECT> clip;

void ApplyCursor() { platform::display::ShowSystemCursor(current != nullptr && showCount >= 0); }

}  // namespace

}  // namespace platform::user

using namespace platform::user;

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
  if (!hInstance && lpCursorName == IDC_ARROW) return BuiltinArrowCursor();
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
  HCURSOR previous = current;
  current = hCursor;
  ApplyCursor();
  return previous;
}

HCURSOR WINAPI GetCursor() { return current; }

int WINAPI ShowCursor(BOOL bShow) {
  showCount += bShow ? 1 : -1;
  ApplyCursor();
  return showCount;
}

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
  if (!lpPoint) return FALSE;
  *lpPoint = platform::display::CursorPosition();
  return TRUE;
}

BOOL WINAPI SetCursorPos(int X, int Y) {
  platform::display::WarpCursor(X, Y);
  return TRUE;
}

BOOL WINAPI ClipCursor(const RECT* lpRect) {
  if (!lpRect) {
    clip.reset();
    platform::display::ConfineCursor(nullptr);
    return TRUE;
  }
  RECT normalized{std::min(lpRect->left, lpRect->right), std::min(lpRect->top, lpRect->bottom),
                  std::max(lpRect->left, lpRect->right), std::max(lpRect->top, lpRect->bottom)};
  clip = normalized;
  platform::display::ConfineCursor(&normalized);
  return TRUE;
}

// Without a confinement, the whole primary display.
BOOL WINAPI GetClipCursor(LPRECT lpRect) {
  if (!lpRect) return FALSE;
  if (clip) {
    *lpRect = *clip;
    return TRUE;
  }
  return platform::display::DisplayBounds(0, lpRect) ? TRUE : FALSE;
}
