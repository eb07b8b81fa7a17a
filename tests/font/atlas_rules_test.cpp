/*
 * Checks three pure rules of the font atlas against tables of cases, without a device: the edge
 * length chosen for a font height, the margin derived from the height of a space, and the 16-bit
 * texel made from a 32-bit pixel.
 */
#include "font_atlas.h"

#include <gtest/gtest.h>

namespace {

TEST(AtlasSize, GrowsWithTheFontHeightAtFifteenThirtyAndSixtyPoints) {
  const struct {
    DWORD height;
    UINT size;
  } cases[] = {{1, 256}, {12, 256}, {15, 256}, {16, 512}, {30, 512}, {31, 1024}, {60, 1024}, {61, 2048}, {200, 2048}};
  for (const auto& c : cases) EXPECT_EQ(ChooseAtlasSize(c.height), c.size) << "height " << c.height;
}

TEST(GlyphMargin, IsTheCeilingOfThreeTenthsOfTheSpaceHeightInSinglePrecision) {
  // 0.3f is slightly above 0.3, so exact multiples of ten round up.
  const struct {
    LONG spaceHeight;
    UINT margin;
  } cases[] = {{0, 0}, {1, 1}, {10, 4}, {14, 5}, {19, 6}, {20, 7}, {30, 10}};
  for (const auto& c : cases) EXPECT_EQ(GlyphMarginFor(c.spaceHeight), c.margin) << "space " << c.spaceHeight;
}

// A blue value of 0x1F has the top nibble 1 and becomes 0x1FFF, faint white; 0x0F has the top
// nibble 0 and becomes 0x0000, not 0x0FFF.
TEST(AtlasTexel, IsWhiteWithTheBlueChannelsTopNibbleAsAlphaOrEmpty) {
  const struct {
    DWORD dibPixel;
    WORD texel;
  } cases[] = {
      {0x00000000, 0x0000}, {0x0000000F, 0x0000}, {0x00000010, 0x1FFF}, {0x0000001F, 0x1FFF},
      {0x00000080, 0x8FFF}, {0x000000FF, 0xFFFF}, {0x00FFFFFF, 0xFFFF}, {0x00808080, 0x8FFF},
      {0xFFFFFF0F, 0x0000},  // only the blue channel counts
      {0x00FFFF00, 0x0000},
  };
  for (const auto& c : cases) EXPECT_EQ(AtlasTexel(c.dibPixel), c.texel) << std::hex << "pixel 0x" << c.dibPixel;
}

}  // namespace
