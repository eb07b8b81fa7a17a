/*
 * Two constant tables pair Direct3D colour and depth formats with the GL formats that store them,
 * and a linear search by D3DFORMAT finds a row. The Find functions return pointers into the
 * tables, so a result stays valid for the program's life and must not be freed. ColorFormats and
 * DepthFormats hand out a whole table with its length, which lets the profile measurement try
 * every row.
 */
#include "formats.h"

namespace platform::d3d9 {
namespace {

// Upload formats reproduce Direct3D's packed layouts: A8R8G8B8 is B, G, R, A in memory;
// the 16-bit formats hold their fields from the highest bit down as their names read.
const ColorFormatInfo colorFormats[] = {
    {D3DFMT_A8R8G8B8, 4, GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, false, false},
    {D3DFMT_X8R8G8B8, 4, GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, true, true},
    {D3DFMT_R5G6B5, 2, GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, false, true},
    {D3DFMT_X1R5G5B5, 2, GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, true, true},
    {D3DFMT_A1R5G5B5, 2, GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, false, false},
    {D3DFMT_A4R4G4B4, 2, GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, false, false},
    {D3DFMT_A2R10G10B10, 4, GL_RGB10_A2, GL_BGRA, GL_UNSIGNED_INT_2_10_10_10_REV, false, true},
};

// hasStencil makes the profile measurement attach the buffer as depth and stencil together, so it
// must agree with the GL format on its row.
const DepthFormatInfo depthFormats[] = {
    {D3DFMT_D16, GL_DEPTH_COMPONENT16, false},
    {D3DFMT_D24X8, GL_DEPTH_COMPONENT24, false},
    {D3DFMT_D24S8, GL_DEPTH24_STENCIL8, true},
    {D3DFMT_D32, GL_DEPTH_COMPONENT32, false},
};

}  // namespace

const ColorFormatInfo* FindColorFormat(D3DFORMAT format) {
  for (const ColorFormatInfo& info : colorFormats)
    if (info.format == format) return &info;
  return nullptr;
}

const DepthFormatInfo* FindDepthFormat(D3DFORMAT format) {
  for (const DepthFormatInfo& info : depthFormats)
    if (info.format == format) return &info;
  return nullptr;
}

// The count is computed from the array, so a new row needs no other edit here.
const ColorFormatInfo* ColorFormats(int* count) {
  *count = static_cast<int>(sizeof colorFormats / sizeof colorFormats[0]);
  return colorFormats;
}

const DepthFormatInfo* DepthFormats(int* count) {
  *count = static_cast<int>(sizeof depthFormats / sizeof depthFormats[0]);
  return depthFormats;
}

UINT IndexSize(D3DFORMAT format) {
  if (format == D3DFMT_INDEX16) return 2;
  if (format == D3DFMT_INDEX32) return 4;
  return 0;
}

}  // namespace platform::d3d9
