// The pointer position as the backend last saw it (real and injected motion alike).
#pragma once

#include "window_registry.h"

namespace platform::display {

// Records a pointer position given in the window's surface coordinates, confined to the
// clip rectangle; returns the position after confinement, in the same coordinates.
POINT NotePointer(BackendWindow* window, int x, int y);
// Puts up the cursor the windows ask for: the first shown device cursor image, else the system
// arrow, shown or not as ShowSystemCursor left it.
void ApplyCursor();

}  // namespace platform::display
