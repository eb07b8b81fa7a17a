// The twin's three GL programs: the faces' from the GLSL the effect path wrote, and the two
// the runtime's fixed function generates for the thumbnails (texture only) and the overlay text
// (texture times diffuse, 8-bit alpha test), written out as the runtime writes them.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <string>

// Vertex attribute locations shared by the programs and the vertex arrays.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kTexCoordAttribute = 1;
constexpr GLuint kDiffuseAttribute = 2;

struct FaceProgram {
  GLuint program = 0;
  GLint worldViewProjection = -1, eyePosition = -1, light = -1, positionFix = -1;
};

struct ScreenProgram {  // pre-transformed (XYZRHW) vertices
  GLuint program = 0;
  GLint viewport = -1;
};

// Null program (and a message on standard error) when a stage does not compile or link.
FaceProgram BuildFaceProgram(const std::string& assets);
ScreenProgram BuildThumbnailProgram();
ScreenProgram BuildTextProgram();
