// Geometry changes the platform asked of the window system, until the window system reports
// them. Its reports of a window's size or position are told apart by them: a report that comes
// while a change of the platform's own is unsettled belongs to that change (a window manager may
// reach the asked geometry in steps, or settle on another one), any other is from outside.
#pragma once

#include <windows.h>

#include <deque>

namespace platform::display {

// How long a change of the platform's own may take to be reported.
constexpr DWORD kChangeSettleMilliseconds = 1000;

struct PendingChange {
  int a = 0;  // width or x
  int b = 0;  // height or y
  bool announce = false;  // platform/user has still to hear of it
  DWORD askedAt = 0;      // timeGetTime when asked
  bool retried = false;   // asked a second time, after the window landed elsewhere
};
using PendingChanges = std::deque<PendingChange>;

enum class ChangeOrigin {
  Known,    // the platform's own, and platform/user knows it already: not reported
  Own,      // the platform's own, reported to platform/user as such
  Outside,  // the user's or the window manager's
};

void ExpectChange(PendingChanges* pending, int a, int b, bool announce);
ChangeOrigin ClassifyChange(PendingChanges* pending, int a, int b);

}  // namespace platform::display
