// The dialog manager with a test template: Tab order, radio groups, Enter and Esc, EndDialog's
// values, disabled controls, the failure value.
#include <windows.h>
#include <commctrl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialog_fixture.h"

using ::testing::ElementsAre;

namespace {

// Runs one small template through DialogBoxParamA and checks the value it returns, the commands it
// sends and the state of its controls on the way. DialogTest registers the template, onInit queues
// input or acts directly at WM_INITDIALOG, and the dialog's own loop takes that input. Tests that
// must look at something while the dialog is up put a local procedure in front of the fixture's,
// or give the dialog an owner with a procedure of its own. Those procedures cannot capture locals,
// so what they share with the test body is static.
constexpr int kRadioA = 1016, kRadioB = 1018, kCombo = 1002, kOff = 300, kGo = 301;
constexpr WORD kTemplate = 900;

// The array order is the Tab order, and WS_GROUP starts a group: Alpha's group ends before the
// Name label, so the arrow keys move between Alpha and Beta. Go has no WS_TABSTOP, so Tab passes
// it and the tests click it instead. The radio and list ids lie above 999, so the fixture's
// procedure keeps the dialog open for them, whereas OK, Cancel and Go end it.
const platform::user::DialogControlResource kControls[] = {
    {"BUTTON", "Choices", -1, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 5, 5, 120, 50},
    {"BUTTON", "&Alpha", kRadioA, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 10, 15, 60, 12},
    {"BUTTON", "&Beta", kRadioB, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 10, 30, 60, 12},
    {"STATIC", "&Name:", -1, WS_CHILD | WS_VISIBLE | WS_GROUP, 0, 130, 10, 40, 10},
    {"COMBOBOX", "", kCombo, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 0, 170, 8, 80, 60},
    {"BUTTON", "OK", IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 20, 80, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 80, 80, 50, 14},
    {"BUTTON", "Off", kOff, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 0, 140, 80, 50, 14},
    {"BUTTON", "Go", kGo, WS_CHILD | WS_VISIBLE, 0, 200, 80, 50, 14},
};

const platform::user::DialogResource kDialog = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 0, 260, 100, "Test dialog", "MS Shell Dlg",
    8, FW_NORMAL, 0, kControls, sizeof kControls / sizeof kControls[0]};

class DialogTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    static const platform::user::ResourceEntry entry{RT_DIALOG, kTemplate, nullptr, &kDialog};
    static const platform::user::ResourceTable table{&entry, 1};
    // SetUp runs before each test but the static initialiser runs once, so the table is registered
    // a single time per process. The entry and the table are static as well and stay valid for the
    // lookups of later tests.
    static bool registered = platform::user::RegisterResourceTable(&table);
    ASSERT_TRUE(registered);
  }
  // Blocks until the dialog ends, so onInit has to be set before the call. There is no owner;
  // tests that need one call DialogBoxParamA themselves.
  static INT_PTR Run() { return DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), nullptr, Procedure, 0); }
};

// The unnamed namespace keeps this type apart from the different KeyCase in
// key_translation_test.cpp, should both be linked into one program.
struct KeyCase {
  const char* name;
  std::vector<std::pair<int, bool>> keys;  // key, with Shift held
  INT_PTR result;
};

class DialogKeysTest : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

// The tab stops are Alpha, the list, OK and Cancel; the disabled Off button is skipped. A
// shifted key is Shift down, the key, Shift up, all injected at once: the dialog must see the
// Shift state of each message's own moment.
TEST_P(DialogKeysTest, KeysMoveTheFocusAndEnterPressesTheFocusedOrDefaultButton) {
  onInit = [](HWND) {
    // The lambda needs no capture: GetParam is static, and Procedure has stored the window in
    // dialog before it calls the script.
    for (auto [key, shift] : GetParam().keys) {
      if (shift) platform::testing::InjectKey(dialog, VK_SHIFT, true);
      Key(key);
      if (shift) platform::testing::InjectKey(dialog, VK_SHIFT, false);
    }
  };
  EXPECT_EQ(Run(), GetParam().result);
}

// Focus starts on Alpha. Three Tabs go to the list, OK and Cancel, so Enter gives IDCANCEL; a
// fourth wraps to Alpha, which is no push button, so Enter presses the default OK. Shift+Tab from
// Alpha wraps the other way to Cancel, and three Tabs from there pass Alpha and the list and stop
// on OK.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogKeysTest,
    ::testing::Values(KeyCase{"EnterOnTheFirstTabStopPressesDefault", {{VK_RETURN, false}}, IDOK},
                      KeyCase{"TabTwiceReachesOk", {{VK_TAB, false}, {VK_TAB, false}, {VK_RETURN, false}}, IDOK},
                      KeyCase{"TabThriceReachesCancel",
                              {{VK_TAB, false}, {VK_TAB, false}, {VK_TAB, false}, {VK_RETURN, false}}, IDCANCEL},
                      KeyCase{"FourTabsWrapPastTheDisabledButton",
                              {{VK_TAB, false}, {VK_TAB, false}, {VK_TAB, false}, {VK_TAB, false}, {VK_RETURN, false}},
                              IDOK},
                      KeyCase{"ShiftTabGoesBackToCancel", {{VK_TAB, true}, {VK_RETURN, false}}, IDCANCEL},
                      KeyCase{"ShiftTabThenTabReturnsToTheFirstStop",
                              {{VK_TAB, true}, {VK_TAB, false}, {VK_TAB, false}, {VK_TAB, false}, {VK_RETURN, false}},
                              IDOK},
                      KeyCase{"EscapeIsCancel", {{VK_ESCAPE, false}}, IDCANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, ArrowsMoveInsideTheRadioGroupAndCheckTheButtonReached) {
  // 99 is neither check state, so the comparisons at the end fail if atEnd never runs.
  static UINT alpha = 99, beta = 99;
  onInit = [](HWND window) {
    // Checking a button from code sends no BN_CLICKED, which is why the list of clicks expected
    // below begins with Beta.
    CheckRadioButton(window, kRadioA, kRadioB, kRadioA);
    EXPECT_EQ(IsDlgButtonChecked(window, kRadioA), static_cast<UINT>(BST_CHECKED));
    Key(VK_DOWN);
    Key(VK_ESCAPE);
  };
  // The checks are read when Esc arrives, before the dialog goes.
  static std::function<void()> atEnd;
  atEnd = [] {
    alpha = IsDlgButtonChecked(dialog, kRadioA);
    beta = IsDlgButtonChecked(dialog, kRadioB);
  };
  struct Reader {
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      // Runs before the message is passed on, because the fixture's procedure answers this command
      // with EndDialog and the controls must still be there to be read.
      if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) atEnd();
      return DialogFixture::Procedure(window, message, wParam, lParam);
    }
  };
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), nullptr, Reader::Procedure, 0), IDCANCEL);
  EXPECT_EQ(alpha, static_cast<UINT>(BST_UNCHECKED));
  EXPECT_EQ(beta, static_cast<UINT>(BST_CHECKED));
  // Beta's click comes from the Down key and Cancel's from Esc. Filtering by code keeps
  // notifications with other codes out of the comparison.
  EXPECT_THAT(CommandsWithCode(BN_CLICKED), ElementsAre(MAKELONG(kRadioB, BN_CLICKED), MAKELONG(IDCANCEL, BN_CLICKED)));
}

// Down then Enter arrive together: the update the dialog posts when Down checks Beta is handled
// before Enter presses OK.
TEST_F(DialogTest, AnUpdateTheDialogPostsOnAKeyRunsBeforeTheNextKey) {
  static constexpr UINT kUpdate = WM_APP + 7;
  static std::vector<UINT> events;
  // The vector is static, so a repeated run of the test in one process would otherwise start with
  // the old entries.
  events.clear();
  onInit = [](HWND window) {
    CheckRadioButton(window, kRadioA, kRadioB, kRadioA);
    Key(VK_DOWN);
    Key(VK_RETURN);
  };
  struct Updater {
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      // Posted and not sent, so the update enters the queue while the injected Enter is already
      // waiting. Only if the posted message is taken first does events hold kUpdate and then IDOK.
      if (message == WM_COMMAND && wParam == MAKELONG(kRadioB, BN_CLICKED)) PostMessageA(window, kUpdate, 0, 0);
      if (message == WM_COMMAND && LOWORD(wParam) == IDOK) events.push_back(IDOK);
      if (message == kUpdate) {
        events.push_back(kUpdate);
        return TRUE;
      }
      return DialogFixture::Procedure(window, message, wParam, lParam);
    }
  };
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), nullptr, Updater::Procedure, 0), IDOK);
  EXPECT_THAT(events, ElementsAre(kUpdate, static_cast<UINT>(IDOK)));
}

TEST_F(DialogTest, EndDialogDuringInitReturnsItsValueWithoutRunningTheLoop) {
  // 77 is not the id of a control in the template, so this result can come only from this call.
  onInit = [](HWND window) { EndDialog(window, 77); };
  EXPECT_EQ(Run(), 77);
}

TEST_F(DialogTest, TheCloseBoxIsCancel) {
  // No key is injected here. The close has to reach the procedure as a command with IDCANCEL,
  // whose id below 1000 then ends the dialog with that value.
  onInit = [](HWND window) { platform::testing::InjectClose(window); };
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogTest, ADisabledButtonIgnoresClicksAndAnEnabledOneReportsThem) {
  onInit = [](HWND) {
    // If the disabled button reacted, its id 300 would end the dialog before the second click was
    // taken. The result 301 therefore also shows that the first click did nothing.
    ClickControl(kOff);
    ClickControl(kGo);
  };
  EXPECT_EQ(Run(), kGo);
  EXPECT_THAT(CommandsWithCode(BN_CLICKED), ElementsAre(MAKELONG(kGo, BN_CLICKED)));
}

TEST_F(DialogTest, TheOwnerIsDisabledWhileTheDialogRunsAndEnabledAfter) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = "DialogOwner";
  RegisterClassA(&windowClass);
  HWND owner = CreateWindowExA(0, "DialogOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
  static HWND ownerSeen;
  static BOOL enabledInside;
  ownerSeen = owner;
  onInit = [](HWND) { Key(VK_ESCAPE); };
  struct Reader {
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      // Sampled while the dialog is up, when Esc's command arrives. Once DialogBoxParamA has
      // returned the owner is enabled again, and the difference could no longer be seen.
      if (message == WM_COMMAND) enabledInside = IsWindowEnabled(ownerSeen);
      return DialogFixture::Procedure(window, message, wParam, lParam);
    }
  };
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), owner, Reader::Procedure, 0), IDCANCEL);
  EXPECT_FALSE(enabledInside);
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

// Keys and clicks the window system delivers to the disabled owner while the dialog runs reach
// neither the owner nor, after the dialog, its accelerators: nothing of them is left queued.
TEST_F(DialogTest, InputForTheDisabledOwnerIsDroppedWhileTheDialogRuns) {
  static std::vector<UINT> ownerInput;
  ownerInput.clear();
  struct Owner {
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      // The key range also covers characters and system keys, so an Escape that reached the owner
      // in translated form would be recorded too.
      if ((message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST))
        ownerInput.push_back(message);
      return DefWindowProcA(window, message, wParam, lParam);
    }
  };
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = Owner::Procedure;
  windowClass.lpszClassName = "DroppingOwner";
  RegisterClassA(&windowClass);
  static HWND owner;
  owner = CreateWindowExA(0, "DroppingOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                          nullptr, nullptr, nullptr);
  onInit = [](HWND) {
    platform::testing::InjectKey(owner, VK_ESCAPE, true);
    platform::testing::InjectKey(owner, VK_ESCAPE, false);
    platform::testing::InjectMouseButton(owner, VK_LBUTTON, true, 20, 20);
    platform::testing::InjectMouseButton(owner, VK_LBUTTON, false, 20, 20);
    // This click ends the dialog even when everything sent to the owner is dropped; without it the
    // call below would have nothing to end it.
    ClickControl(kGo);
  };
  INT_PTR result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), owner, Procedure, 0);
  // Two results are accepted: kGo when the owner's Escape was dropped, and IDCANCEL when it was
  // handed to the dialog and cancelled it before the click on Go.
  EXPECT_TRUE(result == kGo || result == IDCANCEL) << "the keys reach the dialog or nothing";
  MSG left;
  // Whatever is still queued is taken and dispatched, so a leftover click for the owner would also
  // land in ownerInput and fail the check after the loop.
  while (PeekMessageA(&left, nullptr, 0, 0, PM_REMOVE)) {
    EXPECT_FALSE(left.hwnd == owner && left.message == WM_KEYDOWN) << "an Escape left for the owner's accelerators";
    DispatchMessageA(&left);
  }
  EXPECT_THAT(ownerInput, ::testing::IsEmpty());
  DestroyWindow(owner);
}

// Each time the dialog's queue runs empty the owner hears WM_ENTERIDLE: here the first idle
// presses Down, the second Esc, and the dialog ends with no third.
TEST_F(DialogTest, TheOwnerHearsEnterIdleEachTimeTheQueueRunsEmpty) {
  // One record for each WM_ENTERIDLE: the message's two parameters, and whether Beta was checked
  // at that moment, read before the next key is injected.
  struct Idle {
    WPARAM kind;
    HWND dialog;
    UINT beta;
  };
  static std::vector<Idle> idles;
  idles.clear();
  struct Owner {
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message != WM_ENTERIDLE) return DefWindowProcA(window, message, wParam, lParam);
      // This local hides the fixture's static of the same name; the loop at the end compares the
      // two.
      HWND dialog = reinterpret_cast<HWND>(lParam);
      idles.push_back({wParam, dialog, IsDlgButtonChecked(dialog, kRadioB)});
      // The record was just added, so the size is 1 on the first idle. Down then checks Beta and
      // the queue runs empty again; the second idle records Beta as checked and sends Esc.
      Key(idles.size() == 1 ? VK_DOWN : VK_ESCAPE);
      return 0;
    }
  };
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = Owner::Procedure;
  windowClass.lpszClassName = "IdleOwner";
  RegisterClassA(&windowClass);
  HWND owner = CreateWindowExA(0, "IdleOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
  onInit = [](HWND window) { CheckRadioButton(window, kRadioA, kRadioB, kRadioA); };
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), owner, Procedure, 0), IDCANCEL);
  ASSERT_EQ(idles.size(), 2u);
  for (const Idle& idle : idles) {
    EXPECT_EQ(idle.kind, static_cast<WPARAM>(MSGF_DIALOGBOX));
    EXPECT_EQ(idle.dialog, dialog);
  }
  EXPECT_EQ(idles[0].beta, static_cast<UINT>(BST_UNCHECKED));
  EXPECT_EQ(idles[1].beta, static_cast<UINT>(BST_CHECKED));
  DestroyWindow(owner);
}

TEST_F(DialogTest, AMissingTemplateOrAStaleOwnerGivesMinusOne) {
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(4321), nullptr, Procedure, 0), -1);
  // A made-up handle that no create call returned, with 0x7777 in the upper half and 5 in the
  // lower. The shift by 32 needs a 64-bit uintptr_t.
  HWND stale = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7777) << 32 | 5);
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), stale, Procedure, 0), -1);
  EXPECT_FALSE(EndDialog(stale, 1));
}

// Called from the dialog's own procedure, DefDlgProcA gives the default handling (the font, the
// close box as Cancel) instead of calling that procedure again without end.
TEST_F(DialogTest, DefDlgProcFromTheDialogProcedureGivesTheDefaultHandling) {
  LRESULT font = 0;
  // Capturing font by reference works because Run does not return before the script has been
  // called.
  onInit = [&font](HWND window) {
    font = DefDlgProcA(window, WM_GETFONT, 0, 0);
    // Nothing else is injected in this test, so the result IDCANCEL shows that the default
    // handling turned the close into Cancel.
    DefDlgProcA(window, WM_CLOSE, 0, 0);
  };
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_NE(font, 0);
  HWND stale = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7777) << 32 | 5);
  EXPECT_EQ(DefDlgProcA(stale, WM_GETFONT, 0, 0), 0);
}

TEST(InitCommonControls, LeavesTheControlClassesReadyForWindows) {
  // This test has no fixture, so it sets the variable that DialogFixture::SetUp sets for the
  // others.
  setenv("PLATFORM_HEADLESS", "1", 1);
  InitCommonControls();
  for (const char* controlClass : {"BUTTON", "STATIC", "COMBOBOX"}) {
    // Created as a pop-up because a control with the child style would need a parent window.
    HWND control = CreateWindowExA(0, controlClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(control, nullptr) << controlClass;
    DestroyWindow(control);
  }
}

}  // namespace
