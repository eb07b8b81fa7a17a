/*
 * Creates an OpenGL context with no window or surface and draws into a texture-backed framebuffer
 * instead. The constructor leaves the context current, and ok() tells whether every step
 * succeeded. Pixel and the destructor make it current again first, since other code may have
 * switched contexts.
 */
#include "egl_test_context.h"

#include <EGL/eglext.h>
// Must come before the GL header, which declares its functions only when this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

EglTestContext::EglTestContext(int width, int height) : width_(width), height_(height) {
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return;
  display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) return;
  // EGL starts out bound to OpenGL ES, so desktop OpenGL has to be chosen before the context is
  // created.
  eglBindAPI(EGL_OPENGL_API);
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config;
  EGLint configs = 0;
  // The call can succeed with no match, hence the check of the count.
  if (!eglChooseConfig(display_, configAttributes, &config, 1, &configs) || configs == 0) return;
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
  if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) return;
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  // Without a surface there is no size to take the viewport from.
  glViewport(0, 0, width, height);
  ok_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

EglTestContext::~EglTestContext() {
  if (context_ != EGL_NO_CONTEXT) {
    MakeCurrent();  // other code may have made its own context current since
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  // The display stays initialised: eglTerminate unloads Mesa's driver, and LeakSanitizer then
  // reports the driver's still-referenced blocks as leaks from an unknown module.
}

void EglTestContext::MakeCurrent() const { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

uint32_t EglTestContext::Pixel(int x, int y) const {
  MakeCurrent();
  uint8_t rgba[4] = {};
  // GL counts rows from the bottom: at height 64, y = 32 reads row 31.
  glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Red ends up in the top byte, so opaque red is 0xFF0000FF.
  return uint32_t(rgba[0]) << 24 | uint32_t(rgba[1]) << 16 | uint32_t(rgba[2]) << 8 | rgba[3];
}
