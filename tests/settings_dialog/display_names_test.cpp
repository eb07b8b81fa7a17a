/*
 * Compares the text that the name functions return for Direct3D and dialog values with literals
 * written out in the tests. Most inputs are plain integers cast to the enum type just before the
 * call, so a test can also pass numbers that have no name and expect the fallback text. Format
 * names are driven by one shared table, and the other functions by short case lists or loops
 * inside their own tests. For formats the checks go beyond the text and compare addresses, which
 * ties the prefixed and unprefixed results to the same string.
 */
#include "display_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The first character lands in the lowest byte, so 'D', 'X', 'T', '1' (0x44, 0x58, 0x54, 0x31)
// gives 0x31545844. Each character passes through unsigned char first, because a negative char
// would otherwise sign-extend and set the bytes above its own.
constexpr UINT Fourcc(char a, char b, char c, char d) {
  return static_cast<UINT>(static_cast<unsigned char>(a)) | static_cast<UINT>(static_cast<unsigned char>(b)) << 8 |
         static_cast<UINT>(static_cast<unsigned char>(c)) << 16 | static_cast<UINT>(static_cast<unsigned char>(d)) << 24;
}

// The name is stored with its prefix only; the tests derive the short form from it, so the two
// cannot drift apart.
struct NamedFormat {
  UINT value;
  const char* name;
};

// The published values, written out here rather than taken from the header.
constexpr NamedFormat kNamedFormats[] = {
    {0, "D3DFMT_UNKNOWN"},
    {20, "D3DFMT_R8G8B8"},
    {21, "D3DFMT_A8R8G8B8"},
    {22, "D3DFMT_X8R8G8B8"},
    {23, "D3DFMT_R5G6B5"},
    {24, "D3DFMT_X1R5G5B5"},
    {25, "D3DFMT_A1R5G5B5"},
    {26, "D3DFMT_A4R4G4B4"},
    {27, "D3DFMT_R3G3B2"},
    {28, "D3DFMT_A8"},
    {29, "D3DFMT_A8R3G3B2"},
    {30, "D3DFMT_X4R4G4B4"},
    {31, "D3DFMT_A2B10G10R10"},
    {32, "D3DFMT_A8B8G8R8"},
    {33, "D3DFMT_X8B8G8R8"},
    {34, "D3DFMT_G16R16"},
    {35, "D3DFMT_A2R10G10B10"},
    {36, "D3DFMT_A16B16G16R16"},
    {40, "D3DFMT_A8P8"},
    {41, "D3DFMT_P8"},
    {50, "D3DFMT_L8"},
    {51, "D3DFMT_A8L8"},
    {52, "D3DFMT_A4L4"},
    {60, "D3DFMT_V8U8"},
    {61, "D3DFMT_L6V5U5"},
    {62, "D3DFMT_X8L8V8U8"},
    {63, "D3DFMT_Q8W8V8U8"},
    {64, "D3DFMT_V16U16"},
    {67, "D3DFMT_A2W10V10U10"},
    {70, "D3DFMT_D16_LOCKABLE"},
    {71, "D3DFMT_D32"},
    {73, "D3DFMT_D15S1"},
    {75, "D3DFMT_D24S8"},
    {77, "D3DFMT_D24X8"},
    {79, "D3DFMT_D24X4S4"},
    {80, "D3DFMT_D16"},
    {81, "D3DFMT_L16"},
    {100, "D3DFMT_VERTEXDATA"},
    {101, "D3DFMT_INDEX16"},
    {102, "D3DFMT_INDEX32"},
    {110, "D3DFMT_Q16W16V16U16"},
    {111, "D3DFMT_R16F"},
    {112, "D3DFMT_G16R16F"},
    {113, "D3DFMT_A16B16G16R16F"},
    {114, "D3DFMT_R32F"},
    {115, "D3DFMT_G32R32F"},
    {116, "D3DFMT_A32B32G32R32F"},
    {117, "D3DFMT_CxV8U8"},
    {Fourcc('M', 'E', 'T', '1'), "D3DFMT_MULTI2_ARGB8"},
    {Fourcc('D', 'X', 'T', '1'), "D3DFMT_DXT1"},
    {Fourcc('D', 'X', 'T', '2'), "D3DFMT_DXT2"},
    {Fourcc('Y', 'U', 'Y', '2'), "D3DFMT_YUY2"},
    {Fourcc('D', 'X', 'T', '3'), "D3DFMT_DXT3"},
    {Fourcc('D', 'X', 'T', '4'), "D3DFMT_DXT4"},
    {Fourcc('D', 'X', 'T', '5'), "D3DFMT_DXT5"},
    {Fourcc('U', 'Y', 'V', 'Y'), "D3DFMT_UYVY"},
};

// Lets a test pass a number for which the enum has no constant.
D3DFORMAT Format(UINT value) { return static_cast<D3DFORMAT>(value); }

TEST(FormatName, NamesEachFormatOfTheTableWithAndWithoutPrefix) {
  for (const NamedFormat& entry : kNamedFormats) {
    const char* full = FormatName(Format(entry.value), true);
    const char* bare = FormatName(Format(entry.value), false);
    EXPECT_STREQ(full, entry.name) << entry.value;
    // The prefix "D3DFMT_" is 7 characters long, so "D3DFMT_DXT1" + 7 reads "DXT1".
    EXPECT_STREQ(bare, entry.name + 7) << entry.value;
    // On two char pointers EXPECT_EQ compares addresses, not text. Returning a separate copy of
    // the short name would fail here even though the line above passes.
    EXPECT_EQ(bare, full + 7) << "the unprefixed name points into the same text, " << entry.value;
  }
}

// Uses the header's own constants, so it also ties each of these to its spelling.
// D3DFMT_MULTI2_ARGB8 has a second underscore and must lose only the leading prefix, and CxV8U8
// keeps its lower-case x.
TEST(FormatName, ExamplesOfTheTwoForms) {
  struct Case {
    D3DFORMAT format;
    const char* full;
    const char* bare;
  };
  const Case cases[] = {
      {D3DFMT_X8R8G8B8, "D3DFMT_X8R8G8B8", "X8R8G8B8"},
      {D3DFMT_UNKNOWN, "D3DFMT_UNKNOWN", "UNKNOWN"},
      {D3DFMT_MULTI2_ARGB8, "D3DFMT_MULTI2_ARGB8", "MULTI2_ARGB8"},
      {D3DFMT_DXT1, "D3DFMT_DXT1", "DXT1"},
      {D3DFMT_CxV8U8, "D3DFMT_CxV8U8", "CxV8U8"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(FormatName(c.format, true), c.full);
    EXPECT_STREQ(FormatName(c.format, false), c.bare);
  }
}

TEST(FormatName, ValuesOutsideTheTableAreUnknownInBothForms) {
  // Most of the small numbers border a run of the table: 19 is just below 20, 37 just above 36, 72
  // lies in the gap between 71 and 73, and 118 follows the last plain number. The character codes
  // are well formed but have no entry.
  for (UINT value : {1u, 19u, 37u, 42u, 72u, 82u, 83u, 118u, Fourcc('R', 'G', 'B', 'G'), Fourcc('G', 'R', 'G', 'B'),
                     Fourcc('D', 'X', 'T', '6'), 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    const char* full = FormatName(Format(value), true);
    EXPECT_STREQ(full, "Unknown format") << value;
    // The fallback text has no prefix to skip. Advancing it by 7 as well would return " format",
    // so both forms must give the same pointer.
    EXPECT_EQ(FormatName(Format(value), false), full) << value;
  }
}

TEST(DevTypeName, NamesTheThreeTypesAndNothingElse) {
  struct Case {
    UINT value;
    const char* name;
  };
  // 0 and 4 lie directly on either side of the named range 1 to 3.
  for (Case c : {Case{1, "D3DDEVTYPE_HAL"}, Case{2, "D3DDEVTYPE_REF"}, Case{3, "D3DDEVTYPE_SW"},
                 Case{0, "Unknown devType"}, Case{4, "Unknown devType"}, Case{0xFFFFFFFF, "Unknown devType"}})
    EXPECT_STREQ(DevTypeName(static_cast<D3DDEVTYPE>(c.value)), c.name) << c.value;
}

TEST(MultisampleName, NamesNoneNonmaskableAndTwoToSixteenSamples) {
  EXPECT_STREQ(MultisampleName(static_cast<D3DMULTISAMPLE_TYPE>(0)), "D3DMULTISAMPLE_NONE");
  EXPECT_STREQ(MultisampleName(static_cast<D3DMULTISAMPLE_TYPE>(1)), "D3DMULTISAMPLE_NONMASKABLE");
  // The right-hand side is a std::string, so this EXPECT_EQ compares text, unlike the pointer
  // comparisons above. For samples = 2 it expects "D3DMULTISAMPLE_2_SAMPLES".
  for (UINT samples = 2; samples <= 16; ++samples)
    EXPECT_EQ(MultisampleName(static_cast<D3DMULTISAMPLE_TYPE>(samples)),
              "D3DMULTISAMPLE_" + std::to_string(samples) + "_SAMPLES");
  // 17 is the first value past the largest sample count.
  for (UINT value : {17u, 100u, 0xFFFFFFFFu})
    EXPECT_STREQ(MultisampleName(static_cast<D3DMULTISAMPLE_TYPE>(value)), "Unknown Multisample Type") << value;
}

TEST(VertexProcessingName, NamesTheFourKinds) {
  struct Case {
    UINT value;
    const char* name;
  };
  for (Case c : {Case{0, "SOFTWARE_VP"}, Case{1, "MIXED_VP"}, Case{2, "HARDWARE_VP"}, Case{3, "PURE_HARDWARE_VP"},
                 Case{4, "Unknown VertexProcessingType"}, Case{0xFFFFFFFF, "Unknown VertexProcessingType"}})
    EXPECT_STREQ(VertexProcessingName(static_cast<VertexProcessingType>(c.value)), c.name) << c.value;
}

// The named intervals are single bits, so THREE is 4 and FOUR is 8. Combinations must not match: 3
// is ONE with TWO, and 0x80000001 is IMMEDIATE with ONE. A function that tested bits would give
// those a name instead of the fallback.
TEST(PresentIntervalName, MatchesExactValuesNotBits) {
  struct Case {
    UINT value;
    const char* name;
  };
  for (Case c : {Case{0, "D3DPRESENT_INTERVAL_DEFAULT"}, Case{1, "D3DPRESENT_INTERVAL_ONE"},
                 Case{2, "D3DPRESENT_INTERVAL_TWO"}, Case{4, "D3DPRESENT_INTERVAL_THREE"},
                 Case{8, "D3DPRESENT_INTERVAL_FOUR"}, Case{0x80000000, "D3DPRESENT_INTERVAL_IMMEDIATE"},
                 Case{3, "Unknown PresentInterval"}, Case{16, "Unknown PresentInterval"},
                 Case{0x80000001, "Unknown PresentInterval"}})
    EXPECT_STREQ(PresentIntervalName(c.value), c.name) << std::hex << c.value;
}

}  // namespace
