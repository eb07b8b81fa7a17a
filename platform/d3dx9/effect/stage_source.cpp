/*
 * Turns an effect's source into the text compiled for one entry point. StageSource collects
 * semantic replacements from the entry's return value and parameters, merges them with the edits
 * the effect already carries, and applies them all in one pass over the source. Offsets in both
 * sets refer to the unedited source, so nothing may be applied before the sets are merged and
 * sorted.
 */
#include "stage_source.h"

#include <algorithm>
#include <cctype>


namespace platform::d3dx9 {
namespace {

const StructDescription* FindStruct(const EffectDescription& effect, const std::string& name) {
  for (const StructDescription& structure : effect.structs) {
    if (structure.name == name) return &structure;
  }
  return nullptr;
}

// An empty result means the semantic stays as written. The lookup uses the canonical form, so a
// pixel output "color" becomes COLOR0 and then SV_Target0. A vertex POSITION is replaced only as
// an output; as an input it remains an ordinary attribute.
std::string SystemSemantic(ShaderStage stage, bool isOutput, const std::string& semantic) {
  std::string canonical = CanonicalSemantic(semantic);
  if (stage == ShaderStage::Vertex) return isOutput && canonical == "POSITION0" ? "SV_Position" : "";
  if (!isOutput) return canonical == "POSITION0" || canonical == "VPOS0" ? "SV_Position" : "";
  if (canonical.rfind("COLOR", 0) == 0) return "SV_Target" + canonical.substr(5);
  return canonical == "DEPTH0" ? "SV_Depth" : "";
}

class SemanticRewriter {
 public:
  SemanticRewriter(const EffectDescription& effect, ShaderStage stage) : effect_(effect), stage_(stage) {}

  void Rewrite(const SemanticSite& site, const std::string& type, bool isOutput) {
    if (!site.semantic.empty()) RewriteSite(site, isOutput);
    // A type that names no struct of the effect, such as float4, has no members to visit. Only
    // direct members are rewritten; structs nested inside them are not followed.
    if (const StructDescription* structure = FindStruct(effect_, type)) {
      for (const StructMember& member : structure->members) {
        if (!member.semantic.semantic.empty()) RewriteSite(member.semantic, isOutput);
      }
    }
  }

  // Two parameters of the same struct type record the same member sites twice. Sorting brings
  // equal offsets together so that unique can drop the repeats, which ApplyEdits could not take.
  std::vector<TextEdit> Edits() {
    std::sort(edits_.begin(), edits_.end(), [](const TextEdit& a, const TextEdit& b) { return a.offset < b.offset; });
    edits_.erase(std::unique(edits_.begin(), edits_.end(),
                             [](const TextEdit& a, const TextEdit& b) { return a.offset == b.offset; }),
                 edits_.end());
    return edits_;
  }

 private:
  void RewriteSite(const SemanticSite& site, bool isOutput) {
    std::string replacement = SystemSemantic(stage_, isOutput, site.semantic);
    // The length is that of the semantic as written, not of its canonical form: "COLOR" covers
    // five characters although it is looked up as COLOR0.
    if (!replacement.empty()) edits_.push_back({site.offset, site.semantic.size(), replacement});
  }

  const EffectDescription& effect_;
  ShaderStage stage_;
  std::vector<TextEdit> edits_;
};

}  // namespace

std::string ApplyEdits(const std::string& source, const std::vector<TextEdit>& edits) {
  std::string result;
  result.reserve(source.size());
  size_t position = 0;
  for (const TextEdit& edit : edits) {
    // Copies the text between the previous edit and this one. An edit starting before position
    // would make the unsigned subtraction wrap, hence the need for sorted edits that do not
    // overlap.
    result.append(source, position, edit.offset - position);
    result += edit.replacement;
    size_t newlines = std::count(source.begin() + edit.offset, source.begin() + edit.offset + edit.length, '\n');
    // Puts back the line breaks of the replaced text, so everything after the edit keeps its line
    // number.
    result.append(newlines, '\n');
    position = edit.offset + edit.length;
  }
  result.append(source, position);
  return result;
}

const FunctionDescription* FindFunction(const EffectDescription& effect, const std::string& name) {
  for (const FunctionDescription& function : effect.functions) {
    if (function.name == name) return &function;
  }
  return nullptr;
}

std::string StageSource(const EffectDescription& effect, ShaderStage stage, const FunctionDescription& entry) {
  SemanticRewriter rewriter(effect, stage);
  rewriter.Rewrite(entry.returnSemantic, entry.returnType, true);
  for (const FunctionParameter& parameter : entry.parameters) {
    rewriter.Rewrite(parameter.semantic, parameter.type, parameter.isOutput);
  }
  std::vector<TextEdit> edits = effect.edits;
  std::vector<TextEdit> semantics = rewriter.Edits();
  edits.insert(edits.end(), semantics.begin(), semantics.end());
  // Each list may be in order by itself, but the joined one is not, and ApplyEdits only moves
  // forward.
  std::sort(edits.begin(), edits.end(), [](const TextEdit& a, const TextEdit& b) { return a.offset < b.offset; });
  return ApplyEdits(effect.source, edits);
}

std::string CanonicalSemantic(const std::string& semantic) {
  std::string upper = semantic;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.empty() || !std::isdigit(static_cast<unsigned char>(upper.back()))) upper += '0';
  return upper;
}

}  // namespace platform::d3dx9
