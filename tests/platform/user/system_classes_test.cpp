// The system window classes exist before the program's first instruction: no dialog, menu or
// InitCommonControls is needed to create a control. A program's own class of the same name is
// found first, and the system's classes cannot be unregistered.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class SystemClassesTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("PLATFORM_HEADLESS", "1", 1); }
};

struct SystemClassCase {
  const char* name;
  DWORD style;
};

// Names in any case; each test runs in a process of its own, so the first row is the first
// window the process makes.
constexpr SystemClassCase kSystemClasses[] = {
    {"static", WS_CHILD | SS_LEFT},
    {"button", WS_CHILD | BS_PUSHBUTTON},
    {"combobox", WS_CHILD | CBS_DROPDOWNLIST},
    {"Static", WS_CHILD | SS_ICON},
    {"BUTTON", WS_CHILD | BS_AUTORADIOBUTTON},
    {"ComboBox", WS_CHILD | CBS_DROPDOWNLIST},
    {"#32770", WS_POPUP | WS_CAPTION},
};

TEST_F(SystemClassesTest, EverySystemClassCreatesWindowsFromTheStart) {
  HWND parent = CreateWindowA("#32770", "Parent", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  for (const SystemClassCase& c : kSystemClasses) {
    HWND window = CreateWindowA(c.name, "Text", c.style | WS_VISIBLE, 5, 5, 80, 20,
                                (c.style & WS_CHILD) ? parent : nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(window, nullptr) << c.name;
    UpdateWindow(window);
    DestroyWindow(window);
  }
  DestroyWindow(parent);
}

TEST_F(SystemClassesTest, TheDialogClassAnswersToItsAtom) {
  HWND dialog = CreateWindowA(MAKEINTATOM(32770), "By atom", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr, nullptr,
                              nullptr);
  EXPECT_NE(dialog, nullptr);
  DestroyWindow(dialog);
}

// The pop-up windows of menus and combo boxes are system classes too; made by the program
// with a parameter of its own, they draw nothing instead of reading that parameter.
TEST_F(SystemClassesTest, MenuAndListPopupsMadeByTheProgramPaintSafely) {
  int junk = 7;
  for (const char* name : {"#32768", "ComboLBox"}) {
    HWND popup = CreateWindowA(name, "", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, nullptr, nullptr, nullptr, &junk);
    ASSERT_NE(popup, nullptr) << name;
    InvalidateRect(popup, nullptr, TRUE);
    UpdateWindow(popup);
    EXPECT_TRUE(DestroyWindow(popup)) << name;
  }
}

LRESULT CALLBACK OwnButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) return 42;
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(SystemClassesTest, AProgramClassOfTheSameNameIsFoundFirst) {
  WNDCLASSA own{};
  own.lpfnWndProc = OwnButtonProcedure;
  own.lpszClassName = "Button";
  ASSERT_NE(RegisterClassA(&own), 0);
  HWND mine = CreateWindowA("button", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(SendMessageA(mine, WM_USER, 0, 0), 42);
  DestroyWindow(mine);

  EXPECT_TRUE(UnregisterClassA("Button", nullptr));
  HWND system = CreateWindowA("button", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(system, nullptr);
  EXPECT_NE(SendMessageA(system, WM_USER, 0, 0), 42);
  DestroyWindow(system);
}

TEST_F(SystemClassesTest, SystemClassesCannotBeUnregistered) {
  for (const SystemClassCase& c : kSystemClasses) {
    SetLastError(0);
    EXPECT_FALSE(UnregisterClassA(c.name, nullptr)) << c.name;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST)) << c.name;
  }
  HWND still = CreateWindowA("static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(still, nullptr);
  DestroyWindow(still);
}

}  // namespace
