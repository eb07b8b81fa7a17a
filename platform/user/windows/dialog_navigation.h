// Tab order and groups of a dialog's controls: the children in creation order; a group runs
// from a control with WS_GROUP (or the first control) to the control before the next one.
#pragma once

#include <windows.h>

#include <vector>

namespace platform::user {

std::vector<HWND> DialogControls(HWND dialog);
// The control's group, itself included.
std::vector<HWND> DialogGroup(HWND control);

}  // namespace platform::user
