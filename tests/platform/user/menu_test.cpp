// The program's menu 141 on a window: opened by a click, by Alt or F10, by Alt+mnemonic, driven
// by mouse and keyboard; the messages the window receives, in order; the strip; the menu calls.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "recording_window.h"
#include "resource.h"
#include "window_events.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using platform::testing::InjectKey;
using platform::testing::InjectMouseButton;
using platform::testing::InjectMouseMove;

namespace {

// Drives a window's menu through its modal loop and checks the messages, the chosen command, the
// drawn pixels and the menu calls. DrainQueue does not return while a menu is open, so a test
// lists its further input as steps, and the handler from SetUp runs one step at each WM_ENTERIDLE.
// A wait with no step left is counted and answered with Escapes, so the loop can still end. These
// constants are positions and not command ids: File on the bar, then the three items of its
// pop-up.
constexpr int kFile = 0, kConfigItem = 0, kSeparatorItem = 1, kExitItem = 2;

class MenuTest : public RecordingWindowTest {
 public:
  // Input for the menu loop, one step each time it waits (WM_ENTERIDLE).
  static inline std::deque<std::function<void()>> steps;
  // Stays 0 when the menu waits no more often than the test has steps for; MenuChoices checks
  // this.
  static inline int idleWithoutSteps = 0;
  // Static because the functions in the case table are created before a fixture exists. They look
  // up the window only when called, after SetUp has made it.
  static inline HWND window = nullptr;

 protected:
  void SetUp() override {
    RecordingWindowTest::SetUp();
    // Static members keep their values from the test before, so steps left by a failed test would
    // otherwise run in this one.
    steps.clear();
    idleWithoutSteps = 0;
    menu = LoadMenuA(nullptr, MAKEINTRESOURCEA(IDR_MENU));
    ASSERT_NE(menu, nullptr);
    // From here the window owns the menu and takes it along when it is destroyed, so the fixture
    // does not destroy the menu itself.
    window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 240, menu);
    DrainQueue();
    log.clear();
    handler = [](HWND, UINT message, WPARAM, LPARAM, LRESULT*) {
      // Returning false leaves the message to its usual handling; returning true means it has been
      // dealt with here.
      if (message != WM_ENTERIDLE) return false;
      if (steps.empty()) {
        ++idleWithoutSteps;  // a loop the test did not expect to wait: leave it
        // The first Escape closes an open pop-up and the second leaves the bar.
        Key(VK_ESCAPE);
        Key(VK_ESCAPE);
        return true;
      }
      // The step is copied out because pop_front destroys the stored one. It is removed before the
      // call, so the next wait finds the next step.
      auto step = steps.front();
      steps.pop_front();
      step();
      return true;
    };
  }

 public:
  static void Key(int vk) {
    InjectKey(window, vk, true);
    InjectKey(window, vk, false);
  }

  // The key goes down and up while Alt is held, so it arrives as a mnemonic; Alt pressed and
  // released alone would only activate the bar.
  static void AltWith(int vk) {
    InjectKey(window, VK_MENU, true);
    Key(vk);
    InjectKey(window, VK_MENU, false);
  }

  // The centre of a bar title, in the window's client coordinates (above the client area).
  static POINT TitleCentre(int item) {
    RECT rect{};
    EXPECT_TRUE(GetMenuItemRect(window, GetMenu(window), static_cast<UINT>(item), &rect));
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ScreenToClient(window, &centre);
    return centre;
  }

  // "#32768" is the system's window class for pop-up menus. The result is null when none is open,
  // which the tests use to check that the menu has closed.
  static HWND Popup() { return FindWindowA("#32768", nullptr); }

  // The centre of an item of the open File pop-up, in the pop-up's client coordinates.
  static POINT ItemCentre(int item) {
    RECT rect{};
    // The pop-up must be open when this is called, because both the rectangle and the conversion
    // below depend on its window.
    EXPECT_TRUE(GetMenuItemRect(nullptr, GetSubMenu(GetMenu(window), kFile), static_cast<UINT>(item), &rect));
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ScreenToClient(Popup(), &centre);
    return centre;
  }

  // With release false the button stays down, which starts a drag that ReleaseOnItem finishes on
  // the pop-up.
  static void PressTitle(int item, bool release) {
    POINT at = TitleCentre(item);
    InjectMouseButton(window, VK_LBUTTON, true, at.x, at.y);
    if (release) InjectMouseButton(window, VK_LBUTTON, false, at.x, at.y);
  }

  static void ReleaseOnItem(int item) {
    POINT at = ItemCentre(item);
    // The move comes first so that the pointer is on the item when the button goes up.
    InjectMouseMove(Popup(), at.x, at.y);
    InjectMouseButton(Popup(), VK_LBUTTON, false, at.x, at.y);
  }

  static void ClickItem(int item) {
    POINT at = ItemCentre(item);
    InjectMouseMove(Popup(), at.x, at.y);
    InjectMouseButton(Popup(), VK_LBUTTON, true, at.x, at.y);
    InjectMouseButton(Popup(), VK_LBUTTON, false, at.x, at.y);
  }

  // Narrowed to the loop's own messages and the command, so that painting and input in between do
  // not disturb the comparison of the order.
  static std::vector<UINT> MenuMessages() {
    return Messages({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_EXITMENULOOP, WM_COMMAND});
  }

 protected:
  HMENU menu = nullptr;
};

// Each entry of atIdle answers one wait. Keys injected by one entry are queued together, while
// separate entries let the menu work through the first and wait again.
struct MenuCase {
  const char* name;
  std::function<void()> open;                   // input that opens the menu
  std::vector<std::function<void()>> atIdle;    // input while the menu waits
  UINT command;                                 // 0: the menu is left without a command
};

class MenuChoices : public MenuTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuChoices, TheMenuLoopIsBracketedAndTheCommandComesAfterIt) {
  const MenuCase& menuCase = GetParam();
  // Filled before the input is injected, because DrainQueue enters the menu loop as soon as it
  // takes that input.
  steps.assign(menuCase.atIdle.begin(), menuCase.atIdle.end());
  menuCase.open();
  DrainQueue();
  // Together with the next check this fixes the number of waits: no wait without a step, and no
  // step left unused.
  EXPECT_EQ(idleWithoutSteps, 0);
  EXPECT_TRUE(steps.empty());
  std::vector<UINT> expected{WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_EXITMENULOOP};
  if (menuCase.command) expected.push_back(WM_COMMAND);
  EXPECT_THAT(MenuMessages(), ElementsAreArray(expected));
  auto commands = Entries(WM_COMMAND);
  if (menuCase.command) {
    ASSERT_EQ(commands.size(), 1u);
    // A zero high word and a zero lParam mark a command from a menu; an accelerator would put 1 in
    // the high word and a control its handle in lParam.
    EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(MAKELONG(menuCase.command, 0)));
    EXPECT_EQ(commands[0].lParam, 0);
  }
  EXPECT_EQ(Popup(), nullptr) << "the pop-up window is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Menu141, MenuChoices,
    ::testing::Values(
        MenuCase{"ClickTitleThenConfig", [] { MenuTest::PressTitle(kFile, true); },
                 {[] { MenuTest::ClickItem(kConfigItem); }}, IDM_CHANGEDEVICE},
        MenuCase{"ClickTitleThenExit", [] { MenuTest::PressTitle(kFile, true); },
                 {[] { MenuTest::ClickItem(kExitItem); }}, IDM_EXIT},
        MenuCase{"PressTitleDragToExitRelease", [] { MenuTest::PressTitle(kFile, false); },
                 {[] { MenuTest::ReleaseOnItem(kExitItem); }}, IDM_EXIT},
        MenuCase{"ClickOnTheSeparatorChoosesNothingEscTwiceLeaves", [] { MenuTest::PressTitle(kFile, true); },
                 {[] { MenuTest::ClickItem(kSeparatorItem); }, [] { MenuTest::Key(VK_ESCAPE); },
                  [] { MenuTest::Key(VK_ESCAPE); }},
                 0},
        MenuCase{"ClickTheOpenTitleAgainCloses", [] { MenuTest::PressTitle(kFile, true); },
                 {[] { MenuTest::PressTitle(kFile, true); }}, 0},
        MenuCase{"AltThenEnterOpensAndEnterChoosesConfig", [] { MenuTest::Key(VK_MENU); },
                 {[] {
                   // The first Enter opens the pop-up with its first item highlighted, and the
                   // second chooses that item.
                   MenuTest::Key(VK_RETURN);
                   MenuTest::Key(VK_RETURN);
                 }},
                 IDM_CHANGEDEVICE},
        MenuCase{"F10ThenDownOpensAndDownSkipsTheSeparatorToExit", [] { MenuTest::Key(VK_F10); },
                 {[] {
                   // The first Down opens the pop-up on item 0, and the second passes the
                   // separator at 1 and lands on Exit at 2.
                   MenuTest::Key(VK_DOWN);
                   MenuTest::Key(VK_DOWN);
                   MenuTest::Key(VK_RETURN);
                 }},
                 IDM_EXIT},
        MenuCase{"AltFOpensFileAndXChoosesExit", [] { MenuTest::AltWith('F'); }, {[] { MenuTest::Key('X'); }},
                 IDM_EXIT},
        MenuCase{"AltFThenUpWrapsToExit", [] { MenuTest::AltWith('F'); },
                 {[] {
                   // Alt+F has highlighted item 0, so Up wraps round to Exit at the bottom.
                   MenuTest::Key(VK_UP);
                   MenuTest::Key(VK_RETURN);
                 }},
                 IDM_EXIT},
        MenuCase{"AltFThenDMnemonicChoosesConfig", [] { MenuTest::AltWith('F'); }, {[] { MenuTest::Key('D'); }},
                 IDM_CHANGEDEVICE},
        MenuCase{"AltFThenAltAgainLeaves", [] { MenuTest::AltWith('F'); }, {[] { MenuTest::Key(VK_MENU); }}, 0},
        MenuCase{"AltFThenAClickOutsideLeaves", [] { MenuTest::AltWith('F'); },
                 {[] {
                   // The point has to lie inside the window but off both the title and the pop-up;
                   // a much larger menu would need another one.
                   InjectMouseButton(MenuTest::window, VK_LBUTTON, true, 250, 200);
                   InjectMouseButton(MenuTest::window, VK_LBUTTON, false, 250, 200);
                 }},
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, AltThenEscapeLeavesWithoutOpeningAPopup) {
  steps.push_back([] { Key(VK_ESCAPE); });
  Key(VK_MENU);
  DrainQueue();
  // Alt alone only activates the bar, so no WM_INITMENUPOPUP appears and a single Escape is enough
  // to leave.
  EXPECT_THAT(MenuMessages(), ElementsAre(WM_ENTERMENULOOP, WM_INITMENU, WM_EXITMENULOOP));
  EXPECT_TRUE(steps.empty());
}

TEST_F(MenuTest, AltWithALetterThatIsNoTitleOpensNothing) {
  AltWith('Q');
  DrainQueue();
  EXPECT_TRUE(MenuMessages().empty());
}

TEST_F(MenuTest, AWindowThatSwallowsKeyMenuHasNoKeyboardMenu) {
  // Replaces the handler from SetUp, so no steps would run here; that works because the menu loop
  // is never entered.
  handler = [](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    // The system uses the low four bits of wParam itself, so they are masked off before the
    // comparison.
    if (message != WM_SYSCOMMAND || (wParam & 0xFFF0) != SC_KEYMENU) return false;
    *result = 1;
    return true;
  };
  Key(VK_MENU);
  Key(VK_F10);
  AltWith('F');
  DrainQueue();
  // One for Alt, one for F10 and one for Alt+F: the requests do arrive, and swallowing them is
  // what keeps the menu shut.
  EXPECT_EQ(Entries(WM_SYSCOMMAND).size(), 3u);
  EXPECT_TRUE(MenuMessages().empty());
}

TEST_F(MenuTest, TheStripShowsTheTitleOnTheMenuFaceAndTheOpenPopupHighlightsTheFirstItem) {
  platform::testing::WindowPixels strip;
  ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &strip));
  ASSERT_EQ(strip.clientTop, 20);
  auto at = [](const platform::testing::WindowPixels& pixels, int x, int y) {
    return pixels.pixels[static_cast<size_t>(y * pixels.width + x)];
  };
  const uint32_t face = 0xD4D0C8, highlight = 0x0A246A;
  // Four pixels from the right edge and halfway down the 20 rows, well past the title, so only the
  // background shows.
  EXPECT_EQ(at(strip, strip.width - 4, 10), face);
  RECT title{};
  ASSERT_TRUE(GetMenuItemRect(window, menu, kFile, &title));
  int dark = 0;
  for (int y = 0; y < strip.clientTop; ++y) {
    // Counts pixels whose low byte is below 0x60. The face colour ends in 0xC8 and is not counted,
    // so the dark ones come from the text.
    for (int x = 0; x < title.right - title.left; ++x) dark += (at(strip, x, y) & 0xFF) < 0x60;
  }
  EXPECT_GT(dark, 10) << "the title's text is drawn";

  // While the pop-up is open: its pixels, and the right end of the first and last items' rows
  // (past any text).
  static platform::testing::WindowPixels popup;
  static POINT first, last;
  // Emptied first because it is static: a width above 0 later proves that the pixels were read in
  // this run.
  popup = {};
  steps.push_back([] {
    // A failed ASSERT leaves only the lambda and not the test, hence the width check after
    // DrainQueue.
    ASSERT_TRUE(platform::testing::ReadWindowPixels(Popup(), &popup));
    first = ItemCentre(kConfigItem);
    last = ItemCentre(kExitItem);
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
  });
  AltWith('F');
  DrainQueue();
  ASSERT_GT(popup.width, 0);
  EXPECT_EQ(at(popup, popup.width - 5, first.y), highlight) << "Alt+F highlights the first item";
  EXPECT_EQ(at(popup, popup.width - 5, last.y), face);
  EXPECT_EQ(at(popup, 0, popup.height / 2), 0xFFFFFFu) << "the raised edge's outer light";
  EXPECT_EQ(at(popup, popup.width - 1, popup.height / 2), 0x404040u) << "the raised edge's outer shadow";
}

TEST_F(MenuTest, RemovingTheMenuGivesTheClientAreaTheStripBack) {
  RECT before{}, after{}, again{};
  GetClientRect(window, &before);
  ASSERT_TRUE(SetMenu(window, nullptr));
  GetClientRect(window, &after);
  EXPECT_EQ(GetMenu(window), nullptr);
  // The client area grows by exactly the 20 rows of the strip, and the last WM_SIZE has to report
  // the same new height.
  EXPECT_EQ(after.bottom, before.bottom + 20);
  EXPECT_EQ(after.right, before.right);
  auto sizes = Entries(WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(HIWORD(sizes.back().lParam), after.bottom);
  ASSERT_TRUE(SetMenu(window, menu));
  GetClientRect(window, &again);
  EXPECT_EQ(again.bottom, before.bottom);
  // Without a menu, Alt opens nothing.
  SetMenu(window, nullptr);
  log.clear();
  Key(VK_MENU);
  DrainQueue();
  EXPECT_TRUE(MenuMessages().empty());
  // SetMenu with null detaches the menu without destroying it. Putting it back lets it go with the
  // window again.
  SetMenu(window, menu);
}

TEST_F(MenuTest, AGreyedItemCannotBeChosenAndItsAcceleratorIsSkipped) {
  EXPECT_EQ(EnableMenuItem(menu, IDM_EXIT, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
  // Clicking the greyed item leaves the menu open, so two more steps are needed to close the
  // pop-up and then leave the bar.
  steps.push_back([] { ClickItem(kExitItem); });
  steps.push_back([] { Key(VK_ESCAPE); });
  steps.push_back([] { Key(VK_ESCAPE); });
  PressTitle(kFile, true);
  DrainQueue();
  EXPECT_TRUE(Entries(WM_COMMAND).empty());

  HACCEL table = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(IDR_ACCELERATOR));
  ASSERT_NE(table, nullptr);
  // -1 is neither result expected below, so it shows when a key-down never reached
  // TranslateAcceleratorA.
  int translated[2] = {-1, -1};
  int index = 0;
  for (int vk : {VK_ESCAPE, VK_F2}) {
    InjectKey(window, vk, true);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      // Only the key-down is offered to the table; other messages, such as paints, are dispatched
      // as in an ordinary loop.
      if (message.message == WM_KEYDOWN) translated[index] = TranslateAcceleratorA(window, table, &message);
      else DispatchMessageA(&message);
    }
    InjectKey(window, vk, false);
    DrainQueue();
    ++index;
  }
  EXPECT_EQ(translated[0], 0) << "Esc's command 40006 is greyed";
  EXPECT_EQ(translated[1], 1);
  auto commands = Entries(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  // Only the low word is compared, because a command from an accelerator carries 1 in the high
  // word.
  EXPECT_EQ(LOWORD(commands[0].wParam), IDM_CHANGEDEVICE);
  DestroyAcceleratorTable(table);
}

TEST_F(MenuTest, MenuCallsReadAndChangeItemsAndStaleHandlesFail) {
  HMENU file = GetSubMenu(menu, kFile);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(GetMenuItemCount(menu), 1);
  EXPECT_EQ(GetMenuItemCount(file), 3);
  // A bar entry that opens a pop-up has no command id and gives 0xFFFFFFFF, as does position 3
  // below, one past the last item. A separator gives 0.
  EXPECT_EQ(GetMenuItemID(menu, 0), 0xFFFFFFFFu);
  EXPECT_EQ(GetMenuItemID(file, kConfigItem), static_cast<UINT>(IDM_CHANGEDEVICE));
  EXPECT_EQ(GetMenuItemID(file, kSeparatorItem), 0u);
  EXPECT_EQ(GetMenuItemID(file, kExitItem), static_cast<UINT>(IDM_EXIT));
  EXPECT_EQ(GetMenuItemID(file, 3), 0xFFFFFFFFu);
  EXPECT_EQ(GetSubMenu(menu, 1), nullptr);
  EXPECT_EQ(GetSubMenu(file, 0), nullptr);
  EXPECT_EQ(EnableMenuItem(file, kConfigItem, MF_BYPOSITION | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
  // Both calls return the state before the change. The item was greyed by position in the pop-up
  // and is found here by command from the bar, so the search also covers submenus.
  EXPECT_EQ(EnableMenuItem(menu, IDM_CHANGEDEVICE, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(EnableMenuItem(menu, 12345, MF_BYCOMMAND | MF_GRAYED), 0xFFFFFFFFu);
  EXPECT_EQ(CheckMenuItem(menu, IDM_EXIT, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
  EXPECT_EQ(CheckMenuItem(file, kExitItem, MF_BYPOSITION | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
  EXPECT_TRUE(DrawMenuBar(window));
  EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(4242)), nullptr);

  HMENU spare = LoadMenuA(nullptr, MAKEINTRESOURCEA(IDR_MENU));
  // Fetched before the menu is destroyed, since afterwards GetSubMenu gives null and the pop-up's
  // handle could not be tested.
  HMENU spareFile = GetSubMenu(spare, kFile);
  EXPECT_TRUE(DestroyMenu(spare));
  EXPECT_FALSE(DestroyMenu(spare));
  EXPECT_EQ(GetMenuItemCount(spare), -1);
  EXPECT_EQ(GetMenuItemCount(spareFile), -1) << "the pop-up went with its menu";
  EXPECT_EQ(GetSubMenu(spare, 0), nullptr);
  // MF_BYCOMMAND is 0, so MF_GRAYED alone already means a lookup by command.
  EXPECT_EQ(EnableMenuItem(spare, IDM_EXIT, MF_GRAYED), 0xFFFFFFFFu);
  RECT rect;
  EXPECT_FALSE(GetMenuItemRect(window, spare, 0, &rect));
  EXPECT_FALSE(GetMenuItemRect(window, menu, 5, &rect));
}

TEST_F(MenuTest, DestroyingTheWindowDestroysItsMenu) {
  // A second menu on a second window, so the fixture's own window and menu stay usable. The count
  // of -1 at the end shows that the handle has become stale.
  HMENU own = LoadMenuA(nullptr, MAKEINTRESOURCEA(IDR_MENU));
  HWND other = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150, own);
  EXPECT_EQ(GetMenu(other), own);
  DestroyWindow(other);
  EXPECT_EQ(GetMenuItemCount(own), -1);
}

}  // namespace
