// Mesa's GL driver does not survive running out of address space: its GLSL compiler and its
// context creation use allocations they never check (a null write, SIGSEGV), and LLVM ends the
// process when it cannot map the code it generated for a draw (SIGABRT). Under a finite
// RLIMIT_AS the platform therefore keeps the driver's threads small and makes sure of room
// before the GL work that fails that way; without a limit both cost one cached test.
#pragma once

#include <cstddef>

namespace platform::d3d9 {

// Room asked for before a context, a device or the compile and link of a program: more than
// that work takes (a context with 15 rasteriser threads about 60 MiB, the demo's relief
// program 8 MiB), so that what the program makes next can still fail cleanly.
inline constexpr size_t kGlWorkRoom = size_t{96} << 20;
// Room asked for before a draw, which may make the driver generate code (the demo's first
// frame: 12 MiB for all its draws).
inline constexpr size_t kDrawRoom = size_t{32} << 20;

// Once, before the driver is loaded: under a finite limit, all threads share one malloc arena
// (glibc reserves 64 MiB of address space for each further arena, and every llvmpipe thread
// would make one) and threads start with 2 MiB stacks instead of RLIMIT_STACK's 8 MiB.
void FitThreadsToAddressSpaceLimit();

// True without a finite limit; else whether `bytes` more can still be mapped.
bool RoomInAddressSpace(size_t bytes = kGlWorkRoom);

}  // namespace platform::d3d9
