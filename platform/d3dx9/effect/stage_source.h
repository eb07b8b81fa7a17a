// The plain HLSL glslang compiles for one stage: the effect's edits applied, and the Direct3D 9
// system semantics of that stage's entry point (which glslang would treat as ordinary varyings)
// rewritten to their SV_ forms: a vertex shader's POSITION output, a pixel shader's COLORn and
// DEPTH outputs and its POSITION/VPOS input.
#pragma once

#include <string>

#include "effect_description.h"

namespace platform::d3dx9 {

enum class ShaderStage { Vertex, Pixel };

// Applies edits (sorted by offset, not overlapping) to source, keeping every newline removed.
std::string ApplyEdits(const std::string& source, const std::vector<TextEdit>& edits);

// Null when the entry point is not a function of the effect.
const FunctionDescription* FindFunction(const EffectDescription& effect, const std::string& name);

std::string StageSource(const EffectDescription& effect, ShaderStage stage, const FunctionDescription& entry);

// POSITION -> POSITION0, texcoord1 -> TEXCOORD1: the name varyings and attributes are matched by.
std::string CanonicalSemantic(const std::string& semantic);

}  // namespace platform::d3dx9
