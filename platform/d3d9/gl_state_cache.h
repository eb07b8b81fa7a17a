// What GL was last told, so that a draw turns only the differences into GL calls.
// Objects deleted elsewhere are forgotten here, so a recycled GL name is bound again.
#pragma once

#include <array>

#include "gl.h"

namespace platform::d3d9 {

struct BlendState {
  bool enabled = false;
  GLenum srcRgb = GL_ONE, dstRgb = GL_ZERO, srcAlpha = GL_ONE, dstAlpha = GL_ZERO;
  GLenum opRgb = GL_FUNC_ADD, opAlpha = GL_FUNC_ADD;
  GLfloat color[4] = {1, 1, 1, 1};
  bool operator==(const BlendState&) const = default;
};

struct StencilFace {
  GLenum func = GL_ALWAYS;
  GLint ref = 0;
  GLuint readMask = ~0u;
  GLenum fail = GL_KEEP, zfail = GL_KEEP, pass = GL_KEEP;
  bool operator==(const StencilFace&) const = default;
};

struct RasterState {
  bool depthTest = false;
  GLenum depthFunc = GL_LESS;
  bool depthWrite = true;
  bool cull = false;
  GLenum cullFace = GL_BACK;
  GLenum polygonMode = GL_FILL;
  std::array<bool, 4> colorMask = {true, true, true, true};
  bool scissor = false;
  bool stencil = false;
  bool twoSidedStencil = false;
  GLuint stencilWriteMask = ~0u;
  StencilFace front, back;
  float depthBias = 0, slopeScaleDepthBias = 0;
  bool operator==(const RasterState&) const = default;
};

struct Rect {
  GLint x = 0, y = 0;
  GLsizei width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

class GlStateCache {
 public:
  static constexpr int kTextureUnits = 16;

  // The state GL has in a new context; the device's few fixed settings are made here.
  void Initialise();
  void UseProgram(GLuint program);
  void BindTexture(int unit, GLuint texture);
  void BindDrawFramebuffer(GLuint framebuffer);
  void BindArrayBuffer(GLuint buffer);
  void SetBlend(const BlendState& blend);
  void SetRaster(const RasterState& raster);
  void SetViewport(const Rect& viewport, float minZ, float maxZ);
  void SetScissor(const Rect& scissor);
  // Clears ignore the colour and depth masks' draw-time values; these set them directly.
  void SetColorMask(const std::array<bool, 4>& mask);
  void SetDepthWrite(bool write);
  void SetStencilWriteMask(GLuint mask);
  void SetScissorTest(bool enabled);

  void ForgetTexture(GLuint texture);
  void ForgetActiveUnit() { textures_[activeUnit_] = ~0u; }  // after binding outside the cache
  void ForgetBuffer(GLuint buffer);
  void ForgetFramebuffer() { drawFramebuffer_ = ~0u; }
  void ForgetProgram(GLuint program);

 private:
  void ApplyStencil(const RasterState& raster);
  GLuint program_ = 0;
  int activeUnit_ = 0;
  std::array<GLuint, kTextureUnits> textures_ = {};
  GLuint drawFramebuffer_ = 0;
  GLuint arrayBuffer_ = 0;
  BlendState blend_;
  RasterState raster_;
  Rect viewport_;
  float minZ_ = 0, maxZ_ = 1;
  Rect scissor_;
};

}  // namespace platform::d3d9
