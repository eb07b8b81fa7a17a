/*
 * Scans an effect's text, compiles the pixel shader of each pass that has one to SPIR-V and counts
 * its slots, keeping the passes in technique order. The first failure ends the work, so a result
 * with an error may still hold the passes measured before it.
 */
#include "effect_budget.h"

#include "effect/effect_scanner.h"
#include "effect/hlsl_compiler.h"
#include "effect/stage_source.h"

namespace ps_budget {

using namespace platform::d3dx9;

EffectBudget MeasureEffect(const std::string& text, const std::string& fileName) {
  EffectBudget budget;
  ScanResult scanned = ScanEffect(text, fileName);
  if (!scanned.error.empty()) {
    budget.error = fileName + "(" + std::to_string(scanned.errorLine) + "): " + scanned.error;
    return budget;
  }
  for (const TechniqueDescription& technique : scanned.description.techniques) {
    for (const PassDescription& pass : technique.passes) {
      if (pass.pixelShader.profile.empty()) continue;
      StageSpirv spirv = CompileStageToSpirv(scanned.description, ShaderStage::Pixel, pass.pixelShader);
      if (!spirv.errors.empty()) {
        budget.error = spirv.errors;
        return budget;
      }
      PassBudget measured{technique.name, pass.name, pass.pixelShader.profile, CountPixelStage(spirv.words)};
      // The counter's messages do not say which pass they concern, so the technique and pass names
      // are put in front.
      if (!measured.count.error.empty()) {
        budget.error = technique.name + "/" + pass.name + ": " + measured.count.error;
        return budget;
      }
      budget.passes.push_back(std::move(measured));
    }
  }
  return budget;
}

}  // namespace ps_budget
