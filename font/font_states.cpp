/*
 * Binds the atlas and sets the fixed states that text needs, walking one table per kind of state.
 * The depth test is the one value that varies by font, so it is set apart from the tables.
 * TextureFont calls this while recording both its state blocks, the one that draws and the one
 * that restores; a state added to a table therefore joins both.
 */
#include "font_states.h"

namespace {

struct RenderStateValue {
  D3DRENDERSTATETYPE state;
  DWORD value;
};
struct StageStateValue {
  DWORD stage;
  D3DTEXTURESTAGESTATETYPE state;
  DWORD value;
};
struct SamplerStateValue {
  D3DSAMPLERSTATETYPE state;
  DWORD value;
};

// D3DRS_ZENABLE comes first and depends on the font's flags; these follow it.
constexpr RenderStateValue kRenderStates[] = {
    {D3DRS_ALPHABLENDENABLE, TRUE},
    {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
    {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
    {D3DRS_ALPHATESTENABLE, TRUE},
    {D3DRS_ALPHAREF, 0x08},  // every non-zero 4-bit coverage passes, empty texels are discarded
    {D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL},
    {D3DRS_FILLMODE, D3DFILL_SOLID},
    {D3DRS_CULLMODE, D3DCULL_CCW},
    {D3DRS_STENCILENABLE, FALSE},
    {D3DRS_CLIPPING, TRUE},
    {D3DRS_CLIPPLANEENABLE, 0},
    {D3DRS_VERTEXBLEND, D3DVBF_DISABLE},
    {D3DRS_INDEXEDVERTEXBLENDENABLE, FALSE},
    {D3DRS_FOGENABLE, FALSE},
    {D3DRS_COLORWRITEENABLE,
     D3DCOLORWRITEENABLE_RED | D3DCOLORWRITEENABLE_GREEN | D3DCOLORWRITEENABLE_BLUE | D3DCOLORWRITEENABLE_ALPHA},
};

// Covered texels are white, so modulating gives the vertex colour, with coverage times vertex
// alpha as the alpha. Disabling stage 1 ends the cascade there and shuts out later stages the
// caller has set up.
constexpr StageStateValue kStageStates[] = {
    {0, D3DTSS_COLOROP, D3DTOP_MODULATE},
    {0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
    {0, D3DTSS_COLORARG2, D3DTA_DIFFUSE},
    {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE},
    {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
    {0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
    {0, D3DTSS_TEXCOORDINDEX, 0},
    {0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE},
    {1, D3DTSS_COLOROP, D3DTOP_DISABLE},
    {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE},
};

// DrawString may override the first two with linear filtering; being listed here, they are also
// put back by the restoring block.
constexpr SamplerStateValue kSamplerStates[] = {
    {D3DSAMP_MINFILTER, D3DTEXF_POINT},
    {D3DSAMP_MAGFILTER, D3DTEXF_POINT},
    {D3DSAMP_MIPFILTER, D3DTEXF_NONE},
};

}  // namespace

void SetFontStates(IDirect3DDevice9* device, IDirect3DTexture9* atlas, bool depthTest) {
  device->SetTexture(0, atlas);
  device->SetRenderState(D3DRS_ZENABLE, depthTest ? TRUE : FALSE);
  for (const RenderStateValue& s : kRenderStates) device->SetRenderState(s.state, s.value);
  for (const StageStateValue& s : kStageStates) device->SetTextureStageState(s.stage, s.state, s.value);
  for (const SamplerStateValue& s : kSamplerStates) device->SetSamplerState(0, s.state, s.value);
}
