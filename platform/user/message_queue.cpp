// SendMessageA, PostMessageA, PostQuitMessage, PeekMessageA, GetMessageA, WaitMessage,
// DispatchMessageA, CallWindowProcA.
#include "message_queue.h"

#include <mmsystem.h>

#include <deque>
#include <optional>

#include "backend_input.h"
#include "display/backend.h"
#include "display/events.h"
#include "keyboard.h"
#include "size_move.h"
#include "window_table.h"

namespace platform::user {
namespace {

struct Posted {
  MSG message;
  std::optional<KeySnapshot> keys;  // input only
};

std::deque<Posted> posted;
// WM_QUIT is kept as a flag, not as a queue entry, so it cannot overtake matching posted messages.
// Posting it again before it is taken just replaces the exit code.
bool quitPending = false;
int quitCode = 0;

// hWnd (HWND)-1 takes only messages posted to the thread.
bool MatchesWindow(HWND filter, HWND window) {
  if (filter == reinterpret_cast<HWND>(-1)) return window == nullptr;
  if (!filter) return true;
  // A filter also accepts messages for windows below it in the parent chain. A message without a
  // window never enters the loop and so fails a specific filter.
  for (HWND at = window; at; at = GetParent(at)) {
    if (at == filter) return true;
  }
  return false;
}

bool MatchesRange(UINT message, UINT first, UINT last) {
  // Only the pair 0, 0 means no limit; 0 with a non-zero last is an ordinary range.
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

HWND FindPendingPaint(HWND handle, HWND filter) {
  Window* window = LookUpWindow(handle);
  // A hidden window ends the search here, so its children get no WM_PAINT even when their own
  // update is pending. A parent is reported before its children.
  if (!window || (window->style & WS_VISIBLE) == 0) return nullptr;
  if (window->updatePending && MatchesWindow(filter, handle)) return handle;
  for (HWND child : window->children) {
    if (HWND found = FindPendingPaint(child, filter)) return found;
  }
  return nullptr;
}

// Posted messages (input included), then WM_QUIT, then WM_PAINT, as Windows orders them.
bool TakeMessage(MSG* message, HWND filter, UINT first, UINT last, bool remove) {
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    if (!MatchesWindow(filter, it->message.hwnd) || !MatchesRange(it->message.message, first, last)) continue;
    *message = it->message;
    if (remove) {
      // The key state moves on only when the input message is really taken; peeking without
      // removal leaves it alone.
      if (it->keys) ApplyKeySnapshot(*it->keys);
      // The erase ends the iterator's validity, which is fine only because the function returns
      // right after.
      posted.erase(it);
    }
    return true;
  }
  // Neither the window filter nor the message range is applied to WM_QUIT.
  if (quitPending) {
    *message = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0);
    if (remove) quitPending = false;
    return true;
  }
  if (filter != reinterpret_cast<HWND>(-1) && MatchesRange(WM_PAINT, first, last)) {
    // Paint messages are made up on demand and nothing is cleared here, even with remove set. The
    // same window is reported again until BeginPaint or ValidateRect clears updatePending.
    for (HWND top : TopLevelWindows()) {
      if (HWND window = FindPendingPaint(top, filter)) {
        *message = MakeMessage(window, WM_PAINT, 0, 0);
        return true;
      }
    }
  }
  return false;
}

bool ValidFilter(HWND filter) {
  return !filter || filter == reinterpret_cast<HWND>(-1) || LookUpWindow(filter);
}

bool PeekAfterPump(MSG* message, HWND filter, UINT first, UINT last, bool remove) {
  // Pumping comes first so that input the backend already holds can be found by this same call.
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
  // Time and pointer position are those of the moment the message is made, not of its retrieval.
  made.time = timeGetTime();
  made.pt = platform::display::CursorPosition();
  return made;
}

void PostToQueue(const MSG& message) { posted.push_back(Posted{message, std::nullopt}); }
// The snapshot is taken at posting, so a key change must be noted before this call, as PostKey and
// PostMouse do.
void PostInputToQueue(const MSG& message) { posted.push_back(Posted{message, SnapshotKeys()}); }
void PostToQueueFront(const MSG& message) { posted.push_front(Posted{message, std::nullopt}); }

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
  // A null window is accepted and posts to the thread; a filter of null or -1 can retrieve such a
  // message.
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
    SetLastError(lpMsg ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
    return -1;
  }
  // A wait that ends without an event still goes round the loop, so CloseQuietSizeMove runs again
  // after the timeout. Each event is handled before the queue is searched again, since handling
  // may post a message.
  while (!PeekAfterPump(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true)) {
    platform::display::Event event;
    if (platform::display::WaitEvent(&event, MillisecondsUntilQuiet())) HandleBackendEvent(event);
  }
  return lpMsg->message == WM_QUIT ? 0 : 1;
}

BOOL WINAPI WaitMessage() {
  MSG message;
  // Nothing is removed here. After the wait the function returns even if the event posted no
  // message, so callers have to look in the queue again.
  if (PeekAfterPump(&message, nullptr, 0, 0, false)) return TRUE;
  platform::display::Event event;
  if (platform::display::WaitEvent(&event, MillisecondsUntilQuiet())) HandleBackendEvent(event);
  return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) {
  // Thread messages have no window and therefore no procedure to call.
  if (!lpMsg || !lpMsg->hwnd) return 0;
  return SendMessageA(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}
