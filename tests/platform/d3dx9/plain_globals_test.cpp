/*
 * Tests SplitGlobals, which rewrites a GLSL source so that a uniform struct instance becomes
 * separate plain uniforms. Each test edits or extends one sample stage and searches the returned
 * text for exact declarations and uses.
 */
#include "effect/plain_globals.h"

#include <gtest/gtest.h>

namespace platform::d3dx9 {
namespace {

// The shape SPIRV-Cross gives a stage's parameters.
const char* const kStage = R"(#version 330

struct _Global
{
    mat4 mWVP;
    vec4 tint;
    vec4 offsets[8];
};

uniform _Global fx_globals;

void main()
{
    gl_Position = fx_globals.mWVP * fx_globals.offsets[3];
}
)";

// The sample reads mWVP and offsets but not tint. A kept member is named instance, underscore,
// member, and an array keeps its size and its indexing.
TEST(PlainGlobalsTest, EachMemberTheStageReadsBecomesAPlainUniformAndTheRestIsDropped) {
  const std::string split = SplitGlobals(kStage);
  EXPECT_EQ(split.find("struct _Global"), std::string::npos) << split;
  EXPECT_EQ(split.find("fx_globals."), std::string::npos) << split;
  EXPECT_NE(split.find("uniform mat4 fx_globals_mWVP;\n"), std::string::npos) << split;
  EXPECT_NE(split.find("uniform vec4 fx_globals_offsets[8];\n"), std::string::npos) << split;
  EXPECT_EQ(split.find("tint"), std::string::npos) << "a member the stage does not read: " << split;
  EXPECT_NE(split.find("gl_Position = fx_globals_mWVP * fx_globals_offsets[3];"), std::string::npos) << split;
}

TEST(PlainGlobalsTest, ASourceItCannotSplitSafelyComesBackUnchanged) {
  // Four sources must come back untouched: one without the struct, one using the instance as a
  // whole, one with a layout qualifier on a member, and one naming the struct type in another
  // function.
  const std::string whole = std::string(kStage) + "_Global copy() { return fx_globals; }\n";
  const std::string qualified = R"(
struct _Global
{
    layout(row_major) mat4 mWVP;
};

uniform _Global fx_globals;
void main() { gl_Position = fx_globals.mWVP[0]; }
)";
  const std::string typeElsewhere = std::string(kStage) + "void f(_Global g) {}\n";
  for (const std::string& source : {std::string("void main() {}\n"), whole, qualified, typeElsewhere})
    EXPECT_EQ(SplitGlobals(source), source);
}

TEST(PlainGlobalsTest, ALongerIdentifierThatStartsWithTheInstanceNameIsLeftAlone) {
  // This addition also reads tint, so here its uniform must appear.
  const std::string source = std::string(kStage) + "float fx_globals2;\nfloat g() { return fx_globals2 + fx_globals.tint.x; }\n";
  const std::string split = SplitGlobals(source);
  EXPECT_NE(split.find("return fx_globals2 + fx_globals_tint.x;"), std::string::npos) << split;
  EXPECT_NE(split.find("uniform vec4 fx_globals_tint;\n"), std::string::npos) << split;
}

}  // namespace
}  // namespace platform::d3dx9
