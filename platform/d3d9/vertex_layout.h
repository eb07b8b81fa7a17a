// Vertex layouts from FVF codes or declarations, and the attribute locations elements feed.
#pragma once

#include <d3d9.h>

#include <array>
#include <cstdint>
#include <vector>

#include "gl.h"

namespace platform::d3d9 {

constexpr int kStreamCount = 16;

struct VertexElement {
  WORD stream;
  WORD offset;
  BYTE type;   // D3DDECLTYPE
  BYTE usage;  // D3DDECLUSAGE
  BYTE usageIndex;
};

struct VertexLayout {
  std::vector<VertexElement> elements;
  // Bytes one vertex needs from each stream (the end of its last element there), and which
  // streams the elements read (bit per stream): what a draw checks the buffers against.
  std::array<UINT, kStreamCount> streamVertexBytes = {};
  uint32_t streams = 0;
  bool Has(BYTE usage, BYTE usageIndex = 0) const;
};

// False for an FVF code this runtime cannot draw (unknown bits, no position).
bool LayoutFromFvf(DWORD fvf, VertexLayout* layout);
UINT FvfVertexSize(DWORD fvf);  // 0 for an FVF code LayoutFromFvf refuses
// False for a declaration with unknown types, usages or methods, or overlapping ends.
bool LayoutFromDeclaration(const D3DVERTEXELEMENT9* elements, VertexLayout* layout, UINT* count);

struct GlAttributeFormat {
  GLint size;  // components, or GL_BGRA for D3DCOLOR
  GLenum type;
  GLboolean normalized;
  UINT bytes;
};
bool AttributeFormat(BYTE declType, GlAttributeFormat* format);

// -1 for a usage that feeds no attribute.
int AttributeLocationOf(BYTE usage, BYTE usageIndex);

}  // namespace platform::d3d9
