// The resource compiler's reading of good scripts.
#include "emitter.h"
#include "parser.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Parses text as though it were inline.rc in the data folder, so that an #include of ids.h finds
// the file there. A syntax error is not caught and fails the calling test.
rc::Script Parse(const std::string& text) {
  return rc::ParseScriptText(std::string(RC_TEST_DATA) + "/inline.rc", text, {});
}

// The menu is bracketed by BEGIN and END and the pop-up by braces, so both forms are read in one
// script. The names ID_MENU and ID_OPEN become 7 and 100 through the include.
TEST(RcParser, MenuWithPopupItemsSeparatorAndOptions) {
  const rc::Script script = Parse(
      "#include \"ids.h\"\n"
      "ID_MENU MENU\n"
      "BEGIN\n"
      "  POPUP \"&File\"\n"
      "  {\n"
      "    MENUITEM \"&Open\\tCtrl+O\", ID_OPEN\n"
      "    MENUITEM SEPARATOR\n"
      "    MENUITEM \"Say \"\"hi\"\"\", 101, GRAYED, CHECKED\n"
      "  }\n"
      "END\n");
  ASSERT_EQ(script.resources.size(), 1u);
  const rc::Resource& menu = script.resources[0];
  EXPECT_EQ(menu.kind, rc::Resource::Kind::Menu);
  EXPECT_EQ(menu.name.id, 7);
  ASSERT_EQ(menu.menu.size(), 1u);
  const rc::MenuItem& file = menu.menu[0];
  EXPECT_TRUE(file.popup);
  EXPECT_EQ(file.text, "&File");
  ASSERT_EQ(file.items.size(), 3u);
  EXPECT_EQ(file.items[0].text, "&Open\tCtrl+O");
  EXPECT_EQ(file.items[0].id, 100u);
  EXPECT_TRUE(file.items[1].separator);
  // In a script a doubled quote inside a string stands for one quote.
  EXPECT_EQ(file.items[2].text, "Say \"hi\"");
  // Options after the id are joined into one set of flags.
  EXPECT_EQ(file.items[2].flags, static_cast<uint32_t>(MF_GRAYED | MF_CHECKED));
}

// LOCAL leads to ID_MIXED and that to ID_OPEN, so a define may be built on others: 100 + 16 is
// 116, and | 1 gives 117. A word that is not defined stays a name, with -1 as its id.
TEST(RcParser, DefinesEvaluateExpressions) {
  const rc::Script script = Parse("#include \"ids.h\"\n#define LOCAL ID_MIXED\nLOCAL MENU BEGIN END\nnamed MENU BEGIN END\n");
  ASSERT_EQ(script.resources.size(), 2u);
  EXPECT_EQ(script.resources[0].name.id, (100 + 0x10) | 1);
  EXPECT_EQ(script.resources[1].name.id, -1);
  EXPECT_EQ(script.resources[1].name.text, "named");
}

// What a quoted key means depends on the type after it, so the same kind of string is tried with
// VIRTKEY, with ASCII and with neither.
TEST(RcParser, AcceleratorKeysAndFlags) {
  const rc::Script script = Parse(
      "1 ACCELERATORS\n"
      "BEGIN\n"
      "  VK_F5, 10, VIRTKEY, SHIFT, CONTROL\n"
      "  \"x\", 11, VIRTKEY, ALT, NOINVERT\n"
      "  \"^C\", 12\n"
      "  \"a\", 13, ASCII\n"
      "  0x41, 14, VIRTKEY\n"
      "END\n");
  const std::vector<rc::Accelerator>& a = script.resources.at(0).accelerators;
  ASSERT_EQ(a.size(), 5u);
  struct Expected {
    uint8_t flags;
    uint16_t key, command;
  };
  // With VIRTKEY "x" is raised to 'X', as virtual-key codes use capitals, while with ASCII "a"
  // stays as written. "^C" is the control character 3, C being the third letter. Neither "^C" nor
  // the ASCII key sets a flag.
  const Expected expected[] = {{FVIRTKEY | FSHIFT | FCONTROL, VK_F5, 10},
                               {FVIRTKEY | FALT | FNOINVERT, 'X', 11},
                               {0, 3, 12},
                               {0, 'a', 13},
                               {FVIRTKEY, 0x41, 14}};
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].flags, expected[i].flags) << i;
    EXPECT_EQ(a[i].key, expected[i].key) << i;
    EXPECT_EQ(a[i].command, expected[i].command) << i;
  }
}

// Each control statement starts from defaults of its own, and the styles in the script are added
// to them or, after NOT, taken away.
TEST(RcParser, DialogStatementsAndControlDefaults) {
  const rc::Script script = Parse(
      "5 DIALOGEX 10, 20, 200, 100\n"
      "STYLE DS_MODALFRAME | WS_POPUP\n"
      "CAPTION \"Title\"\n"
      "FONT 9, \"Face\", 700, 1\n"
      "BEGIN\n"
      "  LTEXT \"Label\", IDC_STATIC, 1, 2, 3, 4\n"
      "  PUSHBUTTON \"Go\", 3, 5, 6, 7, 8, NOT WS_TABSTOP | BS_FLAT\n"
      "  COMBOBOX 4, 9, 10, 11, 12, CBS_DROPDOWNLIST, WS_EX_CLIENTEDGE\n"
      "  CONTROL \"Opt\", 5, \"Button\", BS_AUTORADIOBUTTON | WS_GROUP, 13, 14, 15, 16\n"
      "END\n");
  const rc::Dialog& d = script.resources.at(0).dialog;
  // The STYLE line gives only the first two. CAPTION adds WS_CAPTION and FONT adds DS_SETFONT.
  EXPECT_EQ(d.style, static_cast<uint32_t>(DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFONT));
  EXPECT_EQ(d.x, 10);
  EXPECT_EQ(d.cy, 100);
  EXPECT_EQ(d.caption, "Title");
  EXPECT_EQ(d.fontFace, "Face");
  EXPECT_EQ(d.fontPointSize, 9);
  EXPECT_EQ(d.fontWeight, 700);
  EXPECT_EQ(d.fontItalic, 1);
  ASSERT_EQ(d.controls.size(), 4u);
  const uint32_t cv = WS_CHILD | WS_VISIBLE;
  EXPECT_EQ(d.controls[0].className, "STATIC");
  // IDC_STATIC is not defined in this script, so the parser itself must know it as -1.
  EXPECT_EQ(d.controls[0].id, -1);
  EXPECT_EQ(d.controls[0].style, cv | SS_LEFT | WS_GROUP);
  // NOT reaches only the name after it, so BS_FLAT is still added.
  EXPECT_EQ(d.controls[1].style, cv | BS_PUSHBUTTON | BS_FLAT) << "NOT clears the default tab stop";
  // The script gives only CBS_DROPDOWNLIST; the tab stop comes from the COMBOBOX default.
  EXPECT_EQ(d.controls[2].style, static_cast<uint32_t>(cv | CBS_DROPDOWNLIST | WS_TABSTOP));
  EXPECT_EQ(d.controls[2].exStyle, static_cast<uint32_t>(WS_EX_CLIENTEDGE));
  EXPECT_EQ(d.controls[3].className, "Button");
  // CONTROL adds child and visible but no tab stop, unlike PUSHBUTTON and COMBOBOX.
  EXPECT_EQ(d.controls[3].style, cv | BS_AUTORADIOBUTTON | WS_GROUP);
  EXPECT_EQ(d.controls[3].x, 13);
  EXPECT_EQ(d.controls[3].cy, 16);
}

// The default style applies only because STYLE is absent. With no FONT line either, DS_SETFONT is
// missing from it.
TEST(RcParser, DialogWithoutStyleGetsThePopupDefault) {
  const rc::Script script = Parse("5 DIALOG 0, 0, 10, 10\nBEGIN\nEND\n");
  EXPECT_EQ(script.resources.at(0).dialog.style, static_cast<uint32_t>(WS_POPUP | WS_BORDER | WS_SYSMENU));
  EXPECT_FALSE(script.resources.at(0).dialog.hasFont);
}

// Looks for pieces of the generated C++ rather than the whole, so its layout can change freely
// around them.
TEST(RcParser, EmittedTablesNameTheTypesIdsAndEscapedTexts) {
  const std::string code = rc::EmitCpp(Parse("2 MENU BEGIN MENUITEM \"a\\tb \\\"q\\\"\", 9 END\n"), "inline.rc");
  EXPECT_NE(code.find("{RT_MENU, 2, nullptr, &resource0}"), std::string::npos) << code;
  // The tab comes out as the octal escape \011, which ends after three digits. A hexadecimal
  // escape would run on into the b that follows, since b is a hexadecimal digit.
  EXPECT_NE(code.find("\"a\\011b \\\"q\\\"\""), std::string::npos) << code;
  EXPECT_NE(code.find("RegisterResourceTable(&table)"), std::string::npos);
}

}  // namespace
