// RestoreVideoObjects: the dynamic buffer, then two state blocks recorded with the same states.
#include "font_fixture.h"

#include <string>

namespace {

// Builds the exact calls that record one block. Just the block name and the depth flag vary here;
// the texture name in the second entry is a default that the caller replaces.
std::vector<std::string> ExpectedBlock(const std::string& block, DWORD zEnable) {
  // The numbers are Direct3D 9 enum values. Modulation multiplies the atlas texel by the vertex
  // colour, and blending weighs the result by its alpha: white at alpha 128 over black gives 128.
  // The alpha test drops pixels with alpha below 8, so the nearly empty parts of a quad write
  // neither colour nor depth.
  std::vector<std::string> calls = {"BeginStateBlock()", "SetTexture(0, texture1)",
                                    "SetRenderState(7, " + std::to_string(zEnable) + ")",  // ZENABLE
                                    "SetRenderState(27, 1)",     // ALPHABLENDENABLE
                                    "SetRenderState(19, 5)",     // SRCBLEND SRCALPHA
                                    "SetRenderState(20, 6)",     // DESTBLEND INVSRCALPHA
                                    "SetRenderState(15, 1)",     // ALPHATESTENABLE
                                    "SetRenderState(24, 8)",     // ALPHAREF
                                    "SetRenderState(25, 7)",     // ALPHAFUNC GREATEREQUAL
                                    "SetRenderState(8, 3)",      // FILLMODE SOLID
                                    "SetRenderState(22, 3)",     // CULLMODE CCW
                                    "SetRenderState(52, 0)",     // STENCILENABLE
                                    "SetRenderState(136, 1)",    // CLIPPING
                                    "SetRenderState(152, 0)",    // CLIPPLANEENABLE
                                    "SetRenderState(151, 0)",    // VERTEXBLEND DISABLE
                                    "SetRenderState(167, 0)",    // INDEXEDVERTEXBLENDENABLE
                                    "SetRenderState(28, 0)",     // FOGENABLE
                                    "SetRenderState(168, 15)",   // COLORWRITEENABLE RGBA
                                    "SetTextureStageState(0, 1, 4)",  // COLOROP MODULATE
                                    "SetTextureStageState(0, 2, 2)",  // COLORARG1 TEXTURE
                                    "SetTextureStageState(0, 3, 0)",  // COLORARG2 DIFFUSE
                                    "SetTextureStageState(0, 4, 4)",  // ALPHAOP MODULATE
                                    "SetTextureStageState(0, 5, 2)",  // ALPHAARG1 TEXTURE
                                    "SetTextureStageState(0, 6, 0)",  // ALPHAARG2 DIFFUSE
                                    "SetTextureStageState(0, 11, 0)",  // TEXCOORDINDEX
                                    "SetTextureStageState(0, 24, 0)",  // TEXTURETRANSFORMFLAGS DISABLE
                                    "SetTextureStageState(1, 1, 1)",   // COLOROP DISABLE
                                    "SetTextureStageState(1, 4, 1)",   // ALPHAOP DISABLE
                                    "SetSamplerState(0, 6, 1)",        // MINFILTER POINT
                                    "SetSamplerState(0, 5, 1)",        // MAGFILTER POINT
                                    "SetSamplerState(0, 7, 0)",        // MIPFILTER NONE
                                    "EndStateBlock(" + block + ")"};
  return calls;
}

using StateBlocksTest = FontDeviceTest;

// The two blocks must list the same states because Capture refreshes just the states a block
// already holds. One block saves the caller's values and the other applies the font's, so a state
// present in the second alone would never be put back. The cases also show that bold and italic
// leave the depth state as it is.
TEST_F(StateBlocksTest, RestoreMakesTheBufferThenTwoIdenticalBlocksPerDepthFlag) {
  const struct {
    DWORD flags;
    DWORD zEnable;
  } cases[] = {{FontBold, FALSE}, {FontDepthTest, TRUE}, {FontBold | FontItalic | FontDepthTest, TRUE}};
  for (const auto& c : cases) {
    TextureFont font("Arial", 12, c.flags);
    ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK);
    recorder->ClearCalls();
    ASSERT_EQ(font.RestoreVideoObjects(), S_OK);
    // The index comes from the element's address, so c has to stay a reference; a copy would not
    // lie inside the array.
    const int round = static_cast<int>(&c - cases);
    std::vector<std::string> expected = {"CreateVertexBuffer(9600, 520, 0, 0)"};  // WRITEONLY | DYNAMIC, DEFAULT pool
    for (int b = 1; b <= 2; ++b) {
      // The recorder numbers blocks across all the fonts of the test: round 0 makes block1 and
      // block2, round 2 makes 2 * 2 + 1 = block5 and block6. Textures go up by one per round,
      // since each font makes one atlas.
      std::vector<std::string> block = ExpectedBlock("block" + std::to_string(2 * round + b), c.zEnable);
      block[1] = "SetTexture(0, texture" + std::to_string(round + 1) + ")";
      expected.insert(expected.end(), block.begin(), block.end());
    }
    EXPECT_EQ(recorder->Calls(), expected) << "flags " << c.flags;
  }
}

// Between BeginStateBlock and EndStateBlock the Set calls are stored and not carried out. The
// three states read here would otherwise show the font's values: blending on, depth off and the
// atlas bound.
TEST_F(StateBlocksTest, RecordingLeavesTheDevicesOwnStatesAlone) {
  TextureFont font("Arial", 12, FontBold);
  MakeDrawable(font);
  DWORD value = 0;
  device->GetRenderState(D3DRS_ALPHABLENDENABLE, &value);
  EXPECT_EQ(value, static_cast<DWORD>(FALSE));
  device->GetRenderState(D3DRS_ZENABLE, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DZB_TRUE)) << "the device's depth buffer is on by default";
  IDirect3DBaseTexture9* bound = nullptr;
  device->GetTexture(0, &bound);
  EXPECT_EQ(bound, nullptr);
}

}  // namespace
