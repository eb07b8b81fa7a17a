// The decoder path of D3DXCreateTextureFromFileExA on arbitrary bytes: decode, then build the
// texture levels. The first byte chooses the request so that sizes, filters and formats vary.
#include <cstddef>
#include <cstdint>

#include "image/image_decoder.h"
#include "image/texture_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform::d3dx9;
  static const D3DFORMAT kFormats[] = {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_L8};
  static const DWORD kFilters[] = {D3DX_FILTER_LINEAR, D3DX_FILTER_POINT, D3DX_FILTER_BOX, D3DX_FILTER_NONE};
  DecodedImage decoded;
  if (size < 1 || DecodeImage(data + 1, size - 1, 1024, decoded) != S_OK) return 0;
  TextureRequest request;
  request.format = kFormats[data[0] & 3];
  request.filter = kFilters[(data[0] >> 2) & 3];
  request.mipFilter = kFilters[(data[0] >> 4) & 3];
  request.width = (data[0] & 0x40) ? D3DX_DEFAULT_NONPOW2 : 0;
  request.height = request.width;
  request.maxDimension = 1024;
  TextureImage texture;
  BuildTextureImage(decoded, request, texture);
  return 0;
}
