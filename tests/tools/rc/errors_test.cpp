// Broken scripts: each names the file, the line and what was expected.
#include "parser.h"
#include "syntax_error.h"

#include <gtest/gtest.h>

namespace {

// A script that must be refused, paired with the one error it must raise. The text goes to the
// parser directly under the name bad.rc, so only the files it names itself, such as ids.h, are
// looked for on disk.
struct BrokenScript {
  // Printed only when a case fails, to tell which row it was.
  const char* what;
  const char* text;
  const char* message;  // the whole of what() after the folder
};

// Lines count from 1, and an error at the end of the text belongs to the line after the last
// newline: the three lines of "missing END" give 4. An unclosed comment is reported where it
// opens, so that row expects 1 although its text runs on. The ids.h row needs that file to exist
// in the data folder, or it would get the "cannot open" message instead.
const BrokenScript kBroken[] = {
    {"unknown keyword in a menu", "1 MENU\nBEGIN\n  MENUITME \"x\", 1\nEND\n",
     "bad.rc:3: error: expected POPUP, MENUITEM or END, found 'MENUITME'"},
    {"unknown resource type", "1 MNEU BEGIN END\n",
     "bad.rc:1: error: unknown resource type 'MNEU'; expected ICON, MENU, ACCELERATORS, DIALOG or DIALOGEX"},
    {"missing END", "1 MENU\nBEGIN\n  MENUITEM \"x\", 1\n", "bad.rc:4: error: expected END, found end of file"},
    {"missing END of a pop-up", "1 MENU\nBEGIN\n  POPUP \"p\"\n  BEGIN\nEND\n",
     "bad.rc:6: error: expected END, found end of file"},
    {"bad number", "1 MENU\nBEGIN\n  MENUITEM \"x\", 12z4\nEND\n", "bad.rc:3: error: bad number '12z4'"},
    {"number out of range", "1 MENU\nBEGIN\n  MENUITEM \"x\", 70000\nEND\n", "bad.rc:3: error: number 70000 out of range"},
    {"unknown name", "1 DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP | WS_NOSUCH\nBEGIN\nEND\n",
     "bad.rc:2: error: unknown name 'WS_NOSUCH'; expected a number or a defined name"},
    {"missing comma", "1 ACCELERATORS\nBEGIN\n  VK_F2 40002, VIRTKEY\nEND\n", "bad.rc:3: error: expected ',', found '40002'"},
    {"unterminated string", "1 MENU\nBEGIN\n  POPUP \"File\nEND\n", "bad.rc:3: error: expected '\"' to close the string"},
    {"unknown control", "1 DIALOG 0, 0, 1, 1\nBEGIN\n  BUTTON \"x\", 1, 0, 0, 1, 1\nEND\n",
     "bad.rc:3: error: unknown control statement 'BUTTON'; expected CONTROL, LTEXT, RTEXT, CTEXT, GROUPBOX, PUSHBUTTON, "
     "DEFPUSHBUTTON, CHECKBOX, AUTOCHECKBOX, RADIOBUTTON, AUTORADIOBUTTON, COMBOBOX or END"},
    {"unknown directive", "#pragma code_page(1252)\n", "bad.rc:1: error: unknown directive '#pragma'; expected #include or #define"},
    {"missing include", "#include \"nowhere.h\"\n", "bad.rc:1: error: cannot open include file 'nowhere.h'"},
    {"missing icon", "1 ICON \"nowhere.ico\"\n", "bad.rc:1: error: cannot open icon file 'nowhere.ico'"},
    {"icon that is not one", "1 ICON \"ids.h\"\n", "bad.rc:1: error: 'ids.h' is not an icon file"},
    {"bad accelerator type", "1 ACCELERATORS\nBEGIN\n  VK_F2, 1, VIRTUAL\nEND\n",
     "bad.rc:3: error: expected VIRTKEY, ASCII, NOINVERT, ALT, CONTROL or SHIFT, found 'VIRTUAL'"},
    {"unclosed comment", "/* never closed\n1 MENU BEGIN END\n", "bad.rc:1: error: expected '*/' to close the comment"},
};

TEST(RcErrors, EachBrokenScriptGivesItsMessage) {
  const std::string folder = RC_TEST_DATA;
  for (const BrokenScript& broken : kBroken) {
    // Only rc::SyntaxError is caught here. An exception of another type leaves the loop and fails
    // the whole test, so the rows after it are not tried.
    try {
      rc::ParseScriptText(folder + "/bad.rc", broken.text, {});
      // Reached only when the parser returns normally. The failure is not fatal, so the remaining
      // rows still run.
      ADD_FAILURE() << broken.what << ": accepted";
    } catch (const rc::SyntaxError& error) {
      // The whole string is compared, so a change to the wording, the line number or the way the
      // path is joined breaks the row.
      EXPECT_EQ(std::string(error.what()), folder + "/" + broken.message) << broken.what;
    }
  }
}

TEST(RcErrors, AnErrorInAnIncludedFileNamesThatFile) {
  const std::string folder = RC_TEST_DATA;
  try {
    rc::ParseScriptText(folder + "/main.rc", "#include \"broken.rc\"\n", {});
    ADD_FAILURE() << "accepted";
  } catch (const rc::SyntaxError& error) {
    EXPECT_EQ(std::string(error.what()), folder + "/broken.rc:4: error: expected POPUP, MENUITEM or END, found 'MENUITME'");
  }
}

}  // namespace
