// The drop-down list combo box: items and data, selection by the program (no notification)
// and by the user (one CBN_SELCHANGE), the empty list, CB_ERR.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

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

// The mouse paths of a dropped list, each followed by one click on OK, which must end the
// dialog: the list drops exactly once. Input for the open list is injected once it exists (a
// message posted on CBN_DROPDOWN is dispatched by the list's own loop). While a button is held
// the window system reports the pointer to the window that took the press (the dialog), as X
// does; with the button up, to the window under it (the list).
struct MousePath {
  const char* name;
  bool pressOnly;          // the press that opens the list is not released on the box
  void (*inList)(HWND list, POINT item2);  // item2: the centre of "gamma", in the list's client area
  LRESULT selected;        // the selection when OK is clicked
};

void PrintTo(const MousePath& path, std::ostream* out) { *out << path.name; }

void PressAt(HWND window, POINT at, bool down) {
  platform::testing::InjectMouseButton(window, VK_LBUTTON, down, at.x, at.y);
}

POINT InDialog(HWND window, POINT at) {
  ClientToScreen(window, &at);
  ScreenToClient(DialogFixture::dialog, &at);
  return at;
}

POINT ControlCentre(int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(DialogFixture::dialog, id), &rect);
  POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ScreenToClient(DialogFixture::dialog, &centre);
  return centre;
}

void ClickItem(HWND list, POINT item2) {
  platform::testing::InjectMouseMove(list, item2.x, item2.y);
  PressAt(list, item2, true);
  PressAt(list, item2, false);
}

void DragOntoItem(HWND list, POINT item2) {
  POINT over = InDialog(list, item2);
  platform::testing::InjectMouseMove(DialogFixture::dialog, over.x, over.y);
  PressAt(DialogFixture::dialog, over, false);
}

void ClickOk(HWND, POINT) {
  PressAt(DialogFixture::dialog, ControlCentre(IDOK), true);
  PressAt(DialogFixture::dialog, ControlCentre(IDOK), false);
}

// Right of the open list, on the dialog's background.
void ClickBesideTheList(HWND list, POINT) {
  RECT rect, dialogClient;
  GetWindowRect(list, &rect);
  GetClientRect(DialogFixture::dialog, &dialogClient);
  POINT beside{rect.right, (rect.top + rect.bottom) / 2};
  ScreenToClient(DialogFixture::dialog, &beside);
  beside.x = (beside.x + dialogClient.right) / 2;
  PressAt(DialogFixture::dialog, beside, true);
  PressAt(DialogFixture::dialog, beside, false);
}

void ClickTheBox(HWND, POINT) {
  PressAt(DialogFixture::dialog, ControlCentre(kList), true);
  PressAt(DialogFixture::dialog, ControlCentre(kList), false);
}

class ComboMouseTest : public ComboBoxTest, public ::testing::WithParamInterface<MousePath> {
 public:
  static inline int drops = 0;
  static inline LRESULT selectedAtOk = -2;

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && wParam == MAKELONG(kList, CBN_DROPDOWN)) {
      if (++drops == 1) PostMessageA(window, WM_APP, 0, 0);
      else Key(VK_ESCAPE);  // the list came back: close it so that the test ends
    }
    if (message == WM_APP) InjectInList();
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) selectedAtOk = List(CB_GETCURSEL);
    return DialogFixture::Procedure(window, message, wParam, lParam);
  }

  static void InjectInList() {
    HWND list = FindWindowA("ComboLBox", nullptr);
    ASSERT_NE(list, nullptr);
    RECT client;
    GetClientRect(list, &client);
    int itemHeight = (client.bottom - 2) / 3;  // the list is tall enough to show all three
    GetParam().inList(list, POINT{client.right / 3, 1 + 2 * itemHeight + itemHeight / 2});
    ClickOk(list, {});
    Key(VK_ESCAPE);  // ends the dialog when the click on OK did not
  }
};

TEST_P(ComboMouseTest, TheListClosesAndTheNextClickReachesItsOwnControl) {
  drops = 0;
  selectedAtOk = -2;
  onInit = [](HWND) {
    AddThree();
    List(CB_SETCURSEL, 0);
    PressAt(dialog, ControlCentre(kList), true);
    if (!GetParam().pressOnly) PressAt(dialog, ControlCentre(kList), false);
  };
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kTemplate), nullptr, Procedure, 0), IDOK);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(selectedAtOk, GetParam().selected);
  EXPECT_EQ(FindWindowA("ComboLBox", nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ComboMouseTest,
    ::testing::Values(MousePath{"ClickToOpenThenClickAnItem", false, ClickItem, 2},
                      MousePath{"PressDragOntoAnItemAndRelease", true, DragOntoItem, 2},
                      MousePath{"AClickBesideTheListOnlyClosesIt", false, ClickBesideTheList, 0},
                      MousePath{"ClickOnTheBoxAgainCloses", false, ClickTheBox, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
