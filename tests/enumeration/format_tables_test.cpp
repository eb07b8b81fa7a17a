/*
 * Checks small pure functions against tables of cases: the bit counts of a format, the order of
 * display modes and the creation flags of a vertex processing kind. None of them needs a device,
 * and no state passes from one test to the next. Each table mixes ordinary values with inputs at
 * the edge, such as formats or kinds the functions do not know.
 */
#include <gtest/gtest.h>

#include "display_mode_order.h"
#include "format_bits.h"
#include "vertex_processing_type.h"

namespace {

TEST(FormatBits, TablesGiveTheBitsOfEachListedFormatAndZeroOtherwise) {
  struct Case {
    D3DFORMAT format;
    UINT channel, alpha, depth, stencil;
  };
  // The channel count is that of the narrowest colour channel: 5 for R5G6B5 and 2 for R3G3B2.
  // Formats outside the tables give zero even where they do have such bits, as D3DFMT_A8 and
  // D3DFMT_D16_LOCKABLE show.
  const Case cases[] = {
      {D3DFMT_R8G8B8, 8, 0, 0, 0},       {D3DFMT_A8R8G8B8, 8, 8, 0, 0},     {D3DFMT_X8R8G8B8, 8, 0, 0, 0},
      {D3DFMT_R5G6B5, 5, 0, 0, 0},       {D3DFMT_X1R5G5B5, 5, 0, 0, 0},     {D3DFMT_A1R5G5B5, 5, 1, 0, 0},
      {D3DFMT_A4R4G4B4, 4, 4, 0, 0},     {D3DFMT_X4R4G4B4, 4, 0, 0, 0},     {D3DFMT_R3G3B2, 2, 0, 0, 0},
      {D3DFMT_A8R3G3B2, 2, 8, 0, 0},     {D3DFMT_A2B10G10R10, 10, 2, 0, 0}, {D3DFMT_A2R10G10B10, 10, 2, 0, 0},
      {D3DFMT_D32, 0, 0, 32, 0},         {D3DFMT_D15S1, 0, 0, 15, 1},       {D3DFMT_D24S8, 0, 0, 24, 8},
      {D3DFMT_D24X8, 0, 0, 24, 0},       {D3DFMT_D24X4S4, 0, 0, 24, 4},     {D3DFMT_D16, 0, 0, 16, 0},
      {D3DFMT_UNKNOWN, 0, 0, 0, 0},      {D3DFMT_P8, 0, 0, 0, 0},           {D3DFMT_A8, 0, 0, 0, 0},
      {D3DFMT_D16_LOCKABLE, 0, 0, 0, 0}, {D3DFMT_A16B16G16R16, 0, 0, 0, 0}, {D3DFMT_DXT1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChannelBitsOf(c.format), c.channel) << c.format;
    EXPECT_EQ(AlphaBitsOf(c.format), c.alpha) << c.format;
    EXPECT_EQ(DepthBitsOf(c.format), c.depth) << c.format;
    EXPECT_EQ(StencilBitsOf(c.format), c.stencil) << c.format;
  }
}

TEST(CompareDisplayModes, OrdersByWidthHeightFormatValueThenRefresh) {
  struct Case {
    D3DDISPLAYMODE a, b;
    int order;
  };
  // Formats compare by enum value, not by depth: X8R8G8B8 is 22, R5G6B5 is 23 and X1R5G5B5 is 24.
  // So 85 Hz X8R8G8B8 precedes 60 Hz R5G6B5, because the refresh rate counts only between equal
  // formats.
  const Case cases[] = {
      {{800, 600, 60, D3DFMT_X8R8G8B8}, {800, 600, 60, D3DFMT_X8R8G8B8}, 0},
      {{640, 1200, 85, D3DFMT_A2R10G10B10}, {800, 600, 60, D3DFMT_X8R8G8B8}, -1},
      {{800, 480, 85, D3DFMT_A2R10G10B10}, {800, 600, 60, D3DFMT_X8R8G8B8}, -1},
      {{800, 600, 85, D3DFMT_X8R8G8B8}, {800, 600, 60, D3DFMT_R5G6B5}, -1},
      {{800, 600, 60, D3DFMT_X1R5G5B5}, {800, 600, 60, D3DFMT_R5G6B5}, 1},
      {{800, 600, 75, D3DFMT_R5G6B5}, {800, 600, 60, D3DFMT_R5G6B5}, 1},
      {{1024, 600, 60, D3DFMT_X8R8G8B8}, {800, 768, 60, D3DFMT_X8R8G8B8}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareDisplayModes(c.a, c.b), c.order) << c.a.Width << "x" << c.a.Height;
    EXPECT_EQ(CompareDisplayModes(c.b, c.a), -c.order) << c.a.Width << "x" << c.a.Height;
  }
}

// Count() is unsigned, so a loop bound of Count() - 1 would wrap around to a huge number here.
TEST(SortDisplayModes, AnEmptyListIsHarmless) {
  GrowArray modes(false, sizeof(D3DDISPLAYMODE));
  SortDisplayModes(modes);
  EXPECT_EQ(modes.Count(), 0u);
}

TEST(VertexProcessingFlags, EachKindStandsForItsCreationFlags) {
  struct Case {
    UINT kind;
    DWORD flags;
  };
  // Pure hardware is the hardware flag 0x40 combined with the pure device flag 0x10. The last two
  // values are no kind at all and give 0.
  for (Case c : {Case{SOFTWARE_VP, 0x20}, Case{MIXED_VP, 0x80}, Case{HARDWARE_VP, 0x40}, Case{PURE_HARDWARE_VP, 0x50},
                 Case{4, 0}, Case{0xFFFFFFFF, 0}})
    EXPECT_EQ(VertexProcessingFlags(static_cast<VertexProcessingType>(c.kind)), c.flags) << c.kind;
}

}  // namespace
