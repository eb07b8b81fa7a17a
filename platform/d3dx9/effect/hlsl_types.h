// What the effect system needs to know about an HLSL type name and a default-value initialiser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "effect_description.h"

namespace platform::d3dx9 {

struct HlslType {
  ParameterKind kind = ParameterKind::Numeric;
  int rows = 0;  // 0 x 0 for a type the effect cannot set (a struct)
  int columns = 0;
  bool isShader = false;    // VertexShader, PixelShader
  std::string samplerType;  // for samplers: the HLSL type given to glslang
};

HlslType ParseHlslType(std::string_view typeName);

// The numbers of an initialiser in order: `{1, 2}`, `float2(1, -2)`, `0.5`, `true`.
std::vector<float> ParseDefaultValue(std::string_view initialiser);

}  // namespace platform::d3dx9
