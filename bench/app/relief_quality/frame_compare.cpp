/*
 * Measures how far a rendered frame is from a reference and saves frames as BMP files. Compare
 * makes one pass over the pixels, adding squared channel errors to a whole-frame sum and, where
 * the reference shows the box, to a second sum; Psnr then turns both into decibels. Both frames
 * must have the same size, since one index serves both and nothing checks it.
 */
#include "frame_compare.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kThumbnailsRight = 128, kThumbnailsBottom = 3 * 128;  // the three 128-pixel maps
constexpr int kOverlayRows = 64;                                     // three text lines of 20 rows

// Sums over the three low bytes and ignores the top one: 0x102030 against 0x102233 gives 9 + 4 + 0
// = 13.
double SquaredError(uint32_t a, uint32_t b) {
  double sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    double d = double((a >> shift) & 0xFF) - double((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

// A mean squared error of 65.025 gives 30 dB. No values at all also gives infinity, so read the
// box figure together with boxPixels.
double Psnr(double squaredErrors, long values) {
  if (values == 0 || squaredErrors == 0) return std::numeric_limits<double>::infinity();
  return 10.0 * std::log10(255.0 * 255.0 / (squaredErrors / double(values)));
}

bool InFixedArea(const Frame& frame, int x, int y) {
  return (x < kThumbnailsRight && y < kThumbnailsBottom) || y >= frame.height - kOverlayRows;
}

}  // namespace

FrameDifference Compare(const Frame& frame, const Frame& reference, uint32_t background) {
  double frameErrors = 0, boxErrors = 0;
  long boxPixels = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      size_t at = size_t(y) * size_t(frame.width) + size_t(x);
      double error = SquaredError(frame.pixels[at], reference.pixels[at]);
      frameErrors += error;
      // The reference alone decides what counts as box, so a pixel missing from the other frame
      // still counts as an error.
      if ((reference.pixels[at] & 0xFFFFFF) != (background & 0xFFFFFF) && !InFixedArea(frame, x, y)) {
        boxErrors += error;
        ++boxPixels;
      }
    }
  }
  FrameDifference difference;
  difference.boxPixels = boxPixels;
  // Each pixel contributed three channel errors, hence three values per pixel.
  difference.boxPsnr = Psnr(boxErrors, boxPixels * 3);
  difference.framePsnr = Psnr(frameErrors, long(frame.pixels.size()) * 3);
  return difference;
}

bool WriteBmp(const Frame& frame, const std::string& path) {
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = frame.width;
  info.biHeight = -frame.height;  // top-down rows
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  info.biSizeImage = DWORD(frame.pixels.size() * 4);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + info.biSizeImage;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(&header, sizeof header, 1, file) == 1 && std::fwrite(&info, sizeof info, 1, file) == 1 &&
                 std::fwrite(frame.pixels.data(), 4, frame.pixels.size(), file) == frame.pixels.size();
  // fclose comes first so that the file is closed even after a failed write, and its result
  // catches errors in flushing buffered data.
  return std::fclose(file) == 0 && written;
}
