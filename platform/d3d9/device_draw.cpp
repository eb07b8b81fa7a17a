// Scenes, clears and draws: Direct3D's state turned into GL state at each draw.
#include <algorithm>
#include <bit>

#include "address_space.h"
#include "buffers.h"
#include "device.h"
#include "formats.h"
#include "gl_errors.h"
#include "texture.h"
#include "vertex_declaration.h"

namespace platform::d3d9 {
namespace {

// Checks draws and clears against the device's state, then brings GL up to date and issues the
// call. A draw passes CheckDrawable and its range tests before PrepareDraw applies pipeline state,
// program, textures and vertex inputs, in that order. The bits of drawWork_ and samplerWork_ mark
// derived values that are stale, and a step clears its bit once done, so code that changes state_
// must raise the matching bit. Draws are accepted only between BeginScene and EndScene; Clear is
// not tied to a scene.
float FloatOf(DWORD bits) { return std::bit_cast<float>(bits); }

// Unpacks 0xAARRGGBB into GL's red, green, blue, alpha order, each byte divided by 255. 0x80FF0000
// gives 1.0, 0.0, 0.0 and 128/255, about 0.502.
void ColorOf(D3DCOLOR color, GLfloat out[4]) {
  out[0] = static_cast<GLfloat>((color >> 16) & 0xFF) / 255.0f;
  out[1] = static_cast<GLfloat>((color >> 8) & 0xFF) / 255.0f;
  out[2] = static_cast<GLfloat>(color & 0xFF) / 255.0f;
  out[3] = static_cast<GLfloat>((color >> 24) & 0xFF) / 255.0f;
}

GLenum BlendFactor(DWORD blend) {
  switch (blend) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    case D3DBLEND_BLENDFACTOR: return GL_CONSTANT_COLOR;
    case D3DBLEND_INVBLENDFACTOR: return GL_ONE_MINUS_CONSTANT_COLOR;
    default: return GL_ONE;
  }
}

// BOTHSRCALPHA and BOTHINVSRCALPHA set the destination factor too.
void BlendFactors(DWORD src, DWORD dst, GLenum* glSrc, GLenum* glDst) {
  if (src == D3DBLEND_BOTHSRCALPHA || src == D3DBLEND_BOTHINVSRCALPHA) {
    // dst is ignored here: BOTHINVSRCALPHA with a dst of ZERO still gives ONE_MINUS_SRC_ALPHA and
    // SRC_ALPHA.
    const bool inverse = src == D3DBLEND_BOTHINVSRCALPHA;
    *glSrc = inverse ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA;
    *glDst = inverse ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_ALPHA;
    return;
  }
  *glSrc = BlendFactor(src);
  *glDst = BlendFactor(dst);
}

GLenum BlendOp(DWORD op) {
  switch (op) {
    case D3DBLENDOP_SUBTRACT: return GL_FUNC_SUBTRACT;
    case D3DBLENDOP_REVSUBTRACT: return GL_FUNC_REVERSE_SUBTRACT;
    case D3DBLENDOP_MIN: return GL_MIN;
    case D3DBLENDOP_MAX: return GL_MAX;
    default: return GL_FUNC_ADD;
  }
}

GLenum CompareFunc(DWORD func) {
  switch (func) {
    case D3DCMP_NEVER: return GL_NEVER;
    case D3DCMP_LESS: return GL_LESS;
    case D3DCMP_EQUAL: return GL_EQUAL;
    case D3DCMP_LESSEQUAL: return GL_LEQUAL;
    case D3DCMP_GREATER: return GL_GREATER;
    case D3DCMP_NOTEQUAL: return GL_NOTEQUAL;
    case D3DCMP_GREATEREQUAL: return GL_GEQUAL;
    default: return GL_ALWAYS;
  }
}

GLenum StencilOp(DWORD op) {
  switch (op) {
    case D3DSTENCILOP_ZERO: return GL_ZERO;
    case D3DSTENCILOP_REPLACE: return GL_REPLACE;
    // Direct3D's SAT forms clamp, as GL_INCR and GL_DECR do; its plain INCR and DECR wrap round
    // and so need the _WRAP forms.
    case D3DSTENCILOP_INCRSAT: return GL_INCR;
    case D3DSTENCILOP_DECRSAT: return GL_DECR;
    case D3DSTENCILOP_INVERT: return GL_INVERT;
    case D3DSTENCILOP_INCR: return GL_INCR_WRAP;
    case D3DSTENCILOP_DECR: return GL_DECR_WRAP;
    default: return GL_KEEP;
  }
}

GLenum AddressMode(DWORD address) {
  switch (address) {
    case D3DTADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_CLAMP:
    case D3DTADDRESS_MIRRORONCE: return GL_CLAMP_TO_EDGE;
    case D3DTADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    default: return GL_REPEAT;
  }
}

// GL packs the minifying and mip filters into one value, so both states are read together. A min
// filter other than POINT or NONE counts as linear, anisotropic included, and a mip filter other
// than those two blends between levels. Min LINEAR with mip POINT gives GL_LINEAR_MIPMAP_NEAREST.
GLenum MinFilter(DWORD min, DWORD mip) {
  const bool linear = min != D3DTEXF_POINT && min != D3DTEXF_NONE;
  if (mip == D3DTEXF_NONE) return linear ? GL_LINEAR : GL_NEAREST;
  if (mip == D3DTEXF_POINT) return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
}

struct Primitive {
  GLenum mode;
  UINT vertices;
};

// Turns a primitive count into a vertex count: 4 triangles take 12 vertices as a list but 6 as a
// strip or fan. On false *p is left unset and must not be read.
bool PrimitiveOf(D3DPRIMITIVETYPE type, UINT count, Primitive* p) {
  if (count == 0) return false;
  switch (type) {
    case D3DPT_POINTLIST: *p = {GL_POINTS, count}; return true;
    case D3DPT_LINELIST: *p = {GL_LINES, count * 2}; return true;
    case D3DPT_LINESTRIP: *p = {GL_LINE_STRIP, count + 1}; return true;
    case D3DPT_TRIANGLELIST: *p = {GL_TRIANGLES, count * 3}; return true;
    case D3DPT_TRIANGLESTRIP: *p = {GL_TRIANGLE_STRIP, count + 2}; return true;
    case D3DPT_TRIANGLEFAN: *p = {GL_TRIANGLE_FAN, count + 2}; return true;
    default: return false;
  }
}

}  // namespace

HRESULT Device::BeginScene() {
  if (inScene_) return D3DERR_INVALIDCALL;
  inScene_ = true;
  return D3D_OK;
}

HRESULT Device::EndScene() {
  if (!inScene_) return D3DERR_INVALIDCALL;
  inScene_ = false;
  glFlush();
  return D3D_OK;
}

// The arguments are refused before the first GL call, so a refused clear changes nothing. glClear
// obeys the write masks and the scissor box but not the viewport; the masks are therefore opened
// for the buffers being cleared, and the viewport is enforced through the scissor. The masks go
// through glCache_, which lets the next draw put its own back.
HRESULT Device::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) {
  constexpr DWORD kKnown = D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL;
  if ((flags & ~kKnown) || flags == 0 || (count > 0 && !rects)) return D3DERR_INVALIDCALL;
  if ((flags & D3DCLEAR_ZBUFFER) && !backBuffer_->HasDepth()) return D3DERR_INVALIDCALL;
  if ((flags & D3DCLEAR_STENCIL) && !backBuffer_->HasStencil()) return D3DERR_INVALIDCALL;
  // Written as a negated range so that a NaN, for which the comparisons are false, is refused too.
  if ((flags & D3DCLEAR_ZBUFFER) && !(z >= 0.0f && z <= 1.0f)) return D3DERR_INVALIDCALL;
  MakeCurrent();
  glCache_.BindDrawFramebuffer(backBuffer_->DrawFramebuffer());
  GLbitfield bits = 0;
  if (flags & D3DCLEAR_TARGET) {
    GLfloat c[4];
    ColorOf(color, c);
    glClearColor(c[0], c[1], c[2], c[3]);
    glCache_.SetColorMask({true, true, true, true});
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (flags & D3DCLEAR_ZBUFFER) {
    glClearDepth(z);
    glCache_.SetDepthWrite(true);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (flags & D3DCLEAR_STENCIL) {
    glClearStencil(static_cast<GLint>(stencil & 0xFF));
    glCache_.SetStencilWriteMask(~0u);
    bits |= GL_STENCIL_BUFFER_BIT;
  }
  // A clear covers the viewport, cut by the rectangles given and by the scissor rectangle.
  const D3DVIEWPORT9& vp = state_.viewport;
  LONG left = static_cast<LONG>(vp.X), top = static_cast<LONG>(vp.Y);
  LONG right = static_cast<LONG>(vp.X + vp.Width), bottom = static_cast<LONG>(vp.Y + vp.Height);
  if (state_.renderStates[D3DRS_SCISSORTESTENABLE]) {
    const RECT& s = state_.scissorRect;
    left = std::max(left, s.left), top = std::max(top, s.top);
    right = std::min(right, s.right), bottom = std::min(bottom, s.bottom);
  }
  // Needed even when Direct3D's scissor test is off, since the box is what confines the clear to
  // the viewport.
  glCache_.SetScissorTest(true);
  const D3DRECT whole = {left, top, right, bottom};
  // With no rectangles the loop still runs once, on the whole area. A given rectangle is cut to
  // that area: in a 640-wide viewport at 0, one from x 600 to 700 is cleared from 600 to 640, a
  // width of 40.
  for (DWORD i = 0; i < std::max<DWORD>(count, 1); ++i) {
    const D3DRECT& r = count ? rects[i] : whole;
    const LONG x1 = std::max(left, r.x1), y1 = std::max(top, r.y1);
    const LONG x2 = std::min(right, r.x2), y2 = std::min(bottom, r.y2);
    if (x2 <= x1 || y2 <= y1) continue;
    glCache_.SetScissor({x1, y1, x2 - x1, y2 - y1});
    glClear(bits);
  }
  return GlErrorResult();
}

// A declaration takes precedence over the FVF code, and null means neither is set. An FVF is
// parsed only when it differs from the one last parsed. The pointer may refer to fvfLayout_, which
// the next FVF overwrites, so it is good for the current draw and should not be kept.
const VertexLayout* Device::CurrentLayout() const {
  if (state_.declaration) return &state_.declaration->Layout();
  if (state_.fvf == 0) return nullptr;
  if (fvfOfLayout_ != state_.fvf) {
    LayoutFromFvf(state_.fvf, &fvfLayout_);
    fvfOfLayout_ = state_.fvf;
  }
  return &fvfLayout_;
}

HRESULT Device::CheckDrawable(const VertexLayout** layout) const {
  if (!inScene_) return D3DERR_INVALIDCALL;
  *layout = CurrentLayout();
  return *layout ? D3D_OK : D3DERR_INVALIDCALL;
}

// Tests that each stream the layout reads has a buffer reaching to the last vertex. vertexCount
// must not be 0, as 1 is subtracted from it. The sums are 64-bit so that large counts and strides
// do not wrap.
bool Device::StreamsHold(const VertexLayout& layout, INT firstVertex, UINT vertexCount) const {
  if (firstVertex < 0) return false;
  const uint64_t last = static_cast<uint64_t>(firstVertex) + vertexCount - 1;
  // Visits the set bits from the lowest up, dropping one each time: a mask of 5 gives stream 0,
  // then stream 2.
  for (uint32_t streams = layout.streams; streams; streams &= streams - 1) {
    const int stream = std::countr_zero(streams);
    const StreamSource& s = state_.streams[stream];
    if (!s.buffer) return false;
    // The last vertex needs only the bytes the layout reads, not a whole stride. With offset 0,
    // stride 32, 3 vertices from 0 and 24 bytes read, end is 2 * 32 + 24 = 88, so an 88-byte
    // buffer is enough.
    const uint64_t end = s.offset + last * s.stride + layout.streamVertexBytes[stream];
    if (end > s.buffer->Storage().Length()) return false;
  }
  return true;
}

// Reads the render states and also whether the back buffer has depth and stencil, so a change of
// back buffer must raise kPipelineWork just as a render state does. The results stay in blend_ and
// raster_ for later draws.
void Device::DerivePipelineState() {
  const DWORD* rs = state_.renderStates;
  BlendState& blend = blend_;
  blend.enabled = rs[D3DRS_ALPHABLENDENABLE] != FALSE;
  BlendFactors(rs[D3DRS_SRCBLEND], rs[D3DRS_DESTBLEND], &blend.srcRgb, &blend.dstRgb);
  blend.opRgb = BlendOp(rs[D3DRS_BLENDOP]);
  if (rs[D3DRS_SEPARATEALPHABLENDENABLE]) {
    BlendFactors(rs[D3DRS_SRCBLENDALPHA], rs[D3DRS_DESTBLENDALPHA], &blend.srcAlpha, &blend.dstAlpha);
    blend.opAlpha = BlendOp(rs[D3DRS_BLENDOPALPHA]);
  } else {
    // blend_ outlives the call, so the alpha half must be written here too, or values from an
    // earlier separate-alpha setting would remain.
    blend.srcAlpha = blend.srcRgb, blend.dstAlpha = blend.dstRgb, blend.opAlpha = blend.opRgb;
  }
  ColorOf(rs[D3DRS_BLENDFACTOR], blend.color);

  RasterState& raster = raster_;
  raster.depthTest = rs[D3DRS_ZENABLE] != D3DZB_FALSE && backBuffer_->HasDepth();
  raster.depthFunc = CompareFunc(rs[D3DRS_ZFUNC]);
  raster.depthWrite = rs[D3DRS_ZWRITEENABLE] != FALSE;
  raster.cull = rs[D3DRS_CULLMODE] == D3DCULL_CW || rs[D3DRS_CULLMODE] == D3DCULL_CCW;
  // Direct3D's clockwise faces are GL's front faces here (see GlStateCache::Initialise).
  raster.cullFace = rs[D3DRS_CULLMODE] == D3DCULL_CW ? GL_FRONT : GL_BACK;
  raster.polygonMode = rs[D3DRS_FILLMODE] == D3DFILL_POINT       ? GL_POINT
                       : rs[D3DRS_FILLMODE] == D3DFILL_WIREFRAME ? GL_LINE
                                                                 : GL_FILL;
  const DWORD mask = rs[D3DRS_COLORWRITEENABLE];
  // Bits 1, 2, 4 and 8 are red, green, blue and alpha: a mask of 7 writes colour and leaves alpha
  // as it was.
  raster.colorMask = {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0};
  raster.scissor = rs[D3DRS_SCISSORTESTENABLE] != FALSE;
  raster.stencil = rs[D3DRS_STENCILENABLE] != FALSE && backBuffer_->HasStencil();
  raster.stencilWriteMask = rs[D3DRS_STENCILWRITEMASK];
  raster.front = {CompareFunc(rs[D3DRS_STENCILFUNC]), static_cast<GLint>(rs[D3DRS_STENCILREF]), rs[D3DRS_STENCILMASK],
                  StencilOp(rs[D3DRS_STENCILFAIL]), StencilOp(rs[D3DRS_STENCILZFAIL]), StencilOp(rs[D3DRS_STENCILPASS])};
  // Counter-clockwise faces are GL's back faces here, so the CCW states fill back. The reference
  // and read mask have no CCW version and are shared.
  raster.back = rs[D3DRS_TWOSIDEDSTENCILMODE]
                    ? StencilFace{CompareFunc(rs[D3DRS_CCW_STENCILFUNC]), static_cast<GLint>(rs[D3DRS_STENCILREF]),
                                  rs[D3DRS_STENCILMASK], StencilOp(rs[D3DRS_CCW_STENCILFAIL]),
                                  StencilOp(rs[D3DRS_CCW_STENCILZFAIL]), StencilOp(rs[D3DRS_CCW_STENCILPASS])}
                    : raster.front;
  // These states carry a float's bit pattern in a DWORD; a numeric cast would turn 1.0f into
  // 1065353216.
  raster.depthBias = FloatOf(rs[D3DRS_DEPTHBIAS]);
  raster.slopeScaleDepthBias = FloatOf(rs[D3DRS_SLOPESCALEDEPTHBIAS]);
}

// The GL state cache compares what it is given with what GL holds, so state changed outside
// the draws (clears, uploads, presentation) is set again here even when Direct3D's is not.
void Device::ApplyPipelineState() {
  if (drawWork_ & kPipelineWork) {
    DerivePipelineState();
    drawWork_ &= ~kPipelineWork;
  }
  glCache_.SetBlend(blend_);
  glCache_.SetRaster(raster_);
  const D3DVIEWPORT9& vp = state_.viewport;
  glCache_.SetViewport({static_cast<GLint>(vp.X), static_cast<GLint>(vp.Y), static_cast<GLsizei>(vp.Width),
                        static_cast<GLsizei>(vp.Height)},
                       vp.MinZ, vp.MaxZ);
  const RECT& s = state_.scissorRect;
  // With the test off GL ignores the box, so it need not be kept up to date. RECT holds edges and
  // GL wants a size, hence the subtractions.
  if (raster_.scissor) glCache_.SetScissor({s.left, s.top, s.right - s.left, s.bottom - s.top});
}

void Device::ApplySampler(int unit) {
  const DWORD* want = state_.samplerStates[unit];
  DWORD* have = appliedSamplerStates_[unit];
  const GLuint sampler = samplers_[unit];
  // On a unit's first use nothing is known to have reached its sampler, so the states below are
  // all sent, whatever appliedSamplerStates_ holds.
  const bool all = !samplerApplied_[unit];
  auto changed = [&](DWORD type) { return all || want[type] != have[type]; };
  if (changed(D3DSAMP_MINFILTER) || changed(D3DSAMP_MIPFILTER))
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        static_cast<GLint>(MinFilter(want[D3DSAMP_MINFILTER], want[D3DSAMP_MIPFILTER])));
  if (changed(D3DSAMP_MAGFILTER))
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, want[D3DSAMP_MAGFILTER] == D3DTEXF_POINT ? GL_NEAREST : GL_LINEAR);
  if (changed(D3DSAMP_ADDRESSU))
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, static_cast<GLint>(AddressMode(want[D3DSAMP_ADDRESSU])));
  if (changed(D3DSAMP_ADDRESSV))
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, static_cast<GLint>(AddressMode(want[D3DSAMP_ADDRESSV])));
  if (changed(D3DSAMP_ADDRESSW))
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, static_cast<GLint>(AddressMode(want[D3DSAMP_ADDRESSW])));
  if (changed(D3DSAMP_BORDERCOLOR)) {
    GLfloat border[4];
    ColorOf(want[D3DSAMP_BORDERCOLOR], border);
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
  }
  if (changed(D3DSAMP_MIPMAPLODBIAS))
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, FloatOf(want[D3DSAMP_MIPMAPLODBIAS]));
  if (changed(D3DSAMP_MAXMIPLEVEL))  // the largest level used, as GL's smallest level of detail
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, static_cast<GLfloat>(want[D3DSAMP_MAXMIPLEVEL]));
  std::copy(want, want + kSamplerStateCount, have);
  samplerApplied_[unit] = true;
}

// Sampler objects belong to the device alone, so a sampler whose states did not change since
// they reached GL still holds them.
void Device::ApplyTextures(int units) {
  for (int unit = 0; unit < units; ++unit) {
    const Texture* texture = state_.textures[unit].get();
    glCache_.BindTexture(unit, texture ? texture->GlTexture() : 0);
    const uint32_t bit = 1u << unit;
    // A unit without a texture keeps its work bit, so its sampler is brought up to date at the
    // first draw that finds a texture there. Units beyond the number asked for keep theirs too,
    // until a draw with a bound program reaches them.
    if (texture && (samplerWork_ & bit)) {
      ApplySampler(unit);
      samplerWork_ &= ~bit;
    }
  }
}

// Gathers the states that select a fixed-function program. States that have no effect are folded
// to one value or left at the key's own defaults, so that settings which draw alike share a key
// and therefore a program.
FixedFunctionKey Device::FixedFunctionKeyOf(const VertexLayout& layout) const {
  const DWORD* rs = state_.renderStates;
  FixedFunctionKey key;
  key.transformed = layout.Has(D3DDECLUSAGE_POSITIONT);
  key.hasDiffuse = layout.Has(D3DDECLUSAGE_COLOR, 0);
  key.hasSpecular = layout.Has(D3DDECLUSAGE_COLOR, 1);
  for (const VertexElement& e : layout.elements)
    if (e.usage == D3DDECLUSAGE_TEXCOORD && e.usageIndex < 8) key.texCoordSize[e.usageIndex] = 4;
  key.lighting = rs[D3DRS_LIGHTING] != FALSE && !key.transformed;
  if (key.lighting) {
    // Gives 1 for the first vertex colour, 2 for the second and 0 for neither. A state naming a
    // colour the layout lacks also gives 0: COLOR2 without a second colour becomes 0.
    auto source = [&](DWORD state) -> uint8_t {
      if (!rs[D3DRS_COLORVERTEX]) return 0;
      if (rs[state] == D3DMCS_COLOR1 && key.hasDiffuse) return 1;
      if (rs[state] == D3DMCS_COLOR2 && key.hasSpecular) return 2;
      return 0;
    };
    key.diffuseSource = source(D3DRS_DIFFUSEMATERIALSOURCE);
    key.ambientSource = source(D3DRS_AMBIENTMATERIALSOURCE);
    key.emissiveSource = source(D3DRS_EMISSIVEMATERIALSOURCE);
  }
  // With the alpha test off the key holds ALWAYS, so changing the unused function does not change
  // the key.
  key.alphaFunc = static_cast<uint8_t>(rs[D3DRS_ALPHATESTENABLE] ? rs[D3DRS_ALPHAFUNC] : DWORD{D3DCMP_ALWAYS});
  for (int i = 0; i < kFixedFunctionStages; ++i) {
    const DWORD* ts = state_.stageStates[i];
    auto& stage = key.stages[i];
    stage.colorOp = static_cast<uint8_t>(ts[D3DTSS_COLOROP]);
    // The first disabled stage ends the cascade; textures and operations set on later stages stay
    // out of the key.
    if (stage.colorOp == D3DTOP_DISABLE) break;
    stage.colorArg1 = static_cast<uint8_t>(ts[D3DTSS_COLORARG1]);
    stage.colorArg2 = static_cast<uint8_t>(ts[D3DTSS_COLORARG2]);
    stage.alphaOp = static_cast<uint8_t>(ts[D3DTSS_ALPHAOP]);
    stage.alphaArg1 = static_cast<uint8_t>(ts[D3DTSS_ALPHAARG1]);
    stage.alphaArg2 = static_cast<uint8_t>(ts[D3DTSS_ALPHAARG2]);
    // The low 16 bits are the coordinate set; Direct3D puts its coordinate generation flags above
    // them. 0xFF marks a set the layout lacks: index 1 in a layout with only TEXCOORD0 gives 0xFF.
    const DWORD set = ts[D3DTSS_TEXCOORDINDEX] & 0xFFFF;
    stage.texCoordSet = set < 8 && key.texCoordSize[set] ? static_cast<uint8_t>(set) : 0xFF;
    stage.hasTexture = state_.textures[i] ? 1 : 0;
  }
  return key;
}

// p must already be the current program, since glUniform writes to that one; UseFixedFunction sees
// to it. The matrices are multiplied as t[10], t[0], t[1] from left to right, the order in which a
// row vector meets them.
void Device::UploadFixedFunctionUniforms(const FixedFunctionProgram& p) {
  const DWORD* rs = state_.renderStates;
  const D3DMATRIX* t = state_.transforms;
  D3DMATRIX worldView = {}, wvp = {};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k) worldView.m[r][c] += t[10].m[r][k] * t[0].m[k][c];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k) wvp.m[r][c] += worldView.m[r][k] * t[1].m[k][c];
  // Row vectors times a row-major matrix equal GLSL's column-major matrix times column vectors.
  glUniformMatrix4fv(p.worldViewProjection, 1, GL_FALSE, &wvp.m[0][0]);
  const D3DVIEWPORT9& vp = state_.viewport;
  glUniform4f(p.viewport, static_cast<GLfloat>(vp.X), static_cast<GLfloat>(vp.Y), static_cast<GLfloat>(vp.Width),
              static_cast<GLfloat>(vp.Height));
  // Normalised device coordinates span 2 units across the viewport, so 1/width is half a pixel:
  // 0.0015625 for a width of 640.
  glUniform2f(p.positionFix, 1.0f / static_cast<GLfloat>(vp.Width), 1.0f / static_cast<GLfloat>(vp.Height));
  GLfloat c[4];
  ColorOf(rs[D3DRS_TEXTUREFACTOR], c);
  glUniform4fv(p.textureFactor, 1, c);
  // Sent on the 0 to 255 scale, unlike the colours: a reference of 128 arrives as 128.0, not
  // 0.502.
  glUniform1f(p.alphaReference, static_cast<GLfloat>(rs[D3DRS_ALPHAREF] & 0xFF));
  ColorOf(rs[D3DRS_AMBIENT], c);
  glUniform4fv(p.ambient, 1, c);
  const D3DMATERIAL9& m = state_.material;
  glUniform4f(p.materialDiffuse, m.Diffuse.r, m.Diffuse.g, m.Diffuse.b, m.Diffuse.a);
  glUniform4f(p.materialAmbient, m.Ambient.r, m.Ambient.g, m.Ambient.b, m.Ambient.a);
  glUniform4f(p.materialEmissive, m.Emissive.r, m.Emissive.g, m.Emissive.b, m.Emissive.a);
}

// The program is looked up again only after a state its key reads changed; its uniforms are
// uploaded when they hold values older than the device's (each program keeps its own).
bool Device::UseFixedFunction(const VertexLayout& layout) {
  if (drawWork_ & kFixedProgramWork) {
    fixedProgram_ = fixedFunction_.Get(FixedFunctionKeyOf(layout));
    if (fixedProgram_) drawWork_ &= ~kFixedProgramWork;  // else asked for again at the next draw
  }
  if (drawWork_ & kFixedUniformWork) {
    // The count goes up even when there is no program, so the change is not lost. With the count
    // at 5, a program last filled at 4 is uploaded when next used and marked 5.
    ++fixedUniformGeneration_;
    drawWork_ &= ~kFixedUniformWork;
  }
  if (!fixedProgram_) return false;
  glCache_.UseProgram(fixedProgram_->program);
  if (fixedProgram_->uniformGeneration != fixedUniformGeneration_) {
    UploadFixedFunctionUniforms(*fixedProgram_);
    fixedProgram_->uniformGeneration = fixedUniformGeneration_;
  }
  ApplyTextures(kFixedFunctionStages);
  return true;
}

// A uniform's location and value belong to one program, so a change of program looks the location
// up again and forces an upload. A raised kPositionFixWork waits through fixed-function draws
// until a bound program is used. If the program has no such uniform the location is -1, which
// glUniform2f ignores.
void Device::UseBoundProgram() {
  const GLuint program = programBinding_->Program();
  glCache_.UseProgram(program);
  if (program != boundProgramName_) {
    boundProgramName_ = program;
    boundProgramFix_ = glGetUniformLocation(program, "platform_PositionFix");
    drawWork_ |= kPositionFixWork;
  }
  if (drawWork_ & kPositionFixWork) {
    const D3DVIEWPORT9& vp = state_.viewport;
    glUniform2f(boundProgramFix_, 1.0f / static_cast<GLfloat>(vp.Width), 1.0f / static_cast<GLfloat>(vp.Height));
    drawWork_ &= ~kPositionFixWork;
  }
  ApplyTextures(kSamplerCount);
  programBinding_->BeforeDraw();
}

// Fills the vertex array now bound, so UseVertexInputs binds inputs.array first.
// glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at that moment, which is why a
// buffer is bound before each pointer is set. For stream draws s.buffer must be set, which
// StreamsHold has tested for the layout's streams.
void Device::BindVertexInputs(const VertexLayout& layout, VertexInputs& inputs, UINT userPointerStride) {
  const bool userPointer = userPointerStride != 0;
  uint32_t enabled = 0;
  for (const VertexElement& e : layout.elements) {
    const int location = AttributeLocationOf(e.usage, e.usageIndex);
    GlAttributeFormat format;
    if (location < 0 || !AttributeFormat(e.type, &format)) continue;
    const StreamSource& s = state_.streams[e.stream];
    glCache_.BindArrayBuffer(userPointer ? userPointerBuffer_ : s.buffer->Storage().GlBuffer());
    const UINT stride = userPointer ? userPointerStride : s.stride;
    const uintptr_t offset = (userPointer ? 0 : s.offset) + e.offset;
    glVertexAttribPointer(static_cast<GLuint>(location), format.size, format.type, format.normalized,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
    enabled |= 1u << location;
  }
  // Only attributes whose on/off state differs are touched: going from 3 to 5 the xor is 6, so
  // location 1 is switched off and location 2 on.
  const uint32_t changed = enabled ^ inputs.enabled;
  for (int location = 0; location < 16; ++location) {
    if (!(changed & (1u << location))) continue;
    if (enabled & (1u << location))
      glEnableVertexAttribArray(static_cast<GLuint>(location));
    else
      glDisableVertexAttribArray(static_cast<GLuint>(location));
  }
  inputs.enabled = enabled;
  inputs.stride = userPointerStride;
}

// Each vertex array keeps its attribute pointers until the layout, or for the streams' array the
// streams, change; the device's arrays are bound by nothing else.
void Device::UseVertexInputs(const VertexLayout& layout, UINT userPointerStride) {
  const bool userPointer = userPointerStride != 0;
  VertexInputs& inputs = userPointer ? userPointerInputs_ : streamInputs_;
  if (boundVertexArray_ != inputs.array) {
    glBindVertexArray(inputs.array);
    boundVertexArray_ = inputs.array;
  }
  const uint32_t work = userPointer ? kUserPointerInputWork : kVertexInputWork;
  // The pointers hold the stride, so a user-pointer draw with another stride sets them again. New
  // vertex data alone does not need that, since DrawPrimitiveUP refills the same buffer object.
  if ((drawWork_ & work) || inputs.stride != userPointerStride) {
    BindVertexInputs(layout, inputs, userPointerStride);
    drawWork_ &= ~work;
  }
}

void Device::ForgetBuffer(GLuint buffer) {
  glCache_.ForgetBuffer(buffer);
  // GL drops a deleted buffer from the vertex array, and a new buffer may reuse the name.
  drawWork_ |= kVertexInputWork;
  // ~0u stands for no known binding, so the next BindIndices binds even if a new buffer got the
  // old name.
  if (boundIndexBuffer_ == buffer) boundIndexBuffer_ = ~0u;
}

// GL keeps the element buffer binding in the vertex array, so this must follow UseVertexInputs.
// One remembered name is enough because indexed draws use only the streams' array.
void Device::BindIndices(GLuint buffer) {
  if (boundIndexBuffer_ == buffer) return;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  boundIndexBuffer_ = buffer;
}

// False when the draw must be left out: the address space has no room for the code the driver
// may generate for it, or there is no fixed-function program for its states.
bool Device::PrepareDraw(const VertexLayout& layout, UINT userPointerStride) {
  if (!RoomInAddressSpace(kCodeRoom)) return false;
  MakeCurrent();
  glCache_.BindDrawFramebuffer(backBuffer_->DrawFramebuffer());
  ApplyPipelineState();
  if (programBinding_)
    UseBoundProgram();
  else if (!UseFixedFunction(layout))
    return false;
  UseVertexInputs(layout, userPointerStride);
  return true;
}

HRESULT Device::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) {
  const VertexLayout* layout = nullptr;
  Primitive p;
  // A startVertex above INT_MAX turns negative in the cast and is refused by StreamsHold.
  if (CheckDrawable(&layout) != D3D_OK || !PrimitiveOf(type, primitiveCount, &p) ||
      !StreamsHold(*layout, static_cast<INT>(startVertex), p.vertices))
    return D3DERR_INVALIDCALL;
  if (!PrepareDraw(*layout, 0)) return D3DERR_OUTOFVIDEOMEMORY;
  glDrawArrays(p.mode, static_cast<GLint>(startVertex), static_cast<GLsizei>(p.vertices));
  return GlErrorResult();
}

HRESULT Device::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex, UINT vertexCount,
                                     UINT startIndex, UINT primitiveCount) {
  const VertexLayout* layout = nullptr;
  Primitive p;
  // minIndex counts from baseVertex, so the range in the buffers starts at their sum: base 100,
  // minIndex 10 and 4 vertices test vertices 110 to 113.
  if (CheckDrawable(&layout) != D3D_OK || !PrimitiveOf(type, primitiveCount, &p) || !state_.indices ||
      vertexCount == 0 || !StreamsHold(*layout, baseVertex + static_cast<INT>(minIndex), vertexCount))
    return D3DERR_INVALIDCALL;
  const IndexBuffer& indices = *state_.indices;
  const UINT size = IndexSize(indices.Format());
  // Worked in 64 bits so that a huge startIndex cannot wrap to a small offset. With 16-bit
  // indices, start 6 and 36 indices need 42 * 2 = 84 bytes.
  if ((static_cast<uint64_t>(startIndex) + p.vertices) * size > indices.Storage().Length()) return D3DERR_INVALIDCALL;
  // Every index must name a vertex inside the declared range, so no draw reads past a buffer.
  const BYTE* bits = indices.Storage().Bits() + static_cast<size_t>(startIndex) * size;
  // Indices are compared as stored, before baseVertex is added: minIndex 10 with 4 vertices admits
  // 10 to 13. The cost grows with the number of indices drawn.
  for (UINT i = 0; i < p.vertices; ++i) {
    const UINT index = size == 2 ? reinterpret_cast<const WORD*>(bits)[i] : reinterpret_cast<const DWORD*>(bits)[i];
    if (index < minIndex || index >= minIndex + vertexCount) return D3DERR_INVALIDCALL;
  }
  if (!PrepareDraw(*layout, 0)) return D3DERR_OUTOFVIDEOMEMORY;
  BindIndices(indices.Storage().GlBuffer());
  glDrawElementsBaseVertex(p.mode, static_cast<GLsizei>(p.vertices), size == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(startIndex) * size), baseVertex);
  return GlErrorResult();
}

HRESULT Device::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride) {
  const VertexLayout* layout = nullptr;
  Primitive p;
  if (CheckDrawable(&layout) != D3D_OK || !vertices || stride == 0 || !PrimitiveOf(type, primitiveCount, &p))
    return D3DERR_INVALIDCALL;
  // The vertices come from one block, so the layout must read stream 0 and no other, and a vertex
  // must fit in the stride.
  if (layout->streams != 1u || layout->streamVertexBytes[0] > stride) return D3DERR_INVALIDCALL;
  MakeCurrent();
  glCache_.BindArrayBuffer(userPointerBuffer_);
  // glBufferData gives the buffer a new store, so draws already issued keep their data. Two
  // triangles as a list with stride 24 send 6 * 24 = 144 bytes.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(p.vertices) * stride, vertices, GL_STREAM_DRAW);
  const bool drawn = PrepareDraw(*layout, stride);
  if (drawn) glDrawArrays(p.mode, 0, static_cast<GLsizei>(p.vertices));
  // As Direct3D documents: a user-pointer draw leaves stream 0 unset.
  state_.streams[0] = StreamSource{};
  // Stream 0 has just changed in state_, so the pointers the streams' array holds for it are
  // stale, even when the draw was left out.
  drawWork_ |= kVertexInputWork;
  return drawn ? GlErrorResult() : D3DERR_OUTOFVIDEOMEMORY;
}

// Walks the stages as FixedFunctionKeyOf does, ending at the first disabled one, so what later
// stages hold is not judged. *passes is written only on success.
HRESULT Device::ValidateDevice(DWORD* passes) {
  if (!passes) return D3DERR_INVALIDCALL;
  for (int i = 0; i < kFixedFunctionStages; ++i) {
    const DWORD* ts = state_.stageStates[i];
    if (ts[D3DTSS_COLOROP] == D3DTOP_DISABLE) break;
    if (!FixedFunctionSupportsOp(ts[D3DTSS_COLOROP])) return D3DERR_UNSUPPORTEDCOLOROPERATION;
    if (!FixedFunctionSupportsOp(ts[D3DTSS_ALPHAOP])) return D3DERR_UNSUPPORTEDALPHAOPERATION;
    if (!FixedFunctionSupportsArg(ts[D3DTSS_COLORARG1]) || !FixedFunctionSupportsArg(ts[D3DTSS_COLORARG2]))
      return D3DERR_UNSUPPORTEDCOLORARG;
    if (!FixedFunctionSupportsArg(ts[D3DTSS_ALPHAARG1]) || !FixedFunctionSupportsArg(ts[D3DTSS_ALPHAARG2]))
      return D3DERR_UNSUPPORTEDALPHAARG;
  }
  *passes = 1;
  return D3D_OK;
}

}  // namespace platform::d3d9
