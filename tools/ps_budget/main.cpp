// ps_budget [--spirv PREFIX] EFFECT.fx [NAME=VALUE ...]: counts the pixel stage of every pass as pixel shader 2.0
// does (instruction slots, texture reads, dependent levels, interpolated inputs) and says which
// ps_2_0 limits a ps_2_0 stage exceeds. Each NAME=VALUE becomes a #define line before the text
// (so error lines move down by one per definition). Exits 0 when every ps_2_0 stage fits, 1 when
// one does not, 2 when the effect cannot be read or compiled. --spirv writes the SPIR-V counted
// for each pass to PREFIX<technique>.<pass>.spv (for spirv-dis).
#include <fstream>
#include <iostream>
#include <sstream>

#include "effect_budget.h"

namespace {

std::string Definitions(int argc, char** argv, int first, bool& ok) {
  std::string lines;
  for (int i = first; i < argc; ++i) {
    std::string definition = argv[i];
    size_t equals = definition.find('=');
    if (equals == 0 || equals == std::string::npos || definition.find('\n') != std::string::npos) {
      std::cerr << "ps_budget: '" << definition << "' is not NAME=VALUE\n";
      ok = false;
      return "";
    }
    lines += "#define " + definition.substr(0, equals) + " " + definition.substr(equals + 1) + "\n";
  }
  return lines;
}

bool WriteSpirv(const std::string& path, const std::vector<unsigned>& words) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * sizeof(unsigned)));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  int at = 1;
  std::string spirvPrefix;
  if (argc > 2 && std::string(argv[1]) == "--spirv") {
    spirvPrefix = argv[2];
    at = 3;
  }
  if (argc <= at) {
    std::cerr << "usage: ps_budget [--spirv PREFIX] EFFECT.fx [NAME=VALUE ...]\n";
    return 2;
  }
  bool ok = true;
  std::string definitions = Definitions(argc, argv, at + 1, ok);
  if (!ok) return 2;
  std::ifstream file(argv[at], std::ios::binary);
  if (!file) {
    std::cerr << "ps_budget: cannot read " << argv[at] << "\n";
    return 2;
  }
  std::ostringstream text;
  text << file.rdbuf();
  ps_budget::EffectBudget budget = ps_budget::MeasureEffect(definitions + text.str(), argv[at]);
  if (!budget.error.empty()) {
    std::cerr << budget.error << (budget.error.ends_with('\n') ? "" : "\n");
    return 2;
  }
  int result = 0;
  for (const ps_budget::PassBudget& pass : budget.passes) {
    const ps_budget::SlotCount& c = pass.count;
    std::string spirvPath = spirvPrefix + pass.technique + "." + pass.pass + ".spv";
    if (!spirvPrefix.empty() && !WriteSpirv(spirvPath, c.optimised)) {
      std::cerr << "ps_budget: cannot write " << spirvPath << "\n";
      return 2;
    }
    std::cout << pass.technique << "/" << pass.pass << " " << pass.profile << ": " << c.arithmetic << " arithmetic (of "
              << ps_budget::kArithmeticSlots << "), " << c.texture << " texture (of " << ps_budget::kTextureSlots
              << "), " << c.dependentLevels << " dependent levels (of " << ps_budget::kDependentLevels << "), "
              << c.texcoordInputs << " texture coordinates (of " << ps_budget::kTexcoordInputs << "), "
              << c.colorInputs << " colours (of " << ps_budget::kColorInputs << ")\n";
    if (pass.profile != "ps_2_0") continue;
    for (const std::string& excess : ps_budget::Ps20Excesses(c)) {
      std::cout << "  over ps_2_0: " << excess << "\n";
      result = 1;
    }
  }
  return result;
}
