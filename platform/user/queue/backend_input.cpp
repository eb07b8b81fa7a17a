// Backend events to messages.
#include "queue/backend_input.h"

#include <windows.h>

#include "windows/activation.h"
#include "queue/keyboard.h"
#include "windows/menu_hooks.h"
#include "queue/message_queue.h"
#include "windows/size_move.h"
#include "windows/window_geometry.h"
#include "windows/window_table.h"
#include "windows/window_visibility.h"

namespace platform::user {
namespace {

using platform::display::Event;
using platform::display::EventKind;

// Key messages go to the focus window when it belongs to the event's window.
HWND KeyTarget(HWND window) {
  HWND focus = FocusWindow();
  for (HWND at = focus; at; at = GetParent(at)) {
    if (at == window) return focus;
  }
  // Also the answer when nothing has the focus.
  return window;
}

// lParam of a key message: repeat count, scan code, extended key, context (Alt), previous
// state, transition.
LPARAM KeyParameter(const Event& event, bool wasDown, bool altDown) {
  // The mask keeps the scan code out of bit 24, the extended flag. For scan code 0x1E a first
  // press gives 0x001E0001 and its release 0xC01E0001, because a release sets both bit 30 and bit
  // 31.
  DWORD value = 1 | (static_cast<DWORD>(event.scanCode & 0xFF) << 16);
  if (event.extended) value |= 1u << 24;
  if (altDown) value |= 1u << 29;
  if (wasDown || !event.down) value |= 1u << 30;
  if (!event.down) value |= 1u << 31;
  return static_cast<LPARAM>(value);
}

// Records the left or right variant beside the general key that PostKey has already noted. Shift
// is told apart by scan code, Ctrl and Alt by the extended flag.
void NoteSideKey(const Event& event) {
  switch (event.vk) {
    case VK_SHIFT: NoteKey(event.scanCode == 0x36 ? VK_RSHIFT : VK_LSHIFT, event.down); break;
    case VK_CONTROL: NoteKey(event.extended ? VK_RCONTROL : VK_LCONTROL, event.down); break;
    case VK_MENU: NoteKey(event.extended ? VK_RMENU : VK_LMENU, event.down); break;
    default: break;
  }
}

void PostKey(const Event& event) {
  // The key is noted before Alt is read and before the message is posted, so the queued snapshot
  // includes this change. When Alt is released altDown is already false, and the test on event.vk
  // is what keeps the message WM_SYSKEYUP.
  bool wasDown = NoteKey(event.vk, event.down);
  NoteSideKey(event);
  bool altDown = IsKeyDown(VK_MENU);
  // Alt itself, F10, and keys while Alt (without Ctrl) is held are system keys.
  bool system = event.vk == VK_MENU || event.vk == VK_F10 || (altDown && !IsKeyDown(VK_CONTROL));
  UINT message = event.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  PostInputToQueue(MakeMessage(KeyTarget(event.window), message, static_cast<WPARAM>(event.vk),
                          KeyParameter(event, wasDown, altDown)));
}

// PostMouse notes the button first, so a button-down message carries its own MK_ bit and the
// matching release does not.
WPARAM MouseKeys() {
  WPARAM keys = 0;
  if (IsKeyDown(VK_LBUTTON)) keys |= MK_LBUTTON;
  if (IsKeyDown(VK_RBUTTON)) keys |= MK_RBUTTON;
  if (IsKeyDown(VK_MBUTTON)) keys |= MK_MBUTTON;
  if (IsKeyDown(VK_SHIFT)) keys |= MK_SHIFT;
  if (IsKeyDown(VK_CONTROL)) keys |= MK_CONTROL;
  return keys;
}

UINT ButtonMessage(int button, bool down, bool doubleClick) {
  // Each button's messages are numbered down, up, double-click in a row: left is 0x201, 0x202,
  // 0x203.
  UINT base = button == VK_LBUTTON ? WM_LBUTTONDOWN : button == VK_RBUTTON ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  if (!down) return base + 1;
  return doubleClick ? base + 2 : base;
}

// The menu strip is non-client: its mouse messages carry HTMENU and screen coordinates.
void PostMouse(const Event& event) {
  Window* window = LookUpWindow(event.window);
  if (!window) return;
  // Noted before the menu strip is told apart, so presses there count in the button state too.
  if (event.kind == EventKind::MouseButton) NoteKey(event.button, event.down);
  // Event coordinates start at the window's top left corner, menu strip included. With a strip of
  // 20, y 50 becomes client y 30, while y 5 falls in the strip.
  int clientTop = ClientTop(*window);
  POINT screen{window->rect.left + event.x, window->rect.top + event.y};
  bool inMenu = event.y < clientTop;
  UINT message = WM_MOUSEMOVE;
  if (event.kind == EventKind::MouseButton) {
    // Without CS_DBLCLKS in its class a window gets a second plain button-down instead.
    bool doubleClick = event.clicks == 2 && (window->windowClass->style & CS_DBLCLKS);
    message = ButtonMessage(event.button, event.down, doubleClick);
  }
  if (inMenu) {
    // Client and non-client mouse messages run in the same order, so shifting the base is enough:
    // 0x201 - 0x200 + 0xA0 is 0xA1, WM_NCLBUTTONDOWN.
    UINT nonClient = message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    PostInputToQueue(MakeMessage(event.window, nonClient, HTMENU, MAKELONG(screen.x, screen.y)));
    return;
  }
  if (event.kind == EventKind::MouseMove) {
    // Sent rather than posted, so the window procedure sets its cursor during the pump, before the
    // move is queued.
    SendMessageA(event.window, WM_SETCURSOR, reinterpret_cast<WPARAM>(event.window),
                 MAKELONG(HTCLIENT, WM_MOUSEMOVE));
  }
  PostInputToQueue(MakeMessage(event.window, message, MouseKeys(), MAKELONG(event.x, event.y - clientTop)));
}

void PostWheel(const Event& event) {
  POINT at = platform::display::CursorPosition();
  // One step is 120. The cast through SHORT keeps the sign within the high word: -1 gives -120,
  // stored as 0xFF88.
  WPARAM wParam = MAKELONG(MouseKeys(), static_cast<WORD>(static_cast<SHORT>(event.wheel * 120)));
  PostInputToQueue(MakeMessage(event.window, WM_MOUSEWHEEL, wParam, MAKELONG(at.x, at.y)));
}

void Resized(const Event& event) {
  Window* window = LookUpWindow(event.window);
  if (!window) return;
  if (event.interactive) NoteInteractiveChange(event.window);
  // The window may be gone after the call above, so the earlier pointer is not reused. Moved does
  // the same.
  window = LookUpWindow(event.window);
  if (!window) return;
  // Measured before the rectangle changes, as SendSizeIfChanged needs the old client size to
  // compare with.
  SIZE before = ClientSize(*window);
  window->rect.right = window->rect.left + event.width;
  window->rect.bottom = window->rect.top + event.height;
  SendMenuBarPaint(event.window);
  SendSizeIfChanged(event.window, before);
}

void Moved(const Event& event) {
  Window* window = LookUpWindow(event.window);
  // A report of the position already stored ends here, so it sends no WM_MOVE.
  if (!window || (window->rect.left == event.x && window->rect.top == event.y)) return;
  if (event.interactive) NoteInteractiveChange(event.window);
  window = LookUpWindow(event.window);
  if (!window) return;
  // A move keeps the size: 10,10,110,60 moved to 30,40 becomes 30,40,130,90.
  LONG width = window->rect.right - window->rect.left;
  LONG height = window->rect.bottom - window->rect.top;
  window->rect = RECT{event.x, event.y, event.x + width, event.y + height};
  // WM_MOVE carries the origin of the client area, not the window's corner.
  POINT origin = ClientOrigin(*window);
  SendMessageA(event.window, WM_MOVE, 0, MAKELONG(origin.x, origin.y));
}

}  // namespace

void HandleBackendEvent(const Event& event) {
  // Events that arrive for a window already destroyed are dropped here.
  if (!LookUpWindow(event.window)) return;
  switch (event.kind) {
    case EventKind::Key: PostKey(event); break;
    case EventKind::MouseMove:
    case EventKind::MouseButton: PostMouse(event); break;
    case EventKind::MouseWheel: PostWheel(event); break;
    case EventKind::Resized: Resized(event); break;
    case EventKind::Moved: Moved(event); break;
    case EventKind::Minimized: ChangeShowState(event.window, ShowState::Minimized, false); break;
    case EventKind::Maximized: ChangeShowState(event.window, ShowState::Maximized, false); break;
    case EventKind::Restored: ChangeShowState(event.window, ShowState::Normal, false); break;
    case EventKind::FocusGained: Activate(event.window, false); break;
    case EventKind::FocusLost: Deactivate(event.window); break;
    case EventKind::Exposed: PaintUncovered(event.window); break;
    // Posted as input, WM_SYSCOMMAND is dropped by RouteModalInput when the window is disabled;
    // the WM_CLOSE of CloseCommand is not input there and gets through.
    case EventKind::CloseButton: PostInputToQueue(MakeMessage(event.window, WM_SYSCOMMAND, SC_CLOSE, 0)); break;
    case EventKind::CloseCommand: PostToQueue(MakeMessage(event.window, WM_CLOSE, 0, 0)); break;
  }
}

// Events are polled one at a time and each is handled before the next, so window procedures can
// run in the middle of this loop.
void PumpBackendEvents() {
  platform::display::Event event;
  while (platform::display::PollEvent(&event)) HandleBackendEvent(event);
}

}  // namespace platform::user
