// Child windows draw into their top-level window's surface: GDI asks here where.
#pragma once

namespace platform::user {

// Tells GDI how to find a child's area (once; later calls do nothing).
void EnableChildWindowDCs();

}  // namespace platform::user
