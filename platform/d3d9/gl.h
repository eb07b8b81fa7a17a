// The one place that includes EGL and OpenGL (core profile prototypes from libOpenGL).
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <EGL/egl.h>
#include <EGL/eglext.h>
