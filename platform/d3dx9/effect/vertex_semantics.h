// A canonical HLSL semantic ("TEXCOORD1") as the Direct3D declaration usage and index that
// feed it.
#pragma once

#include <d3d9types.h>

#include <string>

namespace platform::d3dx9 {

// False for a semantic no vertex declaration element can carry.
bool DeclarationUsageOf(const std::string& canonicalSemantic, BYTE& usage, BYTE& usageIndex);

}  // namespace platform::d3dx9
