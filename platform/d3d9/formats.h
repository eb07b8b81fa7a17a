// Direct3D formats and their OpenGL counterparts.
#pragma once

#include <d3d9.h>

#include "gl.h"

namespace platform::d3d9 {

struct ColorFormatInfo {
  D3DFORMAT format;
  UINT bytesPerPixel;
  GLenum internalFormat;
  GLenum uploadFormat;  // client layout of one texel as Direct3D stores it
  GLenum uploadType;
  bool alphaIsOne;     // X formats: the unused bits read as opaque alpha
  bool displayFormat;  // can be a display mode's format
};

struct DepthFormatInfo {
  D3DFORMAT format;
  GLenum internalFormat;
  bool hasStencil;
};

// Null for formats this runtime does not create.
const ColorFormatInfo* FindColorFormat(D3DFORMAT format);
const DepthFormatInfo* FindDepthFormat(D3DFORMAT format);

// The formats the probe tries, in table order.
const ColorFormatInfo* ColorFormats(int* count);
const DepthFormatInfo* DepthFormats(int* count);

UINT IndexSize(D3DFORMAT format);  // 2, 4, or 0 for a format that is not an index format

}  // namespace platform::d3d9
