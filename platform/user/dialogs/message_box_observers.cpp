// The test observer of message boxes.
#include "dialogs/message_box_observers.h"

#include <utility>

#include "message_boxes.h"

namespace platform::testing {
namespace {

// Made on first use, so an observer can be set even while other statics are being initialised.
MessageBoxObserver& Observer() {
  static MessageBoxObserver observer;
  return observer;
}

}  // namespace

// Replaces the previous observer; an empty one turns observation off.
void SetMessageBoxObserver(MessageBoxObserver observer) { Observer() = std::move(observer); }

}  // namespace platform::testing

namespace platform::user {

int NotifyMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  auto& observer = platform::testing::Observer();
  if (!observer) return 0;
  // Null strings reach the observer as empty ones.
  return observer(platform::testing::MessageBoxSeen{owner, text ? text : "", caption ? caption : "", type});
}

}  // namespace platform::user
