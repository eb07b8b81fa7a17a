// D3DXCreateTextureFromFileExA and the calls built on it: the file is read and turned into
// texture levels in memory (file_bytes, image/), then copied level by level into a new texture.
#include <d3dx9tex.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "file_bytes.h"
#include "image/image_decoder.h"
#include "image/texture_image.h"

namespace {

using namespace platform::d3dx9;

// The texture must have at least the image's levels, with the same sizes and format;
// CreateTextureFromFile creates it from those very values. A level that fails to lock ends the
// copy with no level left locked.
HRESULT CopyLevels(IDirect3DTexture9* texture, const TextureImage& image) {
  for (UINT level = 0; level < image.levels.size(); ++level) {
    const TextureLevel& source = image.levels[level];
    D3DLOCKED_RECT locked;
    HRESULT hr = texture->LockRect(level, &locked, nullptr, 0);
    if (FAILED(hr)) return hr;
    // Source rows are packed without gaps, so the row length follows from the total: 65536 bytes
    // over 64 rows is 1024. The locked rows lie Pitch bytes apart, which may be more, hence the
    // copy row by row.
    size_t rowBytes = source.height ? source.texels.size() / source.height : 0;
    for (UINT y = 0; y < source.height; ++y)
      std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch, &source.texels[y * rowBytes], rowBytes);
    texture->UnlockRect(level);
  }
  return S_OK;
}

// Also reports the size limit it decoded with, so that the caller can hold the texture to the same
// one.
HRESULT DecodeFile(IDirect3DDevice9* device, LPCSTR file, DecodedImage& decoded, UINT& maxDimension) {
  std::vector<uint8_t> bytes;
  HRESULT hr = ReadFileBytes(file, bytes);
  if (FAILED(hr)) return hr;
  // Stays in force without a device, as when only the image info is wanted, or when the caps
  // cannot be read.
  maxDimension = 16384;
  D3DCAPS9 caps{};
  if (device && SUCCEEDED(device->GetDeviceCaps(&caps)))
    maxDimension = std::min<UINT>(caps.MaxTextureWidth, caps.MaxTextureHeight);
  return DecodeImage(bytes.data(), bytes.size(), maxDimension, decoded);
}

// The decoded image and its levels are built before the texture exists, so running out of
// memory there leaves nothing behind.
HRESULT CreateTextureFromFile(IDirect3DDevice9* device, const char* file, TextureRequest request, DWORD usage,
                              D3DPOOL pool, D3DXIMAGE_INFO* sourceInfo, IDirect3DTexture9** result) {
  DecodedImage decoded;
  // Fills in the request's maxDimension as well, so it has to run before BuildTextureImage, which
  // checks the chosen size against it. The request is a copy, so the caller's is unchanged.
  HRESULT hr = DecodeFile(device, file, decoded, request.maxDimension);
  if (FAILED(hr)) return hr;
  TextureImage image;
  hr = BuildTextureImage(decoded, request, image);
  if (FAILED(hr)) return hr;
  IDirect3DTexture9* texture = nullptr;
  // levels[0] exists after a successful build, since the level count is at least 1 for every
  // request.
  hr = device->CreateTexture(image.levels[0].width, image.levels[0].height, UINT(image.levels.size()), usage,
                             image.format, pool, &texture, nullptr);
  if (FAILED(hr)) return hr;
  // Caught here and not only in the exported function, because from this point a texture exists
  // that must be released before leaving.
  try {
    hr = CopyLevels(texture, image);
  } catch (const std::bad_alloc&) {
    hr = E_OUTOFMEMORY;
  }
  if (FAILED(hr)) {
    texture->Release();
    return hr;
  }
  // The outputs are written only once nothing can fail any more. The reference from CreateTexture
  // passes to the caller, who has to release it.
  if (sourceInfo) *sourceInfo = decoded.info;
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
  // Past this check the output is cleared at once, so a later failure leaves the caller with null
  // and not a stale pointer.
  if (!pDevice || !pSrcFile || !ppTexture) return D3DERR_INVALIDCALL;
  *ppTexture = nullptr;
  // maxDimension is not set here; DecodeFile replaces its default with the device's limit.
  TextureRequest request;
  request.width = Width;
  request.height = Height;
  request.mipLevels = MipLevels;
  request.format = Format;
  request.filter = Filter;
  request.mipFilter = MipFilter;
  request.colorKey = ColorKey;
  // Keeps an allocation failure from crossing the C interface as an exception.
  try {
    return CreateTextureFromFile(pDevice, pSrcFile, request, Usage, Pool, pSrcInfo, ppTexture);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

// The defaults round the sides up to powers of two and build the full mip chain: a 300 x 200 file
// becomes 512 x 256 with 10 levels. The 0 before the nulls means no colour key.
HRESULT WINAPI D3DXCreateTextureFromFileA(LPDIRECT3DDEVICE9 pDevice, LPCSTR pSrcFile, LPDIRECT3DTEXTURE9* ppTexture) {
  return D3DXCreateTextureFromFileExA(pDevice, pSrcFile, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                      D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, ppTexture);
}

HRESULT WINAPI D3DXGetImageInfoFromFileA(LPCSTR pSrcFile, D3DXIMAGE_INFO* pSrcInfo) {
  if (!pSrcFile || !pSrcInfo) return D3DERR_INVALIDCALL;
  try {
    DecodedImage decoded;
    // Needed only as DecodeFile's output; the value is not used afterwards.
    UINT maxDimension = 0;
    HRESULT hr = DecodeFile(nullptr, pSrcFile, decoded, maxDimension);
    // On failure the caller's structure keeps its old contents.
    if (SUCCEEDED(hr)) *pSrcInfo = decoded.info;
    return hr;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // extern "C"
