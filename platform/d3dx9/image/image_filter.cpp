/*
 * Resizes an RGBA image by the method the D3DX filter value selects. Each method starts from a
 * zeroed image of the target size and fills it by cropping, by picking single texels or through
 * stb_image_resize. Rows are tightly packed at width * 4 bytes throughout.
 */
#include "image_filter.h"

#include <d3dx9tex.h>
#include <stb/stb_image_resize.h>

#include <algorithm>

namespace platform::d3dx9 {
namespace {

RgbaImage Blank(UINT width, UINT height) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(size_t(width) * height * 4, 0);
  return image;
}

// Copies only the area both sizes share; a larger target keeps its zeros to the right and below,
// and a smaller one crops.
RgbaImage CopyToTopLeft(const RgbaImage& source, UINT width, UINT height) {
  RgbaImage image = Blank(width, height);
  UINT rows = std::min(height, source.height), bytes = std::min(width, source.width) * 4;
  for (UINT y = 0; y < rows; ++y)
    std::copy_n(&source.pixels[size_t(y) * source.width * 4], bytes, &image.pixels[size_t(y) * width * 4]);
  return image;
}

RgbaImage Nearest(const RgbaImage& source, UINT width, UINT height) {
  RgbaImage image = Blank(width, height);
  for (UINT y = 0; y < height; ++y) {
    // Maps the centre of the target row to a source row, in integers: from 4 rows to 2, rows 0 and
    // 1 take source rows 1 and 3. The result stays below source.height, because (2y + 1) / (2 *
    // height) is less than 1.
    UINT sy = UINT((uint64_t(y) * 2 + 1) * source.height / (uint64_t(height) * 2));
    for (UINT x = 0; x < width; ++x) {
      UINT sx = UINT((uint64_t(x) * 2 + 1) * source.width / (uint64_t(width) * 2));
      std::copy_n(&source.pixels[(size_t(sy) * source.width + sx) * 4], 4, &image.pixels[(size_t(y) * width + x) * 4]);
    }
  }
  return image;
}

RgbaImage Filtered(const RgbaImage& source, UINT width, UINT height, stbir_filter filter) {
  RgbaImage image = Blank(width, height);
  // The arguments 4, 3, 0 mean four channels, alpha in channel 3 and no flags, so stb weights
  // colours by alpha and transparent texels do not bleed into their neighbours.
  stbir_resize_uint8_generic(source.pixels.data(), int(source.width), int(source.height), int(source.width * 4),
                             image.pixels.data(), int(width), int(height), int(width * 4), 4, 3, 0,
                             STBIR_EDGE_CLAMP, filter, STBIR_COLORSPACE_LINEAR, nullptr);
  return image;
}

}  // namespace

RgbaImage ScaleImage(const RgbaImage& source, UINT width, UINT height, DWORD filter) {
  if (width == source.width && height == source.height) return source;
  // The low 16 bits hold the filter; the flags above them would otherwise keep a case from
  // matching.
  switch (filter & 0xFFFF) {
    case D3DX_FILTER_NONE: return CopyToTopLeft(source, width, height);
    case D3DX_FILTER_POINT: return Nearest(source, width, height);
    case D3DX_FILTER_BOX: return Filtered(source, width, height, STBIR_FILTER_BOX);
    default: return Filtered(source, width, height, STBIR_FILTER_TRIANGLE);
  }
}

}  // namespace platform::d3dx9
