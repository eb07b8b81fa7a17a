/*
 * Copies each finished frame into one of two renderbuffers and reads it back one frame later, so
 * the processor seldom waits for drawing just submitted. Present alternates the slots, and Finish
 * must follow the last Present to collect the remaining frame.
 */
#include "frame_reader.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

// The frame is held by reference, so it must outlive the reader and already have its size.
FrameReader::FrameReader(const GlFrameTarget& frame, std::string firstFramePng)
    : frame_(frame), firstFramePng_(std::move(firstFramePng)), pixels_(static_cast<size_t>(frame.width) * frame.height) {
  glGenFramebuffers(2, framebuffers_);
  glGenRenderbuffers(2, colors_);
  for (int i = 0; i < 2; ++i) {
    glBindRenderbuffer(GL_RENDERBUFFER, colors_[i]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, frame.width, frame.height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers_[i]);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors_[i]);
  }
}

void FrameReader::Present() {
  const int slot = next_;
  next_ ^= 1;
  if (inFlight_[slot]) Read(slot);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers_[slot]);
  glBlitFramebuffer(0, 0, frame_.width, frame_.height, 0, 0, frame_.width, frame_.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  copied_[slot] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // The flush submits the copy and its fence, since the later wait passes no flush flag of its
  // own.
  glFlush();
  inFlight_[slot] = true;
  // The second Present fills slot 1 and then reads slot 0, the first frame.
  if (inFlight_[next_]) Read(next_);
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
}

void FrameReader::Finish() {
  for (int slot : {next_, next_ ^ 1})
    if (inFlight_[slot]) Read(slot);
}

void FrameReader::Read(int slot) {
  inFlight_[slot] = false;
  glClientWaitSync(copied_[slot], 0, GL_TIMEOUT_IGNORED);
  glDeleteSync(copied_[slot]);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers_[slot]);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, frame_.width, frame_.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels_.data());
  if (firstFramePng_.empty()) return;
  std::vector<unsigned char> rgb(pixels_.size() * 3);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    // Pixels arrive as 0xAARRGGBB words, so red sits in bits 16 to 23.
    rgb[i * 3 + 0] = static_cast<unsigned char>(pixels_[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(pixels_[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(pixels_[i]);
  }
  stbi_write_png(firstFramePng_.c_str(), frame_.width, frame_.height, 3, rgb.data(), frame_.width * 3);
  // An empty name makes later reads return before the PNG step.
  firstFramePng_.clear();
}
