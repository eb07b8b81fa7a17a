// Reads an effect file without glslang: parameters (types, defaults, annotations), textures,
// sampler_state blocks, techniques and passes, the structs and functions whose semantics the
// stage compiler rewrites, and the edits that leave plain HLSL for glslang.
//
// Not read yet: preprocessor macros used inside effect syntax (lines starting with # are left to
// glslang), shader variables (`VertexShader v = compile ...;` at global scope), state blocks,
// struct-typed parameters (declared, not settable).
#pragma once

#include <string>
#include <string_view>

#include "effect_description.h"

namespace platform::d3dx9 {

struct ScanResult {
  EffectDescription description;
  std::string error;  // empty on success
  int errorLine = 0;
};

ScanResult ScanEffect(std::string_view source, std::string fileName);

}  // namespace platform::d3dx9
