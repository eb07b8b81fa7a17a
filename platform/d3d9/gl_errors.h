// GL errors as Direct3D results, in the current context.
#pragma once

#include <d3d9.h>

namespace platform::d3d9 {

// Drops errors left by earlier calls, so that the next check sees only its own.
void DiscardGlErrors();
// D3DERR_OUTOFVIDEOMEMORY when GL ran out of memory, else D3D_OK.
HRESULT GlErrorResult();
// After making storage (textures, buffers, the back buffer): D3DERR_OUTOFVIDEOMEMORY when GL
// ran out of memory (or a test asked for it), D3DERR_INVALIDCALL on any other GL error.
HRESULT GlAllocationResult();

}  // namespace platform::d3d9
