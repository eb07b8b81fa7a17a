// DrawString on the real device: where the text lands, in which colour, and the flags.
#include "font_fixture.h"

namespace {

class DrawStringTest : public FontDeviceTest {
 protected:
  void SetUp() override {
    FontDeviceTest::SetUp();
    MakeDrawable(font);
  }
  // The font member is destroyed after TearDown, so it lets go of the device here, ahead of the
  // base class's check of the reference count.
  void TearDown() override {
    font.InvalidateVideoObjects();
    font.DestroyDeviceObjects();
    FontDeviceTest::TearDown();
  }
  // Width in pixels of a character's ink advance, from GDI's extents as the cells record them.
  float Advance(char c) const { return (font.Cell(c).right - font.Cell(c).left) * 256 - 2.0f * font.GlyphMargin(); }
  // Cell edges are fractions of the 256-texel atlas, and at this size a texel covers one pixel, so
  // a cell height of 1/16 means 16 pixels.
  float LineHeight() const { return (font.Cell(' ').bottom - font.Cell(' ').top) * 256; }

  TextureFont font{"Arial", 12, FontBold};
};

// The box is checked against the sum of the advances. Its right edge may fall up to 4 pixels
// short, since the last glyph's ink can end before its advance does.
TEST_F(DrawStringTest, LightsPixelsOnlyInTheCallersColourInsideTheTextsBox) {
  const Frame frame = Draw(font, 20, 10, 0xFFFF0000, "Hello, World");
  const LitBox box = FindLit(frame);
  ASSERT_GT(box.lit, 50);
  float width = 0;
  for (char c : std::string("Hello, World")) width += Advance(c);
  EXPECT_GE(box.left, 20 - 1);
  EXPECT_LE(box.left, 20 + 2) << "the first ink starts at the requested x";
  EXPECT_GE(box.top, 10);
  EXPECT_LE(box.right, static_cast<int>(20 + width + 1));
  EXPECT_GE(box.right, static_cast<int>(20 + width - 4));
  EXPECT_LE(box.bottom, static_cast<int>(10 + LineHeight()));
  bool fullyRed = false;
  for (uint32_t pixel : frame.pixels) {
    // The mask covers the green and blue bytes. Red itself may take any value, because partly
    // covered edge texels blend with the black background.
    ASSERT_EQ(pixel & 0x00FFFF, 0u) << "only red lights up";
    fullyRed |= pixel == 0xFF0000;
  }
  EXPECT_TRUE(fullyRed) << "fully covered texels show the colour itself";
}

// A fully covered texel has alpha 0x80 after modulation, so white over black gives 255 * 128 / 255
// = 128. The text is white, so the low byte, blue, stands for all three channels; the tolerance of
// 2 allows for rounding.
TEST_F(DrawStringTest, TheColoursAlphaScalesTheCoverage) {
  const Frame frame = Draw(font, 4, 4, 0x80FFFFFF, "Half");
  uint32_t brightest = 0;
  for (uint32_t pixel : frame.pixels) brightest = std::max(brightest, pixel & 0xFF);
  EXPECT_NEAR(static_cast<int>(brightest), 0x80, 2);
}

// The second line must return to x 8, not continue after "Ab", and drop by one cell height. The
// last check makes sure there is ink below the first line, which equal frames alone would not
// show.
TEST_F(DrawStringTest, ALineFeedStartsTheNextLineAtTheLineStartOneLineLower) {
  const Frame twoLines = Draw(font, 8, 6, 0xFFFFFFFF, "Ab\nCd");
  ClearBlack();
  device->BeginScene();
  font.DrawString(8, 6, 0xFFFFFFFF, "Ab", 0);
  font.DrawString(8, 6 + LineHeight(), 0xFFFFFFFF, "Cd", 0);
  device->EndScene();
  EXPECT_EQ(twoLines, ReadBack());
  EXPECT_GT(FindLit(twoLines).bottom, static_cast<int>(6 + LineHeight()));
}

// Cells carry a margin on both sides that the advance leaves out, so the quads of neighbours
// overlap by two margins. Placing W by A's advance alone also shows that no kerning is applied to
// the pair.
TEST_F(DrawStringTest, EachCharacterAdvancesThePenByItsGdiExtent) {
  const Frame together = Draw(font, 8, 6, 0xFFFFFFFF, "AW");
  ClearBlack();
  device->BeginScene();
  font.DrawString(8, 6, 0xFFFFFFFF, "A", 0);
  font.DrawString(8 + Advance('A'), 6, 0xFFFFFFFF, "W", 0);
  device->EndScene();
  EXPECT_EQ(together, ReadBack());
}

TEST_F(DrawStringTest, SkipsControlAndHighBytesWithoutAdvancingAndSpacesOnlyMoveThePen) {
  const Frame plain = Draw(font, 8, 6, 0xFFFFFFFF, "ABCD");
  // The literal is split before D because D is a hex digit and would otherwise be read as part of
  // the \xFF escape.
  EXPECT_EQ(Draw(font, 8, 6, 0xFFFFFFFF, "A\tB\rC\x80\xFF" "D\x7F"), plain);
  EXPECT_EQ(FindLit(Draw(font, 8, 6, 0xFFFFFFFF, "      ")).lit, 0);
  EXPECT_EQ(Draw(font, 8, 6, 0xFFFFFFFF, "  ABCD"), Draw(font, 8 + 2 * Advance(' '), 6, 0xFFFFFFFF, "ABCD"));
}

// The width comes from "Hi" alone, up to the line feed. The longer second line starts at the same
// x instead of being centred itself, and the x of 0 passed with the flag is ignored.
TEST_F(DrawStringTest, CenterXCentresTheFirstLineAcrossTheViewportAndAlignsTheSecond) {
  const char* text = "Hi\nA wider second line";
  const float x = (kWidth - (Advance('H') + Advance('i'))) / 2.0f;
  EXPECT_EQ(Draw(font, 0, 7, 0xFFFFFFFF, text, DrawCenterX), Draw(font, x, 7, 0xFFFFFFFF, text));
}

// One line height is used even though the text has two lines, so the first line sits in the middle
// and the second hangs below it.
TEST_F(DrawStringTest, CenterYCentresOneLineHeightWithinTheViewport) {
  const float y = (kHeight - LineHeight()) / 2.0f;
  EXPECT_EQ(Draw(font, 5, 0, 0xFFFFFFFF, "Mid\ndle", DrawCenterY), Draw(font, 5, y, 0xFFFFFFFF, "Mid\ndle"));
}

// The vertices are already in screen coordinates (XYZRHW), so the device adds no viewport offset
// and DrawString has to. Without the origin the text would land 40 pixels too far left and 10 too
// high.
TEST_F(DrawStringTest, CentringCountsFromTheViewportsOrigin) {
  D3DVIEWPORT9 viewport = {40, 10, 200, 60, 0.0f, 1.0f};
  device->SetViewport(&viewport);
  const float x = 40 + (200 - (Advance('O') + Advance('k'))) / 2.0f;
  const float y = 10 + (60 - LineHeight()) / 2.0f;
  const Frame centred = Draw(font, 0, 0, 0xFFFFFFFF, "Ok", DrawCenterX | DrawCenterY);
  EXPECT_EQ(centred, Draw(font, x, y, 0xFFFFFFFF, "Ok"));
  // Two blank frames would compare equal too.
  EXPECT_GT(FindLit(centred).lit, 0);
}

TEST_F(DrawStringTest, RestoresEveryStateTheBlocksHoldAndKeepsTheStreamSetup) {
  IDirect3DTexture9* other = nullptr;
  ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &other, nullptr), D3D_OK);
  device->SetTexture(0, other);
  // Each value differs from the one the font's block sets, for example ALPHAREF 0x40 against 8 and
  // CULLMODE NONE against CCW. A state left unrestored therefore shows up as a wrong value.
  const struct {
    D3DRENDERSTATETYPE state;
    DWORD value;
  } renderStates[] = {{D3DRS_ZENABLE, TRUE},         {D3DRS_ALPHABLENDENABLE, FALSE}, {D3DRS_ALPHATESTENABLE, FALSE},
                      {D3DRS_CULLMODE, D3DCULL_NONE}, {D3DRS_SRCBLEND, D3DBLEND_ONE},   {D3DRS_COLORWRITEENABLE, 0x7},
                      {D3DRS_FOGENABLE, TRUE},        {D3DRS_ALPHAREF, 0x40}};
  for (const auto& s : renderStates) device->SetRenderState(s.state, s.value);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
  device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
  device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
  // The unfiltered pass is the one that proves the sampler is restored: with DrawFiltered the font
  // sets linear itself, the same value as the caller's.
  for (DWORD drawFlags : {DWORD{0}, DWORD{DrawFiltered}}) {
    device->BeginScene();
    EXPECT_EQ(font.DrawString(3, 3, 0xFFFFFFFF, "States", drawFlags), S_OK);
    device->EndScene();
    for (const auto& s : renderStates) {
      DWORD value = 0;
      device->GetRenderState(s.state, &value);
      EXPECT_EQ(value, s.value) << "render state " << s.state;
    }
    DWORD value = 0;
    device->GetTextureStageState(0, D3DTSS_COLOROP, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DTOP_SELECTARG1));
    device->GetTextureStageState(1, D3DTSS_COLOROP, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DTOP_MODULATE));
    device->GetSamplerState(0, D3DSAMP_MINFILTER, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DTEXF_LINEAR));
    IDirect3DBaseTexture9* bound = nullptr;
    device->GetTexture(0, &bound);
    EXPECT_EQ(bound, other);
    // GetTexture adds a reference. Keeping it would hold the texture, and through it the device,
    // past the check in TearDown.
    if (bound) bound->Release();
    DWORD fvf = 0;
    device->GetFVF(&fvf);
    // The vertex format is not among the states recorded in the blocks, so applying the saved
    // block leaves it as DrawString set it: 0x144 is the 324 seen in the recorded calls.
    EXPECT_EQ(fvf, 0x144u) << "the font's vertex format stays set";
  }
  device->SetTexture(0, nullptr);
  other->Release();
}

// The filters have to follow Apply(block2), which sets point sampling and would undo them. Three
// characters make 3 * 2 = 6 triangles.
TEST_F(DrawStringTest, CapturesAppliesDrawsAndRestoresInThatOrder) {
  device->BeginScene();
  EXPECT_EQ(font.DrawString(2, 2, 0xFFFFFF00, "Yes", DrawFiltered), S_OK);
  device->EndScene();
  EXPECT_EQ(recorder->Calls(), (std::vector<std::string>{
                                   "Capture(block1)", "Apply(block2)", "SetFVF(324)", "SetPixelShader(null)",
                                   "SetStreamSource(0, buffer1, 0, 28)", "SetSamplerState(0, 6, 2)",
                                   "SetSamplerState(0, 5, 2)",  // linear min and mag filters
                                   "Lock(0, 0, 8192)", "Unlock()", "DrawPrimitive(4, 0, 6)", "Apply(block1)"}));
}

// The states are captured before the text is looked at, so the restoring call is needed even when
// no quad was written.
TEST_F(DrawStringTest, AnEmptyStringDrawsNothingAndStillRestoresTheStates) {
  EXPECT_EQ(FindLit(Draw(font, 2, 2, 0xFFFFFFFF, "")).lit, 0);
  EXPECT_TRUE(recorder->CallsTo("DrawPrimitive").empty());
  EXPECT_EQ(recorder->Calls().back(), "Apply(block1)");
}

// The check comes before the capture, so there is nothing to restore and no scene is needed here.
TEST_F(DrawStringTest, ANullTextIsRefusedBeforeAnyDeviceCall) {
  EXPECT_EQ(font.DrawString(2, 2, 0xFFFFFFFF, nullptr, 0), E_INVALIDARG);
  EXPECT_TRUE(recorder->Calls().empty());
}

// The failure comes after the font's states were applied. Leaving at once would hand those states
// to the caller, so the saved block is applied before the lock's code is returned.
TEST_F(DrawStringTest, AFailedLockEndsTheDrawingAndStillRestoresTheStates) {
  recorder->Script().failingVertexBufferLock = 1;
  device->BeginScene();
  EXPECT_EQ(font.DrawString(2, 2, 0xFFFFFFFF, "Lost", 0), D3DERR_INVALIDCALL);
  device->EndScene();
  EXPECT_TRUE(recorder->CallsTo("DrawPrimitive").empty());
  EXPECT_EQ(recorder->Calls().back(), "Apply(block1)");
}

}  // namespace
