// Input in the modal loops (dialogs and message boxes): mouse messages go to the control under
// the pointer (the one that took a button-down keeps them until that button is up, also when a
// nested loop took the release), and input for a disabled window, or one inside a disabled
// window, is dropped.
#pragma once

#include <windows.h>

namespace platform::user {

// Retargets a mouse message to a child; false when the message is to be dropped.
bool RouteModalInput(MSG* message);

}  // namespace platform::user
