/*
 * Turns one HLSL entry point into GLSL by way of SPIR-V. CompileStage has the request checked,
 * glslang parse and link the stage's source, and SPIRV-Cross write GLSL 330 from the resulting
 * words. Between parsing the SPIR-V and writing the GLSL, RenameInterface names inputs and outputs
 * after their semantics, so that the two stages and the attribute binding agree on names. A vertex
 * stage finally gets a new main that applies the position fix-up. Each step reports failure
 * through a non-empty errors string, and the next one runs only when it is empty.
 */
#include "hlsl_compiler.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/build_info.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <spirv_cross_c.h>

#include <memory>
#include <mutex>

#include "bracket_nesting.h"
#include "effect_code_digest.h"
#include "error_line.h"
#include "glslang_log.h"

namespace platform::d3dx9 {
namespace {

// glslang must be initialized once per process before it parses anything; call_once also makes
// threads that arrive together wait until that is done.
void InitializeGlslangOnce() {
  static std::once_flag once;
  std::call_once(once, [] { glslang::InitializeProcess(); });
}

// vs_1_1 ... ps_3_0 for the stage, with the x and sw minor forms.
bool IsProfileFor(ShaderStage stage, std::string_view profile) {
  // The size test comes before the indexing below: with six characters, positions 3 and 4 and a
  // minor part exist. "vs_2_0" gives '2', '_' and "0"; "ps_2_sw" gives the minor part "sw".
  if (!profile.starts_with(stage == ShaderStage::Vertex ? "vs_" : "ps_") || profile.size() < 6) return false;
  std::string_view minor = profile.substr(5);
  return profile[3] >= '1' && profile[3] <= '3' && profile[4] == '_' &&
         (minor == "0" || minor == "1" || minor == "4" || minor == "x" || minor == "sw");
}

// An empty result means that the request can be compiled. CompileToSpirv relies on the last check
// here, because it dereferences the entry point without testing it.
std::string CheckRequest(const EffectDescription& effect, ShaderStage stage, const ShaderCompile& shader) {
  if (!IsProfileFor(stage, shader.profile))
    return ErrorLine(effect.fileName, shader.line, "'" + shader.profile + "' is not a profile for this shader");
  if (shader.arguments.find_first_not_of(" \t\r\n") != std::string::npos)
    return ErrorLine(effect.fileName, shader.line, "arguments to the entry point of a compile statement are not supported");
  if (!FindFunction(effect, shader.entry))
    return ErrorLine(effect.fileName, shader.line, "entry point '" + shader.entry + "' not found");
  return "";
}

StageSpirv CompileToSpirv(const EffectDescription& effect, ShaderStage stage, const ShaderCompile& shader) {
  InitializeGlslangOnce();
  const FunctionDescription& entry = *FindFunction(effect, shader.entry);
  std::string source = StageSource(effect, stage, entry);
  EShLanguage language = stage == ShaderStage::Vertex ? EShLangVertex : EShLangFragment;
  glslang::TShader compiler(language);
  // glslang works from these pointers, so source and the effect's file name must stay alive until
  // parsing is done. The name is what the log puts before each line number, and
  // TranslateGlslangLog looks for exactly that text.
  const char* text = source.c_str();
  int length = static_cast<int>(source.size());
  const char* name = effect.fileName.c_str();
  compiler.setStringsWithLengthsAndNames(&text, &length, &name, 1);
  compiler.setEntryPoint(shader.entry.c_str());
  compiler.setEnvInput(glslang::EShSourceHlsl, language, glslang::EShClientOpenGL, 100);
  compiler.setEnvClient(glslang::EShClientOpenGL, glslang::EShTargetOpenGL_450);
  compiler.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
  // Makes glslang write the HLSL semantics into the SPIR-V as decorations, which
  // CrossCompiler::Semantic reads back.
  compiler.setEnvTargetHlslFunctionality1();
  // HLSL inputs and samplers need not state locations or bindings, but SPIR-V wants them. The
  // numbers chosen here are temporary for the attributes, varyings and samplers, as
  // RenameInterface removes them.
  compiler.setAutoMapLocations(true);
  compiler.setAutoMapBindings(true);
  auto messages = static_cast<EShMessages>(EShMsgSpvRules | EShMsgReadHlsl | EShMsgHlslDX9Compatible);
  StageSpirv result;
  if (!compiler.parse(GetDefaultResources(), 100, false, messages)) {
    result.errors = TranslateGlslangLog(effect.fileName, compiler.getInfoLog(), shader.line);
    return result;
  }
  // The program refers to the shader object, so it is declared after it and destroyed before it.
  glslang::TProgram program;
  program.addShader(&compiler);
  if (!program.link(messages)) {
    result.errors = TranslateGlslangLog(effect.fileName, program.getInfoLog(), shader.line);
    return result;
  }
  glslang::GlslangToSpv(*program.getIntermediate(language), result.words);
  return result;
}

// SPIRV-Cross through its C API; the context owns everything it hands out.
class CrossCompiler {
 public:
  CrossCompiler() { spvc_context_create(&context_); }
  ~CrossCompiler() { spvc_context_destroy(context_); }
  CrossCompiler(const CrossCompiler&) = delete;
  CrossCompiler& operator=(const CrossCompiler&) = delete;

  // Has to succeed before the other methods are used, except LastError, since it sets compiler_
  // and resources_.
  bool Parse(const std::vector<unsigned>& words) {
    spvc_parsed_ir ir = nullptr;
    if (spvc_context_parse_spirv(context_, words.data(), words.size(), &ir) != SPVC_SUCCESS) return false;
    // The compiler takes over the parsed module, so ir must not be used after this call.
    if (spvc_context_create_compiler(context_, SPVC_BACKEND_GLSL, ir, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP, &compiler_) !=
        SPVC_SUCCESS)
      return false;
    spvc_compiler_options options = nullptr;
    spvc_compiler_create_compiler_options(compiler_, &options);
    spvc_compiler_options_set_uint(options, SPVC_COMPILER_OPTION_GLSL_VERSION, 330);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ES, SPVC_FALSE);
    // Keeps the parameters out of a uniform block, so that they can be set with the glUniform
    // calls.
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_EMIT_UNIFORM_BUFFER_AS_PLAIN_UNIFORMS, SPVC_TRUE);
    spvc_compiler_install_compiler_options(compiler_, options);
    return spvc_compiler_create_shader_resources(compiler_, &resources_) == SPVC_SUCCESS;
  }

  // The list belongs to the context, so a copy is returned. An empty list gives an empty vector.
  std::vector<spvc_reflected_resource> Resources(spvc_resource_type type) const {
    const spvc_reflected_resource* list = nullptr;
    size_t count = 0;
    spvc_resources_get_resource_list_for_type(resources_, type, &list, &count);
    return std::vector<spvc_reflected_resource>(list, list + count);
  }

  std::string Semantic(spvc_variable_id id) const {
    const char* semantic = spvc_compiler_get_decoration_string(compiler_, id, SpvDecorationHlslSemanticGOOGLE);
    return semantic ? semantic : "";
  }

  // Names and decorations must be changed before Compile, which writes them into the GLSL text.
  void Rename(spvc_variable_id id, const std::string& name) { spvc_compiler_set_name(compiler_, id, name.c_str()); }
  void Unset(spvc_variable_id id, SpvDecoration decoration) { spvc_compiler_unset_decoration(compiler_, id, decoration); }

  bool Compile(std::string& glsl) {
    const char* source = nullptr;
    if (spvc_compiler_compile(compiler_, &source) != SPVC_SUCCESS) return false;
    glsl = source;
    return true;
  }

  std::string LastError() const { return spvc_context_get_last_error_string(context_); }

 private:
  spvc_context context_ = nullptr;
  spvc_compiler compiler_ = nullptr;
  spvc_resources resources_ = nullptr;
};

// Names the stage interface after the semantics and drops explicit locations and bindings:
// attributes are bound by name before linking, varyings meet by name, samplers get their units
// from the effect description.
void RenameInterface(CrossCompiler& cross, ShaderStage stage, CompiledStage& compiled) {
  for (const spvc_reflected_resource& input : cross.Resources(SPVC_RESOURCE_TYPE_STAGE_INPUT)) {
    std::string semantic = CanonicalSemantic(cross.Semantic(input.id));
    compiled.inputSemantics.push_back(semantic);
    // The pixel stage's inputs get the same names as the vertex stage's outputs below: with the
    // canonical semantic TEXCOORD0 both become "fx_var_TEXCOORD0", while a vertex input becomes
    // "fx_attr_TEXCOORD0".
    cross.Rename(input.id, stage == ShaderStage::Vertex ? AttributeName(semantic) : VaryingName(semantic));
    // A location written in the shader would win over the one set by glBindAttribLocation.
    cross.Unset(input.id, SpvDecorationLocation);
  }
  // Pixel outputs are left alone; their locations select the colour buffer they write to.
  if (stage == ShaderStage::Vertex) {
    for (const spvc_reflected_resource& output : cross.Resources(SPVC_RESOURCE_TYPE_STAGE_OUTPUT)) {
      cross.Rename(output.id, VaryingName(CanonicalSemantic(cross.Semantic(output.id))));
      cross.Unset(output.id, SpvDecorationLocation);
    }
  }
  for (const spvc_reflected_resource& block : cross.Resources(SPVC_RESOURCE_TYPE_UNIFORM_BUFFER)) {
    // Both stages use the same block name, so a parameter has the same prefix in either.
    cross.Rename(block.id, kGlobalsName);
  }
  for (const spvc_reflected_resource& sampler : cross.Resources(SPVC_RESOURCE_TYPE_SAMPLED_IMAGE)) {
    cross.Unset(sampler.id, SpvDecorationBinding);
  }
}

// The entry point becomes fx_main, called from a main that applies the runtime's position fix-up.
std::string AppendPositionFixup(std::string glsl, const std::string& positionFixupGlsl) {
  // The search runs from the end, because main follows the functions it calls. The 11 below is the
  // length of "void main()". Without a match the text is returned unchanged.
  size_t entry = glsl.rfind("void main()");
  if (entry == std::string::npos) return glsl;
  glsl.replace(entry, 11, "void fx_main()");
  // The fix-up text has to define platform_FixPosition, and it stands before the new main so that
  // the call finds it. The fix-up runs after the shader's own code has written gl_Position.
  return glsl + "\n" + positionFixupGlsl +
         "\nvoid main()\n{\n    fx_main();\n    gl_Position = platform_FixPosition(gl_Position);\n}\n";
}

}  // namespace

// The text changes when either library's version or the effect code digest changes, which tells
// apart results made by different builds.
std::string CompilerVersions() {
  return "glslang " + std::to_string(GLSLANG_VERSION_MAJOR) + "." + std::to_string(GLSLANG_VERSION_MINOR) + "." +
         std::to_string(GLSLANG_VERSION_PATCH) + GLSLANG_VERSION_FLAVOR + "; SPIRV-Cross " +
         spvc_get_commit_revision_and_timestamp() + "; effect code " + kEffectCodeDigest;
}

// LinkProgram builds the name it binds with this same function, so renaming and binding cannot
// drift apart.
std::string AttributeName(const std::string& canonicalSemantic) { return "fx_attr_" + canonicalSemantic; }
std::string VaryingName(const std::string& canonicalSemantic) { return "fx_var_" + canonicalSemantic; }

StageSpirv CompileStageToSpirv(const EffectDescription& effect, ShaderStage stage, const ShaderCompile& shader) {
  // Holds no words, only the outcome of the check; it is returned as it is when the request is
  // refused.
  StageSpirv request{{}, CheckRequest(effect, stage, shader)};
  if (!request.errors.empty()) return request;
  return CompileToSpirv(effect, stage, shader);
}

CompiledStage CompileStage(const EffectDescription& effect, ShaderStage stage, const ShaderCompile& shader,
                           const std::string& positionFixupGlsl) {
  CompiledStage compiled;
  StageSpirv spirv = CompileStageToSpirv(effect, stage, shader);
  if (!spirv.errors.empty()) {
    compiled.errors = spirv.errors;
    return compiled;
  }
  CrossCompiler cross;
  if (!cross.Parse(spirv.words)) {
    compiled.errors = ErrorLine(effect.fileName, shader.line, "SPIR-V translation failed: " + cross.LastError());
    return compiled;
  }
  // Also records the input semantics that LinkProgram later asks locations for.
  RenameInterface(cross, stage, compiled);
  if (!cross.Compile(compiled.glsl)) {
    compiled.errors = ErrorLine(effect.fileName, shader.line, "GLSL generation failed: " + cross.LastError());
    return compiled;
  }
  // Measured on the generated GLSL, before a driver's compiler has to parse it. A depth equal to
  // the limit still passes; beyond it the text is cleared, so that only the error is returned.
  if (DeepestBracketNesting(compiled.glsl) > kMaxBracketNesting) {
    compiled.glsl.clear();
    compiled.errors = ErrorLine(effect.fileName, shader.line, "the shader nests expressions deeper than " +
                                                         std::to_string(kMaxBracketNesting) + " levels");
    return compiled;
  }
  // Only the vertex stage writes gl_Position, so a pixel stage keeps its generated main.
  if (stage == ShaderStage::Vertex) compiled.glsl = AppendPositionFixup(std::move(compiled.glsl), positionFixupGlsl);
  return compiled;
}

}  // namespace platform::d3dx9
