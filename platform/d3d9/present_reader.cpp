#include "present_reader.h"

namespace platform::d3d9 {

PresentReader::~PresentReader() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colorBuffer_);
}

void PresentReader::PrepareTarget(int width, int height) {
  if (framebuffer_ && width == targetWidth_ && height == targetHeight_) return;
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  targetWidth_ = width;
  targetHeight_ = height;
}

const std::vector<uint32_t>& PresentReader::Read(BackBuffer& source, int width, int height) {
  GLuint from = source.ResolvedFramebuffer();
  const GLint sourceWidth = static_cast<GLint>(source.Width()), sourceHeight = static_cast<GLint>(source.Height());
  if (width != sourceWidth || height != sourceHeight) {
    PrepareTarget(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, sourceWidth, sourceHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    from = framebuffer_;
  }
  pixels_.resize(static_cast<size_t>(width) * height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels_.data());
  // GL reads alpha into the top byte; the window surface holds 0x00RRGGBB.
  for (uint32_t& pixel : pixels_) pixel &= 0x00FFFFFFu;
  return pixels_;
}

}  // namespace platform::d3d9
