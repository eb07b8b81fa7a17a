// Presents the back buffer, stretched over the client area as Direct3D presents a whole back
// buffer into a whole client area. On a software rasteriser a read-back makes the driver finish
// everything queued, so a frame kept in flight would only cost a copy: there Present reads the
// frame into the window at once, from the back buffer itself unless it is stretched, and leaves
// the pass that puts the pixels into the window's order to the window (display::
// PresentFrameInTwoSteps: a headless window runs it only for a frame something looks at). Elsewhere
// (a GPU) Present copies the frame on the rasteriser into a target of
// its own (one per frame in flight) and the window takes it when it needs it
// (display::PresentFrameLater): at the latest at the next Present, after that one has set its
// own frame going, so the CPU reads the previous frame while the rasteriser draws the next. The
// read goes straight into the window's rows, the one copy.
#pragma once

#include <windows.h>

#include "back_buffer.h"
#include "display/display.h"
#include "egl_context.h"
#include "gl.h"

namespace platform::d3d9 {

class PresentReader {
 public:
  explicit PresentReader(EglContext& context) : context_(context) {}
  // Writes the frames still in flight into their windows; the context must still exist.
  ~PresentReader();
  PresentReader(const PresentReader&) = delete;
  PresentReader& operator=(const PresentReader&) = delete;

  // Sets the frame going at width × height and hands it to the window; binds framebuffers and
  // a renderbuffer behind the state cache.
  void Present(BackBuffer& source, HWND window, int width, int height);

  // Keeps frames in flight on a software rasteriser too, so that tests reach that path.
  static void KeepFramesInFlightForTesting(bool keep);

 private:
  struct InFlight {
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    int width = 0, height = 0;
    GLsync copied = nullptr;  // signalled when the rasteriser has drawn the frame and its copy
    HWND window = nullptr;    // while the window has still to take the frame
  };
  static constexpr int kFramesInFlight = 2;

  bool KeepsFramesInFlight();
  void PresentAtOnce(BackBuffer& source, HWND window, int width, int height);
  static void PrepareTarget(InFlight& frame, int width, int height);
  static void CopyFrame(BackBuffer& source, InFlight& frame);
  void WriteFrame(InFlight& frame, const display::PixelSurface& client);
  // Whether `framebuffer` is read as RGBA (else BGRA), the order the driver keeps it in.
  bool ReadsRgba(GLuint framebuffer);
  // Reads width × height of `framebuffer` into the client rows in that order; ToWindowOrder
  // then makes them the window's 0x00RRGGBB.
  static void ReadRows(GLuint framebuffer, int width, int height, bool rgba, const display::PixelSurface& client);
  static void ToWindowOrder(int width, int height, bool rgba, const display::PixelSurface& client);

  EglContext& context_;
  InFlight frames_[kFramesInFlight];
  int next_ = 0;
  bool rendererKnown_ = false, softwareRenderer_ = false;
  GLuint orderFramebuffer_ = 0;  // the framebuffer readsRgba_ was asked for
  bool readsRgba_ = false;
};

}  // namespace platform::d3d9
