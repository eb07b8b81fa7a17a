// Accelerator tables: each key of the program's table becomes WM_COMMAND with 1 in the high
// word; other keys pass; stale tables fail.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recording_window.h"
#include "resource_lookup/resource_table.h"

namespace {

constexpr WORD kTable = 113;
// FVIRTKEY makes the second field a virtual-key code, so 'X' stands for the X key whatever the
// case of the character typed. Alt has to match exactly: an entry without FALT does not fire while
// Alt is held. Esc and Alt+X share the command 40006.
const ACCEL kEntries[] = {{FVIRTKEY | FNOINVERT, VK_ESCAPE, 40006},
                          {FVIRTKEY | FNOINVERT, VK_F2, 40002},
                          {FVIRTKEY | FALT | FNOINVERT, VK_RETURN, 40003},
                          {FVIRTKEY | FALT | FNOINVERT, 'X', 40006}};
// The 4 is the length of kEntries and has to change with it.
const platform::user::AcceleratorResource kResource = {kEntries, 4};
const platform::user::ResourceEntry kEntry = {RT_ACCELERATOR, kTable, nullptr, &kResource};
const platform::user::ResourceTable kResources = {&kEntry, 1};

void RegisterTable() {
  // The static local registers the table once per process, although every test case calls this
  // function.
  static bool registered = platform::user::RegisterResourceTable(&kResources);
  ASSERT_TRUE(registered);
}

struct AcceleratorCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  int key;
  bool alt;
  int command;  // 0: no command
};

class AcceleratorTest : public RecordingWindowTest, public ::testing::WithParamInterface<AcceleratorCase> {
 protected:
  void SetUp() override {
    RecordingWindowTest::SetUp();
    RegisterTable();
  }

  // The main loop's order: the accelerator first, the ordinary path when it declines.
  static void PumpThrough(HWND window, HACCEL table) {
    // Takes messages until the queue is empty and then returns, where a real main loop would wait
    // for more.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      // A translated key has already been delivered as a command, so it must not be dispatched as
      // well, or the window would see the same key press twice.
      if (message.message == WM_QUIT || TranslateAcceleratorA(window, table, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
};

TEST_P(AcceleratorTest, TheKeyBecomesItsCommand) {
  HWND window = Create();
  HACCEL table = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(kTable));
  ASSERT_NE(table, nullptr);
  // Esc and Alt+X also close a window through WM_CLOSE; keep it for the check.
  handler = [](HWND, UINT message, WPARAM, LPARAM, LRESULT* result) {
    *result = 0;
    return message == WM_COMMAND || message == WM_CLOSE || message == WM_SYSCOMMAND;
  };
  // Creating the window may leave messages behind; emptying both the queue and the log means that
  // only the injected keys are counted.
  DrainQueue();
  log.clear();
  const AcceleratorCase& c = GetParam();
  // Alt goes down before the key and up after it, as on a keyboard, so it is held during both the
  // key's press and its release.
  if (c.alt) platform::testing::InjectKey(window, VK_MENU, true);
  platform::testing::InjectKey(window, c.key, true);
  platform::testing::InjectKey(window, c.key, false);
  if (c.alt) platform::testing::InjectKey(window, VK_MENU, false);
  PumpThrough(window, table);
  std::vector<WPARAM> commands;
  for (const Recorded& entry : Entries(WM_COMMAND)) commands.push_back(entry.wParam);
  if (c.command) {
    // For F2 the expected value is 40002, or 0x9C42, with 1 above it: 0x00019C42. Exactly one
    // element is allowed, so the key's release must not raise a second command.
    EXPECT_THAT(commands, ::testing::ElementsAre(static_cast<WPARAM>(MAKELONG(c.command, 1))));
  } else {
    EXPECT_TRUE(commands.empty());
  }
  EXPECT_TRUE(DestroyAcceleratorTable(table));
}

// The last four cases must give no command: Enter and X without the Alt they need, F2 with an Alt
// it does not allow, and F3, which is not in the table.
INSTANTIATE_TEST_SUITE_P(Table113, AcceleratorTest,
                         ::testing::Values(AcceleratorCase{"Escape", VK_ESCAPE, false, 40006},
                                           AcceleratorCase{"F2", VK_F2, false, 40002},
                                           AcceleratorCase{"AltEnter", VK_RETURN, true, 40003},
                                           AcceleratorCase{"AltX", 'X', true, 40006},
                                           AcceleratorCase{"EnterWithoutAlt", VK_RETURN, false, 0},
                                           AcceleratorCase{"XWithoutAlt", 'X', false, 0},
                                           AcceleratorCase{"AltF2", VK_F2, true, 0},
                                           AcceleratorCase{"F3", VK_F3, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A destroyed handle must be recognised as dead by both a second destroy and a translation,
// instead of reaching the old table.
TEST(AcceleratorTableTest, StaleOrMissingTablesFailCleanly) {
  RegisterTable();
  EXPECT_EQ(LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(4242)), nullptr);
  HACCEL table = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(kTable));
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(DestroyAcceleratorTable(table));
  EXPECT_FALSE(DestroyAcceleratorTable(table));
  MSG message{};
  message.message = WM_KEYDOWN;
  // F2 is a key of the table, so the 0 below cannot come from a key that merely has no entry.
  message.wParam = VK_F2;
  EXPECT_EQ(TranslateAcceleratorA(nullptr, table, &message), 0);
}

}  // namespace
