// Test-only: a headless GL 3.3 core context (EGL, surfaceless Mesa) with a small RGBA8
// framebuffer object bound, for compiling, linking and drawing without a Direct3D device.
#pragma once

#include <EGL/egl.h>

#include <cstdint>

class EglTestContext {
 public:
  EglTestContext(int width, int height);
  ~EglTestContext();
  EglTestContext(const EglTestContext&) = delete;
  EglTestContext& operator=(const EglTestContext&) = delete;

  bool ok() const { return ok_; }
  void MakeCurrent() const;
  // RGBA of the pixel at (x, y), y counted from the top row; makes the context current.
  uint32_t Pixel(int x, int y) const;

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  unsigned framebuffer_ = 0, colour_ = 0;
  int width_, height_;
  bool ok_ = false;
};
