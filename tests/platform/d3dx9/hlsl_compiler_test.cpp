/*
 * Takes effect source from text to pixels: the scanner describes the effect, each stage of its
 * first pass is compiled to GLSL, and the two stages are linked and drawn with in a 64 x 64 GL
 * context. The early tests read the generated GLSL and the linked uniforms, one draws a quad and
 * reads pixels back, and the last two check the wording and line numbers of compile and link
 * errors. Tests that link need a working context, so they assert it first.
 */
#include "effect/hlsl_compiler.h"

#include <gtest/gtest.h>

// Must come before the GL header, which declares its functions, and not just their pointer types,
// only when this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <map>

#include "effect/effect_scanner.h"
#include "effect/gl_program.h"
#include "effect/plain_globals.h"
#include "egl_test_context.h"

namespace platform::d3dx9 {
namespace {

// Leaves the position alone, so the drawn quad lands exactly where the matrix puts it. The name
// has to match the call that the compiled vertex stage ends with.
const char* const kFixup = "vec4 platform_FixPosition(vec4 position) { return position; }\n";

// The pixel shader reads extra[1], the last element, so the linked array keeps its full size of 2.
// Tex.x * 0 reads the texture coordinate without changing the colour.
const char* const kEffect = R"(float4x4 mWVP;
float4 tint = {1, 0, 0, 1};
float4 extra[2];
struct VS_OUTPUT { float4 Pos : POSITION; float4 Color : COLOR0; float2 Tex : TEXCOORD0; };
VS_OUTPUT VS(float4 Pos : POSITION, float2 Tex : TEXCOORD0)
{
  VS_OUTPUT o;
  o.Pos = mul(Pos, mWVP);
  o.Color = tint;
  o.Tex = Tex;
  return o;
}
float4 PS(float4 Color : COLOR0, float2 Tex : TEXCOORD0) : COLOR { return Color + extra[1] + float4(0, Tex.x * 0, 0, 0); }
technique T { pass P { VertexShader = compile vs_2_0 VS(); PixelShader = compile ps_2_0 PS(); } }
)";

// The locations are neither consecutive nor in declaration order, so a linker that numbered the
// attributes itself would not hit them by chance. An unknown semantic gives -1.
int TestAttributeLocation(const std::string& semantic) {
  static const std::map<std::string, int> locations = {{"POSITION0", 3}, {"TEXCOORD0", 1}};
  auto found = locations.find(semantic);
  return found == locations.end() ? -1 : found->second;
}

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. After a
// scan error the description is still returned, and the caller's at(0) throws if it holds no
// technique.
EffectDescription Scan(const char* source, const char* name) {
  ScanResult scanned = ScanEffect(source, name);
  EXPECT_EQ(scanned.error, "");
  return scanned.description;
}

struct CompiledPass {
  CompiledStage vertex, pixel;
};

// Compiles just the first pass of the first technique. Errors stay in each stage's result, for the
// caller to check before it uses the GLSL.
CompiledPass CompilePass(const EffectDescription& effect) {
  const PassDescription& pass = effect.techniques.at(0).passes.at(0);
  return {CompileStage(effect, ShaderStage::Vertex, pass.vertexShader, kFixup),
          CompileStage(effect, ShaderStage::Pixel, pass.pixelShader, kFixup)};
}

// The pointer refers into the caller's vector, so that vector must outlive it. Gives null when no
// active uniform has the name.
const ActiveUniform* FindUniform(const std::vector<ActiveUniform>& uniforms, const std::string& name) {
  for (const ActiveUniform& uniform : uniforms) {
    if (uniform.name == name) return &uniform;
  }
  return nullptr;
}

class HlslCompilerTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no GL state carries over. The pixel
  // positions checked below depend on the 64 x 64 size.
  EglTestContext gl{64, 64};
};

TEST_F(HlslCompilerTest, StagesMeetBySemanticAndTheVertexStageEndsWithTheFixup) {
  CompiledPass pass = CompilePass(Scan(kEffect, "pass.fx"));
  ASSERT_EQ(pass.vertex.errors, "");
  ASSERT_EQ(pass.pixel.errors, "");
  // A semantic written without an index counts as index 0: POSITION in the source becomes
  // POSITION0 here.
  EXPECT_NE(pass.vertex.glsl.find("in vec4 fx_attr_POSITION0;"), std::string::npos) << pass.vertex.glsl;
  EXPECT_NE(pass.vertex.glsl.find("out vec4 fx_var_COLOR0;"), std::string::npos) << pass.vertex.glsl;
  // GLSL joins the stages by variable name, so this must be the same name that the vertex stage
  // writes.
  EXPECT_NE(pass.pixel.glsl.find("in vec4 fx_var_COLOR0;"), std::string::npos) << pass.pixel.glsl;
  // The closing brace is part of the search text: it proves that the fixup is the last statement,
  // with no later write to gl_Position.
  EXPECT_NE(pass.vertex.glsl.find("gl_Position = platform_FixPosition(gl_Position);\n}"), std::string::npos);
  EXPECT_EQ(pass.vertex.inputSemantics, (std::vector<std::string>{"POSITION0", "TEXCOORD0"}));
}

TEST_F(HlslCompilerTest, LinkedProgramExposesTheParametersAsUniforms) {
  ASSERT_TRUE(gl.ok());
  CompiledPass pass = CompilePass(Scan(kEffect, "pass.fx"));
  LinkedProgram linked = LinkProgram(pass.vertex, pass.pixel, TestAttributeLocation);
  ASSERT_NE(linked.program, 0u) << linked.errors;
  std::vector<ActiveUniform> uniforms = ActiveUniforms(linked.program);
  const ActiveUniform* matrix = FindUniform(uniforms, PlainGlobalName("mWVP"));
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(matrix->type, unsigned(GL_FLOAT_MAT4));
  const ActiveUniform* extra = FindUniform(uniforms, PlainGlobalName("extra"));
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->size, 2);
  // 3 is what TestAttributeLocation gives for POSITION0.
  EXPECT_EQ(glGetAttribLocation(linked.program, "fx_attr_POSITION0"), 3);
  glDeleteProgram(linked.program);
}

// A translation by (0.5, 0.5) set the way D3DX stores it (in the last row) must move the quad
// into the upper right quarter; uploaded transposed it would stay around the centre.
TEST_F(HlslCompilerTest, MulOfVectorAndMatrixComputesWhatD3DXComputes) {
  ASSERT_TRUE(gl.ok());
  CompiledPass pass = CompilePass(Scan(kEffect, "pass.fx"));
  LinkedProgram linked = LinkProgram(pass.vertex, pass.pixel, TestAttributeLocation);
  ASSERT_NE(linked.program, 0u) << linked.errors;
  glUseProgram(linked.program);
  std::vector<ActiveUniform> uniforms = ActiveUniforms(linked.program);
  // The vector is multiplied from the left, so the last row is added: x from -0.25 to 0.25 becomes
  // 0.25 to 0.75, and y likewise.
  const float translation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5f, 0.5f, 0, 1};
  const float tint[4] = {1, 0, 0, 1};
  // extra[0] is green and extra[1] blue, so reading the wrong element would show in the colour.
  const float extra[8] = {0, 1, 0, 0, 0, 0, 1, 0};
  ASSERT_TRUE(UploadUniform(*FindUniform(uniforms, PlainGlobalName("mWVP")), translation, 1));
  ASSERT_TRUE(UploadUniform(*FindUniform(uniforms, PlainGlobalName("tint")), tint, 1));
  ASSERT_TRUE(UploadUniform(*FindUniform(uniforms, PlainGlobalName("extra")), extra, 2));
  // Each vertex is four position floats and two texture coordinates, 24 bytes in all, with the
  // texture coordinates at byte 16.
  const float vertices[] = {-0.25f, -0.25f, 0.5f, 1, 0, 0, 0.25f, -0.25f, 0.5f, 1, 0, 0,
                            -0.25f, 0.25f, 0.5f, 1, 0, 0, 0.25f, 0.25f, 0.5f, 1, 0, 0};
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
  // Indices 3 and 1 are the locations that TestAttributeLocation handed to the link.
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 24, nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(16));
  glEnableVertexAttribArray(3);
  glEnableVertexAttribArray(1);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // The moved quad covers x 40 to 56 and, counted from the top, y 8 to 24. Red tint plus blue
  // extra[1] is opaque magenta, read as R, G, B, A from the high byte down.
  EXPECT_EQ(gl.Pixel(48, 15), 0xFF00FFFFu) << "upper right quarter: tint + extra[1]";
  // An unmoved quad would cover 24 to 40 both ways and so light this pixel.
  EXPECT_EQ(gl.Pixel(32, 32), 0u) << "centre";
  // A translation with its sign reversed would put the quad here.
  EXPECT_EQ(gl.Pixel(15, 48), 0u) << "lower left";
  glDeleteBuffers(1, &vbo);
  glDeleteVertexArrays(1, &vao);
  glDeleteProgram(linked.program);
}

// An error inside a shader body names the line in that body; a wrong profile, a missing entry
// point or entry arguments name the line of the compile statement.
TEST_F(HlslCompilerTest, CompileErrorsNameTheFileAndLine) {
  struct Case {
    const char* source;
    ShaderStage stage;
    const char* expected;
  } cases[] = {
      {"float4 PS() : COLOR\n{\n  return undefinedThing;\n}\n"
       "technique T { pass P { PixelShader = compile ps_2_0 PS(); } }\n",
       ShaderStage::Pixel, "broken.fx(3): error: 'undefinedThing' : unknown variable\n"},
      {"float4 PS() : COLOR { return 1; }\ntechnique T { pass P {\n PixelShader = compile vs_2_0 PS(); } }\n",
       ShaderStage::Pixel, "broken.fx(3): error: 'vs_2_0' is not a profile for this shader\n"},
      {"technique T { pass P {\n\n VertexShader = compile vs_2_0 Missing(); } }\n", ShaderStage::Vertex,
       "broken.fx(3): error: entry point 'Missing' not found\n"},
      {"float4 PS(uniform float k) : COLOR { return k; }\n"
       "technique T { pass P { PixelShader = compile ps_2_0 PS(2); } }\n",
       ShaderStage::Pixel, "broken.fx(2): error: arguments to the entry point of a compile statement are not supported\n"},
  };
  for (const Case& c : cases) {
    // Scan expects no error, so these sources must get through the scanner and fail only in
    // CompileStage.
    EffectDescription effect = Scan(c.source, "broken.fx");
    const PassDescription& pass = effect.techniques.at(0).passes.at(0);
    const ShaderCompile& shader = c.stage == ShaderStage::Vertex ? pass.vertexShader : pass.pixelShader;
    CompiledStage compiled = CompileStage(effect, c.stage, shader, kFixup);
    EXPECT_NE(compiled.errors.find(c.expected), std::string::npos) << compiled.errors;
    // A failed stage must leave no GLSL behind.
    EXPECT_EQ(compiled.glsl, "");
  }
}

TEST_F(HlslCompilerTest, LinkErrorsQuoteTheGlslLine) {
  ASSERT_TRUE(gl.ok());
  CompiledStage vertex{"#version 330\nvoid main()\n{\n  gl_Position = nonsense;\n}\n", {}, ""};
  CompiledStage pixel{"#version 330\nout vec4 c;\nvoid main() { c = vec4(1); }\n", {}, ""};
  LinkedProgram linked = LinkProgram(vertex, pixel, TestAttributeLocation);
  EXPECT_EQ(linked.program, 0u);
  EXPECT_NE(linked.errors.find("vertex GLSL: 0:4("), std::string::npos) << linked.errors;
  EXPECT_NE(linked.errors.find("    4 |   gl_Position = nonsense;"), std::string::npos) << linked.errors;
}

}  // namespace
}  // namespace platform::d3dx9
