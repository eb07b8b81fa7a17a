// SDL's video subsystem, started once on first use with the driver the environment calls for.
#pragma once

namespace platform::display {

// False when no video driver could be started at all.
bool EnsureVideo();

}  // namespace platform::display
