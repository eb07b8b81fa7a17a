// Batches of at most 300 vertices (50 characters) from discarding locks, and text drawn from a
// shrunken atlas.
#include "font_fixture.h"

#include <string>

namespace {

using BatchingTest = FontDeviceTest;

// Compares the whole recorded call sequence for counts on both sides of the limit. A visible
// character is a quad of two triangles, 6 vertices, so 300 / 6 = 50 characters make the full
// batch's DrawPrimitive count of 100. With 120 characters the split is 50 + 50 + 20, hence 100,
// 100 and 40 triangles.
TEST_F(BatchingTest, FiftyVisibleCharactersFillOneBatchAndMoreRefillTheBuffer) {
  TextureFont font("Arial", 12, 0);
  MakeDrawable(font);
  // A batch is drawn the moment it is full, before it is known whether text remains. That is why
  // 50 characters end with a second Lock and Unlock and no draw: the refilled buffer stays empty.
  // Zero characters lock and unlock once for the same reason.
  const struct {
    int characters;
    std::vector<std::string> calls;  // between the stream setup and the final restore
  } cases[] = {
      {0, {"Lock(0, 0, 8192)", "Unlock()"}},
      {1, {"Lock(0, 0, 8192)", "Unlock()", "DrawPrimitive(4, 0, 2)"}},
      {50, {"Lock(0, 0, 8192)", "Unlock()", "DrawPrimitive(4, 0, 100)", "Lock(0, 0, 8192)", "Unlock()"}},
      {51, {"Lock(0, 0, 8192)", "Unlock()", "DrawPrimitive(4, 0, 100)", "Lock(0, 0, 8192)", "Unlock()",
            "DrawPrimitive(4, 0, 2)"}},
      {120, {"Lock(0, 0, 8192)", "Unlock()", "DrawPrimitive(4, 0, 100)", "Lock(0, 0, 8192)", "Unlock()",
             "DrawPrimitive(4, 0, 100)", "Lock(0, 0, 8192)", "Unlock()", "DrawPrimitive(4, 0, 40)"}},
  };
  for (const auto& c : cases) {
    std::string text;
    // The spaces make the text longer than its visible count: 50 characters become 75 bytes.
    // Counting bytes instead of drawn quads would end the batches too early and change the
    // triangle counts.
    for (int i = 0; i < c.characters; ++i) text += (i % 2 ? "x " : "y");  // spaces draw nothing
    recorder->ClearCalls();
    device->BeginScene();
    EXPECT_EQ(font.DrawString(0, 0, 0xFFFFFFFF, text.c_str(), 0), S_OK);
    device->EndScene();
    // block1 saves the caller's states and block2 sets the font's. 324 is XYZRHW | DIFFUSE | TEX1,
    // whose vertex takes 16 + 4 + 8 = 28 bytes, the stride given to SetStreamSource.
    std::vector<std::string> expected = {"Capture(block1)", "Apply(block2)", "SetFVF(324)", "SetPixelShader(null)",
                                         "SetStreamSource(0, buffer1, 0, 28)"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    expected.push_back("Apply(block1)");
    EXPECT_EQ(recorder->Calls(), expected) << c.characters << " characters";
  }
}

// The joined text has 3 * 36 = 108 visible characters, so its batches break after the 14th
// character of line two and the 28th of line three. Each single line fits in one batch, which
// makes the second picture free of breaks.
TEST_F(BatchingTest, TextBeyondOneBatchLooksTheSameAsTheSameTextInSmallerCalls) {
  TextureFont font("Arial", 12, 0);
  MakeDrawable(font);
  const std::string line = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij";  // 36 characters
  const float lineHeight = (font.Cell(' ').bottom - font.Cell(' ').top) * 256;
  const Frame whole = Draw(font, 2, 2, 0xFF00FF00, (line + "\n" + line + "\n" + line).c_str());
  // Without this the first picture would stay underneath and hide characters missing from the
  // second.
  ClearBlack();
  device->BeginScene();
  for (int row = 0; row < 3; ++row) font.DrawString(2, 2 + row * lineHeight, 0xFF00FF00, line.c_str(), 0);
  device->EndScene();
  EXPECT_EQ(whole, ReadBack());
  // Equal frames alone would also result if both ways lost the last line.
  EXPECT_GE(FindLit(whole).bottom, static_cast<int>(2 + 2 * lineHeight + 4)) << "the third line was drawn";
}

TEST_F(BatchingTest, ALockFailingAfterTheFirstBatchKeepsThatBatchAndStops) {
  TextureFont font("Arial", 12, 0);
  MakeDrawable(font);
  // Locks are counted from 1. The first succeeds and carries 50 of the 60 characters; the refill
  // for the other 10 fails, and its code becomes DrawString's result.
  recorder->Script().failingVertexBufferLock = 2;
  device->BeginScene();
  EXPECT_EQ(font.DrawString(0, 0, 0xFFFFFFFF, std::string(60, 'x').c_str(), 0), D3DERR_INVALIDCALL);
  device->EndScene();
  EXPECT_EQ(recorder->CallsTo("DrawPrimitive"), std::vector<std::string>{"DrawPrimitive(4, 0, 100)"});
  EXPECT_EQ(recorder->Calls().back(), "Apply(block1)");
}

// With the device's limit halving the atlas, glyphs come from a half-size GDI font and are drawn
// at twice their atlas size; margins, line height and centring scale the same way.
class ShrunkenAtlasTest : public FontDeviceTest {
 protected:
  void SetUp() override {
    FontDeviceTest::SetUp();
    // Must be set before MakeDrawable, because the atlas size is settled from the device caps when
    // the texture is created: 512 wanted, 256 allowed, so the scale is 256 / 512 = 0.5.
    recorder->Script().maxTextureWidth = 256;
    MakeDrawable(shrunken);
    ASSERT_EQ(shrunken.AtlasScale(), 0.5f);
  }
  // The font is a member and outlives TearDown, so its objects are released here, before the base
  // class deletes the recorder and expects the device's last reference to go.
  void TearDown() override {
    shrunken.InvalidateVideoObjects();
    shrunken.DestroyDeviceObjects();
    FontDeviceTest::TearDown();
  }
  // Times 256 turns the texture coordinates into texels, and dividing by the scale gives pixels: a
  // cell 16 texels high is drawn 32 pixels high.
  float DrawnLineHeight() const { return (shrunken.Cell(' ').bottom - shrunken.Cell(' ').top) * 256 / 0.5f; }

  TextureFont shrunken{"Arial", 20, FontBold};  // asks for 512 texels
};

TEST_F(ShrunkenAtlasTest, TheFirstInkStillStartsAtTheRequestedX) {
  const LitBox box = FindLit(Draw(shrunken, 30, 4, 0xFFFFFFFF, "I"));
  ASSERT_GT(box.lit, 0);
  EXPECT_GE(box.left, 30 - 1);
  EXPECT_LE(box.left, 30 + 3);
}

TEST_F(ShrunkenAtlasTest, LinesAreOneDrawnGlyphHeightApartSoTheyDoNotOverlap) {
  const Frame twoLines = Draw(shrunken, 4, 2, 0xFFFFFFFF, "Hg\nHg");
  ClearBlack();
  device->BeginScene();
  shrunken.DrawString(4, 2, 0xFFFFFFFF, "Hg", 0);
  shrunken.DrawString(4, 2 + DrawnLineHeight(), 0xFFFFFFFF, "Hg", 0);
  device->EndScene();
  EXPECT_EQ(twoLines, ReadBack());
  const LitBox one = FindLit(Draw(shrunken, 4, 2, 0xFFFFFFFF, "Hg"));
  EXPECT_LE(one.bottom, static_cast<int>(2 + DrawnLineHeight())) << "a line's ink stays above the next line";
}

TEST_F(ShrunkenAtlasTest, FilteredSamplingSmoothsTheEnlargedGlyphs) {
  // Point sampling repeats each texel as a block of about two by two pixels, while linear sampling
  // blends neighbours, so the frames must differ. The lit count rules out a filtered frame that
  // differs because it is blank.
  const Frame point = Draw(shrunken, 4, 4, 0xFFFFFFFF, "Smooth");
  const Frame filtered = Draw(shrunken, 4, 4, 0xFFFFFFFF, "Smooth", DrawFiltered);
  EXPECT_NE(point, filtered);
  EXPECT_GT(FindLit(filtered).lit, 0);
}

}  // namespace
