/*
 * Builds an off-screen render target from GL objects and moves its pixels to and from system
 * memory. Drawing goes to framebuffer_, whose colour attachment is either the texture itself or,
 * with more than one sample, a renderbuffer that has to be blitted into that texture. Reading
 * therefore passes through ResolvedFramebuffer, which does the blit first, while Write goes
 * straight to the texture. The methods bind framebuffers and textures without restoring what was
 * bound before, so callers have to rebind their own. They work on whichever GL context is current.
 */
#include "back_buffer.h"

#include "formats.h"
#include "gl_errors.h"

namespace platform::d3d9 {

// Unknown formats are refused before any GL object is made; D3DFMT_UNKNOWN as the depth format
// means no depth buffer. Later failures are collected and judged once at the end.
std::unique_ptr<BackBuffer> BackBuffer::Create(UINT width, UINT height, D3DFORMAT format, int samples,
                                               D3DFORMAT depthFormat, HRESULT* result) {
  const ColorFormatInfo* color = FindColorFormat(format);
  const DepthFormatInfo* depth = depthFormat == D3DFMT_UNKNOWN ? nullptr : FindDepthFormat(depthFormat);
  *result = D3DERR_INVALIDCALL;
  if (!color || (depthFormat != D3DFMT_UNKNOWN && !depth)) return nullptr;
  // GL errors stay recorded until they are read, so old ones must go first or GlAllocationResult
  // would blame this allocation for them.
  DiscardGlErrors();
  std::unique_ptr<BackBuffer> buffer(new BackBuffer);
  buffer->width_ = width;
  buffer->height_ = height;
  buffer->format_ = format;
  const GLsizei w = static_cast<GLsizei>(width), h = static_cast<GLsizei>(height);

  glGenTextures(1, &buffer->colorTexture_);
  glBindTexture(GL_TEXTURE_2D, buffer->colorTexture_);
  // The null pointer reserves storage without filling it. The texture is made for multisampled
  // buffers too, since it is the target they resolve into.
  glTexImage2D(GL_TEXTURE_2D, 0, color->internalFormat, w, h, 0, color->uploadFormat, color->uploadType, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenFramebuffers(1, &buffer->framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, buffer->framebuffer_);
  if (samples > 1) {
    glGenRenderbuffers(1, &buffer->multisampleBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer->multisampleBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, color->internalFormat, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer->multisampleBuffer_);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffer->colorTexture_, 0);
  }
  if (depth) {
    buffer->hasStencil_ = depth->hasStencil;
    glGenRenderbuffers(1, &buffer->depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer->depthBuffer_);
    // Colour and depth attachments must have the same sample count or the framebuffer is
    // incomplete. Zero samples asks for ordinary storage, which matches the plain texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, depth->internalFormat, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depth->hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, buffer->depthBuffer_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  // Has to be asked while framebuffer_ is still bound, because the resolve framebuffer takes over
  // the binding just below.
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (samples > 1) {
    glGenFramebuffers(1, &buffer->resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer->resolveFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffer->colorTexture_, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  *result = GlAllocationResult();
  // An allocation error takes precedence over an incomplete framebuffer, which may be no more than
  // its consequence.
  if (*result == D3D_OK && !complete) *result = D3DERR_INVALIDCALL;
  // Returning null destroys the buffer, and its destructor frees whatever was already made.
  if (*result != D3D_OK) return nullptr;
  return buffer;
}

// Needs no tests for parts that were not made: the glDelete calls ignore the name 0.
BackBuffer::~BackBuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteFramebuffers(1, &resolveFramebuffer_);
  glDeleteTextures(1, &colorTexture_);
  glDeleteRenderbuffers(1, &multisampleBuffer_);
  glDeleteRenderbuffers(1, &depthBuffer_);
}

// Source and destination rectangles are the same size, as GL demands when it blits from a
// multisampled framebuffer. Does nothing for a single-sampled buffer.
void BackBuffer::Resolve() {
  if (!multisampleBuffer_) return;
  const GLint w = static_cast<GLint>(width_), h = static_cast<GLint>(height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void BackBuffer::Read(void* pixels, UINT pitch) {
  // Not null here: Create refuses a format that has no entry.
  const ColorFormatInfo* color = FindColorFormat(format_);
  // The call resolves first and leaves the multisampled framebuffer bound for reading. This bind
  // must follow it, as glReadPixels fails on a multisampled source.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, ResolvedFramebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts row length in pixels, not bytes: a pitch of 2560 at 4 bytes per pixel gives 640. The
  // pitch must be a whole number of pixels, since the division drops a remainder.
  glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(pitch / color->bytesPerPixel));
  glReadPixels(0, 0, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_), color->uploadFormat,
               color->uploadType, pixels);
  // Pack state belongs to the context, so a row length left behind would skew later reads.
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

GLuint BackBuffer::ResolvedFramebuffer() {
  Resolve();
  return multisampleBuffer_ ? resolveFramebuffer_ : framebuffer_;
}

// With a multisampled target the next resolve would overwrite what is written here, hence the
// limit to single-sampled buffers.
void BackBuffer::Write(const void* pixels, UINT pitch) {
  const ColorFormatInfo* color = FindColorFormat(format_);
  glBindTexture(GL_TEXTURE_2D, colorTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pitch / color->bytesPerPixel));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_),
                  color->uploadFormat, color->uploadType, pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace platform::d3d9
