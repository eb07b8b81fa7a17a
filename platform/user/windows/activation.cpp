// Activation and focus: GetActiveWindow, SetActiveWindow, GetForegroundWindow,
// SetForegroundWindow, GetFocus, SetFocus.
#include "windows/activation.h"

#include "display/backend.h"
#include "windows/window_table.h"

namespace platform::user {
namespace {

// Either handle may outlive its window, so the accessors and previous-window checks pass it
// through Live, which turns a dead handle into null.
HWND active = nullptr;
HWND focus = nullptr;

HWND Live(HWND window) { return window && LookUpWindow(window) ? window : nullptr; }

void MoveFocus(HWND to) {
  HWND from = Live(focus);
  if (from == to) return;
  // The new focus is stored before a message goes out, so a WM_KILLFOCUS handler that asks
  // GetFocus sees it. If that handler moves the focus again, the check before WM_SETFOCUS fails
  // and the outdated message is dropped.
  focus = to;
  if (from) SendMessageA(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
  if (to && focus == to) SendMessageA(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
}

}  // namespace

void Activate(HWND window, bool raiseBackend) {
  Window* found = LookUpWindow(window);
  if (!found || !IsTopLevel(*found)) return;
  if (raiseBackend) platform::display::FocusBackendWindow(window);
  HWND previous = Live(active);
  if (previous == window) return;
  active = window;
  if (previous) SendMessageA(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
  // The old window's WM_ACTIVATE handler can activate another window or destroy this one; going on
  // would announce an activation that no longer holds. The same test guards the focus change
  // below.
  if (active != window || !LookUpWindow(window)) return;
  SendMessageA(window, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
  if (active == window && LookUpWindow(window)) MoveFocus(window);
}

void Deactivate(HWND window) {
  // With nothing active, Live gives null, which would equal a null argument; the second test
  // rejects that case.
  if (Live(active) != window || !window) return;
  active = nullptr;
  SendMessageA(window, WM_ACTIVATE, WA_INACTIVE, 0);
  if (Live(focus) == window || (Live(focus) && GetParent(focus) == window)) MoveFocus(nullptr);
}

HWND ActiveWindow() { return Live(active); }
HWND FocusWindow() { return Live(focus); }

}  // namespace platform::user

using namespace platform::user;

HWND WINAPI GetActiveWindow() { return ActiveWindow(); }
HWND WINAPI GetForegroundWindow() { return ActiveWindow(); }

HWND WINAPI SetActiveWindow(HWND hWnd) {
  HWND previous = ActiveWindow();
  if (!LookUpWindow(hWnd)) return nullptr;
  Activate(hWnd, true);
  return previous;
}

BOOL WINAPI SetForegroundWindow(HWND hWnd) {
  if (!LookUpWindow(hWnd)) return FALSE;
  Activate(hWnd, true);
  return TRUE;
}

HWND WINAPI GetFocus() { return FocusWindow(); }

HWND WINAPI SetFocus(HWND hWnd) {
  HWND previous = FocusWindow();
  if (hWnd && !LookUpWindow(hWnd)) return nullptr;
  MoveFocus(hWnd);
  return previous;
}
