/*
 * Keeps a copy of the GL state that drawing uses and calls GL only where a request differs from
 * it. SetBlend and SetRaster take a whole block and compare its parts, while the binding methods
 * compare one object name. The copy must match the context, so code that binds or deletes such
 * objects directly has to call the matching Forget method. That stores ~0u, which makes the next
 * bind go through.
 */
#include "gl_state_cache.h"

namespace platform::d3d9 {
namespace {

void Enable(GLenum cap, bool enabled) {
  if (enabled)
    glEnable(cap);
  else
    glDisable(cap);
}

}  // namespace

void GlStateCache::Initialise() {
  // Direct3D's clockwise front faces arrive counter-clockwise in GL's window coordinates,
  // because row 0 of our framebuffers is Direct3D's top row.
  glFrontFace(GL_CCW);
  glDisable(GL_DITHER);
  // Rows are taken as tightly packed. Three 16-bit texels fill 6 bytes, but GL's default alignment
  // of 4 would step 8 bytes to the next row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The raster defaults equal GL's initial values, so on a new context resetting the copy needs no
  // GL calls.
  raster_ = RasterState{};
  blend_ = BlendState{};
}

void GlStateCache::UseProgram(GLuint program) {
  if (program_ == program) return;
  glUseProgram(program);
  program_ = program;
}

// unit indexes textures_ unchecked and must be 0 to 15.
void GlStateCache::BindTexture(int unit, GLuint texture) {
  // Returning here leaves the active unit as it was, so callers cannot assume that this unit is
  // active afterwards.
  if (textures_[unit] == texture) return;
  if (activeUnit_ != unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    activeUnit_ = unit;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  textures_[unit] = texture;
}

// Only the draw binding is tracked; the read framebuffer is a separate binding that this cache
// does not know.
void GlStateCache::BindDrawFramebuffer(GLuint framebuffer) {
  if (drawFramebuffer_ == framebuffer) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  drawFramebuffer_ = framebuffer;
}

void GlStateCache::BindArrayBuffer(GLuint buffer) {
  if (arrayBuffer_ == buffer) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  arrayBuffer_ = buffer;
}

void GlStateCache::SetBlend(const BlendState& blend) {
  if (blend.enabled != blend_.enabled) Enable(GL_BLEND, blend.enabled);
  if (blend.enabled) {
    if (blend.srcRgb != blend_.srcRgb || blend.dstRgb != blend_.dstRgb || blend.srcAlpha != blend_.srcAlpha ||
        blend.dstAlpha != blend_.dstAlpha)
      glBlendFuncSeparate(blend.srcRgb, blend.dstRgb, blend.srcAlpha, blend.dstAlpha);
    if (blend.opRgb != blend_.opRgb || blend.opAlpha != blend_.opAlpha)
      glBlendEquationSeparate(blend.opRgb, blend.opAlpha);
    bool colorChanged = false;
    for (int i = 0; i < 4; ++i) colorChanged |= blend.color[i] != blend_.color[i];
    if (colorChanged) glBlendColor(blend.color[0], blend.color[1], blend.color[2], blend.color[3]);
    blend_ = blend;
  } else {
    // Only the flag is recorded, because the other fields were not sent to GL. Storing them would
    // make a later enabling with the same factors skip glBlendFuncSeparate and blend with stale
    // ones.
    blend_.enabled = false;
  }
}

void GlStateCache::SetRaster(const RasterState& raster) {
  if (raster == raster_) return;
  if (raster.depthTest != raster_.depthTest) Enable(GL_DEPTH_TEST, raster.depthTest);
  if (raster.depthFunc != raster_.depthFunc) glDepthFunc(raster.depthFunc);
  // This setter, like those for the colour mask, scissor test and stencil mask, compares with
  // raster_ and updates it itself, so raster_ must not be overwritten before they have run.
  SetDepthWrite(raster.depthWrite);
  if (raster.cull != raster_.cull) Enable(GL_CULL_FACE, raster.cull);
  if (raster.cullFace != raster_.cullFace) glCullFace(raster.cullFace);
  if (raster.polygonMode != raster_.polygonMode) glPolygonMode(GL_FRONT_AND_BACK, raster.polygonMode);
  SetColorMask(raster.colorMask);
  SetScissorTest(raster.scissor);
  // One glPolygonOffset call carries both values, so a change in either sends both. A depthBias of
  // 0.0001 arrives as about 1678 units.
  if (raster.depthBias != raster_.depthBias || raster.slopeScaleDepthBias != raster_.slopeScaleDepthBias) {
    const bool offset = raster.depthBias != 0 || raster.slopeScaleDepthBias != 0;
    Enable(GL_POLYGON_OFFSET_FILL, offset);
    // Direct3D's bias is in depth units of 0..1; GL's in the smallest resolvable step (2^-24 here).
    glPolygonOffset(raster.slopeScaleDepthBias, raster.depthBias * 16777216.0f);
  }
  ApplyStencil(raster);
  raster_ = raster;
}

// Compares with raster_, so it has to run before SetRaster stores the new block.
void GlStateCache::ApplyStencil(const RasterState& raster) {
  if (raster.stencil != raster_.stencil) Enable(GL_STENCIL_TEST, raster.stencil);
  SetStencilWriteMask(raster.stencilWriteMask);
  const StencilFace& f = raster.front;
  const StencilFace& b = raster.back;
  // Each face is sent as a whole when one of its fields differs, as glStencilFuncSeparate and
  // glStencilOpSeparate take several at once.
  if (!(f == raster_.front)) {
    glStencilFuncSeparate(GL_FRONT, f.func, f.ref, f.readMask);
    glStencilOpSeparate(GL_FRONT, f.fail, f.zfail, f.pass);
  }
  if (!(b == raster_.back)) {
    glStencilFuncSeparate(GL_BACK, b.func, b.ref, b.readMask);
    glStencilOpSeparate(GL_BACK, b.fail, b.zfail, b.pass);
  }
}

void GlStateCache::SetViewport(const Rect& viewport, float minZ, float maxZ) {
  // viewport_ starts empty, so the first viewport with a size is sent.
  if (!(viewport == viewport_)) glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  if (minZ != minZ_ || maxZ != maxZ_) glDepthRange(minZ, maxZ);
  viewport_ = viewport;
  minZ_ = minZ;
  maxZ_ = maxZ;
}

void GlStateCache::SetScissor(const Rect& scissor) {
  if (scissor == scissor_) return;
  glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
  scissor_ = scissor;
}

// Recording the mask in raster_ lets a clear change it without restoring it: the next SetRaster
// sees the difference and sends the draw's own mask.
void GlStateCache::SetColorMask(const std::array<bool, 4>& mask) {
  if (mask == raster_.colorMask) return;
  glColorMask(mask[0], mask[1], mask[2], mask[3]);
  raster_.colorMask = mask;
}

void GlStateCache::SetDepthWrite(bool write) {
  if (write == raster_.depthWrite) return;
  glDepthMask(write ? GL_TRUE : GL_FALSE);
  raster_.depthWrite = write;
}

void GlStateCache::SetStencilWriteMask(GLuint mask) {
  if (mask == raster_.stencilWriteMask) return;
  glStencilMask(mask);
  raster_.stencilWriteMask = mask;
}

void GlStateCache::SetScissorTest(bool enabled) {
  if (enabled == raster_.scissor) return;
  Enable(GL_SCISSOR_TEST, enabled);
  raster_.scissor = enabled;
}

// One texture may be bound to several units, so all of them are checked.
void GlStateCache::ForgetTexture(GLuint texture) {
  for (GLuint& bound : textures_)
    if (bound == texture) bound = ~0u;
}

void GlStateCache::ForgetBuffer(GLuint buffer) {
  if (arrayBuffer_ == buffer) arrayBuffer_ = ~0u;
}

void GlStateCache::ForgetProgram(GLuint program) {
  if (program_ == program) program_ = ~0u;
}

}  // namespace platform::d3d9
