// The texts and data of the display-mode and quality items.
#include "item_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ItemTextsTest, ResolutionsReadWidthByHeight) {
  char text[kModeTextSize];
  ResolutionText(1024, 768, text);
  EXPECT_STREQ(text, "1024 by 768");
  ResolutionText(0, 0, text);
  EXPECT_STREQ(text, "0 by 0");
}

// Zero must not read "0 Hz": Direct3D uses a rate of 0 for the adapter's default.
TEST(ItemTextsTest, RefreshRateZeroIsTheDefaultRate) {
  struct Case {
    UINT rate;
    const char* text;
  };
  for (const Case& c : {Case{0, "Default Rate"}, Case{60, "60 Hz"}, Case{144, "144 Hz"}}) {
    char text[kModeTextSize];
    RefreshRateText(c.rate, text);
    EXPECT_STREQ(text, c.text) << c.rate;
  }
}

TEST(ItemTextsTest, QualityLevelsAreDecimal) {
  char text[kQualityTextSize];
  QualityText(0, text);
  EXPECT_STREQ(text, "0");
  QualityText(15, text);
  EXPECT_STREQ(text, "15");
}

TEST(ItemTextsTest, AResolutionPacksSixteenBitsOfEachSide) {
  // Height goes in the upper 16 bits and width in the lower: 768 is 0x0300 and 1024 is 0x0400.
  EXPECT_EQ(PackResolution(1024, 768), 0x03000400u);
  // Bits above the sixteenth are dropped on each side, so 0x12345 becomes 0x2345 and 0x1FFFF
  // becomes 0xFFFF. An oversized width must not spill into the height.
  ULONG_PTR packed = PackResolution(0x12345, 0x1FFFF);
  EXPECT_EQ(packed, 0xFFFF2345u);
  EXPECT_EQ(ResolutionWidth(packed), 0x2345u);
  EXPECT_EQ(ResolutionHeight(packed), 0xFFFFu);
  EXPECT_EQ(ResolutionWidth(PackResolution(1600, 1200)), 1600u);
  EXPECT_EQ(ResolutionHeight(PackResolution(1600, 1200)), 1200u);
}

}  // namespace
