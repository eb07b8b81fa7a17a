// The classes every program finds from the start, as on Windows: the dialog class, the
// controls and the pop-up windows of menus and combo boxes.
#include "controls/control_classes.h"
#include "dialogs/dialog_window.h"
#include "menus/menu_popup_window.h"
#include "windows/window_classes.h"

namespace platform::user {

std::vector<WNDCLASSA> SystemClassDescriptions() {
  std::vector<WNDCLASSA> classes = ControlWindowClasses();
  classes.push_back(DialogWindowClass());
  classes.push_back(MenuWindowClass());
  return classes;
}

}  // namespace platform::user
