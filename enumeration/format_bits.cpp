/*
 * Answers four bit-count questions from one constant table. Each public function passes BitsOf a
 * pointer to the column it wants, and a linear search finds the format's row. A format without a
 * row yields 0, which a caller cannot tell from a row that holds 0 in that column.
 */
#include "format_bits.h"

namespace {

struct FormatBits {
  D3DFORMAT format;
  // The narrowest colour channel where the widths differ: R5G6B5 counts 5, R3G3B2 counts 2.
  UINT channel;
  UINT alpha;
  UINT depth;
  UINT stencil;
};

constexpr FormatBits kFormatBits[] = {
    {D3DFMT_R8G8B8, 8, 0, 0, 0},       {D3DFMT_A8R8G8B8, 8, 8, 0, 0},    {D3DFMT_X8R8G8B8, 8, 0, 0, 0},
    {D3DFMT_R5G6B5, 5, 0, 0, 0},       {D3DFMT_X1R5G5B5, 5, 0, 0, 0},    {D3DFMT_A1R5G5B5, 5, 1, 0, 0},
    {D3DFMT_A4R4G4B4, 4, 4, 0, 0},     {D3DFMT_X4R4G4B4, 4, 0, 0, 0},    {D3DFMT_R3G3B2, 2, 0, 0, 0},
    {D3DFMT_A8R3G3B2, 2, 8, 0, 0},     {D3DFMT_A2B10G10R10, 10, 2, 0, 0}, {D3DFMT_A2R10G10B10, 10, 2, 0, 0},
    {D3DFMT_D32, 0, 0, 32, 0},         {D3DFMT_D15S1, 0, 0, 15, 1},      {D3DFMT_D24S8, 0, 0, 24, 8},
    {D3DFMT_D24X8, 0, 0, 24, 0},       {D3DFMT_D24X4S4, 0, 0, 24, 4},    {D3DFMT_D16, 0, 0, 16, 0},
};

UINT BitsOf(D3DFORMAT format, UINT FormatBits::*field) {
  for (const FormatBits& row : kFormatBits)
    if (row.format == format) return row.*field;
  return 0;
}

}  // namespace

UINT ChannelBitsOf(D3DFORMAT format) { return BitsOf(format, &FormatBits::channel); }
UINT AlphaBitsOf(D3DFORMAT format) { return BitsOf(format, &FormatBits::alpha); }
UINT DepthBitsOf(D3DFORMAT format) { return BitsOf(format, &FormatBits::depth); }
UINT StencilBitsOf(D3DFORMAT format) { return BitsOf(format, &FormatBits::stencil); }
