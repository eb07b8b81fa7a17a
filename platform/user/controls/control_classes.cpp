#include "control_classes.h"

#include <windows.h>

#include "button_control.h"
#include "combo_box.h"
#include "combo_list.h"
#include "static_control.h"

namespace platform::user {
namespace {

void Register(const char* name, WNDPROC procedure, UINT style) {
  WNDCLASSA windowClass{};
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  RegisterClassA(&windowClass);
}

}  // namespace

void RegisterControlClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Register("STATIC", StaticControlProcedure, 0);
  Register("BUTTON", ButtonControlProcedure, 0);
  Register("COMBOBOX", ComboBoxProcedure, 0);
  Register(kComboListClass, ComboListProcedure, 0);
}

}  // namespace platform::user
