/*
 * Checks the scanner that turns effect source into a description of parameters, samplers,
 * techniques and functions, plus a list of edits. The fixture scans one sample effect before each
 * test, and each test inspects a different part of the result. One test applies the edits and
 * checks that the plain HLSL left over keeps its line numbers. A separate table feeds in broken
 * sources and checks the message and line of each refusal.
 */
#include "effect/effect_scanner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "effect/stage_source.h"

namespace platform::d3dx9 {
namespace {

const char* const kEffect = R"(// a test effect
float4x4 mWVP : WORLDVIEWPROJECTION;
float4 vLight = {0.7, 0.7, -0.7, 1.0};
const float scale < string UIName = "Scale"; float UIMin = -1; > = 0.5f;
float2 offsets[2];
static const float kPi = 3.14159;
texture Depth;
texture Color < string ResourceName = "color.bmp"; >;
sampler DepthSampler = sampler_state
{
  Texture = <Depth>;
  MinFilter = Linear; MagFilter = Point;
  AddressU = Wrap;
};
samplerCUBE Sky = sampler_state { Texture = (Color); };

struct VS_OUTPUT { float4 Pos : POSITION; float2 Tex : TEXCOORD0; };

VS_OUTPUT VS(float4 Pos : POSITION, float2 Tex : TEXCOORD0)
{
  VS_OUTPUT o = (VS_OUTPUT)0; if (Pos.x < 0 && Pos.y > 1) Pos.z = 0;
  o.Pos = mul(Pos, mWVP);
  o.Tex = Tex * scale;
  return o;
}

float4 PS(VS_OUTPUT i) : COLOR { return tex2D(DepthSampler, i.Tex) * vLight; }

technique TShader < string Group = "main"; >
{
  pass P0
  {
    VertexShader = compile vs_1_1 VS();
    PixelShader = compile ps_2_0 PS();
    CullMode = None;
    ZEnable = true;
  }
  pass
  {
    PixelShader = NULL;
    Sampler[1] = (Sky);
  }
}
)";

// The pointer refers into effect.parameters and holds only while that vector is unchanged. Null
// means no parameter has the name.
const Parameter* FindParameter(const EffectDescription& effect, const std::string& name) {
  for (const Parameter& parameter : effect.parameters) {
    if (parameter.name == name) return &parameter;
  }
  return nullptr;
}

class EffectScannerTest : public testing::Test {
 protected:
  void SetUp() override {
    ScanResult result = ScanEffect(kEffect, "test.fx");
    // A fatal failure here keeps the test body from running, so the tests can assume a complete
    // description.
    ASSERT_EQ(result.error, "") << "line " << result.errorLine;
    effect = std::move(result.description);
  }
  EffectDescription effect;
};

// A vector counts as one row, so float4 is 1x4, and a parameter that is not an array has one
// element. Without an initialiser the default is an empty list, not zeros.
TEST_F(EffectScannerTest, ReadsNumericParametersWithShapesDefaultsAndAnnotations) {
  struct Case {
    const char* name;
    int rows, columns, elements;
    std::vector<float> defaults;
  } cases[] = {
      {"mWVP", 4, 4, 1, {}},
      {"vLight", 1, 4, 1, {0.7f, 0.7f, -0.7f, 1.0f}},
      {"scale", 1, 1, 1, {0.5f}},
      {"offsets", 1, 2, 2, {}},
  };
  for (const Case& c : cases) {
    const Parameter* parameter = FindParameter(effect, c.name);
    ASSERT_NE(parameter, nullptr) << c.name;
    EXPECT_EQ(parameter->kind, ParameterKind::Numeric) << c.name;
    EXPECT_EQ(parameter->rows, c.rows) << c.name;
    EXPECT_EQ(parameter->columns, c.columns) << c.name;
    EXPECT_EQ(parameter->elements, c.elements) << c.name;
    EXPECT_EQ(parameter->defaultValue, c.defaults) << c.name;
  }
  EXPECT_EQ(FindParameter(effect, "mWVP")->semantic, "WORLDVIEWPROJECTION");
  const Parameter* scale = FindParameter(effect, "scale");
  ASSERT_EQ(scale->annotations.size(), 2u);
  EXPECT_EQ(scale->annotations[0].name, "UIName");
  // String values lose their quotes, while numbers stay as text with their sign attached, as in
  // "-1".
  EXPECT_EQ(scale->annotations[0].value, "Scale");
  EXPECT_EQ(scale->annotations[1].type, "float");
  EXPECT_EQ(scale->annotations[1].value, "-1");
  EXPECT_EQ(FindParameter(effect, "kPi"), nullptr) << "static globals are not parameters";
}

// Units follow declaration order: DepthSampler gets 0 and Sky gets 1. The texture may be given in
// angle brackets or in parentheses.
TEST_F(EffectScannerTest, ReadsTexturesAndSamplerStatesWithUnits) {
  EXPECT_EQ(FindParameter(effect, "Depth")->kind, ParameterKind::Texture);
  EXPECT_EQ(FindParameter(effect, "Color")->annotations.at(0).value, "color.bmp");
  ASSERT_EQ(effect.samplers.size(), 2u);
  const SamplerDescription& depth = effect.samplers[0];
  EXPECT_EQ(depth.name, "DepthSampler");
  // A plain "sampler" is recorded as sampler2D, while samplerCUBE keeps its own type.
  EXPECT_EQ(depth.hlslType, "sampler2D");
  EXPECT_EQ(depth.texture, "Depth");
  EXPECT_EQ(depth.unit, 0);
  // The sampler block has four assignments, but Texture goes into its own field, which leaves
  // three states.
  ASSERT_EQ(depth.states.size(), 3u);
  EXPECT_EQ(depth.states[0].name, "MinFilter");
  EXPECT_EQ(depth.states[0].value, "Linear");
  EXPECT_EQ(depth.states[2].name, "AddressU");
  EXPECT_EQ(depth.states[2].line, 13);
  const SamplerDescription& sky = effect.samplers[1];
  EXPECT_EQ(sky.hlslType, "samplerCUBE");
  EXPECT_EQ(sky.texture, "Color");
  EXPECT_EQ(sky.unit, 1);
  EXPECT_EQ(FindParameter(effect, "Sky")->kind, ParameterKind::Sampler);
}

// Shader assignments go into vertexShader and pixelShader, so the first pass lists only CullMode
// and ZEnable as states. Values stay as the text written in the source.
TEST_F(EffectScannerTest, ReadsTechniquesPassesShadersAndStates) {
  ASSERT_EQ(effect.techniques.size(), 1u);
  const TechniqueDescription& technique = effect.techniques[0];
  EXPECT_EQ(technique.name, "TShader");
  EXPECT_EQ(technique.annotations.at(0).value, "main");
  ASSERT_EQ(technique.passes.size(), 2u);
  const PassDescription& first = technique.passes[0];
  EXPECT_EQ(first.name, "P0");
  EXPECT_EQ(first.vertexShader.profile, "vs_1_1");
  EXPECT_EQ(first.vertexShader.entry, "VS");
  EXPECT_EQ(first.pixelShader.profile, "ps_2_0");
  EXPECT_EQ(first.pixelShader.entry, "PS");
  EXPECT_EQ(first.pixelShader.line, 34);
  ASSERT_EQ(first.states.size(), 2u);
  EXPECT_EQ(first.states[0].name, "CullMode");
  EXPECT_EQ(first.states[0].value, "None");
  EXPECT_EQ(first.states[1].value, "true");
  const PassDescription& second = technique.passes[1];
  // A shader set to NULL is recorded with an empty profile.
  EXPECT_EQ(second.pixelShader.profile, "");
  ASSERT_EQ(second.states.size(), 1u);
  EXPECT_EQ(second.states[0].name, "Sampler");
  // The number in brackets after a state name is split off into index, so the name stays
  // "Sampler".
  EXPECT_EQ(second.states[0].index, 1);
}

TEST_F(EffectScannerTest, PlainHlslKeepsLineNumbersAndDropsEffectSyntax) {
  std::string plain = ApplyEdits(effect.source, effect.edits);
  // Equal newline counts mean that removed syntax leaves its line breaks behind, so a position in
  // the plain HLSL is also a position in the effect file.
  EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), std::count(effect.source.begin(), effect.source.end(), '\n'));
  // "0.7" stands for the default of vLight and "UIName" for an annotation: both go, while the
  // declarations they belong to stay.
  for (const char* removed : {"technique", "sampler_state", "texture", "UIName", "0.7", "compile", "const float scale"}) {
    EXPECT_EQ(plain.find(removed), std::string::npos) << removed;
  }
  for (const char* kept : {"float4x4 mWVP : WORLDVIEWPROJECTION;", "float4 vLight", "sampler2D DepthSampler;",
                           "samplerCUBE Sky;", "static const float kPi = 3.14159;"}) {
    EXPECT_NE(plain.find(kept), std::string::npos) << kept;
  }
  // Counts the newlines before the first occurrence and adds one, so text on the first line gives
  // 1. The searched text must be present, as the position is used directly.
  auto lineOf = [](const std::string& text, const char* what) {
    return std::count(text.begin(), text.begin() + text.find(what), '\n') + 1;
  };
  EXPECT_EQ(lineOf(plain, "float4 PS("), 27);
  EXPECT_EQ(lineOf(plain, "sampler2D DepthSampler;"), 9);
}

// A semantic sits where the source puts it: on VS's parameters, on PS's return value, and for VS's
// output on the members of the returned struct.
TEST_F(EffectScannerTest, RecordsEntryPointSignatures) {
  const FunctionDescription* vs = FindFunction(effect, "VS");
  ASSERT_NE(vs, nullptr);
  EXPECT_EQ(vs->returnType, "VS_OUTPUT");
  ASSERT_EQ(vs->parameters.size(), 2u);
  EXPECT_EQ(vs->parameters[0].semantic.semantic, "POSITION");
  const FunctionDescription* ps = FindFunction(effect, "PS");
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->returnSemantic.semantic, "COLOR");
  ASSERT_EQ(effect.structs.size(), 1u);
  EXPECT_EQ(effect.structs[0].members[1].semantic.semantic, "TEXCOORD0");
}

TEST(EffectScannerErrors, RefusesWhatThePipelineCannotDoWithTheLine) {
  struct Case {
    const char* source;
    int line;
    const char* message;
  } cases[] = {
      {"float4 PS() : COLOR {\n  asm { mov oC0, c0 };\n}\n", 2, "asm blocks are not supported"},
      {"float4 PS(float2 t : TEXCOORD0) : COLOR\n{\n  return noise(t);\n}\n", 3, "the noise intrinsic is not supported"},
      {"technique T {\n pass P {\n  VertexShader = VS;\n }\n}\n", 3, "a shader state must be 'compile profile Entry()' or NULL"},
      {"float4 a = {1, 2\n", 2, "unexpected end of file"},
      {"/* never closed\nfloat x;\n", 1, "unterminated comment"},
      {"technique T { pass P { ZEnable = true; }\n", 2, "unexpected end of file"},
      {"}\n", 1, "syntax error at '}'"},
      {"float x[0];\n", 1, "bad array size"},
      {"VertexShader vs = compile vs_2_0 VS();\n", 1, "shader variables are not supported; compile the shader in the pass"},
  };
  for (const Case& c : cases) {
    ScanResult result = ScanEffect(c.source, "bad.fx");
    // The whole message must match, not just a part of it.
    EXPECT_EQ(result.error, c.message) << c.source;
    EXPECT_EQ(result.errorLine, c.line) << c.source;
  }
}

}  // namespace
}  // namespace platform::d3dx9
