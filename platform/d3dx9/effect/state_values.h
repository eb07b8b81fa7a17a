// Render and sampler state assignments of an effect file (`CullMode = None;`) as Direct3D
// states and values. Covered render states: ZEnable, ZWriteEnable, ZFunc, CullMode, FillMode,
// Lighting, AlphaBlendEnable, SrcBlend, DestBlend, BlendOp, AlphaTestEnable, AlphaRef, AlphaFunc,
// ColorWriteEnable, StencilEnable, ShadeMode; sampler states: MinFilter, MagFilter, MipFilter,
// AddressU/V/W, MaxAnisotropy, MaxMipLevel, MipMapLodBias, BorderColor.
#pragma once

#include <d3d9.h>

#include <string>

#include "effect_description.h"

namespace platform::d3dx9 {

struct RenderStateValue {
  D3DRENDERSTATETYPE state;
  DWORD value;
};

struct SamplerStateValue {
  D3DSAMPLERSTATETYPE state;
  DWORD value;
};

// False when the state or its value is not one the effect system knows.
bool ParseRenderState(const StateAssignment& assignment, RenderStateValue& out);
bool ParseSamplerState(const StateAssignment& assignment, SamplerStateValue& out);

}  // namespace platform::d3dx9
