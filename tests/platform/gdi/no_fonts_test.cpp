// With no fonts installed at all, font creation fails with null and text calls fail cleanly.
// Its own executable: fontconfig reads its configuration once per process.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class NoFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("FONTCONFIG_FILE", NO_FONTS_CONF, 1); }
};

TEST_F(NoFonts, CreateFontReturnsNullAndTextCallsFail) {
  EXPECT_EQ(CreateFontA(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Arial"), nullptr);
  EXPECT_EQ(GetStockObject(SYSTEM_FONT), nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  SIZE size{};
  EXPECT_FALSE(GetTextExtentPoint32A(dc, "a", 1, &size));
  TEXTMETRICA metrics{};
  EXPECT_FALSE(GetTextMetricsA(dc, &metrics));
  EXPECT_FALSE(ExtTextOutA(dc, 0, 0, ETO_OPAQUE, nullptr, "a", 1, nullptr));
  RECT rect{0, 0, 10, 10};
  EXPECT_EQ(DrawTextA(dc, "a", -1, &rect, DT_SINGLELINE), 0);
  EXPECT_NE(GetStockObject(WHITE_BRUSH), nullptr) << "everything else still works";
  DeleteDC(dc);
}

}  // namespace
