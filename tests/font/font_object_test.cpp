/*
 * Checks what a TextureFont does with no device at all: how it keeps its name, what it reports
 * before anything is made, and which steps succeed or refuse. No window or fixture is needed.
 */
#include "texture_font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextureFontObject, KeepsAtMostSeventyNineCharactersOfTheFaceName) {
  const struct {
    size_t length;
    // 79 and 80 straddle the limit: the 80th character is cut, while shorter names stay whole.
    size_t kept;
  } cases[] = {{0, 0}, {5, 5}, {79, 79}, {80, 79}, {200, 79}};
  for (const auto& c : cases) {
    const std::string name(c.length, 'F');
    TextureFont font(name.c_str(), 12, FontBold);
    EXPECT_EQ(std::string(font.FaceName()), name.substr(0, c.kept)) << "length " << c.length;
  }
}

TEST(TextureFontObject, StartsWithNothingMadeAndRefusesToDraw) {
  TextureFont font("Arial", 12, FontBold);
  EXPECT_EQ(font.Atlas(), nullptr);
  EXPECT_EQ(font.GlyphMargin(), 0u);
  EXPECT_FALSE(font.Drawable());
  EXPECT_EQ(font.DrawString(0, 0, 0xFFFFFFFF, "text", 0), E_FAIL);
}

// Releasing must be harmless at any time, so cleanup code need not know how far creation got.
// Making the buffer, in contrast, needs the device that CreateDeviceObjects supplies.
TEST(TextureFontObject, ReleaseStepsBeforeAnyCreateStepSucceedAndDoNothing) {
  TextureFont font("Arial", 12, 0);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(font.InvalidateVideoObjects(), S_OK);
    EXPECT_EQ(font.DestroyDeviceObjects(), S_OK);
  }
  EXPECT_EQ(font.Atlas(), nullptr);
  EXPECT_EQ(font.RestoreVideoObjects(), E_FAIL) << "no device to make the buffer on";
}

TEST(TextureFontObject, RefusesANullDevice) {
  TextureFont font("Arial", 12, 0);
  EXPECT_EQ(font.CreateDeviceObjects(nullptr), E_INVALIDARG);
  EXPECT_EQ(font.Atlas(), nullptr);
}

TEST(TextureFontObject, ANullFaceNameIsAnEmptyName) {
  TextureFont font(nullptr, 12, 0);
  EXPECT_EQ(std::string(font.FaceName()), "");
}

}  // namespace
