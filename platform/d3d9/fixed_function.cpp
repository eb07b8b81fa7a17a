/*
 * Turns a FixedFunctionKey into a GLSL program and keeps the result per key. On a miss, Get checks
 * for address-space room, then Build generates both shader sources, builds the program and looks
 * up its uniform locations. Both sources come from the same key, so the varyings one declares
 * match those the other reads. Build sets only the sampler units; the remaining uniforms are
 * located here and left to the user of the program. Misses and Clear need a current GL context.
 * The two support checks at the end must stay in step with the generators, whose switches fall
 * back silently on values they do not list.
 */
#include "fixed_function.h"

#include <string>

#include "address_space.h"
#include "gl_program.h"
#include "program_bridge.h"

namespace platform::d3d9 {
namespace {

std::string Str(int value) { return std::to_string(value); }

// Attribute locations are written into the text, so vertex arrays must use the same numbers:
// texture coordinate set 3 is read from location 7.
std::string VertexShader(const FixedFunctionKey& key) {
  std::string s = "#version 330 core\n";
  s += PositionFixupGlsl();
  s += "layout(location = 0) in vec4 a_position;\n";
  s += "layout(location = 2) in vec4 a_diffuse;\nlayout(location = 3) in vec4 a_specular;\n";
  // Only zero or non-zero matters here: every present set is declared vec4, and GL fills
  // components the array lacks with 0, 0, 1.
  for (int set = 0; set < 8; ++set)
    if (key.texCoordSize[set]) s += "layout(location = " + Str(4 + set) + ") in vec4 a_tex" + Str(set) + ";\n";
  s += "uniform mat4 u_worldViewProjection;\nuniform vec4 u_viewport;\n";
  s += "uniform vec4 u_ambient, u_materialDiffuse, u_materialAmbient, u_materialEmissive;\n";
  s += "out vec4 v_diffuse;\nout vec4 v_specular;\n";
  for (int set = 0; set < 8; ++set)
    if (key.texCoordSize[set]) s += "out vec4 v_tex" + Str(set) + ";\n";
  s += "void main() {\n";
  if (key.transformed) {
    // Screen coordinates with pixel centres on integers; rhw carries 1/w for perspective.
    s += "  float w = a_position.w != 0.0 ? 1.0 / a_position.w : 1.0;\n";
    // With a 640-wide viewport at 0, x = 0 gives 0.5 / 640 * 2 - 1, the centre of the first pixel.
    // Y is not negated, so row 0 lands at GL's lower edge.
    s += "  vec2 ndc = (a_position.xy + 0.5 - u_viewport.xy) / u_viewport.zw * 2.0 - 1.0;\n";
    // Multiplying by w cancels GL's perspective divide while keeping w for interpolation. For rhw
    // 0.5 and z 0.25, w is 2 and clip z is -1, which divides to -0.5: depth 0.25 in GL's default
    // range.
    s += "  gl_Position = vec4(ndc * w, (2.0 * a_position.z - 1.0) * w, w);\n";
  } else {
    s += "  gl_Position = platform_FixPosition(u_worldViewProjection * vec4(a_position.xyz, 1.0));\n";
  }
  // A missing vertex colour becomes a constant, white for diffuse and zero for specular. The
  // lighting sources below inherit this when they select a colour the vertex lacks.
  const std::string diffuse = key.hasDiffuse ? "a_diffuse" : "vec4(1.0)";
  const std::string specular = key.hasSpecular ? "a_specular" : "vec4(0.0)";
  if (key.lighting && !key.transformed) {
    auto source = [&](uint8_t which, const char* material) {
      return which == 1 ? diffuse : which == 2 ? specular : std::string(material);
    };
    s += "  vec4 ambientColor = " + source(key.ambientSource, "u_materialAmbient") + ";\n";
    s += "  vec4 emissiveColor = " + source(key.emissiveSource, "u_materialEmissive") + ";\n";
    s += "  vec4 diffuseColor = " + source(key.diffuseSource, "u_materialDiffuse") + ";\n";
    // The diffuse source contributes only its alpha. Emissive 0.1 with ambient 0.5 under u_ambient
    // 0.4 gives 0.3.
    s += "  v_diffuse = vec4(clamp(emissiveColor.rgb + ambientColor.rgb * u_ambient.rgb, 0.0, 1.0), "
         "diffuseColor.a);\n";
  } else {
    s += "  v_diffuse = " + diffuse + ";\n";
  }
  s += "  v_specular = " + specular + ";\n";
  for (int set = 0; set < 8; ++set)
    if (key.texCoordSize[set]) s += "  v_tex" + Str(set) + " = a_tex" + Str(set) + ";\n";
  s += "}\n";
  return s;
}

// The complement is applied before the alpha is replicated: a texture alpha of 0.25 with both
// flags yields 0.75 in all four components. The name "tex" plus index refers to a local that
// FragmentShader declares under the same hasTexture test.
std::string Argument(const FixedFunctionKey::Stage& stage, int index, uint8_t arg) {
  std::string value;
  switch (arg & D3DTA_SELECTMASK) {
    case D3DTA_DIFFUSE: value = "v_diffuse"; break;
    case D3DTA_TEXTURE: value = stage.hasTexture ? "tex" + Str(index) : "vec4(1.0)"; break;
    case D3DTA_TFACTOR: value = "u_textureFactor"; break;
    case D3DTA_SPECULAR: value = "v_specular"; break;
    default: value = "current"; break;
  }
  if (arg & D3DTA_COMPLEMENT) value = "(vec4(1.0) - " + value + ")";
  if (arg & D3DTA_ALPHAREPLICATE) value = "vec4(" + value + ".a)";
  return value;
}

// Works on GLSL text and leaves clamping to the caller. In the blends the alpha weights the first
// argument: mix(b, a, 0.25) is a quarter of a and three quarters of b.
std::string Operation(uint8_t op, const std::string& a, const std::string& b, const std::string& stageTexture) {
  switch (op) {
    case D3DTOP_SELECTARG1: return a;
    case D3DTOP_SELECTARG2: return b;
    case D3DTOP_MODULATE2X: return "(" + a + " * " + b + " * 2.0)";
    case D3DTOP_MODULATE4X: return "(" + a + " * " + b + " * 4.0)";
    case D3DTOP_ADD: return "(" + a + " + " + b + ")";
    case D3DTOP_ADDSIGNED: return "(" + a + " + " + b + " - 0.5)";
    case D3DTOP_SUBTRACT: return "(" + a + " - " + b + ")";
    case D3DTOP_BLENDDIFFUSEALPHA: return "mix(" + b + ", " + a + ", v_diffuse.a)";
    case D3DTOP_BLENDTEXTUREALPHA: return "mix(" + b + ", " + a + ", " + stageTexture + ".a)";
    case D3DTOP_BLENDFACTORALPHA: return "mix(" + b + ", " + a + ", u_textureFactor.a)";
    case D3DTOP_BLENDCURRENTALPHA: return "mix(" + b + ", " + a + ", current.a)";
    default: return "(" + a + " * " + b + ")";  // MODULATE
  }
}

// The expressions use the locals a and ref that FragmentShader declares just before inserting
// them.
const char* Comparison(uint8_t func) {
  switch (func) {
    case D3DCMP_NEVER: return "false";
    case D3DCMP_LESS: return "a < ref";
    case D3DCMP_EQUAL: return "a == ref";
    case D3DCMP_LESSEQUAL: return "a <= ref";
    case D3DCMP_GREATER: return "a > ref";
    case D3DCMP_NOTEQUAL: return "a != ref";
    case D3DCMP_GREATEREQUAL: return "a >= ref";
    default: return "true";
  }
}

std::string FragmentShader(const FixedFunctionKey& key) {
  std::string s = "#version 330 core\nin vec4 v_diffuse;\nin vec4 v_specular;\n";
  for (int set = 0; set < 8; ++set)
    if (key.texCoordSize[set]) s += "in vec4 v_tex" + Str(set) + ";\n";
  s += "uniform sampler2D u_texture[" + Str(kFixedFunctionStages) + "];\n";
  s += "uniform vec4 u_textureFactor;\nuniform float u_alphaReference;\nout vec4 o_color;\n";
  s += "void main() {\n  vec4 current = v_diffuse;\n";
  // Indices are emitted as literals because GLSL 3.30 accepts only constant expressions for
  // indexing a sampler array.
  for (int i = 0; i < kFixedFunctionStages; ++i) {
    const FixedFunctionKey::Stage& stage = key.stages[i];
    if (stage.colorOp == D3DTOP_DISABLE) break;  // it ends the cascade
    const std::string texture = stage.hasTexture ? "tex" + Str(i) : "vec4(1.0)";
    if (stage.hasTexture) {
      // Any set other than 0xFF must have a non-zero texCoordSize; otherwise its varying is
      // undeclared and the shader does not compile.
      const std::string coord = stage.texCoordSet == 0xFF ? "vec2(0.0)" : "v_tex" + Str(stage.texCoordSet) + ".xy";
      s += "  vec4 " + texture + " = texture(u_texture[" + Str(i) + "], " + coord + ");\n";
    }
    const std::string color = Operation(stage.colorOp, Argument(stage, i, stage.colorArg1),
                                        Argument(stage, i, stage.colorArg2), texture);
    const std::string alpha = stage.alphaOp == D3DTOP_DISABLE
                                  ? "current"
                                  : Operation(stage.alphaOp, Argument(stage, i, stage.alphaArg1),
                                              Argument(stage, i, stage.alphaArg2), texture);
    // Colour and alpha are both computed from the previous stage's value, since current is
    // assigned only once both are known. Clamping happens per stage: 0.8 * 0.5 * 4 enters the next
    // stage as 1.0, not 1.6.
    s += "  current = clamp(vec4((" + color + ").rgb, (" + alpha + ").a), 0.0, 1.0);\n";
  }
  // The reference uniform is on the 0 to 255 scale. An alpha of 0.5 becomes floor(128.0) = 128, so
  // EQUAL passes with reference 128.
  if (key.alphaFunc != D3DCMP_ALWAYS) {
    // Direct3D compares the 8-bit alpha with the 8-bit reference.
    s += "  float a = floor(current.a * 255.0 + 0.5);\n  float ref = u_alphaReference;\n";
    s += std::string("  if (!(") + Comparison(key.alphaFunc) + ")) discard;\n";
  }
  s += "  o_color = current;\n}\n";
  return s;
}

FixedFunctionProgram Build(const FixedFunctionKey& key) {
  FixedFunctionProgram p;
  p.program = BuildProgram(VertexShader(key), FragmentShader(key));
  if (!p.program) return p;
  // A uniform the linked program does not use gets location -1, which glUniform calls ignore, so
  // callers need not know which ones a key needs.
  p.worldViewProjection = glGetUniformLocation(p.program, "u_worldViewProjection");
  p.viewport = glGetUniformLocation(p.program, "u_viewport");
  p.positionFix = glGetUniformLocation(p.program, "platform_PositionFix");
  p.textureFactor = glGetUniformLocation(p.program, "u_textureFactor");
  p.alphaReference = glGetUniformLocation(p.program, "u_alphaReference");
  p.ambient = glGetUniformLocation(p.program, "u_ambient");
  p.materialDiffuse = glGetUniformLocation(p.program, "u_materialDiffuse");
  p.materialAmbient = glGetUniformLocation(p.program, "u_materialAmbient");
  p.materialEmissive = glGetUniformLocation(p.program, "u_materialEmissive");
  // glUniform1i writes to the program in use, so this one is bound briefly and the earlier binding
  // restored. Sampler units are program state and need setting only once.
  GLint previous = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  glUseProgram(p.program);
  for (int unit = 0; unit < kFixedFunctionStages; ++unit) {
    const std::string name = "u_texture[" + Str(unit) + "]";
    glUniform1i(glGetUniformLocation(p.program, name.c_str()), unit);
  }
  glUseProgram(static_cast<GLuint>(previous));
  return p;
}

}  // namespace

// Each byte is xored in and then multiplied, so field order affects the result. A key field left
// out here would only cause more collisions, because equality still compares the whole key.
size_t FixedFunctionKeyHash::operator()(const FixedFunctionKey& key) const {
  size_t hash = 1469598103934665603ull;
  auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
  mix(key.transformed);
  mix(key.hasDiffuse);
  mix(key.hasSpecular);
  for (uint8_t size : key.texCoordSize) mix(size);
  mix(key.lighting);
  mix(key.diffuseSource);
  mix(key.ambientSource);
  mix(key.emissiveSource);
  mix(key.alphaFunc);
  for (const auto& stage : key.stages)
    for (uint8_t byte : {stage.colorOp, stage.colorArg1, stage.colorArg2, stage.alphaOp, stage.alphaArg1,
                         stage.alphaArg2, stage.texCoordSet, stage.hasTexture})
      mix(byte);
  return hash;
}

// Makes no GL calls; programs are deleted only by Clear, which has to run beforehand if they are
// to be freed individually.
FixedFunctionCache::~FixedFunctionCache() = default;

// The returned pointer survives later insertions, as unordered_map never moves its elements, but
// not Clear. A failed build is stored with program 0, so that key returns null without being
// compiled again until Clear.
FixedFunctionProgram* FixedFunctionCache::Get(const FixedFunctionKey& key) {
  auto found = programs_.find(key);
  if (found == programs_.end()) {
    if (!RoomInAddressSpace(kCodeRoom)) return nullptr;  // not kept: there may be room at the next draw
    found = programs_.emplace(key, Build(key)).first;
  }
  return found->second.program ? &found->second : nullptr;
}

// Entries from failed builds need no check: glDeleteProgram ignores 0.
void FixedFunctionCache::Clear() {
  for (auto& [key, program] : programs_) glDeleteProgram(program.program);
  programs_.clear();
}

// DISABLE has no case in Operation because FragmentShader handles it first. An operation accepted
// here but absent there would be generated as MODULATE.
bool FixedFunctionSupportsOp(DWORD op) {
  switch (op) {
    case D3DTOP_DISABLE: case D3DTOP_SELECTARG1: case D3DTOP_SELECTARG2: case D3DTOP_MODULATE:
    case D3DTOP_MODULATE2X: case D3DTOP_MODULATE4X: case D3DTOP_ADD: case D3DTOP_ADDSIGNED:
    case D3DTOP_SUBTRACT: case D3DTOP_BLENDDIFFUSEALPHA: case D3DTOP_BLENDTEXTUREALPHA:
    case D3DTOP_BLENDFACTORALPHA: case D3DTOP_BLENDCURRENTALPHA: return true;
    default: return false;
  }
}

// Tests the full DWORD, so stray high bits are rejected before the argument is narrowed to the
// key's uint8_t. Argument would treat an unlisted selector as CURRENT.
bool FixedFunctionSupportsArg(DWORD arg) {
  if (arg & ~(D3DTA_SELECTMASK | D3DTA_COMPLEMENT | D3DTA_ALPHAREPLICATE)) return false;
  switch (arg & D3DTA_SELECTMASK) {
    case D3DTA_DIFFUSE: case D3DTA_CURRENT: case D3DTA_TEXTURE: case D3DTA_TFACTOR: case D3DTA_SPECULAR: return true;
    default: return false;
  }
}

}  // namespace platform::d3d9
