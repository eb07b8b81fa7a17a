/*
 * Builds the GL programs and looks up the uniforms their callers set for drawing. All of them go
 * through Link, which fixes the attribute locations that the vertex arrays rely on. The face
 * program takes its stages and its uniform defaults from the assets folder, while the two screen
 * programs pair one built-in vertex stage with different fragment stages. A current GL context is
 * needed throughout.
 */
#include "programs.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "gl_stage.h"

namespace {

// A file that cannot be opened yields an empty string, so the failure shows only when the stage is
// compiled or linked.
std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

GLuint CompileStage(GLenum kind, const std::string& source) {
  return CompileGlStage(kind, source.c_str(), "direct_gl_frame");
}

GLuint Link(const std::string& vertex, const std::string& fragment, const char* position, const char* texCoord,
            const char* diffuse) {
  GLuint program = glCreateProgram();
  glAttachShader(program, CompileStage(GL_VERTEX_SHADER, vertex));
  glAttachShader(program, CompileStage(GL_FRAGMENT_SHADER, fragment));
  // Bound locations take effect at the next link, so these calls must stay ahead of glLinkProgram.
  glBindAttribLocation(program, kPositionAttribute, position);
  glBindAttribLocation(program, kTexCoordAttribute, texCoord);
  if (diffuse) glBindAttribLocation(program, kDiffuseAttribute, diffuse);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::fprintf(stderr, "direct_gl_frame: a program does not link\n");
    return 0;
  }
  return program;
}

// The runtime's transformed-vertex path: pixel centres on integers, rhw as 1/w.
const char* kScreenVertex = R"(#version 330 core
in vec4 a_position;
in vec4 a_diffuse;
in vec4 a_tex0;
uniform vec4 u_viewport;
out vec4 v_diffuse;
out vec4 v_tex0;
void main() {
  float w = a_position.w != 0.0 ? 1.0 / a_position.w : 1.0;
  vec2 ndc = (a_position.xy + 0.5 - u_viewport.xy) / u_viewport.zw * 2.0 - 1.0;
  gl_Position = vec4(ndc * w, (2.0 * a_position.z - 1.0) * w, w);
  v_diffuse = a_diffuse;
  v_tex0 = a_tex0;
}
)";

const char* kThumbnailFragment = R"(#version 330 core
in vec4 v_tex0;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  vec4 tex0 = texture(u_texture, v_tex0.xy);
  o_color = clamp(vec4((tex0).rgb, (tex0).a), 0.0, 1.0);
}
)";

// The alpha test compares in 8-bit steps, rounded to nearest: alpha 0.03 gives 7.65, rounds to 8
// and is kept, while 0.029 gives 7.395, rounds to 7 and is discarded.
const char* kTextFragment = R"(#version 330 core
in vec4 v_diffuse;
in vec4 v_tex0;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  vec4 tex0 = texture(u_texture, v_tex0.xy);
  vec4 current = clamp(vec4((tex0 * v_diffuse).rgb, (tex0 * v_diffuse).a), 0.0, 1.0);
  float a = floor(current.a * 255.0 + 0.5);
  if (!(a >= 8.0)) discard;
  o_color = current;
}
)";

// The caller must set the viewport uniform, origin in xy and size in zw, before drawing. For
// origin 0 and width 640, x = 319.5 becomes 320 / 640 * 2 - 1 = 0, the centre.
ScreenProgram BuildScreenProgram(const char* fragment, bool diffuse) {
  ScreenProgram built;
  built.program = Link(kScreenVertex, fragment, "a_position", "a_tex0", diffuse ? "a_diffuse" : nullptr);
  built.viewport = glGetUniformLocation(built.program, "u_viewport");
  return built;
}

}  // namespace

FaceProgram BuildFaceProgram(const std::string& assets) {
  FaceProgram built;
  built.program = Link(ReadText(assets + "/face.vert"), ReadText(assets + "/face.frag"), "fx_attr_POSITION0",
                       "fx_attr_TEXCOORD0", nullptr);
  if (!built.program) return built;
  built.worldViewProjection = glGetUniformLocation(built.program, "fx_globals.mWVP");
  built.eyePosition = glGetUniformLocation(built.program, "fx_globals.vEyePos");
  built.light = glGetUniformLocation(built.program, "fx_globals.vLight");
  built.positionFix = glGetUniformLocation(built.program, "platform_PositionFix");
  // glUniform calls write to the current program, so it is made current before the defaults are
  // set, and it stays current on return.
  glUseProgram(built.program);
  std::ifstream defaults(assets + "/defaults.txt");
  std::string name;
  // Each entry is a name followed by its values on the same line. Peeking for a space stops at the
  // line's end, before the next name could be read as a number. One value sets a float and four
  // set a vec4; other counts set nothing.
  while (defaults >> name) {
    float values[16] = {};
    int count = 0;
    while (count < 16 && defaults.peek() == ' ' && defaults >> values[count]) ++count;
    // A name the linked program does not use gives -1, which glUniform ignores.
    const GLint at = glGetUniformLocation(built.program, ("fx_globals." + name).c_str());
    if (count == 1) glUniform1f(at, values[0]);
    if (count == 4) glUniform4fv(at, 1, values);
  }
  return built;
}

ScreenProgram BuildThumbnailProgram() { return BuildScreenProgram(kThumbnailFragment, false); }
ScreenProgram BuildTextProgram() { return BuildScreenProgram(kTextFragment, true); }
