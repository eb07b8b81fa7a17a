// Internal: how D3DX hands a texture of this runtime the texels of its levels while they are
// still being computed off the main thread (mip filtering, format conversion). The system
// never includes this. Every use of the texture that needs its contents (a lock, SetTexture)
// waits for them and uploads them to GL, once, as they are; a release waits for the thread.
#pragma once

#include <d3d9.h>

#include <cstdint>
#include <future>
#include <vector>

namespace platform::d3d9 {

// Per level, from the largest: rows of width × bytes per texel, without padding.
using LevelTexels = std::vector<std::vector<uint8_t>>;

// False (and `texels` left alone) when the texture is not one of ours, has no GL texture
// (SYSTEMMEM, SCRATCH), or was already locked; the caller then fills it through LockRect.
bool FillTextureLater(IDirect3DTexture9* texture, std::future<LevelTexels>& texels);

// Uploads the fills whose texels have arrived, so they are not all held until the first draw.
void UploadArrivedFills();

}  // namespace platform::d3d9
