/*
 * Fills a D3DCAPS9 for one adapter and device type from constant bit masks, one measured GL limit
 * and what the fixed-function code says it can do. FillCaps clears the structure first, then
 * writes field by field, so a field left out stays zero and reads as unsupported. From the GL
 * profile it takes only the maximum texture size, while the stage count and texture operations
 * come from the fixed-function code. Nothing is kept between calls. Device::GetDeviceCaps may
 * replace the two shader versions afterwards.
 */
#include "caps.h"

#include <algorithm>

#include "fixed_function.h"
#include "render_state_defaults.h"

namespace platform::d3d9 {
namespace {

// Used for both the depth test and the alpha test, so dropping a bit here withdraws that
// comparison from both.
constexpr DWORD kCompareCaps = D3DPCMPCAPS_NEVER | D3DPCMPCAPS_LESS | D3DPCMPCAPS_EQUAL | D3DPCMPCAPS_LESSEQUAL |
                               D3DPCMPCAPS_GREATER | D3DPCMPCAPS_NOTEQUAL | D3DPCMPCAPS_GREATEREQUAL |
                               D3DPCMPCAPS_ALWAYS;
// One mask serves the source and the destination factors; split it before withdrawing a factor
// from just one side.
constexpr DWORD kBlendCaps = D3DPBLENDCAPS_ZERO | D3DPBLENDCAPS_ONE | D3DPBLENDCAPS_SRCCOLOR |
                             D3DPBLENDCAPS_INVSRCCOLOR | D3DPBLENDCAPS_SRCALPHA | D3DPBLENDCAPS_INVSRCALPHA |
                             D3DPBLENDCAPS_DESTALPHA | D3DPBLENDCAPS_INVDESTALPHA | D3DPBLENDCAPS_DESTCOLOR |
                             D3DPBLENDCAPS_INVDESTCOLOR | D3DPBLENDCAPS_SRCALPHASAT | D3DPBLENDCAPS_BOTHSRCALPHA |
                             D3DPBLENDCAPS_BOTHINVSRCALPHA | D3DPBLENDCAPS_BLENDFACTOR;
// Carries no anisotropic bits, which agrees with MaxAnisotropy being 1 in FillCaps.
constexpr DWORD kFilterCaps = D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR | D3DPTFILTERCAPS_MIPFPOINT |
                              D3DPTFILTERCAPS_MIPFLINEAR | D3DPTFILTERCAPS_MAGFPOINT | D3DPTFILTERCAPS_MAGFLINEAR;

// Asks the fixed-function code about each operation in turn, so the reported bits follow the
// implementation and need no second list here.
DWORD TextureOpCaps() {
  DWORD caps = 0;
  // D3DTOP_DISABLE is 1, so the shift starts at 0 and cannot go negative. D3DTOP_MODULATE is 4 and
  // gives 1 << 3 = 8, which is D3DTEXOPCAPS_MODULATE.
  for (DWORD op = D3DTOP_DISABLE; op <= D3DTOP_LERP; ++op)
    if (FixedFunctionSupportsOp(op)) caps |= 1u << (op - 1);  // D3DTEXOPCAPS_* bit n-1 for operation n
  return caps;
}

}  // namespace

// Writes through caps without a null check, so the caller must pass a real structure.
void FillCaps(const GlProfile& profile, D3DDEVTYPE type, UINT adapter, D3DCAPS9* caps) {
  *caps = {};
  caps->DeviceType = type;
  caps->AdapterOrdinal = adapter;
  caps->Caps2 = D3DCAPS2_DYNAMICTEXTURES | D3DCAPS2_CANMANAGERESOURCE;
  caps->Caps3 = D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD;
  // Intervals two to four are advertised for the adapter as a whole, but ValidInterval in
  // device.cpp accepts them only for a fullscreen device.
  caps->PresentationIntervals = D3DPRESENT_INTERVAL_IMMEDIATE | D3DPRESENT_INTERVAL_ONE | D3DPRESENT_INTERVAL_TWO |
                                D3DPRESENT_INTERVAL_THREE | D3DPRESENT_INTERVAL_FOUR;
  caps->CursorCaps = D3DCURSORCAPS_COLOR;
  caps->DevCaps = D3DDEVCAPS_EXECUTESYSTEMMEMORY | D3DDEVCAPS_EXECUTEVIDEOMEMORY | D3DDEVCAPS_TLVERTEXSYSTEMMEMORY |
                  D3DDEVCAPS_TLVERTEXVIDEOMEMORY | D3DDEVCAPS_TEXTURESYSTEMMEMORY | D3DDEVCAPS_TEXTUREVIDEOMEMORY |
                  D3DDEVCAPS_DRAWPRIMTLVERTEX | D3DDEVCAPS_CANRENDERAFTERFLIP | D3DDEVCAPS_DRAWPRIMITIVES2 |
                  D3DDEVCAPS_DRAWPRIMITIVES2EX | D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_HWRASTERIZATION |
                  D3DDEVCAPS_PUREDEVICE;
  caps->PrimitiveMiscCaps = D3DPMISCCAPS_MASKZ | D3DPMISCCAPS_CULLNONE | D3DPMISCCAPS_CULLCW | D3DPMISCCAPS_CULLCCW |
                            D3DPMISCCAPS_COLORWRITEENABLE | D3DPMISCCAPS_CLIPTLVERTS | D3DPMISCCAPS_BLENDOP |
                            D3DPMISCCAPS_SEPARATEALPHABLEND;
  caps->RasterCaps = D3DPRASTERCAPS_ZTEST | D3DPRASTERCAPS_COLORPERSPECTIVE | D3DPRASTERCAPS_SCISSORTEST |
                     D3DPRASTERCAPS_MIPMAPLODBIAS | D3DPRASTERCAPS_DEPTHBIAS | D3DPRASTERCAPS_SLOPESCALEDEPTHBIAS;
  caps->ZCmpCaps = kCompareCaps;
  caps->AlphaCmpCaps = kCompareCaps;
  caps->SrcBlendCaps = kBlendCaps;
  caps->DestBlendCaps = kBlendCaps;
  caps->ShadeCaps = D3DPSHADECAPS_COLORGOURAUDRGB | D3DPSHADECAPS_ALPHAGOURAUDBLEND;
  // The POW2 and SQUAREONLY bits are restrictions, so leaving them out tells applications that any
  // size up to the maximum will do. The cube and volume bits are absent too, which limits the
  // offer to plain 2D textures.
  caps->TextureCaps = D3DPTEXTURECAPS_PERSPECTIVE | D3DPTEXTURECAPS_ALPHA | D3DPTEXTURECAPS_MIPMAP |
                      D3DPTEXTURECAPS_TEXREPEATNOTSCALEDBYSIZE;
  caps->TextureFilterCaps = kFilterCaps;
  caps->TextureAddressCaps = D3DPTADDRESSCAPS_WRAP | D3DPTADDRESSCAPS_MIRROR | D3DPTADDRESSCAPS_CLAMP |
                             D3DPTADDRESSCAPS_BORDER | D3DPTADDRESSCAPS_INDEPENDENTUV;
  caps->LineCaps = D3DLINECAPS_TEXTURE | D3DLINECAPS_ZTEST | D3DLINECAPS_BLEND | D3DLINECAPS_ALPHACMP;
  caps->MaxTextureWidth = caps->MaxTextureHeight = static_cast<DWORD>(profile.maxTextureSize);
  caps->MaxTextureRepeat = 8192;
  // The same limit as the sides, so it adds no restriction: with a maximum of 4096, a 4096x1
  // texture has the ratio 4096 and still passes.
  caps->MaxTextureAspectRatio = static_cast<DWORD>(profile.maxTextureSize);
  caps->MaxAnisotropy = 1;
  caps->MaxVertexW = 1e10f;
  caps->GuardBandLeft = caps->GuardBandTop = -8192.0f;
  caps->GuardBandRight = caps->GuardBandBottom = 8192.0f;
  caps->StencilCaps = D3DSTENCILCAPS_KEEP | D3DSTENCILCAPS_ZERO | D3DSTENCILCAPS_REPLACE | D3DSTENCILCAPS_INCRSAT |
                      D3DSTENCILCAPS_DECRSAT | D3DSTENCILCAPS_INVERT | D3DSTENCILCAPS_INCR | D3DSTENCILCAPS_DECR |
                      D3DSTENCILCAPS_TWOSIDED;
  // The low 16 bits of this field are a count and the flags lie above them, so the two can be
  // combined with an or.
  caps->FVFCaps = 8 | D3DFVFCAPS_DONOTSTRIPELEMENTS;  // eight texture coordinate sets
  caps->TextureOpCaps = TextureOpCaps();
  // Stages and simultaneous textures share one constant, so the two limits cannot drift apart.
  caps->MaxTextureBlendStages = kFixedFunctionStages;
  caps->MaxSimultaneousTextures = kFixedFunctionStages;
  caps->VertexProcessingCaps = D3DVTXPCAPS_MATERIALSOURCE7;
  caps->MaxPointSize = kMaxPointSize;
  caps->MaxPrimitiveCount = 0xFFFFF;
  // A value above 0xFFFF is how applications learn that 32-bit indices are available.
  caps->MaxVertexIndex = 0xFFFFFF;
  caps->MaxStreams = 16;
  caps->MaxStreamStride = 255;
  caps->VertexShaderVersion = D3DVS_VERSION(3, 0);
  caps->MaxVertexShaderConst = 256;
  caps->PixelShaderVersion = D3DPS_VERSION(3, 0);
  caps->PixelShader1xMaxValue = 65504.0f;
  caps->DevCaps2 = D3DDEVCAPS2_STREAMOFFSET | D3DDEVCAPS2_VERTEXELEMENTSCANSHARESTREAMOFFSET;
  // Each adapter is reported as the master of its own group of one, hence ordinal 0 in the group.
  caps->MasterAdapterOrdinal = adapter;
  caps->AdapterOrdinalInGroup = 0;
  caps->NumberOfAdaptersInGroup = 1;
  caps->DeclTypes = D3DDTCAPS_UBYTE4 | D3DDTCAPS_UBYTE4N | D3DDTCAPS_SHORT2N | D3DDTCAPS_SHORT4N |
                    D3DDTCAPS_USHORT2N | D3DDTCAPS_USHORT4N | D3DDTCAPS_FLOAT16_2 | D3DDTCAPS_FLOAT16_4;
  // Matches Device::GetRenderTarget, which knows index 0 only.
  caps->NumSimultaneousRTs = 1;
  caps->VS20Caps.Caps = D3DVS20CAPS_PREDICATION;
  caps->VS20Caps.DynamicFlowControlDepth = 24;
  caps->VS20Caps.NumTemps = 32;
  caps->VS20Caps.StaticFlowControlDepth = 4;
  caps->PS20Caps.Caps = D3DPS20CAPS_ARBITRARYSWIZZLE | D3DPS20CAPS_GRADIENTINSTRUCTIONS | D3DPS20CAPS_PREDICATION |
                        D3DPS20CAPS_NODEPENDENTREADLIMIT | D3DPS20CAPS_NOTEXINSTRUCTIONLIMIT;
  caps->PS20Caps.DynamicFlowControlDepth = 24;
  caps->PS20Caps.NumTemps = 32;
  caps->PS20Caps.StaticFlowControlDepth = 4;
  caps->PS20Caps.NumInstructionSlots = 512;
  caps->MaxVShaderInstructionsExecuted = 65535;
  caps->MaxPShaderInstructionsExecuted = 65535;
  caps->MaxVertexShader30InstructionSlots = 32768;
  caps->MaxPixelShader30InstructionSlots = 32768;
}

}  // namespace platform::d3d9
