// The compiled stages of every pass of an effect. Each distinct stage (stage, profile, entry
// point) is compiled once: from the disk cache when it holds the stage, otherwise by glslang and
// SPIRV-Cross in a child process (RunIsolated), so that a compiler that crashes, runs out of
// memory or stack, or hangs on a hostile effect stops only the child.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "effect_description.h"
#include "hlsl_compiler.h"
#include "stage_cache.h"

namespace platform::d3dx9 {

class EffectStages {
 public:
  EffectStages(const EffectDescription& effect, const std::string& positionFixupGlsl, const StageCache& cache);

  // The stage compiled for this shader of a pass (errors included).
  const CompiledStage& Stage(ShaderStage stage, const ShaderCompile& shader) const;

  // Every stage's errors, each once, and "file(line): error: the effect compiler stopped: ..."
  // when the compiler did not finish.
  const std::string& Errors() const { return errors_; }
  bool OutOfMemory() const { return outOfMemory_; }

  // What tells two stages apart within one effect: stage, profile, entry point and arguments.
  static std::string RequestName(ShaderStage stage, const ShaderCompile& shader);

 private:
  struct Request {
    ShaderStage stage;
    ShaderCompile shader;
    CompiledStage compiled;
  };

  void CompileMissing(const EffectDescription& effect, const std::string& positionFixupGlsl,
                      const std::vector<size_t>& missing, const StageCache& cache,
                      const std::vector<std::string>& keys);

  std::vector<Request> requests_;
  std::map<std::string, size_t> requestIndex_;  // by RequestName
  std::string errors_;
  bool outOfMemory_ = false;
};

// What the cache keys a stage by: the effect text, the stage, profile, entry point and arguments,
// and the runtime's position fix-up.
std::string StageKey(const EffectDescription& effect, ShaderStage stage, const ShaderCompile& shader,
                     const std::string& positionFixupGlsl);

}  // namespace platform::d3dx9
