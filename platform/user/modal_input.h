// Input in the modal loops (dialogs and message boxes): mouse messages go to the control under
// the pointer (the one that took the button-down keeps them until every button is up), and
// input for a disabled window, or one inside a disabled window, is dropped.
#pragma once

#include <windows.h>

namespace platform::user {

// Retargets a mouse message to a child; false when the message is to be dropped.
bool RouteModalInput(MSG* message);

}  // namespace platform::user
