/*
 * Checks loading picture files into managed Direct3D 9 textures on a real device. The tests write
 * a BMP to a temporary path, load it through LoadAsTheSceneDoes and look at the result either by
 * locking the levels or by drawing them and reading the frame back. The reference for both is
 * ExpectedLevels, which runs the image code on the same file without a device, so its request has
 * to match the arguments of the load. Error codes and the release of a texture straight after its
 * load are covered as well.
 */
#include <d3dx9.h>

#include <cstring>
#include <vector>

#include "device_fixture.h"
#include "file_bytes.h"
#include "image/image_decoder.h"
#include "image/texture_image.h"
#include "test_images.h"

namespace {

using TextureFromFileTest = D3dxDeviceTest;

// On success the caller owns one reference to the texture and has to release it. Zero for width,
// height and level count asks for sizes rounded up to powers of two and the full chain, and the
// zero colour key turns keying off. ExpectedLevels repeats the format and both filters, so a
// change here needs the same change there.
HRESULT LoadAsTheSceneDoes(IDirect3DDevice9* device, const std::string& path, IDirect3DTexture9** texture,
                           D3DXIMAGE_INFO* info = nullptr) {
  return D3DXCreateTextureFromFileExA(device, path.c_str(), 0, 0, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                      D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0, info, nullptr, texture);
}

TEST_F(TextureFromFileTest, LoadsABmpIntoAManagedTextureWithTheFullChain) {
  WriteBytes(TempPath("color.bmp"), MakeBmp(5, 3, 24, false, [](int x, int) {
               return x < 3 ? Rgba{200, 100, 50, 255} : Rgba{200, 100, 50, 255};
             }));
  IDirect3DTexture9* texture = nullptr;
  D3DXIMAGE_INFO info{};
  ASSERT_EQ(LoadAsTheSceneDoes(device, TempPath("color.bmp"), &texture, &info), S_OK);
  ASSERT_NE(texture, nullptr);
  // The info describes the file, 5 x 3, while level 0 below has the rounded size, 8 x 4.
  EXPECT_EQ(info.Width, 5u);
  EXPECT_EQ(info.Height, 3u);
  EXPECT_EQ(texture->GetLevelCount(), 4u) << "8 x 4, 4 x 2, 2 x 1, 1 x 1";
  D3DSURFACE_DESC desc{};
  ASSERT_EQ(texture->GetLevelDesc(0, &desc), D3D_OK);
  EXPECT_EQ(desc.Width, 8u);
  EXPECT_EQ(desc.Height, 4u);
  EXPECT_EQ(desc.Format, D3DFMT_A8R8G8B8);
  EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
  D3DLOCKED_RECT locked;
  ASSERT_EQ(texture->LockRect(3, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  // 200, 100 and 50 are C8, 64 and 32, and alpha is FF because the 24-bit file has none. Averaging
  // equal texels changes nothing, so the smallest level still has the file's colour.
  EXPECT_EQ(*static_cast<const uint32_t*>(locked.pBits), 0xFFC86432u);
  texture->UnlockRect(3);
  texture->Release();
}

TEST_F(TextureFromFileTest, BadFilesGetTheirCodesAndNoTexture) {
  std::vector<uint8_t> bmp = MakeBmp(8, 8, 24, false, [](int, int) { return Rgba{1, 2, 3, 255}; });
  // The pixels alone need 8 * 8 * 3 = 192 bytes, so 80 bytes cannot hold the picture the header
  // promises.
  WriteBytes(TempPath("truncated.bmp"), std::vector<uint8_t>(bmp.begin(), bmp.begin() + 80));
  std::vector<uint8_t> huge = bmp;
  // A BMP header has its width at offset 18 and its height at 22, each as four little-endian
  // bytes. 100000 is 0x000186A0, so each field becomes A0 86 01 00 while the pixel data stays that
  // of an 8 x 8 picture.
  for (int offset : {18, 22})
    for (int i = 0; i < 4; ++i) huge[size_t(offset + i)] = uint8_t(100000u >> (8 * i));
  WriteBytes(TempPath("huge.bmp"), huge);
  WriteBytes(TempPath("text.bmp"), {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  struct Case {
    const char* name;
    HRESULT expected;
  } cases[] = {{"missing.bmp", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)},
               {"truncated.bmp", D3DXERR_INVALIDDATA},
               {"huge.bmp", D3DXERR_INVALIDDATA},
               {"text.bmp", D3DXERR_INVALIDDATA}};
  for (const Case& c : cases) {
    // The pointer starts out as a value that is not null, so the check for null below passes only
    // if the failing load clears it.
    IDirect3DTexture9* texture = reinterpret_cast<IDirect3DTexture9*>(uintptr_t{1});
    EXPECT_EQ(LoadAsTheSceneDoes(device, TempPath(c.name), &texture), c.expected) << c.name;
    EXPECT_EQ(texture, nullptr) << c.name;
  }
}

// A 16 x 8 picture whose texels all differ, so a level off by a row or a texel shows.
std::vector<uint8_t> DistinctBmp() {
  // Red tells the column and green the row. The largest values are 15 * 15 = 225, 7 * 30 = 210 and
  // 105 + 77 = 182, so none wraps and no two texels are equal.
  return MakeBmp(16, 8, 24, false, [](int x, int y) {
    return Rgba{uint8_t(x * 15), uint8_t(y * 30), uint8_t((x * 7 + y * 11) % 256), 255};
  });
}

// The levels as the image code makes them, without a device.
platform::d3dx9::TextureImage ExpectedLevels(const std::string& path) {
  std::vector<uint8_t> bytes;
  platform::d3dx9::DecodedImage decoded;
  platform::d3dx9::TextureRequest request;
  request.format = D3DFMT_A8R8G8B8;
  request.filter = D3DX_FILTER_LINEAR;
  request.mipFilter = D3DX_FILTER_LINEAR;
  platform::d3dx9::TextureImage image;
  // These checks record a failure but do not stop, so after a failed step the returned image may
  // have no levels.
  EXPECT_EQ(platform::d3dx9::ReadFileBytes(path.c_str(), bytes), S_OK);
  EXPECT_EQ(platform::d3dx9::DecodeImage(bytes.data(), bytes.size(), 4096, decoded), S_OK);
  EXPECT_EQ(platform::d3dx9::BuildTextureImage(decoded, request, image), S_OK);
  return image;
}

TEST_F(TextureFromFileTest, EveryLevelHoldsTheFilteredPictureFilledOffTheMainThread) {
  WriteBytes(TempPath("distinct.bmp"), DistinctBmp());
  const platform::d3dx9::TextureImage expected = ExpectedLevels(TempPath("distinct.bmp"));
  IDirect3DTexture9* texture = nullptr;
  ASSERT_EQ(LoadAsTheSceneDoes(device, TempPath("distinct.bmp"), &texture), S_OK);
  // This has to stop the test on a mismatch, because the loop uses the texture's level numbers to
  // index the expected levels.
  ASSERT_EQ(texture->GetLevelCount(), expected.levels.size());
  for (UINT level = 0; level < texture->GetLevelCount(); ++level) {
    const platform::d3dx9::TextureLevel& want = expected.levels[level];
    D3DLOCKED_RECT locked;
    // The lock follows the load with no wait between them, so the comparison holds only if
    // LockRect hands out texels that are already complete.
    ASSERT_EQ(texture->LockRect(level, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // Rows are compared one at a time because the locked pitch may be wider than a row, while the
    // expected texels are packed at width * 4 bytes.
    for (UINT y = 0; y < want.height; ++y)
      EXPECT_EQ(std::memcmp(static_cast<const uint8_t*>(locked.pBits) + y * locked.Pitch, &want.texels[y * want.width * 4],
                            want.width * 4),
                0)
          << "level " << level << " row " << y;
    texture->UnlockRect(level);
  }
  texture->Release();
}

// A quad of w x h pixels at the top left, texel (0, 0) on pixel (0, 0), through the stages as set.
HRESULT DrawTexelsOneToOne(IDirect3DDevice9* device, UINT width, UINT height) {
  // The field order is the one D3DFVF_XYZRHW | D3DFVF_TEX1 prescribes: position, rhw, then one
  // pair of texture coordinates.
  struct Vertex {
    float x, y, z, rhw, u, v;
  };
  const float w = float(width), h = float(height);
  // Direct3D 9 puts pixel centres on whole coordinates and texel centres on halves. Moving the
  // quad by -0.5 makes pixel 0 of a 16-wide quad sample u = 0.5 / 16, the centre of texel 0;
  // without it samples would fall on the borders between texels.
  const Vertex quad[4] = {{-0.5f, -0.5f, 0, 1, 0, 0}, {w - 0.5f, -0.5f, 0, 1, 1, 0}, {w - 0.5f, h - 0.5f, 0, 1, 1, 1},
                          {-0.5f, h - 0.5f, 0, 1, 0, 1}};
  device->SetFVF(D3DFVF_XYZRHW | D3DFVF_TEX1);
  return device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, quad, sizeof(Vertex));
}

// The frame's top-left corner holds the level's texels, one to one.
void ExpectFrameShows(const std::vector<uint32_t>& pixels, const platform::d3dx9::TextureLevel& top) {
  for (UINT y = 0; y < top.height; ++y)
    for (UINT x = 0; x < top.width; ++x) {
      uint32_t texel = 0;
      std::memcpy(&texel, &top.texels[(y * top.width + x) * 4], 4);
      // Alpha is masked off, so only red, green and blue are compared with the frame.
      EXPECT_EQ(D3dxDeviceTest::At(pixels, x, y), texel & 0xFFFFFF) << x << "," << y;
    }
}

TEST_F(TextureFromFileTest, ALoadedTextureDrawsItsTexelsWithoutEverBeingLocked) {
  WriteBytes(TempPath("distinct.bmp"), DistinctBmp());
  const platform::d3dx9::TextureLevel top = ExpectedLevels(TempPath("distinct.bmp")).levels[0];
  IDirect3DTexture9* texture = nullptr;
  ASSERT_EQ(LoadAsTheSceneDoes(device, TempPath("distinct.bmp"), &texture), S_OK);
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
  device->BeginScene();
  device->SetTexture(0, texture);
  // The stage outputs its first argument alone, which by default is the texture, so no vertex
  // colour is mixed in.
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  ASSERT_EQ(DrawTexelsOneToOne(device, top.width, top.height), D3D_OK);
  device->EndScene();
  // The device holds a reference to a bound texture, so it is unbound before the release. The
  // frame is read back only afterwards, so the draw must not depend on the texture still being
  // there.
  device->SetTexture(0, nullptr);
  texture->Release();
  ExpectFrameShows(ReadBack(), top);
}

TEST_F(TextureFromFileTest, TwoLoadedTexturesBoundTogetherEachStayOnTheirOwnStage) {
  WriteBytes(TempPath("distinct.bmp"), DistinctBmp());
  // DistinctBmp has only multiples of 15 as red, so a red of 10 cannot pass for one of its texels
  // if the stages are mixed up.
  WriteBytes(TempPath("plain.bmp"), MakeBmp(16, 8, 24, false, [](int, int) { return Rgba{10, 200, 30, 255}; }));
  const platform::d3dx9::TextureLevel top = ExpectedLevels(TempPath("distinct.bmp")).levels[0];
  IDirect3DTexture9* distinct = nullptr;
  IDirect3DTexture9* plain = nullptr;
  ASSERT_EQ(LoadAsTheSceneDoes(device, TempPath("distinct.bmp"), &distinct), S_OK);
  ASSERT_EQ(LoadAsTheSceneDoes(device, TempPath("plain.bmp"), &plain), S_OK);
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
  device->BeginScene();
  // Stage 0 shows its texture; stage 1 has one bound but passes stage 0's colour on.
  device->SetTexture(0, distinct);
  device->SetTexture(1, plain);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
  device->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
  ASSERT_EQ(DrawTexelsOneToOne(device, top.width, top.height), D3D_OK);
  device->EndScene();
  device->SetTexture(0, nullptr);
  device->SetTexture(1, nullptr);
  // Disabled is the default for stage 1 and ends the chain after stage 0 again.
  device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  distinct->Release();
  plain->Release();
  ExpectFrameShows(ReadBack(), top);
}

TEST_F(TextureFromFileTest, TexturesReleasedBeforeTheirLevelsArriveGoCleanly) {
  WriteBytes(TempPath("distinct.bmp"), DistinctBmp());
  for (int i = 0; i < 8; ++i) {
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(LoadAsTheSceneDoes(device, TempPath("distinct.bmp"), &texture), S_OK);
    // Nothing locks or draws the texture first, so its levels may still be on their way. A count
    // of 0 shows that the loader keeps no counted reference of its own.
    EXPECT_EQ(texture->Release(), 0u);
  }
}

}  // namespace
