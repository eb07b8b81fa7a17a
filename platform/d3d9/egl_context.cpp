#include "egl_context.h"

#include <cstring>

#include "address_space.h"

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
    FitThreadsToAddressSpaceLimit();
    EGLDisplay display = OpenDisplay(kind);
    EGLint major = 0, minor = 0;
    if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor)) displays[index] = display;
  }
  return displays[index];
}

bool HasGlExtension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i)
    if (std::strcmp(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))), name) == 0)
      return true;
  return false;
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
  if (!RoomInAddressSpace(kDeviceRoom)) return nullptr;
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return nullptr;
  std::unique_ptr<EglContext> result(new EglContext(display, context));
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
  result->TagCurrentContext();
  return result;
}

EglContext::~EglContext() {
  if (IsCurrent()) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

// Every context of ours carries its EglContext as the debug callback's user parameter (a
// per-context GL value nothing else sets). Reading it back costs a GL query (about 20 ns);
// eglGetCurrentContext costs about 0.4 us through the vendor-neutral EGL library. Asking rather
// than remembering what we made current: other code in the process may make its own context
// current. With no context current the query leaves the pointer untouched. A context without
// debug output (before GL 4.3 and without KHR_debug) is asked through EGL.
void EglContext::TagCurrentContext() {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  tagged_ = major > 4 || (major == 4 && minor >= 3) || HasGlExtension("GL_KHR_debug");
  if (tagged_) glDebugMessageCallback(nullptr, this);
}

bool EglContext::IsCurrent() const {
  if (!tagged_) return eglGetCurrentContext() == context_;
  void* tag = nullptr;
  glGetPointerv(GL_DEBUG_CALLBACK_USER_PARAM, &tag);
  return tag == this;
}

void EglContext::MakeCurrent() {
  if (IsCurrent()) return;
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace platform::d3d9
