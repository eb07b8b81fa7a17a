// Mesa's GL driver does not survive running out of address space: its GLSL compiler and its
// context creation use allocations they never check (a null write, SIGSEGV), and LLVM ends the
// process when it cannot map the code it generated for a draw (SIGABRT). Under a finite
// RLIMIT_AS or RLIMIT_DATA the platform therefore keeps the driver's threads small and makes
// sure of room before the GL work that fails that way; without a limit both cost one cached test.
#pragma once

#include <cstddef>

namespace platform::d3d9 {

// Room asked for before a context or a device: for the context with its rasteriser threads
// (15 threads: about 60 MiB) and what a program sets up on a new device before it draws (the
// demo: 40 MiB), so that the compiles and draws after it find the room they ask for.
inline constexpr size_t kDeviceRoom = size_t{96} << 20;
// Room asked for before compiling and linking a program and before a draw, which may make the
// driver generate code (the demo's relief program: 8 MiB; its first frame's draws: 12 MiB).
inline constexpr size_t kCodeRoom = size_t{32} << 20;

// Before the driver is loaded (again later changes nothing): under a finite limit, all
// threads share one malloc arena (glibc reserves 64 MiB of address space for each further
// arena, and every llvmpipe thread would make one) and threads start with 2 MiB stacks instead
// of RLIMIT_STACK's 8 MiB.
void FitThreadsToAddressSpaceLimit();

// True without a finite limit; else whether `bytes` more can still be mapped.
bool RoomInAddressSpace(size_t bytes);

}  // namespace platform::d3d9
