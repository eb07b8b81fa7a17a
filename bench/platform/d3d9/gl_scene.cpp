/*
 * Draws the same small quad as the Direct3D scene directly in GL 3.3 core, into an off-screen
 * framebuffer and without a window. Get builds everything once: the context first, since all GL
 * calls depend on it, then framebuffer, program, texture, buffers and vertex arrays, and last the
 * states. Later calls to Get only make the context current again. The shaders and ApplyStates
 * stand in for Direct3D's pre-transformed vertices, alpha test and state block.
 */
#include "gl_scene.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstddef>
#include <memory>

#include "gl_stage.h"

namespace {

// Positions arrive in pixels. Adding 0.5 moves Direct3D 9's whole-number pixel centres to GL's
// half-way ones, and y is flipped because GL counts upwards. For x = 9.5, 10 / 750 x 2 - 1 is
// about -0.973; for y = 9.5, 1 - 10 / 450 x 2 is about 0.956. A 0xAARRGGBB colour lies in
// little-endian memory as blue, green, red, alpha, hence the bgra swizzle.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 texcoord;
uniform vec2 frameSize;
out vec4 vColor;
out vec2 vTexcoord;
void main() {
  vec2 ndc = vec2((position.x + 0.5) / frameSize.x * 2.0 - 1.0, 1.0 - (position.y + 0.5) / frameSize.y * 2.0);
  gl_Position = vec4(ndc, position.z, 1.0);
  vColor = color.bgra;
  vTexcoord = texcoord;
})";

// The core profile has no fixed alpha test, so the shader discards fragments whose alpha is below
// the reference.
const char* const kFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vTexcoord;
uniform sampler2D image;
uniform float alphaRef;
out vec4 result;
void main() {
  vec4 c = texture(image, vTexcoord) * vColor;
  if (c.a < alphaRef) discard;
  result = c;
})";

GLuint MakeProgram() {
  GLuint program = glCreateProgram();
  glAttachShader(program, CompileGlStage(GL_VERTEX_SHADER, kVertexShader, "baseline"));
  glAttachShader(program, CompileGlStage(GL_FRAGMENT_SHADER, kFragmentShader, "baseline"));
  glLinkProgram(program);
  // glUniform calls write to the program in use, so this has to come before them.
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "frameSize"), kFrameWidth, kFrameHeight);
  // Unit 0 is where both the texture and the sampler object are bound.
  glUniform1i(glGetUniformLocation(program, "image"), 0);
  return program;
}

// Returns with the new array still bound, which MakeIndexedQuad relies on.
GLuint MakeVertexArray(GLuint buffer) {
  GLuint array = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  // glVertexAttribPointer stores the buffer bound at the time of the call, so the binding must
  // come first. The buffer may still be without storage.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  // Normalising maps the bytes 0 to 255 onto 0.0 to 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, u)));
  return array;
}

// The scene receives the display and context only once both exist.
bool MakeContext(GlScene* s) {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return false;
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API))
    return false;
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // The call can succeed with no matching configuration, so the count is checked too.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) return false;
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return false;
  s->display = display;
  s->context = context;
  s->MakeCurrent();
  return true;
}

// A context without a surface has no default framebuffer to draw to and no window size to take a
// viewport from, so both are set up here.
void MakeFramebuffer(GlScene* s) {
  GLuint color = 0, depth = 0;
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kFrameWidth, kFrameHeight);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kFrameWidth, kFrameHeight);
  glGenFramebuffers(1, &s->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  glViewport(0, 0, kFrameWidth, kFrameHeight);
}

void MakeTexture(GlScene* s) {
  std::vector<uint32_t> texels(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) texels[y * 64 + x] = 0xFF000000u | (x * 4u) << 16 | (y * 4u);
  glGenTextures(1, &s->texture);
  glBindTexture(GL_TEXTURE_2D, s->texture);
  // This format and type pair reads each 32-bit value as 0xAARRGGBB, so the texels can be built
  // with the same formula as the Direct3D texture.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
  glGenSamplers(1, &s->sampler);
  // The sampler's filters override the texture's own. The default minifying filter expects
  // mipmaps, and this texture has one level.
  glBindSampler(0, s->sampler);
  glSamplerParameteri(s->sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(s->sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void MakeIndexedQuad(GlScene* s) {
  QuadVertex corners[kIndexedQuadVertices];
  unsigned short indices[kQuadIndices];
  SmallIndexedQuad(corners, indices);
  glGenBuffers(1, &s->corners);
  glBindBuffer(GL_ARRAY_BUFFER, s->corners);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  s->indexedArray = MakeVertexArray(s->corners);
  glGenBuffers(1, &s->indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s->indices);  // recorded in the vertex array
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
}

}  // namespace

// Needs a context that can be current without a surface, as both the draw and read surfaces are
// absent.
void GlScene::MakeCurrent() { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }

// The scene's context must be current. glUseProgram has to precede the uniform, and
// glActiveTexture the texture binding, as each call acts on the current selection.
void GlScene::ApplyStates() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glUseProgram(program);
  glUniform1f(alphaRefLocation, 8.0f / 255.0f);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
}

GlScene* GlScene::Get() {
  static std::unique_ptr<GlScene> scene;
  static bool tried = false;
  // The flag is set before the first attempt, so a failure is remembered and later calls return
  // null without trying again.
  if (tried) {
    if (scene) scene->MakeCurrent();
    return scene.get();
  }
  tried = true;
  auto made = std::make_unique<GlScene>();
  if (!MakeContext(made.get())) return nullptr;
  MakeFramebuffer(made.get());
  made->program = MakeProgram();
  made->alphaRefLocation = glGetUniformLocation(made->program, "alphaRef");
  MakeTexture(made.get());
  SmallQuad(made->userQuad);
  glGenBuffers(1, &made->quad);
  glBindBuffer(GL_ARRAY_BUFFER, made->quad);
  glBufferData(GL_ARRAY_BUFFER, sizeof(made->userQuad), made->userQuad, GL_STATIC_DRAW);
  glGenBuffers(1, &made->stream);
  made->quadArray = MakeVertexArray(made->quad);
  // The stream buffer has no storage yet; BM_GL_DrawPrimitiveUP supplies it before each draw.
  made->streamArray = MakeVertexArray(made->stream);
  MakeIndexedQuad(made.get());
  made->frame.resize(static_cast<size_t>(kFrameWidth) * kFrameHeight);
  // Both vectors hold 750 x 450 = 337500 pixels, so the present benchmark can copy one whole frame
  // into the other.
  made->window.resize(made->frame.size());
  made->ApplyStates();
  // The scene is published only when complete, so a caller does not see a half-built one.
  scene = std::move(made);
  return scene.get();
}
