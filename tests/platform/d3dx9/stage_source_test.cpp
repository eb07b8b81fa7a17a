/*
 * Tests how StageSource rewrites effect semantics into the system-value names of newer HLSL for a
 * chosen stage and entry function. The fixture scans one sample effect, and each test searches the
 * generated source for the rewritten declarations. The same struct or function can come out
 * differently for the vertex and the pixel stage.
 */
#include "effect/stage_source.h"

#include <gtest/gtest.h>

#include "effect/effect_scanner.h"

namespace platform::d3dx9 {
namespace {

// VO is both the vertex output and the pixel input. Simple covers a semantic on the return value
// and a lower-case one on an out parameter.
const char* const kSource = R"(struct VO { float4 Pos : POSITION; float4 Diffuse : COLOR0; float2 Tex : TEXCOORD0; };
struct PO { float4 Color : COLOR0; float4 Glow : COLOR1; float Depth : DEPTH; };
VO VS(float4 Pos : POSITION, float4 Diffuse : COLOR0) { VO o = (VO)0; o.Pos = Pos; o.Diffuse = Diffuse; return o; }
PO PS(VO i) { PO o = (PO)0; o.Color = i.Diffuse; return o; }
float4 Simple(float2 t : TEXCOORD0, out float4 p : position) : COLOR { p = 0; return 1; }
)";

class StageSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    ScanResult result = ScanEffect(kSource, "stages.fx");
    ASSERT_EQ(result.error, "");
    effect = std::move(result.description);
  }
  std::string Stage(ShaderStage stage, const char* entry) {
    // The result of FindFunction is dereferenced directly, so entry must name a function in
    // kSource.
    return StageSource(effect, stage, *FindFunction(effect, entry));
  }
  EffectDescription effect;
};

TEST_F(StageSourceTest, VertexStageTurnsOnlyItsPositionOutputIntoSvPosition) {
  std::string vs = Stage(ShaderStage::Vertex, "VS");
  EXPECT_NE(vs.find("struct VO { float4 Pos : SV_Position; float4 Diffuse : COLOR0;"), std::string::npos) << vs;
  // The POSITION on the input parameter must stay, as only the output becomes SV_Position.
  EXPECT_NE(vs.find("VO VS(float4 Pos : POSITION, float4 Diffuse : COLOR0)"), std::string::npos) << vs;
}

TEST_F(StageSourceTest, PixelStageTurnsColorAndDepthOutputsIntoTargets) {
  std::string ps = Stage(ShaderStage::Pixel, "PS");
  EXPECT_NE(ps.find("struct PO { float4 Color : SV_Target0; float4 Glow : SV_Target1; float Depth : SV_Depth; };"),
            std::string::npos)
      << ps;
  // As a pixel input, Diffuse keeps COLOR0; only colour outputs become targets.
  EXPECT_NE(ps.find("struct VO { float4 Pos : SV_Position; float4 Diffuse : COLOR0;"), std::string::npos) << ps;
}

TEST_F(StageSourceTest, ReturnAndOutParameterSemanticsAreRewrittenPerStage) {
  // COLOR without an index counts as index 0 and becomes SV_Target0, but in the vertex stage it
  // stays COLOR.
  EXPECT_NE(Stage(ShaderStage::Pixel, "Simple").find(") : SV_Target0 {"), std::string::npos);
  std::string vs = Stage(ShaderStage::Vertex, "Simple");
  EXPECT_NE(vs.find("out float4 p : SV_Position) : COLOR {"), std::string::npos) << vs;
}

TEST(CanonicalSemantic, AddsTheIndexAndUpperCases) {
  // A missing index becomes 0, so "texcoord" and "TEXCOORD0" compare equal.
  EXPECT_EQ(CanonicalSemantic("texcoord"), "TEXCOORD0");
  EXPECT_EQ(CanonicalSemantic("TEXCOORD3"), "TEXCOORD3");
  EXPECT_EQ(CanonicalSemantic("Position"), "POSITION0");
}

}  // namespace
}  // namespace platform::d3dx9
