// An OpenGL 3.3 core context on a headless EGL display; rendering goes into framebuffer objects.
#pragma once

#include "gl.h"

#include <memory>
#include <string>

namespace platform::d3d9 {

enum class GlDisplayKind {
  Default,   // the platform's default display: a GPU where there is one, else Mesa's software driver
  Software,  // Mesa's software device, chosen explicitly
};

// Whether Mesa's software device (EGL_MESA_device_software) is there, without opening it.
bool SoftwareDeviceExists();
// Whether a GL_RENDERER string names Mesa's software rasterisers.
bool IsSoftwareRenderer(const std::string& renderer);

class EglContext {
 public:
  // Null when the display or a 3.3 core context cannot be made, or when the address-space limit
  // leaves no room for one (see address_space.h).
  static std::unique_ptr<EglContext> Create(GlDisplayKind kind);
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  // Makes this context current unless it already is.
  void MakeCurrent();

 private:
  EglContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
  void TagCurrentContext();
  bool IsCurrent() const;
  EGLDisplay display_;
  EGLContext context_;
  bool tagged_ = false;  // carries its tag (see TagCurrentContext)
};

}  // namespace platform::d3d9
