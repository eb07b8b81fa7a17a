// D3DXCreateTextureFromFileExA and the calls built on it: the file is read and decoded, and
// what can fail is decided, before the call returns; the levels (scaling, mip filtering, format
// conversion: image/) are then computed on a thread of their own while the caller goes on (a
// program loading many textures one after the other gets them filtered in parallel) and reach
// the texture when it is first used (d3d9/texture_fill.h), uploaded once.
#include <d3dx9tex.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <new>
#include <system_error>

#include "d3d9/texture_fill.h"

#include "file_bytes.h"
#include "image/image_decoder.h"
#include "image/texture_image.h"

namespace {

using namespace platform::d3dx9;

HRESULT CopyLevels(IDirect3DTexture9* texture, const platform::d3d9::LevelTexels& levels) {
  for (UINT level = 0; level < levels.size(); ++level) {
    D3DLOCKED_RECT locked;
    D3DSURFACE_DESC desc;
    HRESULT hr = texture->GetLevelDesc(level, &desc);
    if (SUCCEEDED(hr)) hr = texture->LockRect(level, &locked, nullptr, 0);
    if (FAILED(hr)) return hr;
    const size_t rowBytes = desc.Height ? levels[level].size() / desc.Height : 0;
    for (UINT y = 0; y < desc.Height; ++y)
      std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch, &levels[level][y * rowBytes], rowBytes);
    texture->UnlockRect(level);
  }
  return S_OK;
}

platform::d3d9::LevelTexels BuildLevels(const DecodedImage& decoded, const TextureRequest& request) {
  TextureImage image;
  platform::d3d9::LevelTexels levels;
  if (FAILED(BuildTextureImage(decoded, request, image))) return levels;  // shaped before: cannot fail
  for (TextureLevel& level : image.levels) levels.push_back(std::move(level.texels));
  return levels;
}

// The levels to the texture: computed on their own thread when the texture can wait for them,
// here and now otherwise (no GL texture, or no thread to be had).
HRESULT FillLevels(IDirect3DTexture9* texture, DecodedImage decoded, const TextureRequest& request) {
  const auto image = std::make_shared<const DecodedImage>(std::move(decoded));
  try {
    std::future<platform::d3d9::LevelTexels> levels =
        std::async(std::launch::async, [image, request] { return BuildLevels(*image, request); });
    if (platform::d3d9::FillTextureLater(texture, levels)) return S_OK;
    return CopyLevels(texture, levels.get());
  } catch (const std::system_error&) {
    return CopyLevels(texture, BuildLevels(*image, request));
  }
}

HRESULT DecodeFile(IDirect3DDevice9* device, LPCSTR file, DecodedImage& decoded, UINT& maxDimension) {
  std::vector<uint8_t> bytes;
  HRESULT hr = ReadFileBytes(file, bytes);
  if (FAILED(hr)) return hr;
  maxDimension = 16384;
  D3DCAPS9 caps{};
  if (device && SUCCEEDED(device->GetDeviceCaps(&caps)))
    maxDimension = std::min<UINT>(caps.MaxTextureWidth, caps.MaxTextureHeight);
  return DecodeImage(bytes.data(), bytes.size(), maxDimension, decoded);
}

// The file is decoded and the texture made before the levels are computed; running out of
// memory before the texture exists leaves nothing behind.
HRESULT CreateTextureFromFile(IDirect3DDevice9* device, const char* file, TextureRequest request, DWORD usage,
                              D3DPOOL pool, D3DXIMAGE_INFO* sourceInfo, IDirect3DTexture9** result) {
  platform::d3d9::UploadArrivedFills();
  DecodedImage decoded;
  HRESULT hr = DecodeFile(device, file, decoded, request.maxDimension);
  if (FAILED(hr)) return hr;
  TextureShape shape;
  hr = ShapeTextureImage(decoded.info, request, shape);
  if (FAILED(hr)) return hr;
  IDirect3DTexture9* texture = nullptr;
  hr = device->CreateTexture(shape.width, shape.height, shape.levels, usage, shape.format, pool, &texture, nullptr);
  if (FAILED(hr)) return hr;
  const D3DXIMAGE_INFO info = decoded.info;
  try {
    hr = FillLevels(texture, std::move(decoded), request);
  } catch (const std::bad_alloc&) {
    hr = E_OUTOFMEMORY;
  }
  if (FAILED(hr)) {
    texture->Release();
    return hr;
  }
  if (sourceInfo) *sourceInfo = info;
  *result = texture;
  return S_OK;
}

}  // namespace

extern "C" {

HRESULT WINAPI D3DXCreateTextureFromFileExA(LPDIRECT3DDEVICE9 pDevice, LPCSTR pSrcFile, UINT Width, UINT Height,
                                            UINT MipLevels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool,
                                            DWORD Filter, DWORD MipFilter, D3DCOLOR ColorKey,
                                            D3DXIMAGE_INFO* pSrcInfo, PALETTEENTRY* /*pPalette: no palettes*/,
                                            LPDIRECT3DTEXTURE9* ppTexture) {
  if (!pDevice || !pSrcFile || !ppTexture) return D3DERR_INVALIDCALL;
  *ppTexture = nullptr;
  TextureRequest request;
  request.width = Width;
  request.height = Height;
  request.mipLevels = MipLevels;
  request.format = Format;
  request.filter = Filter;
  request.mipFilter = MipFilter;
  request.colorKey = ColorKey;
  try {
    return CreateTextureFromFile(pDevice, pSrcFile, request, Usage, Pool, pSrcInfo, ppTexture);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT WINAPI D3DXCreateTextureFromFileA(LPDIRECT3DDEVICE9 pDevice, LPCSTR pSrcFile, LPDIRECT3DTEXTURE9* ppTexture) {
  return D3DXCreateTextureFromFileExA(pDevice, pSrcFile, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                      D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, ppTexture);
}

HRESULT WINAPI D3DXGetImageInfoFromFileA(LPCSTR pSrcFile, D3DXIMAGE_INFO* pSrcInfo) {
  if (!pSrcFile || !pSrcInfo) return D3DERR_INVALIDCALL;
  try {
    DecodedImage decoded;
    UINT maxDimension = 0;
    HRESULT hr = DecodeFile(nullptr, pSrcFile, decoded, maxDimension);
    if (SUCCEEDED(hr)) *pSrcInfo = decoded.info;
    return hr;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // extern "C"
