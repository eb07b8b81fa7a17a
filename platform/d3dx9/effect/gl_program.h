// Links the GLSL of a pass's two stages into a GL program in the current context, binding the
// vertex attributes by semantic, and reflects the program's active uniforms. Each stage's
// parameters become plain uniforms first (plain_globals.h). Compile and link logs come back
// with the GLSL source line each message points at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hlsl_compiler.h"

namespace platform::d3dx9 {

// The attribute location the vertex stream feeds a canonical semantic from, or -1 for none.
using AttributeLocator = std::function<int(const std::string& canonicalSemantic)>;

struct LinkedProgram {
  unsigned program = 0;  // 0 when linking failed
  std::string errors;
};

LinkedProgram LinkProgram(const CompiledStage& vertex, const CompiledStage& pixel, const AttributeLocator& locate);

struct ActiveUniform {
  std::string name;  // "fx_globals_mWVP", "fx_globals_offsets" (arrays without [0]), "DepthSampler"
  unsigned type = 0;  // GL_FLOAT_MAT4, GL_SAMPLER_2D, ...
  int size = 1;       // array length
  int location = -1;
};

std::vector<ActiveUniform> ActiveUniforms(unsigned program);

// Uploads row-major float values (rows x columns per element, as D3DX stores them) to a numeric
// uniform of the current program; false for a type it does not handle.
bool UploadUniform(const ActiveUniform& uniform, const float* values, int elements);

bool IsSamplerType(unsigned type);

}  // namespace platform::d3dx9

namespace platform::d3dx9 {

// Points a sampler uniform of `program` at a texture unit (without making the program current).
void SetSamplerUnit(unsigned program, const ActiveUniform& uniform, int unit);

void DeleteProgram(unsigned program);

}  // namespace platform::d3dx9
