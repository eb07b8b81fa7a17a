// Frames as 32-bit 0x00RRGGBB pixels, compared as PSNR over the relief (the pixels the box
// covers in the reference), and written as BMP files to be looked at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // rows top-down
};

struct FrameDifference {
  double boxPsnr = 0;    // dB over the box's pixels; infinite when they are equal
  double framePsnr = 0;  // dB over the whole frame
  long boxPixels = 0;
};

// `background` is the clear colour; the thumbnails and the overlay band, the same in both
// frames, are left out of the box's pixels.
FrameDifference Compare(const Frame& frame, const Frame& reference, uint32_t background);
bool WriteBmp(const Frame& frame, const std::string& path);
