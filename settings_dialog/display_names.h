// Fixed display texts of Direct3D values and of the vertex-processing kinds. Every result is a
// static, NUL-terminated text, never null; a value outside a table gives that table's
// fall-back text.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "vertex_processing_type.h"

// "D3DFMT_X8R8G8B8", or without the prefix "X8R8G8B8", pointing into the same static text.
const char* FormatName(D3DFORMAT format, bool withPrefix);
const char* DevTypeName(D3DDEVTYPE deviceType);
const char* MultisampleName(D3DMULTISAMPLE_TYPE type);
const char* VertexProcessingName(VertexProcessingType kind);
// Matches the value exactly, not as a set of bits.
const char* PresentIntervalName(UINT interval);
