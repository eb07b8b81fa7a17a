// The device's back buffer: a framebuffer object with a colour target (multisampled when asked,
// resolved into a plain texture for reading) and an optional depth/stencil buffer. Row 0 of the
// framebuffer is Direct3D's top row, so reading it back gives rows top-down.
#pragma once

#include <d3d9.h>

#include <memory>

#include "gl.h"

namespace platform::d3d9 {

class BackBuffer {
 public:
  // Null with *result set when GL cannot make it.
  static std::unique_ptr<BackBuffer> Create(UINT width, UINT height, D3DFORMAT format, int samples,
                                            D3DFORMAT depthFormat, HRESULT* result);
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  UINT Width() const { return width_; }
  UINT Height() const { return height_; }
  D3DFORMAT Format() const { return format_; }
  bool HasDepth() const { return depthBuffer_ != 0; }
  bool HasStencil() const { return hasStencil_; }
  GLuint DrawFramebuffer() const { return framebuffer_; }

  // Copies the picture (resolved) into `pixels` in the format's own layout, rows `pitch` apart.
  void Read(void* pixels, UINT pitch);
  // The framebuffer holding the single-sampled picture, resolved now if multisampled.
  GLuint ResolvedFramebuffer();
  // Replaces the picture (single-sampled buffers only).
  void Write(const void* pixels, UINT pitch);

 private:
  BackBuffer() = default;
  void Resolve();
  UINT width_ = 0, height_ = 0;
  D3DFORMAT format_ = D3DFMT_UNKNOWN;
  bool hasStencil_ = false;
  GLuint framebuffer_ = 0;
  GLuint colorTexture_ = 0;       // the single-sampled picture
  GLuint multisampleBuffer_ = 0;  // the multisampled target, when there is one
  GLuint resolveFramebuffer_ = 0;
  GLuint depthBuffer_ = 0;
};

}  // namespace platform::d3d9
