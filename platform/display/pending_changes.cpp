#include "pending_changes.h"

#include <mmsystem.h>

namespace platform::display {

void ExpectChange(PendingChanges* pending, int a, int b, bool announce) {
  pending->push_back({a, b, announce, timeGetTime()});
}

ChangeOrigin ClassifyChange(PendingChanges* pending, int a, int b) {
  const DWORD now = timeGetTime();
  while (!pending->empty() && now - pending->front().askedAt > kChangeSettleMilliseconds) pending->pop_front();
  if (pending->empty()) return ChangeOrigin::Outside;
  for (auto it = pending->begin(); it != pending->end(); ++it) {
    if (it->a != a || it->b != b) continue;
    const bool announce = it->announce;
    pending->erase(pending->begin(), it + 1);
    return announce ? ChangeOrigin::Own : ChangeOrigin::Known;
  }
  // A step on the way, or where the window manager put the window instead: platform/user hears
  // of it, and then of every later step, as the platform's own.
  for (PendingChange& change : *pending) change.announce = true;
  return ChangeOrigin::Own;
}

}  // namespace platform::display
