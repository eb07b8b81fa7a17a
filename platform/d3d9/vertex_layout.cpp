/*
 * Turns FVF codes and declaration arrays into one common list of vertex elements, and translates
 * element types and usages into OpenGL attribute formats and locations. Both conversions clear the
 * list, append elements while checking the input, and finish by measuring the bytes a vertex takes
 * in each stream. AttributeFormat is the one table of supported types, so it decides which
 * declarations pass and how FVF offsets advance. After a conversion that returned false the layout
 * may be half filled and must not be used.
 */
#include "vertex_layout.h"

#include <algorithm>

namespace platform::d3d9 {
namespace {

// The upper 16 bits all count as known because they hold the two-bit coordinate sizes of eight
// sets.
constexpr DWORD kFvfKnownBits = D3DFVF_POSITION_MASK | D3DFVF_NORMAL | D3DFVF_PSIZE | D3DFVF_DIFFUSE |
                                D3DFVF_SPECULAR | D3DFVF_TEXCOUNT_MASK | 0xFFFF0000u;

// Texture coordinate sizes of an FVF code, two bits per set from bit 16.
BYTE TexCoordType(DWORD fvf, int set) {
  // The codes do not follow the component count: 0 means two floats, so a plain D3DFVF_TEX1 gives
  // FLOAT2.
  switch ((fvf >> (16 + 2 * set)) & 3) {
    case 0: return D3DDECLTYPE_FLOAT2;
    case 1: return D3DDECLTYPE_FLOAT3;
    case 2: return D3DDECLTYPE_FLOAT4;
    default: return D3DDECLTYPE_FLOAT1;
  }
}

// Places the element at the running offset in stream 0 and moves the offset past it, so the order
// of calls is the order in memory.
void Append(VertexLayout* layout, WORD* offset, BYTE type, BYTE usage, BYTE usageIndex) {
  layout->elements.push_back({0, *offset, type, usage, usageIndex});
  GlAttributeFormat format;
  AttributeFormat(type, &format);
  *offset = static_cast<WORD>(*offset + format.bytes);
}

void MeasureStreams(VertexLayout* layout) {
  layout->streamVertexBytes = {};
  layout->streams = 0;
  for (const VertexElement& e : layout->elements) {
    GlAttributeFormat format;
    if (!AttributeFormat(e.type, &format)) continue;
    UINT& bytes = layout->streamVertexBytes[e.stream];
    // The furthest end counts, not the sum, as declared elements may come in any order: FLOAT3 at
    // 0 and D3DCOLOR at 12 give max(12, 16) = 16.
    bytes = std::max<UINT>(bytes, e.offset + format.bytes);
    layout->streams |= 1u << e.stream;
  }
}

}  // namespace

bool VertexLayout::Has(BYTE usage, BYTE usageIndex) const {
  for (const VertexElement& e : elements)
    if (e.usage == usage && e.usageIndex == usageIndex) return true;
  return false;
}

bool LayoutFromFvf(DWORD fvf, VertexLayout* layout) {
  if (fvf & ~kFvfKnownBits) return false;
  layout->elements.clear();
  WORD offset = 0;
  switch (fvf & D3DFVF_POSITION_MASK) {
    case D3DFVF_XYZ: Append(layout, &offset, D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_POSITION, 0); break;
    case D3DFVF_XYZRHW: Append(layout, &offset, D3DDECLTYPE_FLOAT4, D3DDECLUSAGE_POSITIONT, 0); break;
    case D3DFVF_XYZW: Append(layout, &offset, D3DDECLTYPE_FLOAT4, D3DDECLUSAGE_POSITION, 0); break;
    default: return false;  // blended positions are not drawn by this runtime
  }
  if (fvf & D3DFVF_NORMAL) Append(layout, &offset, D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_NORMAL, 0);
  if (fvf & D3DFVF_PSIZE) Append(layout, &offset, D3DDECLTYPE_FLOAT1, D3DDECLUSAGE_PSIZE, 0);
  if (fvf & D3DFVF_DIFFUSE) Append(layout, &offset, D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 0);
  if (fvf & D3DFVF_SPECULAR) Append(layout, &offset, D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 1);
  const int texCount = static_cast<int>((fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT);
  // The count field can hold up to 15, but there are size bits and attribute locations for eight
  // sets only.
  if (texCount > 8) return false;
  for (int set = 0; set < texCount; ++set)
    Append(layout, &offset, TexCoordType(fvf, set), D3DDECLUSAGE_TEXCOORD, static_cast<BYTE>(set));
  MeasureStreams(layout);
  return true;
}

UINT FvfVertexSize(DWORD fvf) {
  VertexLayout layout;
  if (!LayoutFromFvf(fvf, &layout)) return 0;
  // Offsets rise with each Append, so the last element ends the vertex: XYZ, DIFFUSE and TEX1 put
  // a FLOAT2 at 16, which gives 24. A position is required, so the list is not empty here.
  const VertexElement& last = layout.elements.back();
  GlAttributeFormat format;
  AttributeFormat(last.type, &format);
  return last.offset + format.bytes;
}

bool LayoutFromDeclaration(const D3DVERTEXELEMENT9* elements, VertexLayout* layout, UINT* count) {
  layout->elements.clear();
  for (UINT i = 0;; ++i) {
    const D3DVERTEXELEMENT9& e = elements[i];
    if (e.Stream == 0xFF) {
      *count = i + 1;
      MeasureStreams(layout);
      return !layout->elements.empty();
    }
    GlAttributeFormat format;
    // The end marker is tested first, so MAXD3DDECLLENGTH elements plus the marker still pass. The
    // stream check keeps MeasureStreams inside its array.
    if (i >= MAXD3DDECLLENGTH || e.Stream >= kStreamCount || !AttributeFormat(e.Type, &format) ||
        e.Method != D3DDECLMETHOD_DEFAULT || e.Usage > MAXD3DDECLUSAGE || e.UsageIndex > MAXD3DDECLUSAGEINDEX ||
        (e.Offset & 3) != 0)
      return false;
    layout->elements.push_back({e.Stream, e.Offset, e.Type, e.Usage, e.UsageIndex});
  }
}

bool AttributeFormat(BYTE declType, GlAttributeFormat* format) {
  switch (declType) {
    case D3DDECLTYPE_FLOAT1: *format = {1, GL_FLOAT, GL_FALSE, 4}; return true;
    case D3DDECLTYPE_FLOAT2: *format = {2, GL_FLOAT, GL_FALSE, 8}; return true;
    case D3DDECLTYPE_FLOAT3: *format = {3, GL_FLOAT, GL_FALSE, 12}; return true;
    case D3DDECLTYPE_FLOAT4: *format = {4, GL_FLOAT, GL_FALSE, 16}; return true;
    // GL_BGRA has to be normalized in GL; it brings the blue-first bytes of a D3DCOLOR into RGBA
    // order.
    case D3DDECLTYPE_D3DCOLOR: *format = {GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 4}; return true;
    case D3DDECLTYPE_UBYTE4: *format = {4, GL_UNSIGNED_BYTE, GL_FALSE, 4}; return true;
    case D3DDECLTYPE_SHORT2: *format = {2, GL_SHORT, GL_FALSE, 4}; return true;
    case D3DDECLTYPE_SHORT4: *format = {4, GL_SHORT, GL_FALSE, 8}; return true;
    case D3DDECLTYPE_UBYTE4N: *format = {4, GL_UNSIGNED_BYTE, GL_TRUE, 4}; return true;
    case D3DDECLTYPE_SHORT2N: *format = {2, GL_SHORT, GL_TRUE, 4}; return true;
    case D3DDECLTYPE_SHORT4N: *format = {4, GL_SHORT, GL_TRUE, 8}; return true;
    case D3DDECLTYPE_USHORT2N: *format = {2, GL_UNSIGNED_SHORT, GL_TRUE, 4}; return true;
    case D3DDECLTYPE_USHORT4N: *format = {4, GL_UNSIGNED_SHORT, GL_TRUE, 8}; return true;
    case D3DDECLTYPE_FLOAT16_2: *format = {2, GL_HALF_FLOAT, GL_FALSE, 4}; return true;
    case D3DDECLTYPE_FLOAT16_4: *format = {4, GL_HALF_FLOAT, GL_FALSE, 8}; return true;
    default: return false;
  }
}

// Uses locations 0 to 15, within the 16 that GL guarantees. Both position usages share 0;
// TEXCOORD3 gives 4 + 3 = 7, while TEXCOORD8 would run into the blend weights and gives -1.
int AttributeLocationOf(BYTE usage, BYTE usageIndex) {
  switch (usage) {
    case D3DDECLUSAGE_POSITION:
    case D3DDECLUSAGE_POSITIONT: return usageIndex == 0 ? 0 : -1;
    case D3DDECLUSAGE_NORMAL: return usageIndex == 0 ? 1 : -1;
    case D3DDECLUSAGE_COLOR: return usageIndex < 2 ? 2 + usageIndex : -1;
    case D3DDECLUSAGE_TEXCOORD: return usageIndex < 8 ? 4 + usageIndex : -1;
    case D3DDECLUSAGE_BLENDWEIGHT: return usageIndex == 0 ? 12 : -1;
    case D3DDECLUSAGE_BLENDINDICES: return usageIndex == 0 ? 13 : -1;
    case D3DDECLUSAGE_TANGENT: return usageIndex == 0 ? 14 : -1;
    case D3DDECLUSAGE_BINORMAL: return usageIndex == 0 ? 15 : -1;
    default: return -1;
  }
}

}  // namespace platform::d3d9
