// With no fonts installed GDI yields no font: the atlas step fails and keeps only the texture,
// which the destroy step releases. Its own executable: fontconfig reads its configuration once.
#include "font_fixture.h"

namespace {

class NoFontsTest : public FontDeviceTest {
 protected:
  static void SetUpTestSuite() { setenv("FONTCONFIG_FILE", NO_FONTS_CONF, 1); }
};

TEST_F(NoFontsTest, TheAtlasStepFailsAndTheTextureWaitsForTheDestroyStep) {
  TextureFont font("Arial", 12, FontBold);
  EXPECT_EQ(font.CreateDeviceObjects(recorder), E_FAIL);
  EXPECT_NE(font.Atlas(), nullptr);
  EXPECT_EQ(font.DestroyDeviceObjects(), S_OK);
  EXPECT_EQ(font.Atlas(), nullptr);
}

}  // namespace
