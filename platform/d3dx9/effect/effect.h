// ID3DXEffect on the device of this runtime. Each pass with a vertex and a pixel shader is one
// linked GL program, bound through the device's program bridge while the pass is applied;
// parameters live on the processor and go to the program's uniforms before each draw.
//
// Implemented: parameters by name (a name also serves as its handle), Set/Get of floats,
// vectors, matrices and raw values, textures; techniques and passes by name and index;
// Begin/Pass/End, BeginPass/CommitChanges/EndPass; saving and restoring the render states,
// textures and sampler states the technique's passes change.
// Not yet: annotations as handles, parameter blocks, state managers, cloning, effect pools,
// struct members and array elements as handles, passes without one of the two shaders.
#pragma once

#include <d3dx9effect.h>

#include <string>

#include "effect_description.h"

namespace platform::d3dx9 {

// Compiles every pass and links it on the device; on failure `errors` holds the messages
// ("file(line): error: message") and the result is D3DXERR_INVALIDDATA.
HRESULT CreateEffect(IDirect3DDevice9* device, EffectDescription description, ID3DXEffect** effect, std::string& errors);

}  // namespace platform::d3dx9
