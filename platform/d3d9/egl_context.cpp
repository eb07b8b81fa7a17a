#include "egl_context.h"

#include <cstring>

namespace platform::d3d9 {
namespace {

bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t length = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
    const bool startsWord = p == list || p[-1] == ' ';
    const bool endsWord = p[length] == ' ' || p[length] == '\0';
    if (startsWord && endsWord) return true;
  }
  return false;
}

EGLDeviceEXT FindSoftwareDevice() {
  auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
  auto queryString =
      reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(eglGetProcAddress("eglQueryDeviceStringEXT"));
  if (!queryDevices || !queryString) return EGL_NO_DEVICE_EXT;
  EGLDeviceEXT devices[16];
  EGLint count = 0;
  if (!queryDevices(16, devices, &count)) return EGL_NO_DEVICE_EXT;
  for (EGLint i = 0; i < count; ++i)
    if (HasExtension(queryString(devices[i], EGL_EXTENSIONS), "EGL_MESA_device_software")) return devices[i];
  return EGL_NO_DEVICE_EXT;
}

EGLDisplay OpenDisplay(GlDisplayKind kind) {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return EGL_NO_DISPLAY;
  if (kind == GlDisplayKind::Default)
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLDeviceEXT device = FindSoftwareDevice();
  if (device == EGL_NO_DEVICE_EXT) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
}

// EGL displays are process-wide: each kind is initialised once and kept for the process, so
// the driver stays loaded for as long as any context of it may exist.
EGLDisplay InitialisedDisplay(GlDisplayKind kind) {
  static EGLDisplay displays[2] = {EGL_NO_DISPLAY, EGL_NO_DISPLAY};
  static bool tried[2] = {false, false};
  const int index = kind == GlDisplayKind::Default ? 0 : 1;
  if (!tried[index]) {
    tried[index] = true;
    EGLDisplay display = OpenDisplay(kind);
    EGLint major = 0, minor = 0;
    if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor)) displays[index] = display;
  }
  return displays[index];
}

}  // namespace

bool SoftwareDeviceExists() { return FindSoftwareDevice() != EGL_NO_DEVICE_EXT; }

bool IsSoftwareRenderer(const std::string& renderer) {
  return renderer.rfind("llvmpipe", 0) == 0 || renderer.rfind("softpipe", 0) == 0;
}

std::unique_ptr<EglContext> EglContext::Create(GlDisplayKind kind) {
  EGLDisplay display = InitialisedDisplay(kind);
  if (display == EGL_NO_DISPLAY) return nullptr;
  if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) return nullptr;
  if (!eglBindAPI(EGL_OPENGL_API)) return nullptr;
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount < 1) return nullptr;
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return nullptr;
  std::unique_ptr<EglContext> result(new EglContext(display, context));
  result->MakeCurrent();
  return result;
}

EglContext::~EglContext() {
  if (eglGetCurrentContext() == context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

// Asks EGL rather than remembering: other code in the process may make its own context current.
void EglContext::MakeCurrent() {
  if (eglGetCurrentContext() == context_) return;
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace platform::d3d9
