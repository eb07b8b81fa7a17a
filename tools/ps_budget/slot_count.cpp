// Cost table, in pixel shader 2.0 instruction slots. Every arithmetic instruction works on up to
// four components at once, so a vector operation costs what a scalar one does, except where the
// instruction itself is scalar (rcp, rsq, exp, log: one slot per component computed).
//
//   add, sub, mul, mad, dp2/dp3/dp4, min, max, abs, frc       1
//   a mul whose only use is an add or sub                     0 (the two make one mad)
//   a two-component dot product whose only use is an add      0 (the two make one dp2add)
//   negation, swizzle, component extraction                   0 (source modifiers)
//   saturate of a single-use arithmetic result                0 (the _sat result modifier)
//   saturate of anything else                                 1 (mov_sat); clamp to other bounds 2
//   a comparison                                              1 (the sub feeding cmp), 0 against
//                                                             a constant zero; == and != 2
//   select (?:, a branch made into a select, a phi)           1 (cmp)
//   logical and / or                                          1; not 0 (cmp's operands swap)
//   x / y                                                     1 (mul) for a constant y, else rcp
//                                                             per component of y plus the mul
//   lerp 2 (lrp), step 2 (sub + cmp; 1 against zero), floor 2 (frc + sub)
//   rcp, rsq, exp2, log2 per component 1; sqrt 2; exp, log 2; pow 3; sin, cos 8 (sincos)
//   length 3 (dp + rsq + rcp), normalize 3 (dp + rsq + mul), distance 4, cross 2
//   integer add, sub, mul, comparison as the float ones; float to integer 2 (frc + sub); back 0
//   matrix times vector                                       1 per result component
//   building a vector from parts                              1 mov per source that is not
//     written in place: parts extracted from one register with one sign share a mov, all
//     constant parts share one, a single-use arithmetic result is written straight into its
//     component (write mask), a splat of one scalar is a replicate swizzle (0)
//   writing the colour output                                 1 (oC0 takes only mov)
//   texld 1 texture slot, and a mov when its coordinates are not a register's xy, unswizzled;
//   texkill (discard) 1 texture slot
//
// The dependent-read level of a texture read is one more than the highest level among the
// reads its coordinates are computed from (inputs and constants are level 0), so a read at
// coordinates computed from the interpolated inputs alone is level 1. Texture reads with an
// explicit level of detail or gradients, loops left after unrolling and calls are violations.
// Lenient where ps_2_0 is stricter: any swizzle is free (ps_2_0 has only a few), and registers
// are not counted (at most twelve temporaries).
#include "slot_count.h"

#include <glslang/SPIRV/GLSL.std.450.h>
#define SPV_ENABLE_UTILITY_CODE
#include <glslang/SPIRV/spirv.hpp>
#include <spirv-tools/optimizer.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace ps_budget {
namespace {

struct Instruction {
  spv::Op op;
  std::vector<unsigned> words;  // after the opcode word
};

constexpr unsigned kFloatOne = 0x3f800000;

class Module {
 public:
  explicit Module(const std::vector<unsigned>& words) {
    for (size_t at = 5; at < words.size();) {
      unsigned count = words[at] >> 16;
      if (count == 0 || at + count > words.size()) {
        error_ = "the SPIR-V is cut short";
        return;
      }
      Instruction instruction{static_cast<spv::Op>(words[at] & 0xffff),
                              std::vector<unsigned>(words.begin() + at + 1, words.begin() + at + count)};
      Record(instruction, instructions_.size());
      instructions_.push_back(std::move(instruction));
      at += count;
    }
  }

  const std::string& Error() const { return error_; }
  const std::vector<Instruction>& Instructions() const { return instructions_; }

  const Instruction* Definition(unsigned id) const {
    auto found = definitions_.find(id);
    return found == definitions_.end() ? nullptr : &instructions_[found->second];
  }
  int Uses(unsigned id) const {
    auto found = uses_.find(id);
    return found == uses_.end() ? 0 : found->second;
  }
  // The one instruction using id, when it has exactly one use.
  const Instruction* OnlyUser(unsigned id) const {
    auto found = onlyUser_.find(id);
    return Uses(id) == 1 && found != onlyUser_.end() ? &instructions_[found->second] : nullptr;
  }

  bool IsConstant(unsigned id) const {
    const Instruction* definition = Definition(id);
    if (!definition) return false;
    switch (definition->op) {
      case spv::OpConstant: case spv::OpConstantComposite: case spv::OpConstantNull: case spv::OpConstantTrue:
      case spv::OpConstantFalse: case spv::OpUndef: return true;
      default: return false;
    }
  }
  // Every component of the constant equals bits (0 for +0.0).
  bool IsConstantEqualTo(unsigned id, unsigned bits) const {
    const Instruction* definition = Definition(id);
    if (!definition) return false;
    if (definition->op == spv::OpConstantNull) return bits == 0;
    if (definition->op == spv::OpConstant) return definition->words.size() == 3 && definition->words[2] == bits;
    if (definition->op != spv::OpConstantComposite) return false;
    for (size_t i = 2; i < definition->words.size(); ++i)
      if (!IsConstantEqualTo(definition->words[i], bits)) return false;
    return true;
  }
  bool IsZero(unsigned id) const { return IsConstantEqualTo(id, 0); }

  // Components of a value of this type (1 for a scalar).
  int Components(unsigned typeId) const {
    const Instruction* type = Definition(typeId);
    return type && type->op == spv::OpTypeVector ? static_cast<int>(type->words[2]) : 1;
  }
  int ComponentsOf(unsigned id) const {
    const Instruction* definition = Definition(id);
    return definition && HasResultType(definition->op) ? Components(definition->words[0]) : 1;
  }

  spv::StorageClass VariableClass(unsigned id) const {
    const Instruction* definition = Definition(id);
    return definition && definition->op == spv::OpVariable ? static_cast<spv::StorageClass>(definition->words[2])
                                                            : spv::StorageClassMax;
  }

  // Results of these instructions come first, then their type (OpXxx <type> <result>).
  static bool HasResultType(spv::Op op) {
    bool hasResult = false, hasType = false;
    spv::HasResultAndType(op, &hasResult, &hasType);
    return hasResult && hasType;
  }

 private:
  void Record(const Instruction& instruction, size_t index) {
    bool hasResult = false, hasType = false;
    spv::HasResultAndType(instruction.op, &hasResult, &hasType);
    size_t operandsFrom = 0;
    if (hasResult) {
      size_t resultAt = hasType ? 1 : 0;
      if (instruction.words.size() <= resultAt) return;
      definitions_[instruction.words[resultAt]] = index;
      operandsFrom = resultAt + 1;
    }
    if (instruction.op == spv::OpName || instruction.op == spv::OpMemberName || instruction.op == spv::OpDecorate ||
        instruction.op == spv::OpMemberDecorate || instruction.op == spv::OpDecorateString ||
        instruction.op == spv::OpMemberDecorateString || instruction.op == spv::OpEntryPoint ||
        instruction.op == spv::OpExecutionMode || instruction.op == spv::OpExtInst)
      operandsFrom = instruction.op == spv::OpExtInst ? 4 : instruction.words.size();
    for (size_t i = operandsFrom; i < instruction.words.size(); ++i) {
      unsigned id = instruction.words[i];
      ++uses_[id];
      onlyUser_[id] = index;
    }
  }

  std::vector<Instruction> instructions_;
  std::map<unsigned, size_t> definitions_;
  std::map<unsigned, int> uses_;
  std::map<unsigned, size_t> onlyUser_;
  std::string error_;
};

// Pixel shader 2.0 has no loops: every loop is asked to unroll, as its compiler must.
std::vector<unsigned> AskEveryLoopToUnroll(std::vector<unsigned> words) {
  for (size_t at = 5; at < words.size(); at += words[at] >> 16) {
    unsigned count = words[at] >> 16;
    if (count == 0) break;
    if ((words[at] & 0xffff) == spv::OpLoopMerge && count >= 4)
      words[at + 3] = (words[at + 3] & ~spv::LoopControlDontUnrollMask) | spv::LoopControlUnrollMask;
  }
  return words;
}

std::vector<unsigned> Optimise(const std::vector<unsigned>& input, std::string& error) {
  std::vector<unsigned> spirv = AskEveryLoopToUnroll(input);
  spvtools::Optimizer optimizer(SPV_ENV_UNIVERSAL_1_0);
  optimizer.SetMessageConsumer([&error](spv_message_level_t level, const char*, const spv_position_t&, const char* message) {
    if (level <= SPV_MSG_ERROR) error += std::string(message) + "\n";
  });
  optimizer.RegisterPerformancePasses();
  optimizer.RegisterPass(spvtools::CreateLoopUnrollPass(true));
  optimizer.RegisterPerformancePasses();
  optimizer.RegisterPass(spvtools::CreateIfConversionPass());
  optimizer.RegisterPerformancePasses();
  std::vector<unsigned> optimised;
  // The validator turns away a malformed module before the optimiser or the count reads it.
  spvtools::OptimizerOptions options;
  options.set_run_validator(true);
  if (!optimizer.Run(spirv.data(), spirv.size(), &optimised, options) && error.empty()) error = "the optimiser failed";
  return optimised;
}

class Counter {
 public:
  explicit Counter(const Module& module) : module_(module) {}

  SlotCount Count() {
    CountInputs();
    for (const Instruction& instruction : module_.Instructions()) {
      if (!count_.error.empty()) break;
      Visit(instruction);
    }
    return count_;
  }

 private:
  void CountInputs() {
    std::map<unsigned, std::string> semantics;
    std::set<unsigned> builtIns;
    for (const Instruction& instruction : module_.Instructions()) {
      if (instruction.op == spv::OpDecorate && instruction.words.size() >= 2 && instruction.words[1] == spv::DecorationBuiltIn)
        builtIns.insert(instruction.words[0]);
      if (instruction.op == spv::OpDecorateString && instruction.words.size() >= 3 &&
          instruction.words[1] == spv::DecorationHlslSemanticGOOGLE)
        semantics[instruction.words[0]] = reinterpret_cast<const char*>(&instruction.words[2]);
    }
    for (const Instruction& instruction : module_.Instructions()) {
      if (instruction.op != spv::OpVariable || instruction.words[2] != spv::StorageClassInput) continue;
      unsigned id = instruction.words[1];
      if (builtIns.count(id)) continue;
      std::string semantic = semantics[id];
      std::transform(semantic.begin(), semantic.end(), semantic.begin(), [](unsigned char c) { return std::toupper(c); });
      ++(semantic.starts_with("COLOR") ? count_.colorInputs : count_.texcoordInputs);
    }
  }

  int Level(unsigned id) const {
    auto found = levels_.find(id);
    return found == levels_.end() ? 0 : found->second;
  }

  void SetLevel(unsigned result, const std::vector<unsigned>& words, size_t operandsFrom, int extra) {
    int level = 0;
    for (size_t i = operandsFrom; i < words.size(); ++i) level = std::max(level, Level(words[i]));
    levels_[result] = level + extra;
    count_.dependentLevels = std::max(count_.dependentLevels, levels_[result]);
  }

  bool IsArithmetic(unsigned id) const { return arithmetic_.count(id) != 0; }
  bool WrittenInPlace(unsigned id) const { return IsArithmetic(id) && module_.Uses(id) == 1; }

  // Movs that gather these parts into one register (see the table).
  int GatherCost(const std::vector<unsigned>& parts) const {
    std::set<unsigned> first(parts.begin(), parts.end());
    if (first.size() == 1) return 0;
    bool anyConstant = false;
    std::set<std::pair<unsigned, bool>> sources;
    std::map<unsigned, int> extractedFrom;  // parts taken from each source by a single-use extraction
    for (unsigned part : parts) {
      const Instruction* definition = module_.Definition(part);
      if (definition && definition->op == spv::OpCompositeExtract && module_.Uses(part) == 1)
        ++extractedFrom[definition->words[2]];
    }
    for (unsigned part : parts) {
      if (module_.IsConstant(part)) {
        anyConstant = true;
        continue;
      }
      if (WrittenInPlace(part)) continue;
      unsigned source = part;
      bool negated = false;
      const Instruction* definition = module_.Definition(source);
      if (definition && definition->op == spv::OpFNegate) {
        negated = true;
        source = definition->words[2];
        definition = module_.Definition(source);
      }
      if (definition && definition->op == spv::OpCompositeExtract) {
        source = definition->words[2];
        // An arithmetic result used only by these parts was written into their components.
        if (!negated && IsArithmetic(source) && module_.Uses(source) == extractedFrom[source]) continue;
      }
      sources.insert({source, negated});
    }
    return static_cast<int>(sources.size()) + (anyConstant ? 1 : 0);
  }

  // texld takes its coordinates from a register's first components, unswizzled: other parts of
  // a register are moved there first.
  bool MovesCoordinate(unsigned coordinate) const {
    const Instruction* shuffle = module_.Definition(coordinate);
    if (!shuffle || shuffle->op != spv::OpVectorShuffle) return false;
    const std::vector<unsigned>& w = shuffle->words;
    unsigned firstLength = module_.ComponentsOf(w[2]);
    for (size_t i = 4; i < w.size(); ++i) {
      bool fromFirst = w[i] < firstLength;
      unsigned component = fromFirst ? w[i] : w[i] - firstLength;
      if (component != i - 4 || (fromFirst ? w[2] : w[3]) != (w[4] < firstLength ? w[2] : w[3])) return true;
    }
    return false;
  }

  int ExtendedCost(const Instruction& instruction) {
    const std::vector<unsigned>& w = instruction.words;
    int components = module_.Components(w[0]);
    auto operand = [&w](size_t n) { return w[4 + n]; };
    switch (w[3]) {
      case GLSLstd450Fma: case GLSLstd450FAbs: case GLSLstd450FMin: case GLSLstd450FMax: case GLSLstd450NMin: case GLSLstd450NMax:
      case GLSLstd450Fract: return 1;
      case GLSLstd450FClamp: case GLSLstd450NClamp:
        if (module_.IsZero(operand(1)) && module_.IsConstantEqualTo(operand(2), kFloatOne))
          return WrittenInPlace(operand(0)) ? 0 : 1;
        return 2;
      case GLSLstd450FMix: return 2;
      case GLSLstd450Step: return module_.IsZero(operand(0)) || module_.IsZero(operand(1)) ? 1 : 2;
      case GLSLstd450Floor: return 2;
      case GLSLstd450InverseSqrt: case GLSLstd450Exp2: case GLSLstd450Log2: return components;
      case GLSLstd450Sqrt: case GLSLstd450Exp: case GLSLstd450Log: return 2 * components;
      case GLSLstd450Pow: return 3 * components;
      case GLSLstd450Sin: case GLSLstd450Cos: return 8 * components;
      case GLSLstd450Length: case GLSLstd450Normalize: return 3;
      case GLSLstd450Distance: return 4;
      case GLSLstd450Cross: return 2;
      default:
        count_.error = "no pixel shader 2.0 cost for GLSL.std.450 instruction " + std::to_string(w[3]);
        return 0;
    }
  }

  // Arithmetic slots of an instruction with a result; -1 for one that is not arithmetic at all.
  int ArithmeticCost(const Instruction& instruction) {
    const std::vector<unsigned>& w = instruction.words;
    switch (instruction.op) {
      case spv::OpDot: {
        const Instruction* user = module_.OnlyUser(w[1]);
        bool fused = module_.ComponentsOf(w[2]) == 2 && user && user->op == spv::OpFAdd && fusedInto_.insert(user).second;
        return fused ? 0 : 1;
      }
      case spv::OpFAdd: case spv::OpFSub: case spv::OpSelect: case spv::OpPhi:
      case spv::OpLogicalAnd: case spv::OpLogicalOr:
        return 1;
      case spv::OpFMul: case spv::OpVectorTimesScalar: {
        const Instruction* user = module_.OnlyUser(w[1]);
        bool fused = user && (user->op == spv::OpFAdd || user->op == spv::OpFSub) && fusedInto_.insert(user).second;
        return fused ? 0 : 1;
      }
      case spv::OpFDiv: {
        unsigned divisor = w[3];
        if (module_.IsConstant(divisor)) return 1;
        const Instruction* splat = module_.Definition(divisor);
        bool scalar = module_.ComponentsOf(divisor) == 1 ||
                      (splat && splat->op == spv::OpCompositeConstruct &&
                       std::set<unsigned>(splat->words.begin() + 2, splat->words.end()).size() == 1);
        return (scalar ? 1 : module_.ComponentsOf(divisor)) + 1;
      }
      case spv::OpFOrdLessThan: case spv::OpFOrdGreaterThan: case spv::OpFOrdLessThanEqual:
      case spv::OpFOrdGreaterThanEqual: case spv::OpFUnordLessThan: case spv::OpFUnordGreaterThan:
      case spv::OpFUnordLessThanEqual: case spv::OpFUnordGreaterThanEqual:
        return module_.IsZero(w[2]) || module_.IsZero(w[3]) ? 0 : 1;
      case spv::OpFOrdEqual: case spv::OpFOrdNotEqual: case spv::OpFUnordEqual: case spv::OpFUnordNotEqual:
        return module_.IsZero(w[2]) || module_.IsZero(w[3]) ? 1 : 2;
      // Integers are floats in pixel shader 2.0.
      case spv::OpIAdd: case spv::OpISub: case spv::OpIMul: return 1;
      case spv::OpSLessThan: case spv::OpSGreaterThan: case spv::OpSLessThanEqual: case spv::OpSGreaterThanEqual:
      case spv::OpULessThan: case spv::OpUGreaterThan: case spv::OpULessThanEqual: case spv::OpUGreaterThanEqual:
        return module_.IsZero(w[2]) || module_.IsZero(w[3]) ? 0 : 1;
      case spv::OpIEqual: case spv::OpINotEqual: return module_.IsZero(w[2]) || module_.IsZero(w[3]) ? 1 : 2;
      case spv::OpConvertFToS: case spv::OpConvertFToU: return 2;  // frc and sub
      case spv::OpMatrixTimesVector: case spv::OpVectorTimesMatrix: return module_.Components(w[0]);
      case spv::OpExtInst: return ExtendedCost(instruction);
      case spv::OpCompositeConstruct: return GatherCost(std::vector<unsigned>(w.begin() + 2, w.end()));
      case spv::OpVectorShuffle: {
        std::vector<unsigned> parts;
        unsigned firstLength = module_.ComponentsOf(w[2]);
        for (size_t i = 4; i < w.size(); ++i) parts.push_back(w[i] < firstLength ? w[2] : w[3]);
        return GatherCost(parts);
      }
      case spv::OpFNegate: case spv::OpCompositeExtract: case spv::OpLogicalNot: case spv::OpLoad:
      case spv::OpAccessChain: case spv::OpSampledImage: case spv::OpCopyObject: case spv::OpConvertSToF:
      case spv::OpConvertUToF:
        return -1;
      default:
        count_.error = "no pixel shader 2.0 cost for SPIR-V instruction " + std::to_string(instruction.op);
        return 0;
    }
  }

  void Visit(const Instruction& instruction) {
    const std::vector<unsigned>& w = instruction.words;
    switch (instruction.op) {
      case spv::OpFunction: inFunction_ = true; return;
      case spv::OpFunctionEnd: inFunction_ = false; return;
      case spv::OpLoopMerge:
        count_.violations.push_back("a loop is left after unrolling (pixel shader 2.0 has no flow control)");
        return;
      case spv::OpFunctionCall: count_.violations.push_back("a function call is left after inlining"); return;
      case spv::OpKill: ++count_.texture; return;
      case spv::OpStore:
        if (module_.VariableClass(w[0]) == spv::StorageClassOutput) ++count_.arithmetic;
        return;
      case spv::OpImageSampleImplicitLod: case spv::OpImageSampleProjImplicitLod:
        ++count_.texture;
        count_.arithmetic += MovesCoordinate(w[3]) ? 1 : 0;
        SetLevel(w[1], w, 3, 1);
        return;
      case spv::OpImageSampleExplicitLod: case spv::OpImageSampleProjExplicitLod:
        ++count_.texture;
        SetLevel(w[1], w, 3, 1);
        count_.violations.push_back("a texture read with an explicit level of detail or gradients (ps_3_0)");
        return;
      default: break;
    }
    if (!inFunction_ || !Module::HasResultType(instruction.op) || instruction.op == spv::OpVariable ||
        instruction.op == spv::OpFunctionParameter)
      return;
    SetLevel(w[1], w, 2, 0);
    int cost = ArithmeticCost(instruction);
    if (cost < 0) return;
    count_.arithmetic += cost;
    bool saturated = instruction.op == spv::OpExtInst && cost == 0;  // a _sat on its operand's instruction
    if (cost > 0 || saturated) arithmetic_.insert(w[1]);
  }

  const Module& module_;
  SlotCount count_;
  bool inFunction_ = false;
  std::map<unsigned, int> levels_;
  std::set<unsigned> arithmetic_;         // results of instructions that cost slots
  std::set<const Instruction*> fusedInto_;  // adds that already took a mul into a mad
};

}  // namespace

SlotCount CountPixelStage(const std::vector<unsigned>& spirv) {
  SlotCount count;
  if (spirv.size() < 5 || spirv[0] != spv::MagicNumber) {
    count.error = "not a SPIR-V module";
    return count;
  }
  std::vector<unsigned> optimised = Optimise(spirv, count.error);
  if (!count.error.empty()) return count;
  Module module(optimised);
  if (!module.Error().empty()) {
    count.error = module.Error();
    return count;
  }
  SlotCount counted = Counter(module).Count();
  counted.optimised = std::move(optimised);
  return counted;
}

std::vector<std::string> Ps20Excesses(const SlotCount& count) {
  std::vector<std::string> excesses;
  auto check = [&excesses](const char* what, int value, int limit) {
    if (value > limit) excesses.push_back(std::string(what) + " " + std::to_string(value) + " > " + std::to_string(limit));
  };
  check("arithmetic slots", count.arithmetic, kArithmeticSlots);
  check("texture slots", count.texture, kTextureSlots);
  check("dependent texture levels", count.dependentLevels, kDependentLevels);
  check("texture coordinate inputs", count.texcoordInputs, kTexcoordInputs);
  check("colour inputs", count.colorInputs, kColorInputs);
  excesses.insert(excesses.end(), count.violations.begin(), count.violations.end());
  return excesses;
}

}  // namespace ps_budget
