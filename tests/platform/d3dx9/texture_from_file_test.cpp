#include <d3dx9.h>

#include "device_fixture.h"
#include "test_images.h"

namespace {

using TextureFromFileTest = D3dxDeviceTest;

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
  EXPECT_EQ(*static_cast<const uint32_t*>(locked.pBits), 0xFFC86432u);
  texture->UnlockRect(3);
  texture->Release();
}

TEST_F(TextureFromFileTest, BadFilesGetTheirCodesAndNoTexture) {
  std::vector<uint8_t> bmp = MakeBmp(8, 8, 24, false, [](int, int) { return Rgba{1, 2, 3, 255}; });
  WriteBytes(TempPath("truncated.bmp"), std::vector<uint8_t>(bmp.begin(), bmp.begin() + 80));
  std::vector<uint8_t> huge = bmp;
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
    IDirect3DTexture9* texture = reinterpret_cast<IDirect3DTexture9*>(uintptr_t{1});
    EXPECT_EQ(LoadAsTheSceneDoes(device, TempPath(c.name), &texture), c.expected) << c.name;
    EXPECT_EQ(texture, nullptr) << c.name;
  }
}

}  // namespace
