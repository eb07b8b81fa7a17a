/*
 * Compiles each distinct stage that an effect's passes name and keeps the results for lookup by
 * stage and shader. The constructor gathers the requests, fills what it can from the cache, hands
 * the rest to CompileMissing and then joins the errors of all requests. CompileMissing warms up
 * the compiler in this process before it starts an isolated job, whose records come back in the
 * order of the missing indices. RequestName holds the parts together: it is the key of the request
 * index and the start of the cache key.
 */
#include "effect_stages.h"

#include <new>

#include "effect_scanner.h"
#include "error_line.h"
#include "isolated_job.h"
#include "length_prefixed.h"
#include "stage_codec.h"

namespace platform::d3dx9 {
namespace {

// glslang builds its built-in symbol tables on first use, three quarters of a compile. Built here
// once, from a fixed effect, the compiler's child processes inherit them instead of building them
// for every effect. Running out of memory on the way may leave glslang's global lock held, which
// the children would inherit too: from then on the compiler is not used (false).
bool WarmUpTheCompiler() {
  enum class Warmth { Cold, Warm, Unusable };
  static Warmth warmth = Warmth::Cold;
  if (warmth != Warmth::Cold) return warmth == Warmth::Warm;
  // Set before the work starts, so that an exception, caught below or not, makes later calls
  // return false instead of trying again.
  warmth = Warmth::Unusable;
  try {
    ScanResult scanned = ScanEffect("float4 VS() : POSITION { return 0; }\nfloat4 PS() : COLOR { return 1; }\n"
                                    "technique T { pass P { VertexShader = compile vs_2_0 VS(); "
                                    "PixelShader = compile ps_2_0 PS(); } }\n",
                                    "warm-up.fx");
    const PassDescription& pass = scanned.description.techniques.at(0).passes.at(0);
    // Both kinds of stage are compiled only for what glslang builds on the way; the results are
    // dropped.
    CompileStage(scanned.description, ShaderStage::Vertex, pass.vertexShader, "");
    CompileStage(scanned.description, ShaderStage::Pixel, pass.pixelShader, "");
    warmth = Warmth::Warm;
  } catch (const std::bad_alloc&) {
  }
  return warmth == Warmth::Warm;
}

std::string StoppedLine(const EffectDescription& effect, const ShaderCompile& shader, const std::string& reason) {
  return ErrorLine(effect.fileName, shader.line,
                   "the effect compiler stopped: " + reason + " (compiling " + shader.entry + " for " + shader.profile + ")");
}

}  // namespace

std::string StageKey(const EffectDescription& effect, ShaderStage stage, const ShaderCompile& shader,
                     const std::string& positionFixupGlsl) {
  // The fix-up is part of the key because it ends up in the vertex GLSL. Pixel stages carry it
  // too, so a changed fix-up misses the cache for both kinds.
  std::string key = EffectStages::RequestName(stage, shader);
  AppendField(key, positionFixupGlsl);
  AppendField(key, effect.source);
  return key;
}

EffectStages::EffectStages(const EffectDescription& effect, const std::string& positionFixupGlsl,
                           const StageCache& cache) {
  for (const TechniqueDescription& technique : effect.techniques) {
    for (const PassDescription& pass : technique.passes) {
      // A pass without both shaders adds no request, so Stage has nothing for it unless a complete
      // pass names the same stage.
      if (pass.vertexShader.profile.empty() || pass.pixelShader.profile.empty()) continue;
      for (auto [stage, shader] : {std::pair{ShaderStage::Vertex, &pass.vertexShader},
                                   std::pair{ShaderStage::Pixel, &pass.pixelShader}}) {
        // The size before the push is the index the new request will get. Two passes that share a
        // vertex shader but not a pixel shader give three requests: 0 and 1 from the first pass,
        // then only 2 from the second.
        auto [at, added] = requestIndex_.emplace(RequestName(stage, *shader), requests_.size());
        if (added) requests_.push_back({stage, *shader, {}});
      }
    }
  }
  std::vector<std::string> keys;
  std::vector<size_t> missing;
  for (size_t i = 0; i < requests_.size(); ++i) {
    // keys runs parallel to requests_, and missing holds indices that are valid in both.
    keys.push_back(StageKey(effect, requests_[i].stage, requests_[i].shader, positionFixupGlsl));
    if (std::optional<CompiledStage> cached = cache.Find(keys.back())) requests_[i].compiled = std::move(*cached);
    else missing.push_back(i);
  }
  if (!missing.empty()) CompileMissing(effect, positionFixupGlsl, missing, cache, keys);
  for (const Request& request : requests_) errors_ += request.compiled.errors;
}

void EffectStages::CompileMissing(const EffectDescription& effect, const std::string& positionFixupGlsl,
                                  const std::vector<size_t>& missing, const StageCache& cache,
                                  const std::vector<std::string>& keys) {
  if (!WarmUpTheCompiler()) {
    const Request& first = requests_[missing.front()];
    // Only the first missing stage carries the message, so Errors reports the failure once.
    requests_[missing.front()].compiled.errors = StoppedLine(effect, first.shader, "it ran out of memory");
    outOfMemory_ = true;
    return;
  }
  // Each stage is sent as soon as it is compiled, so those done before a stop are not lost with
  // the child. The child's own changes to memory do not come back; the records are the only way
  // out.
  JobResult result = RunIsolated([&](const RecordSink& send) {
    for (size_t index : missing) {
      const Request& request = requests_[index];
      send(EncodeStage(CompileStage(effect, request.stage, request.shader, positionFixupGlsl)));
    }
  });
  for (size_t i = 0; i < missing.size(); ++i) {
    Request& request = requests_[missing[i]];
    // Record i belongs to missing[i]. With missing {0, 2, 3} and two good records, requests 0 and
    // 2 are filled and request 3 gets the error line.
    if (i < result.records.size() && DecodeStage(result.records[i], request.compiled)) {
      // A stage with errors is not stored, so it is compiled again the next time.
      if (request.compiled.errors.empty()) cache.Store(keys[missing[i]], request.compiled);
      continue;
    }
    // The stage the compiler was working on when it stopped; the ones after it were not begun.
    bool finished = result.outcome == JobOutcome::Finished;
    request.compiled.errors = StoppedLine(effect, request.shader, finished ? "its result was cut off" : result.reason);
    break;
  }
  if (result.outcome == JobOutcome::OutOfMemory) outOfMemory_ = true;
}

const CompiledStage& EffectStages::Stage(ShaderStage stage, const ShaderCompile& shader) const {
  // Both at calls throw std::out_of_range for a stage that the constructor did not collect.
  return requests_.at(requestIndex_.at(RequestName(stage, shader))).compiled;
}

// The line of the compile statement is left out, so equal statements on different lines share one
// request, and its errors show the line of the first.
std::string EffectStages::RequestName(ShaderStage stage, const ShaderCompile& shader) {
  std::string name;
  AppendField(name, stage == ShaderStage::Vertex ? "vertex" : "pixel");
  AppendField(name, shader.profile);
  AppendField(name, shader.entry);
  AppendField(name, shader.arguments);
  return name;
}

}  // namespace platform::d3dx9
