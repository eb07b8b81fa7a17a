// Keys to messages: virtual keys, system keys while Alt is held, characters, key state.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "recording_window.h"
#include "window_events.h"

using platform::testing::InjectKey;

// Checks which messages injected keys become and what GetKeyState and GetAsyncKeyState report
// about them. The tests inject into one window and then either take the messages themselves with
// PeekMessageA or let DrainQueue deliver them to the recording window. Key state lives on in the
// process from one test to the next, so the tests release the keys they press.
class KeyTranslationTest : public RecordingWindowTest {
 protected:
  void SetUp() override {
    RecordingWindowTest::SetUp();
    window = Create();
    DrainQueue();
  }

  // Takes the queued messages without dispatching them, so that the tests can compare them one by
  // one. WM_PAINT is the exception: it comes back until the window has been painted, so leaving it
  // undispatched would keep this loop running for ever.
  std::vector<MSG> TakeAll() {
    std::vector<MSG> taken;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_PAINT) {
        DispatchMessageA(&message);
        continue;
      }
      taken.push_back(message);
    }
    return taken;
  }

  HWND window = nullptr;
};

struct KeyCase {
  const char* name;
  std::vector<int> held;  // pressed before the key, released after it
  int vk;
  UINT down;
  UINT up;
  // GoogleTest finds this overload by the argument type and prints the case's name in place of the
  // bytes of the struct.
  friend void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.name; }
};

class KeyMessages : public KeyTranslationTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMessages, KeyGivesItsVirtualKeyInTheRightMessages) {
  const KeyCase& key = GetParam();
  for (int vk : key.held) ASSERT_TRUE(InjectKey(window, vk, true));
  // Discards the messages of the held keys, so that exactly the press and release of the key under
  // test remain.
  TakeAll();
  ASSERT_TRUE(InjectKey(window, key.vk, true));
  ASSERT_TRUE(InjectKey(window, key.vk, false));
  std::vector<MSG> taken = TakeAll();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].message, key.down);
  EXPECT_EQ(taken[0].wParam, static_cast<WPARAM>(key.vk));
  EXPECT_EQ(taken[0].hwnd, window);
  EXPECT_EQ(taken[1].message, key.up);
  EXPECT_EQ(taken[1].wParam, static_cast<WPARAM>(key.vk));
  // Transition and previous-state bits: clear when pressed, set when released.
  EXPECT_EQ(static_cast<DWORD>(taken[0].lParam) >> 30, 0u);
  EXPECT_EQ(static_cast<DWORD>(taken[1].lParam) >> 30, 3u);
  // Bit 29 says that Alt is down, which is not the same as a system message: F10 alone gives
  // WM_SYSKEYDOWN with the bit clear, and Ctrl+Alt+X gives WM_KEYDOWN with it set.
  bool alt = std::find(key.held.begin(), key.held.end(), VK_MENU) != key.held.end();
  EXPECT_EQ((static_cast<DWORD>(taken[0].lParam) >> 29) & 1, alt ? 1u : 0u);
  for (int vk : key.held) InjectKey(window, vk, false);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMessages,
    ::testing::Values(KeyCase{"Left", {}, VK_LEFT, WM_KEYDOWN, WM_KEYUP},
                      KeyCase{"Right", {}, VK_RIGHT, WM_KEYDOWN, WM_KEYUP},
                      KeyCase{"Up", {}, VK_UP, WM_KEYDOWN, WM_KEYUP},
                      KeyCase{"Down", {}, VK_DOWN, WM_KEYDOWN, WM_KEYUP},
                      KeyCase{"F2", {}, VK_F2, WM_KEYDOWN, WM_KEYUP},
                      KeyCase{"Escape", {}, VK_ESCAPE, WM_KEYDOWN, WM_KEYUP},
                      KeyCase{"F10", {}, VK_F10, WM_SYSKEYDOWN, WM_SYSKEYUP},
                      KeyCase{"AltEnter", {VK_MENU}, VK_RETURN, WM_SYSKEYDOWN, WM_SYSKEYUP},
                      KeyCase{"AltX", {VK_MENU}, 'X', WM_SYSKEYDOWN, WM_SYSKEYUP},
                      KeyCase{"CtrlAltX", {VK_CONTROL, VK_MENU}, 'X', WM_KEYDOWN, WM_KEYUP}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyTranslationTest, AltItselfIsASystemKey) {
  InjectKey(window, VK_MENU, true);
  InjectKey(window, VK_MENU, false);
  std::vector<MSG> taken = TakeAll();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].message, static_cast<UINT>(WM_SYSKEYDOWN));
  EXPECT_EQ(taken[0].wParam, static_cast<WPARAM>(VK_MENU));
  // Alt's own release is still a system key, although Alt is no longer held afterwards.
  EXPECT_EQ(taken[1].message, static_cast<UINT>(WM_SYSKEYUP));
}

TEST_F(KeyTranslationTest, TranslateMessagePostsCharactersNextInTheQueue) {
  struct CharCase {
    std::vector<int> held;
    int vk;
    UINT message;
    WPARAM character;
  };
  // Shift picks the upper character of the key, and Ctrl with a letter gives its place in the
  // alphabet, so Ctrl+C is 3. With Alt held the character comes as WM_SYSCHAR instead of WM_CHAR.
  const CharCase cases[] = {
      {{}, 'A', WM_CHAR, 'a'},          {{VK_SHIFT}, 'A', WM_CHAR, 'A'},   {{}, VK_RETURN, WM_CHAR, '\r'},
      {{}, VK_ESCAPE, WM_CHAR, 0x1B},   {{VK_SHIFT}, '1', WM_CHAR, '!'},   {{VK_CONTROL}, 'C', WM_CHAR, 3},
      {{VK_MENU}, 'X', WM_SYSCHAR, 'x'},
  };
  for (const CharCase& entry : cases) {
    for (int vk : entry.held) InjectKey(window, vk, true);
    TakeAll();
    InjectKey(window, entry.vk, true);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    // A marker posted before the translation. The character is made later and yet has to come out
    // first, so TranslateMessage must put it ahead of what is already queued.
    PostMessageA(window, WM_USER, 0, 0);
    EXPECT_TRUE(TranslateMessage(&message));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, entry.message) << "key " << entry.vk;
    EXPECT_EQ(message.wParam, entry.character) << "key " << entry.vk;
    InjectKey(window, entry.vk, false);
    for (int vk : entry.held) InjectKey(window, vk, false);
    // Also removes the WM_USER marker, which would otherwise be the first message of the next
    // case.
    TakeAll();
  }
}

TEST_F(KeyTranslationTest, TranslateMessageMakesNoCharacterForArrowsOrFunctionKeys) {
  for (int vk : {VK_LEFT, VK_F2}) {
    InjectKey(window, vk, true);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    // The return value is true for a key message whether or not a character results, so only the
    // filtered peek below can tell.
    EXPECT_TRUE(TranslateMessage(&message));
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_CHAR, WM_SYSCHAR, PM_REMOVE));
    InjectKey(window, vk, false);
    TakeAll();
  }
}

TEST_F(KeyTranslationTest, AsyncKeyStateHasDownNowAndPressedSinceLastCall) {
  GetAsyncKeyState(VK_LEFT);  // forgets presses of earlier tests in the same process
  EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 0);
  InjectKey(window, VK_LEFT, true);
  TakeAll();
  // 0x8000 means down now and 0x0001 pressed since the last call. Reading clears the low bit, so
  // the second call gives 0x8000. The cast keeps the SHORT from being compared as a negative
  // number.
  EXPECT_EQ(static_cast<uint16_t>(GetAsyncKeyState(VK_LEFT)), 0x8001);
  EXPECT_EQ(static_cast<uint16_t>(GetAsyncKeyState(VK_LEFT)), 0x8000);
  InjectKey(window, VK_LEFT, false);
  TakeAll();
  // Letting go does not count as a press, so neither bit is set.
  EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 0);
  // A press and release between two calls still shows in the low bit.
  InjectKey(window, VK_LEFT, true);
  InjectKey(window, VK_LEFT, false);
  TakeAll();
  EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 1);
  EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 0);
  // Key numbers outside the table, below and above it, read as not pressed.
  EXPECT_EQ(GetAsyncKeyState(-1), 0);
  EXPECT_EQ(GetAsyncKeyState(4096), 0);
}

// Shift down, Tab, Shift up arrive in one batch: each message is handled with the key state of
// its own moment, while GetAsyncKeyState already knows the end of the batch.
TEST_F(KeyTranslationTest, KeyStateIsThatOfTheMessageLastTaken) {
  InjectKey(window, VK_SHIFT, true);
  InjectKey(window, VK_TAB, true);
  InjectKey(window, VK_TAB, false);
  InjectKey(window, VK_SHIFT, false);
  struct Step {
    UINT message;
    WPARAM vk;
    bool shiftDown;
  };
  // Shift reads as down from its own press up to the message before its release, so the Tab
  // messages in between still see it.
  const Step steps[] = {{WM_KEYDOWN, VK_SHIFT, true},
                        {WM_KEYDOWN, VK_TAB, true},
                        {WM_KEYUP, VK_TAB, true},
                        {WM_KEYUP, VK_SHIFT, false}};
  for (const Step& step : steps) {
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, step.message);
    EXPECT_EQ(message.wParam, step.vk);
    EXPECT_EQ(GetKeyState(VK_SHIFT) < 0, step.shiftDown) << "message " << message.message;
    // Tab reads as down only in the second step, when its press has been taken and its release has
    // not.
    EXPECT_EQ(GetKeyState(VK_TAB) < 0, step.message == WM_KEYDOWN && step.vk == VK_TAB);
    // All four events are already injected, so Shift is up here from the first step on. The mask
    // leaves out the low bit, which the press may have set.
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
  }
}

TEST_F(KeyTranslationTest, AltAloneAndF10OpenTheKeyboardMenu) {
  for (int vk : {VK_MENU, VK_F10}) {
    // The count below is per key, so Alt's messages must be gone before F10 is tried.
    log.clear();
    InjectKey(window, vk, true);
    InjectKey(window, vk, false);
    // The messages are dispatched here and not just taken, because the WM_SYSCOMMAND comes from
    // the window's default handling of the key.
    DrainQueue();
    auto commands = Entries(WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 1u) << "key " << vk;
    EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(SC_KEYMENU));
  }
}
