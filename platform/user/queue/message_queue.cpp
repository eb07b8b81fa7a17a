// SendMessageA, PostMessageA, PostQuitMessage, PeekMessageA, GetMessageA, WaitMessage,
// DispatchMessageA, CallWindowProcA.
#include "queue/message_queue.h"

#include <mmsystem.h>

#include <deque>
#include <optional>

#include "queue/backend_input.h"
#include "display/backend.h"
#include "display/events.h"
#include "queue/keyboard.h"
#include "windows/size_move.h"
#include "windows/window_table.h"

namespace platform::user {
namespace {

struct Queued {
  MSG message;
  // Empty for posted messages, so retrieving one leaves GetKeyState's view unchanged.
  std::optional<KeySnapshot> keys;  // input only
};

std::deque<Queued> posted;  // PostMessageA and TranslateMessage's characters
std::deque<Queued> input;   // the backend's keys, mouse and close box
// A flag beside the queues, not an entry in them: a second PostQuitMessage before retrieval just
// replaces the exit code.
bool quitPending = false;
int quitCode = 0;

// hWnd (HWND)-1 takes only messages posted to the thread.
bool MatchesWindow(HWND filter, HWND window) {
  if (filter == reinterpret_cast<HWND>(-1)) return window == nullptr;
  if (!filter) return true;
  // Climbs the parents, so a filter on a dialog also accepts messages for its controls. A thread
  // message has no window, skips the loop and fails such a filter.
  for (HWND at = window; at; at = GetParent(at)) {
    if (at == filter) return true;
  }
  return false;
}

bool MatchesRange(UINT message, UINT first, UINT last) {
  // Two zeros mean no range; otherwise both ends are included, so first = last = WM_TIMER accepts
  // just that message.
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

HWND FindPendingPaint(HWND handle, HWND filter) {
  Window* window = LookUpWindow(handle);
  // A hidden window ends the search of its whole branch: its children get no WM_PAINT, whatever
  // their own style says.
  if (!window || (window->style & WS_VISIBLE) == 0) return nullptr;
  if (window->updatePending && MatchesWindow(filter, handle)) return handle;
  // The children are searched even if this window fails the filter, since the filter may name one
  // of them.
  for (HWND child : window->children) {
    if (HWND found = FindPendingPaint(child, filter)) return found;
  }
  return nullptr;
}

bool Matches(const MSG& message, HWND filter, UINT first, UINT last) {
  return MatchesWindow(filter, message.hwnd) && MatchesRange(message.message, first, last);
}

// The first matching message; an input message's key state becomes GetKeyState's on removal.
bool TakeQueued(std::deque<Queued>& queue, MSG* message, HWND filter, UINT first, UINT last, bool remove) {
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!Matches(it->message, filter, first, last)) continue;
    *message = it->message;
    if (remove) {
      // The snapshot must be applied before erase destroys it. A peek without removal skips both
      // steps, so GetKeyState does not run ahead of the messages.
      if (it->keys) ApplyKeySnapshot(*it->keys);
      // erase invalidates the iterator, which is harmless only because the function returns
      // without advancing it.
      queue.erase(it);
    }
    return true;
  }
  return false;
}

// WM_QUIT passes every filter.
bool TakeQuit(MSG* message, bool remove) {
  if (!quitPending) return false;
  *message = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0);
  if (remove) quitPending = false;
  return true;
}

// Generated from the update regions; painting, not removal, clears it.
bool TakePaint(MSG* message, HWND filter, UINT first, UINT last) {
  // WM_PAINT always belongs to a window, so the thread-only filter can never accept it.
  if (filter == reinterpret_cast<HWND>(-1) || !MatchesRange(WM_PAINT, first, last)) return false;
  for (HWND top : TopLevelWindows()) {
    if (HWND window = FindPendingPaint(top, filter)) {
      *message = MakeMessage(window, WM_PAINT, 0, 0);
      return true;
    }
  }
  return false;
}

// Windows' retrieval order: posted messages, WM_QUIT once none is left, input, then WM_PAINT.
bool TakeMessage(MSG* message, HWND filter, UINT first, UINT last, bool remove) {
  // The first source that succeeds must end the chain, as a later one would overwrite the message
  // and might remove a second. Posted messages that the filter rejects do not hold back WM_QUIT.
  return TakeQueued(posted, message, filter, first, last, remove) || TakeQuit(message, remove) ||
         TakeQueued(input, message, filter, first, last, remove) || TakePaint(message, filter, first, last);
}

bool ValidFilter(HWND filter) {
  return !filter || filter == reinterpret_cast<HWND>(-1) || LookUpWindow(filter);
}

bool PeekAfterPump(MSG* message, HWND filter, UINT first, UINT last, bool remove) {
  // Pumping comes before the search so that input already waiting in the backend can be returned
  // by this same call.
  PumpBackendEvents();
  CloseQuietSizeMove();
  return TakeMessage(message, filter, first, last, remove);
}

}  // namespace

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG made{};
  made.hwnd = window;
  made.message = message;
  made.wParam = wParam;
  made.lParam = lParam;
  // Time and cursor position are those of the message's creation, not of its retrieval.
  made.time = timeGetTime();
  made.pt = platform::display::CursorPosition();
  return made;
}

void PostToQueue(const MSG& message) { posted.push_back(Queued{message, std::nullopt}); }
// The key state is copied now, so NoteKey must run before the post if the message is to show its
// own key. With Shift down, A down, Shift up pumped together, A's message still carries Shift as
// down.
void PostInputToQueue(const MSG& message) { input.push_back(Queued{message, SnapshotKeys()}); }
void PostToQueueFront(const MSG& message) { posted.push_front(Queued{message, std::nullopt}); }

}  // namespace platform::user

using namespace platform::user;

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !window->procedure) return 0;
  // The window may be destroyed inside its own procedure: nothing of it is touched afterwards.
  return window->procedure(hWnd, Msg, wParam, lParam);
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  // A null window is allowed and makes a thread message, which DispatchMessageA ignores.
  if (hWnd && !LookUpWindow(hWnd)) return FALSE;
  PostToQueue(MakeMessage(hWnd, Msg, wParam, lParam));
  return TRUE;
}

void WINAPI PostQuitMessage(int nExitCode) {
  quitPending = true;
  quitCode = nExitCode;
}

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  if (!lpMsg || !ValidFilter(hWnd)) return FALSE;
  return PeekAfterPump(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0);
}

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  if (!lpMsg || !ValidFilter(hWnd)) {
    // The result has three values: -1 for bad arguments, 0 for WM_QUIT and 1 for the rest. A loop
    // that tests only for nonzero would keep running on -1.
    SetLastError(lpMsg ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
    return -1;
  }
  // Repeats until something passes the filter; an event may produce no message, or one that the
  // filter rejects.
  while (!PeekAfterPump(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true)) {
    platform::display::Event event;
    // An event taken by the wait must be handled here. When none arrives in time, the loop still
    // comes round and CloseQuietSizeMove gets its turn.
    if (platform::display::WaitEvent(&event, MillisecondsUntilQuiet())) HandleBackendEvent(event);
  }
  return lpMsg->message == WM_QUIT ? 0 : 1;
}

BOOL WINAPI WaitMessage() {
  MSG message;
  // Peeks without removing, so the message that ends the wait is still there for the caller.
  if (PeekAfterPump(&message, nullptr, 0, 0, false)) return TRUE;
  platform::display::Event event;
  // Waits once at most. The caller must look at the queue again, as the return does not promise a
  // message.
  if (platform::display::WaitEvent(&event, MillisecondsUntilQuiet())) HandleBackendEvent(event);
  return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) {
  if (!lpMsg || !lpMsg->hwnd) return 0;
  return SendMessageA(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}
