// The twin's read-back of every frame, pipelined as the runtime's Present is on a GPU: the
// frame is copied on the rasteriser into one of two targets and read into memory at the next
// frame, after that one has been set going.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gl_frame_target.h"

class FrameReader {
 public:
  // The first frame read is also written to `firstFramePng` (RGB) unless that is empty.
  FrameReader(const GlFrameTarget& frame, std::string firstFramePng);
  void Present();
  // Reads the frame still in flight.
  void Finish();

 private:
  void Read(int slot);

  const GlFrameTarget& frame_;
  std::string firstFramePng_;
  GLuint framebuffers_[2] = {}, colors_[2] = {};
  bool inFlight_[2] = {};
  GLsync copied_[2] = {};
  int next_ = 0;
  std::vector<uint32_t> pixels_;
};
