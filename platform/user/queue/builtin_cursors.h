// The built-in cursor handles that LoadCursorA(NULL, ...) returns: GDI's shared cursors, so
// GetIconInfo hands out their bitmaps. GDI handles fit in 32 bits, so GetClassLongA
// (GCL_HCURSOR) can return them whole.
#pragma once

#include <windows.h>

#include "icon.h"

namespace platform::user {

inline HCURSOR BuiltinArrowCursor() { return platform::gdi::ArrowCursor(); }

}  // namespace platform::user
