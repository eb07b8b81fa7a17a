// Reads the back buffer for presentation, stretched over the client area as Direct3D presents
// a whole back buffer into a whole client area, as 0x00RRGGBB rows top-down.
#pragma once

#include <cstdint>
#include <vector>

#include "back_buffer.h"
#include "gl.h"

namespace platform::d3d9 {

class PresentReader {
 public:
  PresentReader() = default;
  ~PresentReader();
  PresentReader(const PresentReader&) = delete;
  PresentReader& operator=(const PresentReader&) = delete;

  // The frame at width × height; binds framebuffers and a renderbuffer behind the state cache.
  const std::vector<uint32_t>& Read(BackBuffer& source, int width, int height);

 private:
  void PrepareTarget(int width, int height);

  std::vector<uint32_t> pixels_;
  GLuint framebuffer_ = 0;  // the stretched frame, made when the sizes first differ
  GLuint colorBuffer_ = 0;
  int targetWidth_ = 0, targetHeight_ = 0;
};

}  // namespace platform::d3d9
