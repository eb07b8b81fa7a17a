#include "slot_count.h"

#include <gtest/gtest.h>

#include "effect_budget.h"

namespace {

using ps_budget::EffectBudget;
using ps_budget::MeasureEffect;
using ps_budget::SlotCount;

// One pixel shader taking TEXCOORD0 (and the inputs given) with this body.
std::string Effect(const std::string& body, const std::string& inputs = "float2 uv : TEXCOORD0") {
  return "texture T;\n"
         "sampler S = sampler_state { Texture = <T>; };\n"
         "float4 c;\n"
         "float4 PS(" + inputs + ") : COLOR\n{\n" + body + "\n}\n"
         "technique X { pass P { PixelShader = compile ps_2_0 PS(); } }\n";
}

SlotCount CountOf(const std::string& effect) {
  EffectBudget budget = MeasureEffect(effect, "fixture.fx");
  EXPECT_EQ(budget.error, "");
  EXPECT_EQ(budget.passes.size(), 1u);
  return budget.passes.empty() ? SlotCount{} : budget.passes[0].count;
}

struct Case {
  const char* name;
  const char* body;
  int arithmetic;
  int texture;
  int levels;
};

// Each count follows from the table in slot_count.cpp; the sum is spelt out beside it.
const Case kCases[] = {
    // mov oC0
    {"read", "return tex2D(S, uv);", 1, 1, 1},
    // mad (the mul goes into the add), mul, mov oC0
    {"mad", "return tex2D(S, uv * c.x + c.yz) * c;", 3, 1, 1},
    // add, mov oC0; the third read's coordinates come from the second, the second's from the first
    {"dependent", "float4 a = tex2D(S, uv); float4 b = tex2D(S, a.xy); return tex2D(S, b.zw + uv);", 2, 3, 3},
    // add, normalize 3, the constant w (one mov; the normalized xyz is written in place), mov oC0
    {"normalize", "return float4(normalize(c.xyz + uv.xyx), 1);", 6, 0, 0},
    // lrp 2, pow 3 (one component), add, mov oC0
    {"lerp and pow", "return lerp(c, tex2D(S, uv), c.w) + pow(c.x, c.y);", 7, 1, 1},
    // both saturates are result modifiers: dp3_sat, mul_sat, mul, mov oC0
    {"saturate", "float d = saturate(dot(c.xyz, uv.xyx)); return c * saturate(d * c.w);", 4, 0, 0},
    // four reads at independent coordinates: per read a mad; the four .x gathered by four movs;
    // sub and cmp (step) for all four at once; mov oC0
    {"unrolled loop",
     "float4 s = 0;\n"
     "[loop] for (int k = 0; k < 4; ++k) s[k] = tex2D(S, uv + c.xy * (k + 1)).x;\n"
     "return step(c, s);",
     4 + 4 + 2 + 1, 4, 1},
    // dp2add, mov oC0 (the scalar splat is a replicate swizzle)
    {"dp2add", "return dot(uv, c.xy) + c.z;", 2, 0, 0},
    // add, the mov that brings zw to where texld reads its coordinates, mov oC0
    {"swizzled coordinates", "float4 q = c + uv.xyxy; return tex2D(S, q.zw);", 3, 1, 1},
    // rcp for the scalar divisor, mul; mov oC0
    {"divide", "return c / c.w;", 3, 0, 0},
    // a comparison against zero costs nothing, the select one cmp; mov oC0
    {"select", "float4 t = tex2D(S, uv); return t.x > 0 ? t : c;", 2, 1, 1},
};

class SlotCountTable : public testing::TestWithParam<Case> {};

TEST_P(SlotCountTable, CountsSlotsAndLevelsAsTheTableSays) {
  const Case& c = GetParam();
  SlotCount count = CountOf(Effect(c.body));
  EXPECT_EQ(count.arithmetic, c.arithmetic);
  EXPECT_EQ(count.texture, c.texture);
  EXPECT_EQ(count.dependentLevels, c.levels);
  EXPECT_TRUE(count.violations.empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SlotCountTable, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
});

TEST(SlotCount, CountsInterpolatedInputsByKind) {
  SlotCount count = CountOf(Effect("return tex2D(S, a) + tex2D(S, b.xy) * d;",
                                   "float2 a : TEXCOORD0, float3 b : TEXCOORD3, float4 d : COLOR0"));
  EXPECT_EQ(count.texcoordInputs, 2);
  EXPECT_EQ(count.colorInputs, 1);
}

TEST(SlotCount, ALoopWithoutAConstantCountIsAViolation) {
  SlotCount count = CountOf(Effect("float4 s = 0; for (int k = 0; k < int(c.x); ++k) s += tex2D(S, uv * k); return s;"));
  ASSERT_FALSE(count.violations.empty());
  EXPECT_NE(count.violations[0].find("loop"), std::string::npos);
  EXPECT_FALSE(ps_budget::Ps20Excesses(count).empty());
}

TEST(SlotCount, AnExplicitLevelOfDetailIsAViolation) {
  SlotCount count = CountOf(Effect("return tex2Dlod(S, float4(uv, 0, c.x));"));
  ASSERT_EQ(count.violations.size(), 1u);
  EXPECT_NE(count.violations[0].find("level of detail"), std::string::npos);
}

TEST(SlotCount, ExcessesNameEachLimitPassed) {
  SlotCount count;
  count.arithmetic = 65;
  count.texture = 32;
  count.dependentLevels = 5;
  EXPECT_EQ(ps_budget::Ps20Excesses(count),
            (std::vector<std::string>{"arithmetic slots 65 > 64", "dependent texture levels 5 > 4"}));
  count.arithmetic = 64;
  count.dependentLevels = 4;
  EXPECT_TRUE(ps_budget::Ps20Excesses(count).empty());
}

TEST(SlotCount, RejectsWhatIsNotSpirv) {
  EXPECT_NE(ps_budget::CountPixelStage({}).error, "");
  EXPECT_NE(ps_budget::CountPixelStage({1, 2, 3, 4, 5, 6}).error, "");
  // The magic number and a header, then an instruction claiming nine words of which two exist.
  EXPECT_NE(ps_budget::CountPixelStage({0x07230203, 0x10000, 0, 10, 0, (9u << 16) | 17, 0}).error, "");
  // A division (opcode 136) of two words, where it needs five, and outside any function.
  EXPECT_NE(ps_budget::CountPixelStage({0x07230203, 0x10000, 0, 10, 0, (2u << 16) | 136, 7}).error, "");
}

TEST(EffectBudget, ReportsAnEffectThatDoesNotCompile) {
  EffectBudget budget = MeasureEffect(Effect("return undefined_name;"), "broken.fx");
  EXPECT_NE(budget.error.find("broken.fx"), std::string::npos);
  EXPECT_TRUE(budget.passes.empty());
}

}  // namespace
