// Message boxes: the observer sees text, caption and flags; on standard error a box is one
// line, "caption: text", answered IDOK at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "message_boxes.h"

namespace {

// Drives MessageBoxA along two routes: through an observer that answers in the user's place, and
// through the standard error output that an environment variable selects. The fixture asks for
// headless running before each test and removes the observer afterwards, so that one test's
// observer does not answer the boxes of the next.
class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("PLATFORM_HEADLESS", "1", 1); }
  void TearDown() override { platform::testing::SetMessageBoxObserver(nullptr); }
};

TEST_F(MessageBoxTest, TheObserverSeesTextCaptionAndFlagsAndMayAnswer) {
  std::vector<platform::testing::MessageBoxSeen> seen;
  platform::testing::SetMessageBoxObserver([&](const platform::testing::MessageBoxSeen& box) {
    seen.push_back(box);
    return IDOK;
  });
  EXPECT_EQ(MessageBoxA(nullptr, "Not enough memory.", "D3D9 Application", MB_ICONWARNING), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "Line one\nline two", "Fatal", MB_ICONERROR), IDOK);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text, "Not enough memory.");
  EXPECT_EQ(seen[0].caption, "D3D9 Application");
  EXPECT_EQ(seen[0].type, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(seen[0].owner, nullptr);
  EXPECT_EQ(seen[1].text, "Line one\nline two");
  EXPECT_EQ(seen[1].type, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(MessageBoxTest, HeadlessBoxesGoToStandardErrorAsCaptionAndText) {
  // This test installs no observer, so the answer comes from the standard error route.
  setenv("PLATFORM_MESSAGEBOX", "stderr", 1);
  ::testing::internal::CaptureStderr();
  int answer = MessageBoxA(nullptr, "Could not load required media.", "Relief", MB_ICONERROR);
  std::string written = ::testing::internal::GetCapturedStderr();
  // The variable belongs to the whole process and TearDown leaves it alone, so it is cleared here.
  unsetenv("PLATFORM_MESSAGEBOX");
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(written, "Relief: Could not load required media.\n");
}

}  // namespace
