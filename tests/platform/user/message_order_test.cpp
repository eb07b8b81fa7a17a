// The order messages are taken in: posted messages, WM_QUIT, input, then WM_PAINT; filters and
// peeking without removal within that order; the key state each taken input message brings.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "recording_window.h"

using ::testing::ElementsAre;
using platform::testing::InjectKey;

namespace {

struct Taken {
  UINT message;
  WPARAM wParam;
  bool operator==(const Taken&) const = default;
};

void PrintTo(const Taken& taken, std::ostream* out) { *out << "{" << taken.message << ", " << taken.wParam << "}"; }

// Moves the injected input from the window system into the queue, leaving it there.
void PumpInput() {
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
}

// Takes messages without dispatching them, up to and including the first WM_PAINT (which
// stays pending until painted) or until the queue is empty.
std::vector<Taken> TakeUntilPaint() {
  std::vector<Taken> taken;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    taken.push_back({message.message, message.wParam});
    if (message.message == WM_PAINT) break;
  }
  return taken;
}

}  // namespace

class MessageOrderTest : public RecordingWindowTest {
 protected:
  void SetUp() override {
    RecordingWindowTest::SetUp();
    window = Create();
    DrainQueue();
    log.clear();
  }
  // Releases the keys the test pressed, so that later tests start with every key up.
  void TearDown() override {
    for (int vk : pressed) InjectKey(window, vk, false);
    DrainQueue();
    RecordingWindowTest::TearDown();
  }
  void Press(int vk) {
    InjectKey(window, vk, true);
    pressed.push_back(vk);
  }
  HWND window = nullptr;
  std::vector<int> pressed;
};

TEST_F(MessageOrderTest, APostedMessageIsTakenBeforeInputThatArrivedEarlier) {
  Press(VK_SPACE);
  PumpInput();
  PostMessageA(window, WM_USER, 1, 0);
  EXPECT_THAT(TakeUntilPaint(), ElementsAre(Taken{WM_USER, 1}, Taken{WM_KEYDOWN, VK_SPACE}));
}

// A dialog's handler of one key posts its own update: the update runs before the next key.
TEST_F(MessageOrderTest, AMessagePostedByAKeyHandlerComesBeforeTheNextKey) {
  handler = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
    if (message == WM_KEYDOWN && wParam == VK_DOWN) PostMessageA(hwnd, WM_USER, 0, 0);
    return false;
  };
  Press(VK_DOWN);
  Press(VK_RETURN);
  DrainQueue();
  std::vector<Taken> handled;
  for (const Recorded& entry : log) {
    if (entry.message == WM_KEYDOWN || entry.message == WM_USER) handled.push_back({entry.message, entry.wParam});
  }
  EXPECT_THAT(handled, ElementsAre(Taken{WM_KEYDOWN, VK_DOWN}, Taken{WM_USER, 0}, Taken{WM_KEYDOWN, VK_RETURN}));
}

TEST_F(MessageOrderTest, PaintComesAfterPostedMessagesAndInput) {
  InvalidateRect(window, nullptr, FALSE);
  Press(VK_SPACE);
  PumpInput();
  PostMessageA(window, WM_USER, 0, 0);
  EXPECT_THAT(TakeUntilPaint(), ElementsAre(Taken{WM_USER, 0}, Taken{WM_KEYDOWN, VK_SPACE}, Taken{WM_PAINT, 0}));
}

TEST_F(MessageOrderTest, QuitComesAfterMessagesPostedBeforeAndAfterItAndBeforeInput) {
  Press(VK_SPACE);
  PumpInput();
  PostMessageA(window, WM_USER, 1, 0);
  PostQuitMessage(5);
  PostMessageA(nullptr, WM_USER, 2, 0);
  EXPECT_THAT(TakeUntilPaint(),
              ElementsAre(Taken{WM_USER, 1}, Taken{WM_USER, 2}, Taken{WM_QUIT, 5}, Taken{WM_KEYDOWN, VK_SPACE}));
}

TEST_F(MessageOrderTest, CharactersFromTranslateMessageComeBeforeTheNextKey) {
  Press('A');
  Press('B');
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  ASSERT_EQ(message.message, static_cast<UINT>(WM_KEYDOWN));
  TranslateMessage(&message);
  EXPECT_THAT(TakeUntilPaint(), ElementsAre(Taken{WM_CHAR, 'a'}, Taken{WM_KEYDOWN, 'B'}));
}

// The close box is input: it waits behind the keys pressed before it.
TEST_F(MessageOrderTest, TheCloseBoxComesAfterTheKeysBeforeItEvenWithAPostedMessage) {
  Press(VK_SPACE);
  platform::testing::InjectClose(window);
  PumpInput();
  PostMessageA(window, WM_USER, 0, 0);
  EXPECT_THAT(TakeUntilPaint(),
              ElementsAre(Taken{WM_USER, 0}, Taken{WM_KEYDOWN, VK_SPACE}, Taken{WM_SYSCOMMAND, SC_CLOSE}));
}

struct FilterCase {
  const char* name;
  UINT first;
  UINT last;
  bool forOtherWindow;  // filter on a second window, which the posted message is for
  Taken expected;
  std::vector<Taken> rest;  // then taken without a filter
};

class MessageOrderFilterTest : public MessageOrderTest, public ::testing::WithParamInterface<FilterCase> {};

// A key pending behind a posted message, and a pending paint: a filter that excludes what comes
// first reaches what comes later, and leaves the rest in place.
TEST_P(MessageOrderFilterTest, AFilterSkipsWhatItExcludesAndLeavesItQueued) {
  const FilterCase& filter = GetParam();
  HWND other = Create();
  DrainQueue();
  InvalidateRect(window, nullptr, FALSE);
  Press(VK_SPACE);
  PumpInput();
  PostMessageA(other, WM_USER, 0, 0);
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, filter.forOtherWindow ? window : nullptr, filter.first, filter.last, PM_REMOVE));
  EXPECT_EQ((Taken{message.message, message.wParam}), filter.expected);
  EXPECT_EQ(TakeUntilPaint(), filter.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageOrderFilterTest,
    ::testing::Values(FilterCase{"KeyRangeSkipsThePostedMessage", WM_KEYFIRST, WM_KEYLAST, false,
                                 {WM_KEYDOWN, VK_SPACE}, {{WM_USER, 0}, {WM_PAINT, 0}}},
                      FilterCase{"WindowSkipsAnotherWindowsMessage", 0, 0, true, {WM_KEYDOWN, VK_SPACE},
                                 {{WM_USER, 0}, {WM_PAINT, 0}}},
                      FilterCase{"PaintRangeSkipsPostedAndInput", WM_PAINT, WM_PAINT, false, {WM_PAINT, 0},
                                 {{WM_USER, 0}, {WM_KEYDOWN, VK_SPACE}, {WM_PAINT, 0}}},
                      FilterCase{"UserRangeTakesThePostedMessage", WM_USER, WM_USER, false, {WM_USER, 0},
                                 {{WM_KEYDOWN, VK_SPACE}, {WM_PAINT, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageOrderTest, PeekingWithoutRemovalLeavesInputAndItsKeyStateForLater) {
  Press(VK_SHIFT);
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
}

// A posted message taken between two input messages sees the key state of the input taken
// before it, not of the input still waiting.
TEST_F(MessageOrderTest, APostedMessageBetweenInputSeesTheStateOfTheInputTakenLast) {
  InjectKey(window, VK_SHIFT, true);
  InjectKey(window, VK_SHIFT, false);
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  ASSERT_EQ(message.message, static_cast<UINT>(WM_KEYDOWN));
  PostMessageA(window, WM_USER, 0, 0);
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_USER));
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_KEYUP));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}
