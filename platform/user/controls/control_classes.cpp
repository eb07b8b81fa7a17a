/*
 * Pairs each built-in control's class name with its window procedure, ready for registration.
 */
#include "controls/control_classes.h"

#include "controls/button_control.h"
#include "controls/combo_box.h"
#include "controls/combo_list.h"
#include "controls/static_control.h"

namespace platform::user {
namespace {

WNDCLASSA Describe(const char* name, WNDPROC procedure) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  // Room for the one pointer that ControlState and the pop-up list keep at offset 0; without it,
  // storing that pointer would fail.
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  return windowClass;
}

}  // namespace

std::vector<WNDCLASSA> ControlWindowClasses() {
  return {Describe("STATIC", StaticControlProcedure), Describe("BUTTON", ButtonControlProcedure),
          Describe("COMBOBOX", ComboBoxProcedure), Describe(kComboListClass, ComboListProcedure)};
}

}  // namespace platform::user
