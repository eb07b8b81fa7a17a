// Texture levels kept in GL: what a lock hands back after an unlock, in every format and at
// every level size, and a level that was never filled.
#include <cstring>
#include <vector>

#include "device_fixture.h"

namespace {

class TextureTest : public DeviceTest {};

TEST_F(TextureTest, ALevelLockedAgainGivesBackWhatWasUnlockedInEveryFormatAndSize) {
  struct Case {
    D3DFORMAT format;
    UINT bytesPerTexel;
    D3DPOOL pool;
    DWORD usage;
  };
  const Case cases[] = {
      {D3DFMT_A8R8G8B8, 4, D3DPOOL_MANAGED, 0},       {D3DFMT_X8R8G8B8, 4, D3DPOOL_MANAGED, 0},
      {D3DFMT_R5G6B5, 2, D3DPOOL_MANAGED, 0},         {D3DFMT_A4R4G4B4, 2, D3DPOOL_MANAGED, 0},
      {D3DFMT_A1R5G5B5, 2, D3DPOOL_MANAGED, 0},       {D3DFMT_A8R8G8B8, 4, D3DPOOL_DEFAULT, D3DUSAGE_DYNAMIC},
      {D3DFMT_R5G6B5, 2, D3DPOOL_SYSTEMMEM, 0},
  };
  for (const Case& c : cases) {
    // 6 x 4: levels of 6 x 4, 3 x 2 and 1 x 1; 16-bit rows of 3 texels are not a multiple of four bytes.
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(6, 4, 0, c.usage, c.format, c.pool, &texture, nullptr), D3D_OK) << c.format;
    for (UINT level = 0; level < texture->GetLevelCount(); ++level) {
      D3DSURFACE_DESC desc;
      ASSERT_EQ(texture->GetLevelDesc(level, &desc), D3D_OK);
      const size_t rowBytes = size_t{desc.Width} * c.bytesPerTexel;
      std::vector<uint8_t> written(rowBytes * desc.Height);
      for (size_t i = 0; i < written.size(); ++i) written[i] = static_cast<uint8_t>(i * 37 + level * 5 + 1);
      if (c.format == D3DFMT_X8R8G8B8)
        for (size_t i = 3; i < written.size(); i += 4) written[i] = 0xFF;  // what X holds is not kept
      D3DLOCKED_RECT locked;
      ASSERT_EQ(texture->LockRect(level, &locked, nullptr, 0), D3D_OK);
      for (UINT y = 0; y < desc.Height; ++y)
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch, &written[y * rowBytes], rowBytes);
      ASSERT_EQ(texture->UnlockRect(level), D3D_OK);
      ASSERT_EQ(texture->LockRect(level, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
      for (UINT y = 0; y < desc.Height; ++y)
        EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch, &written[y * rowBytes], rowBytes), 0)
            << "format " << c.format << " pool " << c.pool << " level " << level << " row " << y;
      ASSERT_EQ(texture->UnlockRect(level), D3D_OK);
    }
    texture->Release();
  }
}

TEST_F(TextureTest, ALevelNeverFilledLocksAsZeros) {
  IDirect3DTexture9* texture = nullptr;
  ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
  D3DLOCKED_RECT locked;
  ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  for (UINT y = 0; y < 4; ++y)
    for (UINT x = 0; x < 4; ++x) EXPECT_EQ(static_cast<const uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x], 0u);
  texture->UnlockRect(0);
  texture->Release();
}

}  // namespace
