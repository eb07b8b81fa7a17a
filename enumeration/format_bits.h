// Bit counts of the display, back-buffer and depth/stencil formats the enumeration tries;
// every other format counts 0.
#pragma once

#include <windows.h>
#include <d3d9.h>

UINT ChannelBitsOf(D3DFORMAT format);  // colour bits per channel
UINT AlphaBitsOf(D3DFORMAT format);
UINT DepthBitsOf(D3DFORMAT format);
UINT StencilBitsOf(D3DFORMAT format);
