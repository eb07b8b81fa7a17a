// The drop-down list combo box: items and data, selection by the program (no notification)
// and by the user (one CBN_SELCHANGE), the empty list, CB_ERR.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialog_fixture.h"

using ::testing::ElementsAre;

namespace {

constexpr int kList = 1004;
constexpr WORD kTemplate = 901;

const platform::user::DialogControlResource kControls[] = {
    {"COMBOBOX", "", kList, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 10, 10, 100, 60},
    {"BUTTON", "OK", IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 10, 40, 50, 14},
};
const platform::user::DialogResource kDialog = {WS_POPUP | WS_CAPTION | DS_CENTER, 0, 0, 0, 130, 60, "Lists",
                                                nullptr, 0, 0, 0, kControls, 2};

LRESULT List(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendDlgItemMessageA(DialogFixture::dialog, kList, message, wParam, lParam);
}

LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }

void AddThree() {
  EXPECT_EQ(List(CB_ADDSTRING, 0, Text("beta")), 0);
  EXPECT_EQ(List(CB_ADDSTRING, 0, Text("alpha")), 1);
  EXPECT_EQ(List(CB_ADDSTRING, 0, Text("gamma")), 2);
}

class ComboBoxTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    static const platform::user::ResourceEntry entry{RT_DIALOG, kTemplate, nullptr, &kDialog};
    static const platform::user::ResourceTable table{&entry, 1};
    static bool registered = platform::user::RegisterResourceTable(&table);
    ASSERT_TRUE(registered);
  }
  static INT_PTR Run() { return DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), nullptr, Procedure, 0); }
};

TEST_F(ComboBoxTest, ItemsKeepTheirOrderTextAndData) {
  onInit = [](HWND) {
    AddThree();
    EXPECT_EQ(List(CB_GETCOUNT), 3);
    char text[16] = {};
    EXPECT_EQ(List(CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text)), 4);
    EXPECT_STREQ(text, "beta");
    EXPECT_EQ(List(CB_GETLBTEXTLEN, 1), 5);
    EXPECT_NE(List(CB_SETITEMDATA, 2, 0x12345678), CB_ERR);
    EXPECT_EQ(List(CB_GETITEMDATA, 2), 0x12345678);
    EXPECT_EQ(List(CB_GETITEMDATA, 3), CB_ERR);
    EXPECT_EQ(List(CB_SETITEMDATA, 7, 1), CB_ERR);
    EXPECT_EQ(List(CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(text)), CB_ERR);
    EndDialog(dialog, IDOK);
  };
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(ComboBoxTest, TheProgramsSelectionRaisesNoNotification) {
  onInit = [](HWND) {
    AddThree();
    EXPECT_EQ(List(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(List(CB_SETCURSEL, 1), 1);
    EXPECT_EQ(List(CB_GETCURSEL), 1);
    EXPECT_EQ(List(CB_SETCURSEL, 9), CB_ERR);
    EXPECT_EQ(List(CB_GETCURSEL), CB_ERR);
    Key(VK_ESCAPE);
  };
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_TRUE(CommandsWithCode(CBN_SELCHANGE).empty());
}

TEST_F(ComboBoxTest, AnEmptiedListHasNothingToSelect) {
  onInit = [](HWND) {
    AddThree();
    List(CB_SETCURSEL, 0);
    EXPECT_EQ(List(CB_RESETCONTENT), CB_OKAY);
    EXPECT_EQ(List(CB_GETCOUNT), 0);
    EXPECT_EQ(List(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(List(CB_GETLBTEXTLEN, 0), CB_ERR);
    EXPECT_EQ(List(CB_SETCURSEL, 0), CB_ERR);
    Key(VK_DOWN);  // nothing to move to
    Key(VK_ESCAPE);
  };
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_TRUE(CommandsWithCode(CBN_SELCHANGE).empty());
}

TEST_F(ComboBoxTest, AnArrowKeyOnTheClosedListSelectsTheNextItemAndNotifiesOnce) {
  static LRESULT selectedAtEnd = -2;
  onInit = [](HWND) {
    AddThree();
    List(CB_SETCURSEL, 0);
    Key(VK_DOWN);
    Key(VK_ESCAPE);
  };
  struct Reader {
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) selectedAtEnd = List(CB_GETCURSEL);
      return DialogFixture::Procedure(window, message, wParam, lParam);
    }
  };
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), nullptr, Reader::Procedure, 0), IDCANCEL);
  EXPECT_EQ(selectedAtEnd, 1);
  EXPECT_THAT(CommandsWithCode(CBN_SELCHANGE), ElementsAre(MAKELONG(kList, CBN_SELCHANGE)));
}

TEST_F(ComboBoxTest, TheOpenedListPicksWithTheKeyboardAndCancelsWithEscape) {
  static LRESULT selectedAtEnd = -2;
  onInit = [](HWND) {
    AddThree();
    List(CB_SETCURSEL, 0);
    ClickControl(kList);  // opens the list
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RETURN);       // picks gamma
    Key(VK_F4);           // opens again
    Key(VK_UP);
    Key(VK_ESCAPE);       // cancelled: gamma stays
    Key(VK_ESCAPE);       // the dialog's Cancel
  };
  struct Reader {
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) selectedAtEnd = List(CB_GETCURSEL);
      return DialogFixture::Procedure(window, message, wParam, lParam);
    }
  };
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), nullptr, Reader::Procedure, 0), IDCANCEL);
  EXPECT_EQ(selectedAtEnd, 2);
  EXPECT_THAT(CommandsWithCode(CBN_SELCHANGE), ElementsAre(MAKELONG(kList, CBN_SELCHANGE)));
}

}  // namespace
