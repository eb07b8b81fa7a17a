// The built-in control classes: STATIC, BUTTON, COMBOBOX and the combo box's pop-up list.
#pragma once

#include <windows.h>

#include <vector>

namespace platform::user {

// Their descriptions, for the system classes.
std::vector<WNDCLASSA> ControlWindowClasses();

}  // namespace platform::user
