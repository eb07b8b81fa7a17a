#include "present_reader.h"

#include <algorithm>
#include <cstdint>

namespace platform::d3d9 {
namespace {

// The window holds 0x00RRGGBB. GL reads the frame in the order the driver keeps it (its
// implementation read format), as that order costs it a copy and any other a conversion per
// pixel (llvmpipe keeps R8G8B8A8: reading it as BGRA cost its own swizzle loop about 0.3 ms a
// frame at 750 x 450); the pixels are put into the window's order here, together with clearing
// the alpha byte GL reads into each (a colour-masked clear on the rasteriser instead cost
// llvmpipe about 5 ms a frame at 4 and 15 threads).
// Asks about the bound read framebuffer.
bool PrefersRgbaReads() {
  GLint format = 0, type = 0;
  glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
  glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
  return format == GL_RGBA && type == GL_UNSIGNED_BYTE;
}

uint32_t WindowPixelOfBgra(uint32_t pixel) { return pixel & 0x00FFFFFFu; }

uint32_t WindowPixelOfRgba(uint32_t pixel) {  // bytes R, G, B, A: 0xAABBGGRR in a word
  return (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

template <uint32_t (*WindowPixel)(uint32_t)>
void ToWindowPixels(const display::PixelSurface& client, int columns, int rows) {
  for (int y = 0; y < rows; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(client.pixels) + static_cast<ptrdiff_t>(y) * client.pitch);
    for (int x = 0; x < columns; ++x) row[x] = WindowPixel(row[x]);
  }
}

bool keepFramesInFlightForTesting = false;

}  // namespace

PresentReader::~PresentReader() {
  for (InFlight& frame : frames_) {
    if (frame.window) display::FinishFrame(frame.window);
    if (frame.copied) glDeleteSync(frame.copied);  // a frame whose window went first
    glDeleteFramebuffers(1, &frame.framebuffer);
    glDeleteRenderbuffers(1, &frame.colorBuffer);
  }
}

void PresentReader::PrepareTarget(InFlight& frame, int width, int height) {
  if (frame.framebuffer && width == frame.width && height == frame.height) return;
  if (!frame.framebuffer) {
    glGenFramebuffers(1, &frame.framebuffer);
    glGenRenderbuffers(1, &frame.colorBuffer);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, frame.colorBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.framebuffer);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame.colorBuffer);
  frame.width = width;
  frame.height = height;
}

// The resolved back buffer, stretched when the sizes differ, into the frame's target.
void PresentReader::CopyFrame(BackBuffer& source, InFlight& frame) {
  const GLint sourceWidth = static_cast<GLint>(source.Width()), sourceHeight = static_cast<GLint>(source.Height());
  const bool sameSize = sourceWidth == frame.width && sourceHeight == frame.height;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.ResolvedFramebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.framebuffer);
  glBlitFramebuffer(0, 0, sourceWidth, sourceHeight, 0, 0, frame.width, frame.height, GL_COLOR_BUFFER_BIT,
                    sameSize ? GL_NEAREST : GL_LINEAR);
}

bool PresentReader::KeepsFramesInFlight() {
  if (!rendererKnown_) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    softwareRenderer_ = renderer && IsSoftwareRenderer(renderer);
    rendererKnown_ = true;
  }
  return !softwareRenderer_ || keepFramesInFlightForTesting;
}

void PresentReader::Present(BackBuffer& source, HWND window, int width, int height) {
  if (!KeepsFramesInFlight()) {
    PresentAtOnce(source, window, width, height);
    return;
  }
  InFlight& frame = frames_[next_];
  next_ = (next_ + 1) % kFramesInFlight;
  if (frame.window) display::FinishFrame(frame.window);  // its target is wanted again
  PrepareTarget(frame, width, height);
  CopyFrame(source, frame);
  frame.copied = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();  // the rasteriser starts on this frame now, not when someone waits for it
  frame.window = window;
  // The window's previous frame, if still in flight, is read now, while this one renders.
  display::PresentFrameLater(window, [this, &frame](const display::PixelSurface& client) { WriteFrame(frame, client); });
}

// The back buffer itself is read when no stretch is needed, else its stretched copy.
void PresentReader::PresentAtOnce(BackBuffer& source, HWND window, int width, int height) {
  GLuint framebuffer = source.ResolvedFramebuffer();
  if (static_cast<int>(source.Width()) != width || static_cast<int>(source.Height()) != height) {
    InFlight& target = frames_[0];
    if (target.window) display::FinishFrame(target.window);
    PrepareTarget(target, width, height);
    CopyFrame(source, target);
    framebuffer = target.framebuffer;
  }
  // The back buffer is drawn again next, so its pixels are read now; they are put into the
  // window's order only when someone needs the frame (never when headless and nothing looks).
  const bool rgba = ReadsRgba(framebuffer);
  display::PresentFrameInTwoSteps(
      window, [&](const display::PixelSurface& client) { ReadRows(framebuffer, width, height, rgba, client); },
      [width, height, rgba](const display::PixelSurface& client) { ToWindowOrder(width, height, rgba, client); });
}

void PresentReader::WriteFrame(InFlight& frame, const display::PixelSurface& client) {
  const EGLContext previous = eglGetCurrentContext();
  const EGLDisplay previousDisplay = eglGetCurrentDisplay();
  const EGLSurface previousDraw = eglGetCurrentSurface(EGL_DRAW), previousRead = eglGetCurrentSurface(EGL_READ);
  context_.MakeCurrent();
  // Waiting for this frame's fence alone leaves the rasteriser on the next one: a read of a
  // target still being drawn would make the driver finish everything queued.
  glClientWaitSync(frame.copied, 0, GL_TIMEOUT_IGNORED);
  glDeleteSync(frame.copied);
  frame.copied = nullptr;
  const bool rgba = ReadsRgba(frame.framebuffer);
  ReadRows(frame.framebuffer, frame.width, frame.height, rgba, client);
  ToWindowOrder(frame.width, frame.height, rgba, client);
  frame.window = nullptr;
  // A writer may run inside another device's calls (GDI drawing, a screenshot): its context goes back.
  if (previous != EGL_NO_CONTEXT && previous != eglGetCurrentContext())
    eglMakeCurrent(previousDisplay, previousDraw, previousRead, previous);
}

// The driver's answer costs about 10 us (llvmpipe), so it is kept for the framebuffer. A GL name
// used again for another framebuffer would only make reads slower: either order reads right.
bool PresentReader::ReadsRgba(GLuint framebuffer) {
  if (framebuffer == orderFramebuffer_) return readsRgba_;
  GLint readFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  orderFramebuffer_ = framebuffer;
  readsRgba_ = PrefersRgbaReads();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
  return readsRgba_;
}

void PresentReader::ReadRows(GLuint framebuffer, int width, int height, bool rgba,
                             const display::PixelSurface& client) {
  GLint readFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, client.pitch / 4);
  const int columns = std::min(width, client.width), rows = std::min(height, client.height);
  if (rgba)
    glReadPixels(0, 0, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE, client.pixels);
  else
    glReadPixels(0, 0, columns, rows, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, client.pixels);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
}

void PresentReader::ToWindowOrder(int width, int height, bool rgba, const display::PixelSurface& client) {
  const int columns = std::min(width, client.width), rows = std::min(height, client.height);
  if (rgba)
    ToWindowPixels<WindowPixelOfRgba>(client, columns, rows);
  else
    ToWindowPixels<WindowPixelOfBgra>(client, columns, rows);
}

void PresentReader::KeepFramesInFlightForTesting(bool keep) { keepFramesInFlightForTesting = keep; }

}  // namespace platform::d3d9
