/*
 * Checks how a decoded picture becomes the levels of a texture, with no device involved. Each test
 * makes a small BMP or PNG in memory, decodes it with Decode, adjusts the request from
 * SceneRequest and passes both to BuildTextureImage. The results are compared as level sizes, as
 * raw bytes or through Texel32, which reads 32-bit texels only. Together the tests cover rounding,
 * level counts, both filters, the colour key and the conversion to each listed format.
 */
#include "image/texture_image.h"

#include <gtest/gtest.h>

#include "test_images.h"

namespace platform::d3dx9 {
namespace {

DecodedImage Decode(const std::vector<uint8_t>& file) {
  DecodedImage decoded;
  // A failed decode is recorded but does not stop the test, which then goes on with whatever
  // `decoded` holds.
  EXPECT_EQ(DecodeImage(file.data(), file.size(), 4096, decoded), S_OK);
  return decoded;
}

// The request the scene makes for every face texture.
TextureRequest SceneRequest() {
  // Width, height, level count and colour key keep their defaults. With those the picture is
  // rounded up to powers of two and gets the full chain, and tests that need something else
  // overwrite the fields.
  TextureRequest request;
  request.format = D3DFMT_A8R8G8B8;
  request.filter = D3DX_FILTER_LINEAR;
  request.mipFilter = D3DX_FILTER_LINEAR;
  return request;
}

// Texels are packed with no padding between rows and stored as blue, green, red, alpha; the result
// is 0xAARRGGBB. The level has to be in a 32-bit format and x and y inside it, as nothing is
// checked here.
uint32_t Texel32(const TextureLevel& level, UINT x, UINT y) {
  const uint8_t* p = &level.texels[(size_t(y) * level.width + x) * 4];
  return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

TEST(TextureImage, NonPowerOfTwoFileRoundsUpAndGetsTheFullChain) {
  DecodedImage decoded = Decode(MakeBmp(3, 5, 24, false, [](int, int) { return Rgba{10, 20, 30, 255}; }));
  TextureImage texture;
  ASSERT_EQ(BuildTextureImage(decoded, SceneRequest(), texture), S_OK);
  EXPECT_EQ(texture.format, D3DFMT_A8R8G8B8);
  ASSERT_EQ(texture.levels.size(), 4u);
  // 3 x 5 rounds up to 4 x 8. Each side then halves by itself and stays at 1 once it gets there,
  // so the chain ends when the longer side reaches 1.
  UINT sizes[][2] = {{4, 8}, {2, 4}, {1, 2}, {1, 1}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texture.levels[i].width, sizes[i][0]);
    EXPECT_EQ(texture.levels[i].height, sizes[i][1]);
    EXPECT_EQ(texture.levels[i].texels.size(), size_t(sizes[i][0]) * sizes[i][1] * 4);
    EXPECT_EQ(Texel32(texture.levels[i], 0, 0), 0xFF0A141Eu) << "a flat image stays flat at level " << i;
  }
}

TEST(TextureImage, SizesAndLevelCountsFollowTheRequest) {
  DecodedImage decoded = Decode(MakeBmp(6, 3, 24, false, [](int, int) { return Rgba{0, 0, 0, 255}; }));
  // From a 6 x 3 file, zero and D3DX_DEFAULT both round up to 8 x 4 with four levels, while the
  // other two constants keep 6 x 3. A size that is given is taken as it is. Asking for 99 levels
  // is cut to what 16 x 2 can have: 16 x 2, 8 x 1, 4 x 1, 2 x 1 and 1 x 1, which is five.
  struct Case {
    UINT width, height, mipLevels;
    UINT expectedWidth, expectedHeight;
    size_t expectedLevels;
  } cases[] = {
      {0, 0, 0, 8, 4, 4},
      {D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 8, 4, 4},
      {D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT_NONPOW2, 1, 6, 3, 1},
      {D3DX_FROM_FILE, D3DX_FROM_FILE, D3DX_FROM_FILE, 6, 3, 1},
      {16, 2, 2, 16, 2, 2},
      {16, 2, 99, 16, 2, 5},
  };
  for (const Case& c : cases) {
    TextureRequest request = SceneRequest();
    request.width = c.width;
    request.height = c.height;
    request.mipLevels = c.mipLevels;
    TextureImage texture;
    ASSERT_EQ(BuildTextureImage(decoded, request, texture), S_OK);
    ASSERT_EQ(texture.levels.size(), c.expectedLevels) << c.width << " x " << c.height;
    EXPECT_EQ(texture.levels[0].width, c.expectedWidth);
    EXPECT_EQ(texture.levels[0].height, c.expectedHeight);
  }
}

TEST(TextureImage, MipFiltersAverageOrPick) {
  // A 2 x 2 of black and white columns: the 1 x 1 level is grey when averaged.
  DecodedImage decoded = Decode(MakeBmp(2, 2, 24, false, [](int x, int) {
    return x == 0 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
  }));
  struct Case {
    DWORD mipFilter;
    uint32_t expected;
  } cases[] = {{D3DX_FILTER_LINEAR, 0xFF808080u}, {D3DX_FILTER_BOX, 0xFF808080u}, {D3DX_FILTER_POINT, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    TextureRequest request = SceneRequest();
    request.mipFilter = c.mipFilter;
    TextureImage texture;
    ASSERT_EQ(BuildTextureImage(decoded, request, texture), S_OK);
    ASSERT_EQ(texture.levels.size(), 2u);
    uint32_t texel = Texel32(texture.levels[1], 0, 0);
    // The average of 0 and 255 is 127.5, which may round to 7F or 80, hence the tolerance of 1.
    // The shifts cover blue, green and red; alpha is not compared.
    for (int shift : {0, 8, 16}) EXPECT_NEAR(int((texel >> shift) & 0xFF), int((c.expected >> shift) & 0xFF), 1) << c.mipFilter;
  }
}

TEST(TextureImage, ImageFilterScalesWhenTheSizeIsGiven) {
  DecodedImage decoded = Decode(MakeBmp(2, 1, 24, false, [](int x, int) {
    return x == 0 ? Rgba{0, 0, 0, 255} : Rgba{200, 200, 200, 255};
  }));
  // Four texels are made from two. The outer ones must keep the end colours, 0 and 200. With
  // centres mapped, texel 1 lies at 1.5 * 2 / 4 - 0.5 = 0.25 between them, about 50, but the
  // checks accept anything strictly in between.
  TextureRequest request = SceneRequest();
  request.width = 4;
  request.height = 1;
  request.mipLevels = 1;
  TextureImage linear, none;
  ASSERT_EQ(BuildTextureImage(decoded, request, linear), S_OK);
  EXPECT_EQ(Texel32(linear.levels[0], 0, 0) & 0xFF, 0u);
  EXPECT_EQ(Texel32(linear.levels[0], 3, 0) & 0xFF, 200u);
  EXPECT_GT(Texel32(linear.levels[0], 1, 0) & 0xFF, 0u) << "interpolated between the two texels";
  EXPECT_LT(Texel32(linear.levels[0], 1, 0) & 0xFF, 200u);
  // Without a filter the picture is copied unscaled to the top left: texel 1 is the file's second
  // pixel, 200 or C8, and texels 2 and 3 have no source.
  request.filter = D3DX_FILTER_NONE;
  ASSERT_EQ(BuildTextureImage(decoded, request, none), S_OK);
  EXPECT_EQ(Texel32(none.levels[0], 1, 0), 0xFFC8C8C8u);
  EXPECT_EQ(Texel32(none.levels[0], 2, 0), 0u) << "beyond the image: transparent black";
}

TEST(TextureImage, ColorKeyBecomesTransparentBlack) {
  DecodedImage decoded = Decode(MakeBmp(2, 1, 24, false, [](int x, int) {
    return x == 0 ? Rgba{255, 0, 255, 255} : Rgba{1, 2, 3, 255};
  }));
  TextureRequest request = SceneRequest();
  request.mipLevels = 1;
  // The key is written as 0xAARRGGBB, here opaque magenta. Pixels of a 24-bit file are opaque, so
  // the alpha byte is FF.
  request.colorKey = 0xFFFF00FF;
  TextureImage texture;
  ASSERT_EQ(BuildTextureImage(decoded, request, texture), S_OK);
  EXPECT_EQ(Texel32(texture.levels[0], 0, 0), 0u);
  EXPECT_EQ(Texel32(texture.levels[0], 1, 0), 0xFF010203u);
}

TEST(TextureImage, ConvertsToTheRequestedFormat) {
  // A PNG is used because the pixel needs an alpha of its own, 64.
  DecodedImage decoded = Decode(MakePng(1, 1, [](int, int) { return Rgba{255, 128, 0, 64}; }));
  struct Case {
    D3DFORMAT format;
    // Bytes are in memory order, low byte first. For R5G6B5, red 255 becomes 31, green 128 becomes
    // 128 * 63 / 255 = 32 when rounded, and blue is 0; that is 0xFC00, stored as 00 FC. In the X
    // formats the unused bits come out set, while alpha 64 rounds to 0 in the one bit of A1R5G5B5.
    std::vector<uint8_t> texel;
  } cases[] = {
      {D3DFMT_A8R8G8B8, {0, 128, 255, 64}},
      {D3DFMT_X8R8G8B8, {0, 128, 255, 255}},
      {D3DFMT_A8B8G8R8, {255, 128, 0, 64}},
      {D3DFMT_R5G6B5, {0x00, 0xFC}},        // 11111 100000 00000
      {D3DFMT_A1R5G5B5, {0x00, 0x7E}},      // 0 11111 10000 00000
      {D3DFMT_X1R5G5B5, {0x00, 0xFE}},
      {D3DFMT_A4R4G4B4, {0x80, 0x4F}},      // 0100 1111 1000 0000
      {D3DFMT_L8, {152}},
      {D3DFMT_A8, {64}},
      {D3DFMT_A8L8, {152, 64}},
      {D3DFMT_UNKNOWN, {0, 128, 255, 64}},  // from the file: it has alpha
  };
  for (const Case& c : cases) {
    TextureRequest request = SceneRequest();
    request.format = c.format;
    TextureImage texture;
    ASSERT_EQ(BuildTextureImage(decoded, request, texture), S_OK) << c.format;
    EXPECT_EQ(texture.levels[0].texels, c.texel) << c.format;
  }
  TextureRequest compressed = SceneRequest();
  // Block-compressed output is refused with an error code rather than replaced by another format.
  compressed.format = D3DFMT_DXT1;
  TextureImage texture;
  EXPECT_EQ(BuildTextureImage(decoded, compressed, texture), D3DERR_INVALIDCALL);
}

}  // namespace
}  // namespace platform::d3dx9
