// The four device steps: pairing, re-running, device resets and failures of the device calls.
#include "font_fixture.h"

namespace {

using LifecycleTest = FontDeviceTest;

// Invalidating drops the buffer and the state blocks, destroying drops the atlas and the device.
// The second round of each finds nothing left and must still return S_OK.
TEST_F(LifecycleTest, ReleaseStepsRunTwiceSafelyAndLeaveNothingOnTheDevice) {
  TextureFont font("Arial", 12, FontBold);
  MakeDrawable(font);
  EXPECT_TRUE(font.Drawable());
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(font.InvalidateVideoObjects(), S_OK);
    EXPECT_FALSE(font.Drawable());
    EXPECT_NE(font.Atlas(), nullptr) << "invalidating keeps the atlas";
  }
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(font.DestroyDeviceObjects(), S_OK);
    EXPECT_EQ(font.Atlas(), nullptr);
  }
  EXPECT_EQ(font.DrawString(0, 0, 0xFFFFFFFF, "x", 0), E_FAIL) << "the device is forgotten";
  // TearDown checks that the device's last reference is the fixture's.
}

TEST_F(LifecycleTest, SurvivesRepeatedResetsOfTheDeviceAndStillDraws) {
  TextureFont font("Arial", 12, FontBold);
  MakeDrawable(font);
  const Frame before = Draw(font, 4, 4, 0xFFFFFFFF, "Reset");
  ASSERT_GT(FindLit(before).lit, 0);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(font.InvalidateVideoObjects(), S_OK);
    // Filled anew each round, because Reset may write to the structure it is given.
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    // Reset fails while default-pool resources or state blocks exist, so the font has to be
    // invalidated before it and restored after it.
    ASSERT_EQ(device->Reset(&p), D3D_OK) << "no default-pool object or state block of the font is alive";
    ASSERT_EQ(font.RestoreVideoObjects(), S_OK);
    EXPECT_EQ(Draw(font, 4, 4, 0xFFFFFFFF, "Reset"), before) << "the managed atlas survived round " << round;
  }
}

// Restores over live video objects, then creates over a live atlas. The last restore is needed
// because the state blocks were recorded with the old texture. A leaked object would keep a
// reference to the device and fail the check in TearDown.
TEST_F(LifecycleTest, RunningTheCreateStepsAgainReplacesTheirObjectsWithoutLeaking) {
  TextureFont font("Arial", 12, FontBold);
  MakeDrawable(font);
  ASSERT_EQ(font.RestoreVideoObjects(), S_OK);
  ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK);
  ASSERT_EQ(font.RestoreVideoObjects(), S_OK);
  EXPECT_GT(FindLit(Draw(font, 4, 4, 0xFFFFFFFF, "Again")).lit, 0);
}

TEST_F(LifecycleTest, TheDestructorReleasesADrawableFont) {
  auto* font = new TextureFont("Arial", 12, FontBold);
  MakeDrawable(*font);
  delete font;
  // Release returns the remaining count, so raising it first allows reading it without giving up
  // the fixture's own reference: 1 becomes 2 and drops back to 1.
  device->AddRef();
  EXPECT_EQ(device->Release(), 1u) << "only the fixture holds the device";
}

// The texture is created before any glyph is measured, so its failure leaves the margin at 0. In
// the recorded call 26 is A4R4G4B4 and the last 1 is the managed pool.
TEST_F(LifecycleTest, AFailedTextureCreationEndsTheStepWithItsCode) {
  recorder->Script().createTexture = D3DERR_OUTOFVIDEOMEMORY;
  TextureFont font("Arial", 12, FontBold);
  EXPECT_EQ(font.CreateDeviceObjects(recorder), D3DERR_OUTOFVIDEOMEMORY);
  EXPECT_EQ(recorder->Calls(), (std::vector<std::string>{"GetDeviceCaps()", "CreateTexture(256, 256, 1, 0, 26, 1)"}));
  EXPECT_EQ(font.Atlas(), nullptr);
  EXPECT_EQ(font.GlyphMargin(), 0u) << "no GDI work was done";
}

// The caps come first because they limit the atlas size.
TEST_F(LifecycleTest, AFailedCapsQueryEndsTheStepBeforeAnythingIsMade) {
  recorder->Script().getDeviceCaps = D3DERR_INVALIDCALL;
  TextureFont font("Arial", 12, FontBold);
  EXPECT_EQ(font.CreateDeviceObjects(recorder), D3DERR_INVALIDCALL);
  EXPECT_TRUE(recorder->CallsTo("CreateTexture").empty());
}

// The buffer is made before the blocks, so no BeginStateBlock may follow its failure. The 9600
// bytes hold more than a full batch, which takes 300 * 28 = 8400.
TEST_F(LifecycleTest, AFailedBufferCreationMakesNoStateBlockAndTheFontRefusesToDraw) {
  TextureFont font("Arial", 12, FontBold);
  ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK);
  recorder->Script().createVertexBuffer = D3DERR_OUTOFVIDEOMEMORY;
  recorder->ClearCalls();
  EXPECT_EQ(font.RestoreVideoObjects(), D3DERR_OUTOFVIDEOMEMORY);
  EXPECT_EQ(recorder->Calls(), std::vector<std::string>{"CreateVertexBuffer(9600, 520, 0, 0)"});
  // Forgets the failed creation, so the empty list below speaks for DrawString alone.
  recorder->ClearCalls();
  device->BeginScene();
  EXPECT_EQ(font.DrawString(0, 0, 0xFFFFFFFF, "text", 0), E_FAIL);
  device->EndScene();
  EXPECT_TRUE(recorder->Calls().empty()) << "nothing touched without the buffer and the blocks";
}

}  // namespace
