// The demo's frame drawn directly with EGL and OpenGL 3.3, as the floor the platform is
// measured against: the same GLSL, textures and mip chains, thumbnails, overlay atlas and text,
// the same states, and a pipelined read-back of every frame.
//   direct_gl_frame FRAMES [FIRST_FRAME.png]   (in a media folder where twin_assets has run)
#include <d3dx9.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "box_rotation.h"
#include "face_placement.h"
#include "face_quad.h"
#include "face_samplers.h"
#include "face_textures.h"
#include "frame_reader.h"
#include "gl_frame_target.h"
#include "overlay_text.h"
#include "programs.h"

namespace {

// The same size as SceneApp's initial window, so both use an aspect of 750 / 450, about 1.67.
constexpr int kWidth = 750, kHeight = 450;
constexpr float kThumbnailSide = 128.0f;
constexpr uint32_t kOverlayColour = 0xFFFFFF00;

// Everything the draw functions need from one frame to the next. SetUp fills it, and the GL names
// in it belong to the context that was current then.
struct Scene {
  FaceProgram faces;
  std::vector<FaceSampler> faceSamplers;
  ScreenProgram thumbnails, text;
  FaceTextures textures;
  OverlayText overlay;
  GLuint faceArray = 0, thumbnailArray = 0, textArray = 0, textBuffer = 0;
  GLuint pointSampler = 0;
  D3DXMATRIX world, view, projection;
  D3DXVECTOR3 eye{0.0f, 0.0f, -4.0f};
  std::string device, firstStatistics, laterStatistics;  // the overlay's lines as the demo shows them
};

// A sampler object bound to a unit overrides the filter and wrap settings of the texture there, so
// one texture can be sampled differently by faces and thumbnails.
GLuint MakeSampler(GLint minFilter, GLint magFilter) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return sampler;
}

// The quad of app/face_quad.cpp: position, normal and texture coordinate, six indices.
GLuint MakeFaceArray() {
  const FaceVertex vertices[4] = {
      {-1, -1, 0, 0, 0, 1, 0, 1}, {1, -1, 0, 0, 0, 1, 1, 1}, {-1, 1, 0, 0, 0, 1, 0, 0}, {1, 1, 0, 0, 0, 1, 1, 0}};
  const uint16_t indices[6] = {2, 1, 0, 1, 2, 3};
  GLuint array = 0, buffers[2] = {};
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
  // The vertex array records this element buffer binding, so the array must be bound first and the
  // buffer must stay bound to it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
  glEnableVertexAttribArray(kPositionAttribute);
  glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(FaceVertex), nullptr);
  glEnableVertexAttribArray(kTexCoordAttribute);
  // The texture coordinate starts at byte 24, after three position and three normal floats; the
  // normal is not fed to the program.
  glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(FaceVertex),
                        reinterpret_cast<void*>(offsetof(FaceVertex, u)));
  return array;
}

// Three 128-pixel squares down the left edge, as triangle fans of XYZRHW | TEX1 vertices.
GLuint MakeThumbnailArray() {
  struct Vertex {
    float x, y, z, rhw, u, v;
  };
  std::vector<Vertex> vertices;
  // Square k takes vertices 4k to 4k + 3, the ranges DrawThumbnails asks for.
  for (int k = 0; k < 3; ++k) {
    const float top = kThumbnailSide * float(k), bottom = kThumbnailSide * float(k + 1);
    vertices.insert(vertices.end(), {{0, top, 0, 1, 0, 0},
                                     {kThumbnailSide, top, 0, 1, 1, 0},
                                     {kThumbnailSide, bottom, 0, 1, 1, 1},
                                     {0, bottom, 0, 1, 0, 1}});
  }
  GLuint array = 0, buffer = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(kPositionAttribute);
  glVertexAttribPointer(kPositionAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(kTexCoordAttribute);
  glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(16));
  return array;
}

// The attribute pointers refer to the buffer object and not to its contents, so the array can be
// set up while the buffer is empty and DrawOverlay can refill it. The caller needs the buffer's
// name for that.
GLuint MakeTextArray(GLuint* buffer) {
  GLuint array = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(1, buffer);
  glBindBuffer(GL_ARRAY_BUFFER, *buffer);
  glEnableVertexAttribArray(kPositionAttribute);
  glVertexAttribPointer(kPositionAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(TextVertex), nullptr);
  glEnableVertexAttribArray(kDiffuseAttribute);
  // GL_BGRA reads a little-endian 0xAARRGGBB colour in the right order, and GL_TRUE scales its
  // bytes to the range 0 to 1. The colour must lie at byte 16 of TextVertex and the texture
  // coordinate at byte 20.
  glVertexAttribPointer(kDiffuseAttribute, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TextVertex),
                        reinterpret_cast<void*>(16));
  glEnableVertexAttribArray(kTexCoordAttribute);
  glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex), reinterpret_cast<void*>(20));
  return array;
}

bool ReadOverlayLines(const std::string& assets, Scene& scene) {
  std::ifstream file(assets + "/overlay.txt");
  // An empty line between others counts as read, while a missing one makes the result false.
  return static_cast<bool>(std::getline(file, scene.device) && std::getline(file, scene.firstStatistics) &&
                           std::getline(file, scene.laterStatistics));
}

bool SetUp(Scene& scene, const std::string& assets) {
  if (!scene.textures.Load() || !scene.overlay.Load(assets) || !ReadOverlayLines(assets, scene)) return false;
  scene.faces = BuildFaceProgram(assets);
  scene.thumbnails = BuildThumbnailProgram();
  scene.text = BuildTextProgram();
  if (!scene.faces.program || !scene.thumbnails.program || !scene.text.program) return false;
  // The samplers come after the program check, since their uniforms are set in the linked program.
  scene.faceSamplers = LoadFaceSamplers(assets, scene.faces.program);
  if (scene.faceSamplers.empty()) return false;
  for (const FaceSampler& sampler : scene.faceSamplers) {
    // Load has already succeeded for each face, so a 0 for face 0 can only mean that the name is
    // unknown.
    if (!scene.textures.Named(sampler.texture, 0)) {
      std::fprintf(stderr, "direct_gl_frame: the effect samples an unknown texture %s\n", sampler.texture.c_str());
      return false;
    }
  }
  scene.faceArray = MakeFaceArray();
  scene.thumbnailArray = MakeThumbnailArray();
  scene.textArray = MakeTextArray(&scene.textBuffer);
  scene.pointSampler = MakeSampler(GL_NEAREST, GL_NEAREST);
  // SceneApp's start orientation, camera and projection.
  scene.world = BoxOrientation(0.78539819f, -0.31415927f);
  const D3DXVECTOR3 lookAt(0.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
  D3DXMatrixLookAtLH(&scene.view, &scene.eye, &lookAt, &up);
  D3DXMatrixPerspectiveFovLH(&scene.projection, 0.78539819f, float(kWidth) / float(kHeight), 1.0f, 100.0f);
  glEnable(GL_CULL_FACE);  // Direct3D's default culling of counter-clockwise triangles
  glCullFace(GL_BACK);
  // With row 0 at the top the picture is mirrored vertically against GL's convention, so triangles
  // that are clockwise in Direct3D count as counter-clockwise here.
  glFrontFace(GL_CCW);
  // GL's own default is GL_LESS; Direct3D's also lets equal depths pass.
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  return true;
}

void DrawFaces(Scene& scene) {
  // DrawOverlay switches the depth test off at the end of each frame, so it has to be switched on
  // again here.
  glEnable(GL_DEPTH_TEST);
  glUseProgram(scene.faces.program);
  // The clip range from -1 to 1 is 2 wide, so 1 / 750 of it across and 1 / 450 down is half a
  // pixel.
  glUniform2f(scene.faces.positionFix, 1.0f / kWidth, 1.0f / kHeight);
  glBindVertexArray(scene.faceArray);
  // Samplers stay the same for all six faces; only the textures change inside the loop.
  for (const FaceSampler& sampler : scene.faceSamplers) glBindSampler(sampler.unit, sampler.sampler);
  for (int face = 0; face < kFaces; ++face) {
    const FaceParameters p = ComputeFaceParameters(face, scene.world, scene.view, scene.projection, scene.eye);
    // The floats go over in memory order, so GL takes each D3DX row as a column. That transpose
    // turns a row-vector matrix into the matching column-vector one.
    glUniformMatrix4fv(scene.faces.worldViewProjection, 1, GL_FALSE, &p.worldViewProjection.m[0][0]);
    glUniform4fv(scene.faces.eyePosition, 1, &p.eyeInFace.x);
    glUniform4fv(scene.faces.light, 1, &p.light.x);
    for (const FaceSampler& sampler : scene.faceSamplers) {
      glActiveTexture(GL_TEXTURE0 + sampler.unit);
      glBindTexture(GL_TEXTURE_2D, scene.textures.Named(sampler.texture, face));
    }
    // The null pointer is an offset of zero into the element buffer recorded in faceArray.
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
  }
  // The thumbnails and the text bind their textures without choosing a unit, so unit 0 must be
  // active. Its sampler is replaced as well, or the face filters would still apply to them.
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, scene.pointSampler);
}

void DrawThumbnails(Scene& scene) {
  glUseProgram(scene.thumbnails.program);
  glUniform4f(scene.thumbnails.viewport, 0, 0, kWidth, kHeight);
  glBindVertexArray(scene.thumbnailArray);
  const GLuint maps[3] = {scene.textures.depth[0], scene.textures.color[0], scene.textures.normal[0]};
  for (int k = 0; k < 3; ++k) {
    glBindTexture(GL_TEXTURE_2D, maps[k]);
    glDrawArrays(GL_TRIANGLE_FAN, k * 4, 4);
  }
}

void DrawOverlay(Scene& scene, const std::string& statistics) {
  std::vector<TextVertex> vertices;
  float y = float(kHeight);
  const std::string help = "Use arrow keys to rotate object";  // the demo's first overlay line
  const std::string* const lines[3] = {&help, &scene.device, &statistics};
  for (const std::string* line : lines) {
    // The three lines land at y = 430, 410 and 390, the positions SceneApp's overlay gives for
    // this height.
    y -= 20.0f;
    scene.overlay.Lay(2.0f, y, kOverlayColour, *line, vertices);
  }
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glUseProgram(scene.text.program);
  glUniform4f(scene.text.viewport, 0, 0, kWidth, kHeight);
  glBindVertexArray(scene.textArray);
  glBindBuffer(GL_ARRAY_BUFFER, scene.textBuffer);
  // New storage each frame fits whatever number of vertices the text needs, and lets the driver
  // keep the old data for a frame still being drawn.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(TextVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBindTexture(GL_TEXTURE_2D, scene.overlay.Atlas());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  // Blending is on for the text alone, so the next frame's faces overwrite what lies beneath them.
  glDisable(GL_BLEND);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: direct_gl_frame FRAMES [FIRST_FRAME.png]\n");
    return 2;
  }
  const std::string assets = ".";
  // Text that is not a number gives 0, in which case no frame is drawn and the program still
  // returns 0.
  const long frames = std::strtol(argv[1], nullptr, 10);
  GlFrameTarget target;
  Scene scene;
  // Create must come first: SetUp makes GL objects and needs the current context.
  if (!target.Create(kWidth, kHeight) || !SetUp(scene, assets)) return 1;
  FrameReader reader(target, argc > 2 ? argv[2] : "");
  // The statistics line is empty on the first frame and appears after a second, as in the demo.
  const auto start = std::chrono::steady_clock::now();
  for (long frame = 0; frame < frames; ++frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, kWidth, kHeight);
    // The same colour as SceneApp's 0x04004080, with each byte divided by 255.
    glClearColor(0.0f, 64 / 255.0f, 128 / 255.0f, 4 / 255.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawFaces(scene);
    DrawThumbnails(scene);
    const bool secondPassed = std::chrono::steady_clock::now() - start > std::chrono::seconds(1);
    // Both conditions are needed: a first frame that takes over a second to reach this point still
    // shows the first statistics line.
    DrawOverlay(scene, frame > 0 && secondPassed ? scene.laterStatistics : scene.firstStatistics);
    reader.Present();
  }
  // The last frame is still waiting in its slot here. With FRAMES = 1 this is the only read, so
  // the PNG depends on it.
  reader.Finish();
  return 0;
}
