// One stage of a pass from HLSL to GLSL 330: glslang's HLSL front end (DX9-compatible) to
// SPIR-V, then SPIRV-Cross to GLSL, with the interface renamed after the semantics so that the
// two stages and the vertex stream meet by semantic:
//   vertex inputs     fx_attr_<SEMANTIC>   (TEXCOORD0, POSITION0, ...)
//   varyings          fx_var_<SEMANTIC>    (written by the vertex stage, read by the pixel stage)
//   parameters        fx_globals.<name>    (one uniform struct; members keep the HLSL names)
//   samplers          <name>               (the HLSL sampler name)
// A vertex stage ends with `gl_Position = platform_FixPosition(gl_Position);`, the fix-up GLSL
// being given by the runtime.
#pragma once

#include <string>
#include <vector>

#include "effect_description.h"
#include "stage_source.h"

namespace platform::d3dx9 {

struct CompiledStage {
  std::string glsl;
  std::vector<std::string> inputSemantics;  // canonical; for a vertex stage the attributes it reads
  std::string errors;  // "file(line): error: message" lines; empty on success
};

// The GLSL names above.
std::string AttributeName(const std::string& canonicalSemantic);
std::string VaryingName(const std::string& canonicalSemantic);
inline constexpr const char* kGlobalsName = "fx_globals";

// glslang's, SPIRV-Cross's and this translation's versions: a stage compiled under other
// versions may differ.
std::string CompilerVersions();

// The stage as glslang leaves it, SPIR-V before SPIRV-Cross and unoptimised (for tools that
// measure what a stage costs); errors as for CompileStage.
struct StageSpirv {
  std::vector<unsigned> words;
  std::string errors;
};
StageSpirv CompileStageToSpirv(const EffectDescription& effect, ShaderStage stage, const ShaderCompile& shader);

CompiledStage CompileStage(const EffectDescription& effect, ShaderStage stage, const ShaderCompile& shader,
                           const std::string& positionFixupGlsl);

}  // namespace platform::d3dx9
