// Hostile effect files: each ends in a refused effect with its reason on the debugger output
// (or loads, where it is sound), never in a crash, a hang or an exception out of D3DX.
#include <d3dx9.h>

#include <fstream>
#include <sstream>

#include "device_fixture.h"

namespace {

// Yields an empty string if the file cannot be opened. It runs during static initialisation, where
// no test assertion could report the failure.
std::string ReliefEffectText() {
  std::ifstream file(RELIEF_TEST_DATA "/relief_test.fx");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Inserts after the first occurrence only. A missing anchor turns into the effect text itself,
// which then fails to give the case's expected result.
std::string InsertAfter(std::string text, const std::string& anchor, const std::string& inserted) {
  size_t at = text.find(anchor);
  if (at == std::string::npos) return "anchor not found: " + anchor;
  return text.insert(at + anchor.size(), inserted);
}

std::string Repeat(const std::string& piece, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += piece;
  return repeated;
}

struct HostileEffect {
  const char* name;
  std::string text;
  HRESULT expected;
  std::string expectedOutput;  // a line of the debugger output after the file's path; empty: no output
};

class EffectHostileTest : public D3dxDeviceTest, public testing::WithParamInterface<HostileEffect> {};

// The case's text takes the normal path through a file, with stderr captured only around the load,
// so output from the fixture cannot mix in.
TEST_P(EffectHostileTest, EndsInTheDocumentedResultWithItsReason) {
  const HostileEffect& c = GetParam();
  std::string path = TempPath("hlsl.fx");
  std::ofstream(path, std::ios::binary) << c.text;
  ID3DXEffect* effect = nullptr;
  testing::internal::CaptureStderr();
  HRESULT hr = D3DXCreateEffectFromFileA(device, path.c_str(), nullptr, nullptr, 0, nullptr, &effect, nullptr);
  std::string output = testing::internal::GetCapturedStderr();
  EXPECT_EQ(hr, c.expected);
  // An empty expectation demands complete silence, not just any output. Otherwise the text must
  // directly follow the path and may be only the start of a longer message.
  if (c.expectedOutput.empty()) EXPECT_EQ(output, "");
  else EXPECT_NE(output.find(path + c.expectedOutput), std::string::npos) << output.substr(0, 2000);
  // The pointer must agree with the result: set on success, null on every failure.
  EXPECT_EQ(effect != nullptr, SUCCEEDED(hr));
  if (effect) effect->Release();
}

// Each case edits its own copy, as InsertAfter takes its text by value.
const std::string kRelief = ReliefEffectText();

// Reported lines count within the edited text, so a line inserted above the fault moves the number
// by one. Insertions after "o.Tex = " finish a statement of their own and then repeat "o.Tex = ",
// which leaves the original right-hand side valid. The minuses are separated by spaces because
// "--" would be read as a decrement. Only bracket depth hits the 256-level limit: 5000 parentheses
// are refused, while 50000 minuses or terms must load without output. For the long #error, 500 of
// the 50000 characters are enough to match.
INSTANTIATE_TEST_SUITE_P(
    Faults, EffectHostileTest,
    testing::Values(
        HostileEffect{"ScalarRedeclaringAVectorParameter", InsertAfter(kRelief, "float4 vEyePos;\n", "float vEyePos;\n"),
                      D3DXERR_INVALIDDATA,
                      "(56): error: the effect compiler stopped: it crashed (SIGSEGV) (compiling VS for vs_1_1)\n"},
        HostileEffect{"StructNamedLikeTheEntryPoint",
                      InsertAfter(kRelief, "};\n\n", "struct VS { float4 p : POSITION; };\n"), D3DXERR_INVALIDDATA,
                      "(56): error: the effect compiler stopped: it crashed (SIGSEGV) (compiling VS for vs_1_1)\n"},
        HostileEffect{"FiveThousandNestedParentheses",
                      InsertAfter(kRelief, "o.Tex = ", Repeat("(", 5000) + "Tex" + Repeat(")", 5000) + ";\n  o.Tex = "),
                      D3DXERR_INVALIDDATA, "(27): error: brackets nested deeper than 256 levels\n"},
        HostileEffect{"FiftyThousandNestedBraces",
                      InsertAfter(kRelief, "  float2 uv = i.Tex;\n", Repeat("{", 50000) + Repeat("}", 50000) + "\n"),
                      D3DXERR_INVALIDDATA, "(37): error: brackets nested deeper than 256 levels\n"},
        HostileEffect{"ErrorDirectiveWithAVeryLongMessage",
                      InsertAfter(kRelief, "float4 tint = {1, 1, 1, 1};\n", "#error " + std::string(50000, 'x') + "\n"),
                      D3DXERR_INVALIDDATA, "(7): error: '#error' : " + std::string(500, 'x')},
        HostileEffect{"FiftyThousandUnaryMinuses",
                      InsertAfter(kRelief, "o.Tex = ", Repeat("- ", 50000) + "Tex;\n  o.Tex = "),
                      S_OK, ""},
        HostileEffect{"FiftyThousandTerms",
                      InsertAfter(kRelief, "o.Tex = ", "Tex" + Repeat(" + Tex", 50000) + ";\n  o.Tex = "),
                      S_OK, ""},
        HostileEffect{"FiveThousandTechniques",
                      kRelief + Repeat("technique Copy { pass P { VertexShader = compile vs_2_0 VS(); "
                                       "PixelShader = compile ps_2_0 PS(); } }\n", 5000),
                      S_OK, ""}),
    [](const testing::TestParamInfo<HostileEffect>& info) { return std::string(info.param.name); });

}  // namespace
