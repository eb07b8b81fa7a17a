// The program's resources, compiled from resources/main.rc at build time, found as the
// program finds them.
#include "resource.h"
#include "resource_lookup/resource_table.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::user;

// The module handle of the running executable, which a null name asks GetModuleHandleA for. The
// tests pass it to each kind of lookup and compare the records found with literal values, so an
// edit to the resource script has to be matched here.
HINSTANCE Program() { return GetModuleHandleA(nullptr); }

TEST(MainResources, MenuHoldsFileWithConfigDisplaySeparatorAndExit) {
  const MenuResource* menu = FindMenuResource(Program(), MAKEINTRESOURCEA(141));
  ASSERT_NE(menu, nullptr);
  // The counts are asserted, not just expected, because the lines after them index the arrays and
  // would read past the end of a shorter one.
  ASSERT_EQ(menu->itemCount, 1u);
  const MenuItemResource& file = menu->items[0];
  EXPECT_STREQ(file.text, "&File");
  EXPECT_EQ(file.flags, static_cast<UINT>(MF_POPUP));
  ASSERT_EQ(file.itemCount, 3u);
  // The part after the tab is only text shown beside the item. The key itself works through the
  // accelerator table, where F2 has the same command, 40002.
  EXPECT_STREQ(file.items[0].text, "Config &display...\tF2");
  EXPECT_EQ(file.items[0].id, 40002u);
  EXPECT_EQ(file.items[0].flags, 0u);
  // A separator has a null text, not an empty one, so code that walks the items must check before
  // reading it.
  EXPECT_EQ(file.items[1].text, nullptr);
  EXPECT_EQ(file.items[1].flags, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_STREQ(file.items[2].text, "E&xit\tESC");
  EXPECT_EQ(file.items[2].id, 40006u);
}

// The entries are compared by position, so reordering them in the script fails the test even if
// the keys stay the same.
TEST(MainResources, AcceleratorsAreVirtualKeysThatDoNotInvert) {
  const AcceleratorResource* table = FindAcceleratorResource(Program(), MAKEINTRESOURCEA(113));
  ASSERT_NE(table, nullptr);
  // Escape and Alt+X both send 40006, the id of the menu's Exit item. Letter keys have the code of
  // the capital, hence 'X'.
  const ACCEL expected[] = {{FVIRTKEY | FNOINVERT, VK_ESCAPE, 40006},
                            {FVIRTKEY | FNOINVERT, VK_F2, 40002},
                            {FVIRTKEY | FNOINVERT | FALT, VK_RETURN, 40003},
                            {FVIRTKEY | FNOINVERT | FALT, 'X', 40006}};
  ASSERT_EQ(table->count, 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(table->entries[i].fVirt, expected[i].fVirt) << i;
    EXPECT_EQ(table->entries[i].key, expected[i].key) << i;
    EXPECT_EQ(table->entries[i].cmd, expected[i].cmd) << i;
  }
}

// Sizes are in dialog units, which scale with the font, so they are not pixels. DS_SETFONT belongs
// with the face and point size checked above it.
TEST(MainResources, SettingsDialogFrame) {
  const DialogResource* dialog = FindDialogResource(Program(), MAKEINTRESOURCEA(144));
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->caption, "Direct3D Settings");
  EXPECT_STREQ(dialog->fontFace, "MS Shell Dlg");
  EXPECT_EQ(dialog->fontPointSize, 8);
  EXPECT_EQ(dialog->cx, 289);
  EXPECT_EQ(dialog->cy, 302);
  // The style is compared whole, so an extra bit such as WS_VISIBLE would fail as surely as a
  // missing one.
  EXPECT_EQ(dialog->style, static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT));
  EXPECT_EQ(dialog->exStyle, 0u);
}

// Tab order is the order of the controls in the template, so the position of each row matters as
// much as its contents.
TEST(MainResources, SettingsDialogControlsInTabOrder) {
  const DWORD cv = WS_CHILD | WS_VISIBLE;
  const DWORD group = cv | BS_GROUPBOX;
  // WS_GROUP on a label starts a new group. The label after the Fullscreen button therefore ends
  // the group of the two radio buttons.
  const DWORD label = cv | SS_LEFT | WS_GROUP;
  // Centres the text vertically. The labels that have it are 10 units high, the others 8.
  const DWORD centredLabel = label | SS_CENTERIMAGE;
  const DWORD list = cv | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
  // The three lists that carry WS_GROUP themselves are 1003, 1004 and 1006; the others use the
  // plain style.
  const DWORD groupList = list | WS_GROUP;
  struct Expected {
    const char* className;
    const char* text;
    int id;
    DWORD style;
    // For a combo box cy includes the dropped list, which is why it is 100 or 204 and overlaps the
    // rows below.
    short x, y, cx, cy;
  };
  // Class names are compared with their case, so "Button" on the radio buttons and "BUTTON"
  // elsewhere must stay as they are. Windowed has WS_GROUP and Fullscreen does not, which puts
  // both in one group where choosing one clears the other. Labels and group boxes share the id -1.
  const Expected expected[] = {
      {"BUTTON", "Adapter and device", -1, group, 5, 5, 276, 47},
      {"STATIC", "Display &Adapter:", -1, centredLabel, 16, 17, 98, 10},
      {"COMBOBOX", "", 1002, list, 124, 15, 149, 100},
      {"STATIC", "Render &Device:", -1, centredLabel, 16, 34, 98, 10},
      {"COMBOBOX", "", 1000, list, 124, 32, 149, 100},
      {"BUTTON", "Display mode settings", -1, group, 5, 56, 276, 98},
      {"Button", "&Windowed", 1016, cv | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 68, 98, 15},
      {"Button", "&Fullscreen", 1018, cv | BS_AUTORADIOBUTTON, 16, 83, 98, 15},
      {"STATIC", "Adapter F&ormat:", -1, label, 16, 103, 98, 8},
      {"COMBOBOX", "", 1003, groupList, 124, 101, 149, 204},
      {"STATIC", "&Resolution:", -1, label, 16, 120, 98, 8},
      {"COMBOBOX", "", 1004, groupList, 124, 118, 149, 204},
      {"STATIC", "R&efresh Rate:", -1, label, 16, 137, 98, 8},
      {"COMBOBOX", "", 1006, groupList, 124, 135, 149, 204},
      {"BUTTON", "Device settings", -1, group, 7, 158, 274, 118},
      {"STATIC", "&Back Buffer Format:", -1, label, 16, 173, 98, 8},
      {"COMBOBOX", "", 1007, list, 124, 170, 149, 100},
      {"STATIC", "De&pth/Stencil Buffer Format:", -1, label, 16, 190, 98, 8},
      {"COMBOBOX", "", 1008, list, 124, 187, 149, 100},
      {"STATIC", "&Multisample Type:", -1, centredLabel, 16, 207, 98, 10},
      {"COMBOBOX", "", 1005, list, 124, 204, 149, 100},
      {"STATIC", "Multisample &Quality:", -1, label, 16, 224, 98, 8},
      {"COMBOBOX", "", 1011, list, 124, 221, 149, 100},
      {"STATIC", "&Vertex Processing:", -1, label, 16, 241, 98, 8},
      {"COMBOBOX", "", 1009, list, 124, 238, 149, 100},
      {"STATIC", "Present &Interval:", -1, label, 16, 258, 98, 8},
      {"COMBOBOX", "", 1010, list, 124, 255, 149, 100},
      {"BUTTON", "OK", IDOK, cv | BS_DEFPUSHBUTTON | WS_TABSTOP, 86, 286, 50, 14},
      {"BUTTON", "Cancel", IDCANCEL, cv | BS_PUSHBUTTON | WS_TABSTOP, 152, 286, 50, 14},
  };
  const DialogResource* dialog = FindDialogResource(Program(), MAKEINTRESOURCEA(144));
  ASSERT_NE(dialog, nullptr);
  // Must stop the test on a mismatch, since the loop indexes both arrays by the length of the
  // expected one.
  ASSERT_EQ(dialog->controlCount, std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const DialogControlResource& c = dialog->controls[i];
    const Expected& e = expected[i];
    EXPECT_STREQ(c.className, e.className) << i;
    EXPECT_STREQ(c.text, e.text) << i;
    EXPECT_EQ(c.id, e.id) << i;
    // The index is written before std::hex, so it prints in decimal and only the two styles in
    // hexadecimal.
    EXPECT_EQ(c.style, e.style) << i << " " << std::hex << c.style << " vs " << e.style;
    EXPECT_EQ(c.exStyle, 0u) << i;
    EXPECT_EQ(c.x, e.x) << i;
    EXPECT_EQ(c.y, e.y) << i;
    EXPECT_EQ(c.cx, e.cx) << i;
    EXPECT_EQ(c.cy, e.cy) << i;
    // No expected style has WS_DISABLED, so the style check covers this too; here the rule holds
    // even if a row of the table is changed.
    EXPECT_EQ(c.style & WS_DISABLED, 0u) << "no control starts disabled";
  }
}

// Pointers are compared, so each form of the request must reach the very same record and not an
// equal copy. A null module stands for the program, and "#141" for the number 141.
TEST(MainResources, LookupByNameFormsAndModule) {
  EXPECT_EQ(FindMenuResource(nullptr, MAKEINTRESOURCEA(141)), FindMenuResource(Program(), MAKEINTRESOURCEA(141)));
  EXPECT_EQ(FindMenuResource(Program(), "#141"), FindMenuResource(Program(), MAKEINTRESOURCEA(141)));
  EXPECT_EQ(FindMenuResource(Program(), MAKEINTRESOURCEA(142)), nullptr);
  // The dialog 144 exists, as the tests above show, so ids are kept apart by type.
  EXPECT_EQ(FindMenuResource(Program(), MAKEINTRESOURCEA(144)), nullptr) << "144 is a dialog, not a menu";
  EXPECT_EQ(FindMenuResource(Program(), "MAINMENU"), nullptr);
  int other = 0;
  // The address of a local serves as a handle that is not null yet belongs to no module. The
  // lookup must not fall back to the program's own tables.
  EXPECT_EQ(FindMenuResource(reinterpret_cast<HINSTANCE>(&other), MAKEINTRESOURCEA(141)), nullptr);
  EXPECT_EQ(FindIconResource(Program(), MAKEINTRESOURCEA(IDI_MAIN_ICON)) != nullptr, true);
}

// LoadIconA takes no size, so the 32 x 32 expected here is the default icon size and not something
// the call asks for.
TEST(MainResources, IconGroup101LoadsAsAColourIcon) {
  HICON icon = LoadIconA(Program(), MAKEINTRESOURCEA(101));
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  EXPECT_TRUE(info.fIcon);
  // A monochrome icon has no colour bitmap and packs two masks into one of double height, so this
  // check and the mask height below tell the two kinds apart.
  ASSERT_NE(info.hbmColor, nullptr);
  BITMAP colour{}, mask{};
  ASSERT_NE(GetObjectA(info.hbmColor, sizeof colour, &colour), 0);
  ASSERT_NE(GetObjectA(info.hbmMask, sizeof mask, &mask), 0);
  EXPECT_EQ(colour.bmWidth, 32);
  EXPECT_EQ(colour.bmHeight, 32);
  EXPECT_EQ(mask.bmHeight, 32) << "a colour icon's mask is as tall as the image";
  // GetIconInfo makes new bitmaps that the caller owns; destroying the icon does not free them.
  EXPECT_TRUE(DeleteObject(info.hbmColor));
  EXPECT_TRUE(DeleteObject(info.hbmMask));
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DestroyIcon(icon)) << "stale";
  EXPECT_EQ(LoadIconA(Program(), MAKEINTRESOURCEA(102)), nullptr);
}

}  // namespace
