/*
 * Turns a decoded image and a texture request into finished texture levels, in two stages.
 * ShapeTextureImage settles size, format and level count from the file's info alone, and
 * BuildTextureImage calls it first, so a refused request returns before any pixels are copied.
 * After that a single RGBA working image is colour-keyed, scaled to the top level's size and then
 * shrunk step by step. Convert takes a copy of it in the target format at each step, so the
 * filters work on RGBA and not on converted texels.
 */
#include "texture_image.h"

#include "image_filter.h"
#include "pixel_formats.h"

namespace platform::d3dx9 {
namespace {

// Rounds up: 300 gives 512, 256 stays 256, and 0 gives 1.
UINT NextPowerOfTwo(UINT value) {
  UINT power = 1;
  while (power < value) power <<= 1;
  return power;
}

UINT ChooseSize(UINT requested, UINT fromFile) {
  if (requested == 0 || requested == D3DX_DEFAULT) return NextPowerOfTwo(fromFile);
  // The D3DX markers are tested before the plain return because they are ordinary UINT values and
  // would otherwise pass as sizes.
  if (requested == D3DX_DEFAULT_NONPOW2 || requested == D3DX_FROM_FILE) return fromFile;
  return requested;
}

// Halves both sides until each is 1, holding a side at 1 once it gets there: 256 x 64 has 9
// levels, the last three being 4 x 1, 2 x 1 and 1 x 1.
UINT FullChainLength(UINT width, UINT height) {
  UINT levels = 1;
  while (width > 1 || height > 1) {
    width = width > 1 ? width / 2 : 1;
    height = height > 1 ? height / 2 : 1;
    ++levels;
  }
  return levels;
}

UINT ChooseLevels(UINT requested, UINT width, UINT height) {
  UINT full = FullChainLength(width, height);
  if (requested == 0 || requested == D3DX_DEFAULT) return full;
  // Must come before the comparison below: as a UINT this marker is huge and would be cut to the
  // full chain instead of giving 1.
  if (requested == D3DX_FROM_FILE) return 1;
  return requested < full ? requested : full;
}

// Without an explicit format the result is 32-bit, and alpha is kept only when the file's format
// is one of the two with alpha tested here.
D3DFORMAT ChooseFormat(D3DFORMAT requested, const D3DXIMAGE_INFO& info) {
  if (requested != D3DFMT_UNKNOWN && requested != D3DFMT_FROM_FILE) return requested;
  return info.Format == D3DFMT_A8R8G8B8 || info.Format == D3DFMT_A8L8 ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
}

// Texels equal to the key (compared as A8R8G8B8) become transparent black.
void ApplyColorKey(RgbaImage& image, D3DCOLOR key) {
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    uint8_t* p = &image.pixels[i];
    // Pixels are stored as R, G, B, A bytes, while D3DCOLOR has alpha in the top byte, then red,
    // green and blue. Alpha takes part in the comparison, so an opaque key such as 0xFFFF00FF
    // matches only opaque texels.
    D3DCOLOR colour = D3DCOLOR(p[3]) << 24 | D3DCOLOR(p[0]) << 16 | D3DCOLOR(p[1]) << 8 | p[2];
    if (colour == key) p[0] = p[1] = p[2] = p[3] = 0;
  }
}

TextureLevel Convert(const RgbaImage& image, D3DFORMAT format) {
  TextureLevel level;
  level.width = image.width;
  level.height = image.height;
  level.texels.resize(size_t(image.width) * image.height * BytesPerTexel(format));
  ConvertFromRgba(image.pixels.data(), size_t(image.width) * image.height, format, level.texels.data());
  return level;
}

}  // namespace

HRESULT ShapeTextureImage(const D3DXIMAGE_INFO& info, const TextureRequest& request, TextureShape& shape) {
  shape.width = ChooseSize(request.width, info.Width);
  shape.height = ChooseSize(request.height, info.Height);
  shape.format = ChooseFormat(request.format, info);
  // The product is taken in 64 bits so that two large sides cannot wrap around and slip under the
  // pixel limit.
  if (BytesPerTexel(shape.format) == 0 || shape.width > request.maxDimension || shape.height > request.maxDimension ||
      uint64_t(shape.width) * shape.height > kMaxImagePixels)
    return D3DERR_INVALIDCALL;
  shape.levels = ChooseLevels(request.mipLevels, shape.width, shape.height);
  return S_OK;
}

HRESULT BuildTextureImage(const DecodedImage& decoded, const TextureRequest& request, TextureImage& texture) {
  TextureShape shape;
  const HRESULT shaped = ShapeTextureImage(decoded.info, request, shape);
  if (FAILED(shaped)) return shaped;
  texture.format = shape.format;
  RgbaImage image = decoded.image;
  // Keying runs before scaling, since filtering blends neighbouring texels and the blended colours
  // would no longer equal the key.
  if (request.colorKey != 0) ApplyColorKey(image, request.colorKey);
  DWORD filter = request.filter == D3DX_DEFAULT ? D3DX_FILTER_TRIANGLE : request.filter;
  DWORD mipFilter = request.mipFilter == D3DX_DEFAULT ? D3DX_FILTER_BOX : request.mipFilter;
  // The low 16 bits select the filter. Each further level needs a smaller image, so "no filter"
  // becomes point sampling.
  if ((mipFilter & 0xFFFF) == D3DX_FILTER_NONE) mipFilter = D3DX_FILTER_POINT;
  image = ScaleImage(image, shape.width, shape.height, filter);
  texture.levels.clear();
  for (UINT level = 0; level < shape.levels; ++level) {
    texture.levels.push_back(Convert(image, texture.format));
    // Each level is scaled from the one before it, not from the top level, and nothing is scaled
    // after the last.
    if (level + 1 < shape.levels)
      image = ScaleImage(image, image.width > 1 ? image.width / 2 : 1, image.height > 1 ? image.height / 2 : 1, mipFilter);
  }
  return S_OK;
}

}  // namespace platform::d3dx9
