// The observer that MessageBoxA reports to: it sees each box and may answer it.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "message_boxes.h"
#include "user/dialogs/message_box_observers.h"

using platform::testing::MessageBoxSeen;
using platform::testing::SetMessageBoxObserver;
using platform::user::NotifyMessageBox;

// Calls NotifyMessageBox directly, with a lambda as the observer that copies each box into a local
// vector and answers IDOK. The lambda refers to that vector, so the observer is removed before the
// test returns.
TEST(MessageBoxObserverTest, TheObserverSeesEachBoxAndItsAnswerIsReturned) {
  std::vector<MessageBoxSeen> seen;
  SetMessageBoxObserver([&](const MessageBoxSeen& box) {
    seen.push_back(box);
    return IDOK;
  });
  HWND owner = reinterpret_cast<HWND>(uintptr_t{42});
  EXPECT_EQ(NotifyMessageBox(owner, "Line one\nLine two", "Caption", MB_OK | MB_ICONERROR), IDOK);
  EXPECT_EQ(NotifyMessageBox(nullptr, nullptr, nullptr, MB_OK), IDOK);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].owner, owner);
  EXPECT_EQ(seen[0].text, "Line one\nLine two");
  EXPECT_EQ(seen[0].caption, "Caption");
  EXPECT_EQ(seen[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
  // A null text reaches the observer as an empty string.
  EXPECT_EQ(seen[1].text, "");
  SetMessageBoxObserver(nullptr);
  // Without an observer the answer is 0, which is no button's id.
  EXPECT_EQ(NotifyMessageBox(owner, "text", "caption", MB_OK), 0);
  EXPECT_EQ(seen.size(), 2u);
}
