#include "effect/glslang_log.h"

#include <gtest/gtest.h>

namespace platform::d3dx9 {
namespace {

TEST(GlslangLog, BecomesEffectErrorsWithTheirLines) {
  struct Case {
    const char* log;
    const char* expected;
  } cases[] = {
      {"ERROR: hlsl.fx:12: 'x' : undeclared identifier\n", "hlsl.fx(12): error: 'x' : undeclared identifier\n"},
      {"WARNING: hlsl.fx:3: something\nERROR: hlsl.fx:4: 'y' : bad  \r\n", "hlsl.fx(4): error: 'y' : bad\n"},
      {"ERROR: Linking fragment stage: Missing entry point\nERROR: 1 compilation errors.  No code generated.\n",
       "hlsl.fx(7): error: Linking fragment stage: Missing entry point\n"},
      {"ERROR: hlsl.fx:x: not a line number", "hlsl.fx(7): error: hlsl.fx:x: not a line number\n"},
      {"ERROR: other.fx:2: another file's place", "hlsl.fx(7): error: other.fx:2: another file's place\n"},
      {"", "hlsl.fx(7): error: compilation failed\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateGlslangLog("hlsl.fx", c.log, 7), c.expected) << c.log;
}

TEST(GlslangLog, AFileNameWithColonsAndNumbersKeepsItsPlace) {
  EXPECT_EQ(TranslateGlslangLog("/tmp/a:1: b.fx", "ERROR: /tmp/a:1: b.fx:9: 'z' : odd", 1),
            "/tmp/a:1: b.fx(9): error: 'z' : odd\n");
}

// An #error directive with a long message gives a log line of that length: it must be read in
// linear time and constant stack (a regular expression over it recursed per character).
TEST(GlslangLog, AVeryLongLineIsTranslatedWhole) {
  std::string message(1'000'000, 'x');
  EXPECT_EQ(TranslateGlslangLog("hlsl.fx", "ERROR: hlsl.fx:5: '#error' : " + message + "\n", 1),
            "hlsl.fx(5): error: '#error' : " + message + "\n");
}

}  // namespace
}  // namespace platform::d3dx9
