// A 2-D texture. In the SYSTEMMEM and SCRATCH pools its levels live in system memory. In the
// others the GL texture holds them: a lock hands out a system-memory copy (read back from GL if
// the level has contents there), unlocking uploads it, and only DYNAMIC textures keep the copy
// afterwards. D3DX may fill the levels later (texture_fill.h); a lock or SetTexture waits for that.
#pragma once

#include <d3d9.h>

#include <future>
#include <vector>

#include "device_object.h"
#include "resource_methods.h"
#include "formats.h"
#include "gl.h"
#include "texture_fill.h"

namespace platform::d3d9 {

class Surface;

class Texture final : public IDirect3DTexture9, public DeviceObject {
 public:
  // Arguments validated by the device.
  static HRESULT Create(Device* device, UINT width, UINT height, UINT levels, DWORD usage,
                        const ColorFormatInfo& format, D3DPOOL pool, Texture** result);
  static Texture* FromInterface(const IDirect3DBaseTexture9* texture);

  GLuint GlTexture() const { return glTexture_; }
  // See texture_fill.h.
  bool FillLater(std::future<LevelTexels>& texels);
  // Waits for a pending fill and uploads it; SetTexture calls it, so a draw finds the levels
  // there without an upload in the middle of binding its units.
  void FinishFill();
  bool FillArrived() const;
  void AwaitFillThread() const;  // until the thread computing a pending fill has ended
  D3DPOOL Pool() const { return pool_; }
  bool IsX8() const { return format_.alphaIsOne; }
  const BYTE* LevelBits(UINT level);  // a system-memory copy of the level, read back when GL holds it
  UINT LevelPitch(UINT level) const { return levels_[level].pitch; }
  void ForgetLevelSurface(UINT level) { levelSurfaces_[level] = nullptr; }  // the surface is going away

  STDMETHOD(QueryInterface)(REFIID riid, void** object) override;
  PLATFORM_D3D9_RESOURCE_METHODS(D3DRTYPE_TEXTURE)
  STDMETHOD_(DWORD, SetLOD)(DWORD) override { return 0; }
  STDMETHOD_(DWORD, GetLOD)() override { return 0; }
  STDMETHOD_(DWORD, GetLevelCount)() override { return static_cast<DWORD>(levels_.size()); }
  STDMETHOD(SetAutoGenFilterType)(D3DTEXTUREFILTERTYPE) override { return D3DERR_INVALIDCALL; }
  STDMETHOD_(D3DTEXTUREFILTERTYPE, GetAutoGenFilterType)() override { return D3DTEXF_NONE; }
  STDMETHOD_(void, GenerateMipSubLevels)() override {}
  STDMETHOD(GetLevelDesc)(UINT level, D3DSURFACE_DESC* desc) override;
  STDMETHOD(GetSurfaceLevel)(UINT level, IDirect3DSurface9** surface) override;
  STDMETHOD(LockRect)(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
  STDMETHOD(UnlockRect)(UINT level) override;
  STDMETHOD(AddDirtyRect)(const RECT*) override { return D3D_OK; }

 private:
  struct Level {
    UINT width, height, pitch;
    std::vector<BYTE> bits;  // the system-memory copy, while there is one
    bool locked = false;
    bool readOnly = false;
    bool onGl = false;  // the GL level has contents
  };
  Texture(Device* device, DWORD usage, const ColorFormatInfo& format, D3DPOOL pool);
  ~Texture() override;
  HRESULT Upload(UINT level, const void* texels) const;
  void ReadBack(UINT level);

  DWORD usage_;
  ColorFormatInfo format_;
  D3DPOOL pool_;
  std::vector<Level> levels_;
  std::vector<Surface*> levelSurfaces_;  // the level surfaces handed out and still alive
  GLuint glTexture_ = 0;
  std::future<LevelTexels> pendingFill_;
};

// Full chain length for a size: 1 + floor(log2(max(width, height))).
UINT FullLevelCount(UINT width, UINT height);

}  // namespace platform::d3d9
