// The built-in cursor handles that LoadCursorA(NULL, ...) returns. GDI recognises them to hand
// out their bitmaps (GetIconInfo). Values above 0xFFFF, so they are never resource ids, and
// below 2^32, so GetClassLongA(GCL_HCURSOR) can return them whole.
#pragma once

#include <windows.h>

#include <cstdint>

namespace platform::user {

inline HCURSOR BuiltinArrowCursor() { return reinterpret_cast<HCURSOR>(uintptr_t{0x17F00}); }

}  // namespace platform::user
