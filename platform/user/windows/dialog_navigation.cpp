// GetNextDlgTabItem and GetNextDlgGroupItem over the dialog's children.
#include "windows/dialog_navigation.h"

#include <algorithm>

#include "windows/window_table.h"

namespace platform::user {
namespace {

DWORD Style(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

bool Reachable(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }

// The next (or previous) candidate after `from` in cyclic order; `from` itself when no other
// qualifies, the first (or last) candidate when `from` is not in the list.
template <typename Accept>
HWND Cycle(const std::vector<HWND>& controls, HWND from, bool previous, Accept accept) {
  // An empty list must leave here, because the index below is taken modulo count.
  if (controls.empty()) return nullptr;
  auto count = static_cast<long>(controls.size());
  auto found = std::find(controls.begin(), controls.end(), from);
  // When from is not listed, start sits one step before the wanted end: count - 1 makes the first
  // forward step land on 0, and 0 makes the first backward step land on count - 1.
  long start = found == controls.end() ? (previous ? 0 : count - 1) : found - controls.begin();
  for (long step = 1; step <= count; ++step) {
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. With 5 controls, start 1 and three steps back: -2 % 5 is -2, plus 5 is 3.
    long index = ((start + (previous ? -step : step)) % count + count) % count;
    if (accept(controls[static_cast<size_t>(index)])) return controls[static_cast<size_t>(index)];
  }
  return found == controls.end() ? nullptr : from;
}

}  // namespace

std::vector<HWND> DialogControls(HWND dialog) {
  Window* window = LookUpWindow(dialog);
  return window ? window->children : std::vector<HWND>{};
}

std::vector<HWND> DialogGroup(HWND control) {
  std::vector<HWND> siblings = DialogControls(GetParent(control));
  auto at = std::find(siblings.begin(), siblings.end(), control);
  // A control missing from its parent's list, or one without a parent, is a group of its own.
  if (at == siblings.end()) return {control};
  auto first = at;
  while (first != siblings.begin() && (Style(*first) & WS_GROUP) == 0) --first;
  // The search for the end starts after the control, so its own WS_GROUP does not close the group
  // at once. For A (WS_GROUP), B, C, D (WS_GROUP), the group of B is A, B, C.
  auto last = at + 1;
  while (last != siblings.end() && (Style(*last) & WS_GROUP) == 0) ++last;
  return std::vector<HWND>(first, last);
}

}  // namespace platform::user

using namespace platform::user;

HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
  if (!IsWindow(hDlg) || (hCtl && GetParent(hCtl) != hDlg)) return nullptr;
  return Cycle(DialogControls(hDlg), hCtl, bPrevious != FALSE,
               [](HWND control) { return Reachable(control) && (Style(control) & WS_TABSTOP) != 0; });
}

HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
  if (!IsWindow(hDlg) || !hCtl || GetParent(hCtl) != hDlg) return nullptr;
  return Cycle(DialogGroup(hCtl), hCtl, bPrevious != FALSE, Reachable);
}
