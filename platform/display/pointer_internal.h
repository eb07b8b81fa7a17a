// The pointer position as the backend last saw it (real and injected motion alike).
#pragma once

#include "window_registry.h"

namespace platform::display {

// Records a pointer position given in the window's surface coordinates, confined to the
// clip rectangle; returns the position after confinement, in the same coordinates.
POINT NotePointer(BackendWindow* window, int x, int y);

}  // namespace platform::display
