// Reads the demo's overlay in a capture of its window: renders each expected text headless with
// the overlay's own font (TextureFont, Arial 12 bold, as the scene draws it) and looks for that
// exact glyph pattern in the overlay band of the capture (the lowest kOverlayRows rows).
//
//   overlay_check [--line-start] [--line N] SHOT.png TEXT...
//
// A text is found where every fully covered pixel of its rendering is overlay yellow in the
// capture and every uncovered pixel inside its box is not; partly covered edge pixels are not
// looked at. The texture font draws glyphs texel for texel, so a text drawn anywhere on a pixel
// column gives the same pattern, and one other glyph ("750x450" against "760x450") breaks it.
// --line-start: the text must begin a line (its ink at the overlay's left margin).
// --line N: the text must be on the Nth line from the bottom (0 the hint, 1 the device line,
// 2 the statistics line), each kLineRows rows high above the capture's bottom edge.
// Exits 0 when every text is found, 1 when one is not (saying how close it came), 2 on bad use.
#include <windows.h>
#include <d3d9.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "back_buffer_pixels.h"
#include "display/backend.h"
#include "headless_device.h"
#include "texture_font.h"

namespace {

// What the scene draws its overlay with (app/scene_app.h, app/scene_render.cpp).
constexpr const char* kOverlayFace = "Arial";
constexpr DWORD kOverlayPoints = 12;
constexpr DWORD kOverlayFlags = FontBold;
constexpr float kOverlayLeft = 2.0f;
constexpr int kOverlayRows = 80;  // three lines of 20 rows above the bottom, and some slack
constexpr int kLineRows = 20;

constexpr UINT kRenderWidth = 1024;
constexpr UINT kRenderHeight = 32;
constexpr float kRenderTop = 6.0f;

struct Rgb {
  int r = 0, g = 0, b = 0;
};
Rgb Unpack(uint32_t pixel) { return {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)}; }

// Overlay yellow at full coverage, and anything a text's uncovered pixel may not be.
bool IsInk(Rgb c) { return c.r >= 200 && c.g >= 200 && c.b <= 80; }
bool LooksLikeInk(Rgb c) { return c.r >= 150 && c.g >= 150 && c.b <= 120; }

struct Template {
  std::vector<POINT> ink;    // fully covered pixels, relative to the box's top-left corner
  std::vector<POINT> empty;  // uncovered pixels inside the box
  int left = 0;              // the box's column in the rendering (where x = kOverlayLeft put it)
  int top = 0;               // the box's row below where the text was drawn
  int width = 0, height = 0;
};

// A capture, kept as the two classes of pixel the search asks about.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> ink, inkLike;
  bool Ink(int x, int y) const { return ink[size_t(y) * size_t(width) + size_t(x)] != 0; }
  bool InkLike(int x, int y) const { return inkLike[size_t(y) * size_t(width) + size_t(x)] != 0; }
};

class HeadlessFont {
 public:
  bool Open() {
    test_fixtures::UseHeadlessDisplay();
    window = reinterpret_cast<HWND>(uintptr_t{0x0C4E});
    if (!test_fixtures::OpenBackendWindow(window, "overlay check", kRenderWidth, kRenderHeight)) return false;
    direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!direct3d) return false;
    if (FAILED(test_fixtures::CreateWindowedDevice(direct3d, D3DDEVTYPE_HAL, window, kRenderWidth, kRenderHeight,
                                                   &device)))
      return false;
    return SUCCEEDED(font.CreateDeviceObjects(device)) && SUCCEEDED(font.RestoreVideoObjects());
  }
  ~HeadlessFont() {
    font.InvalidateVideoObjects();
    font.DestroyDeviceObjects();
    if (device) device->Release();
    if (direct3d) direct3d->Release();
    if (window) platform::display::DestroyBackendWindow(window);
  }

  // The text in overlay yellow on black, as the scene draws it at the overlay's left margin.
  std::vector<uint32_t> Render(const char* text) {
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    device->BeginScene();
    font.DrawString(kOverlayLeft, kRenderTop, 0xFFFFFF00, text, 0);
    device->EndScene();
    return test_fixtures::ReadBackBuffer(device, kRenderWidth, kRenderHeight);
  }

 private:
  HWND window = nullptr;
  IDirect3D9* direct3d = nullptr;
  IDirect3DDevice9* device = nullptr;
  TextureFont font{kOverlayFace, kOverlayPoints, kOverlayFlags};
};

bool MakeTemplate(const std::vector<uint32_t>& rendering, Template* made) {
  if (rendering.size() != size_t(kRenderWidth) * kRenderHeight) return false;
  int left = int(kRenderWidth), top = int(kRenderHeight), right = 0, bottom = 0;
  for (UINT y = 0; y < kRenderHeight; ++y)
    for (UINT x = 0; x < kRenderWidth; ++x)
      if (rendering[y * kRenderWidth + x] != 0) {
        left = std::min(left, int(x)), top = std::min(top, int(y));
        right = std::max(right, int(x) + 1), bottom = std::max(bottom, int(y) + 1);
      }
  if (right <= left) return false;
  made->left = left;
  made->top = top - static_cast<int>(kRenderTop);
  made->width = right - left;
  made->height = bottom - top;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const Rgb c = Unpack(rendering[size_t(y) * kRenderWidth + size_t(x)]);
      const POINT at{x - left, y - top};
      if (c.r == 0 && c.g == 0) made->empty.push_back(at);
      else if (IsInk(c)) made->ink.push_back(at);
    }
  return !made->ink.empty();
}

bool LoadImage(const char* path, Image* image) {
  int channels = 0;
  unsigned char* data = stbi_load(path, &image->width, &image->height, &channels, 3);
  if (!data) return false;
  const size_t count = size_t(image->width) * size_t(image->height);
  image->ink.resize(count);
  image->inkLike.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const Rgb c{data[3 * i], data[3 * i + 1], data[3 * i + 2]};
    image->ink[i] = IsInk(c);
    image->inkLike[i] = LooksLikeInk(c);
  }
  stbi_image_free(data);
  return true;
}

// Pixels of the template the capture disagrees with when its box sits at (x, y); stops
// counting past `limit`.
size_t Mismatches(const Image& shot, const Template& text, int x, int y, size_t limit) {
  size_t wrong = 0;
  for (const POINT& p : text.ink)
    if (!shot.Ink(x + p.x, y + p.y) && ++wrong > limit) return wrong;
  for (const POINT& p : text.empty)
    if (shot.InkLike(x + p.x, y + p.y) && ++wrong > limit) return wrong;
  return wrong;
}

struct Search {
  bool found = false;
  int x = 0, y = 0;
  size_t fewestWrong = SIZE_MAX;
};

// Every place the text may sit in the overlay band, until the visit says stop.
struct Where {
  bool lineStart = false;
  int line = -1;  // any
};

template <typename Visit>
void ForEachPlace(const Image& shot, const Template& text, Where where, Visit visit) {
  // The rendering's box sits kRenderTop rows below where the text was drawn, plus its own top.
  // Every place keeps the whole box inside the capture, however small the capture is.
  const int lineTop = where.line < 0 ? 0 : shot.height - kLineRows * (where.line + 1);
  const int firstRow = std::max(0, where.line < 0 ? shot.height - kOverlayRows : lineTop + text.top);
  const int lastRow = std::min(where.line < 0 ? shot.height : firstRow, shot.height - text.height);
  const bool lineStart = where.lineStart;
  const int firstColumn = lineStart ? text.left : 0;
  const int lastColumn = std::min(lineStart ? text.left : shot.width, shot.width - text.width);
  for (int y = firstRow; y <= lastRow; ++y)
    for (int x = firstColumn; x <= lastColumn; ++x)
      if (!visit(x, y)) return;
}

Search FindInOverlay(const Image& shot, const Template& text, Where where) {
  Search search;
  ForEachPlace(shot, text, where, [&](int x, int y) {
    if (Mismatches(shot, text, x, y, 0) != 0) return true;
    search = {true, x, y, 0};
    return false;
  });
  if (search.found) return search;
  // For the report only: the closest among the places where the first ink pixel is ink.
  const POINT first = text.ink.front();
  ForEachPlace(shot, text, where, [&](int x, int y) {
    if (!shot.Ink(x + first.x, y + first.y)) return true;
    const size_t wrong = Mismatches(shot, text, x, y, search.fewestWrong);
    if (wrong < search.fewestWrong) search.fewestWrong = wrong, search.x = x, search.y = y;
    return true;
  });
  return search;
}

int Usage() {
  std::fprintf(stderr, "usage: overlay_check [--line-start] [--line 0|1|2] SHOT.png TEXT...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int next = 1;
  Where where;
  for (; next < argc && argv[next][0] == '-' && argv[next][1] == '-'; ++next) {
    if (std::strcmp(argv[next], "--line-start") == 0) {
      where.lineStart = true;
    } else if (std::strcmp(argv[next], "--line") == 0 && next + 1 < argc) {
      where.line = std::atoi(argv[++next]);
      if (where.line < 0 || where.line > 2) return Usage();
    } else {
      return Usage();
    }
  }
  if (argc - next < 2) return Usage();
  const char* shotPath = argv[next++];
  Image shot;
  if (!LoadImage(shotPath, &shot)) return std::printf("FAIL: cannot read %s\n", shotPath), 1;
  HeadlessFont font;
  if (!font.Open()) return std::printf("FAIL: no headless device for the overlay font\n"), 1;
  int status = 0;
  for (; next < argc; ++next) {
    Template text;
    if (!MakeTemplate(font.Render(argv[next]), &text)) {
      std::printf("FAIL: \"%s\" draws nothing to look for\n", argv[next]);
      return 2;
    }
    if (text.width > shot.width || text.height > std::min(shot.height, kOverlayRows)) {
      std::printf("FAIL: \"%s\" does not fit in the %dx%d capture's overlay\n", argv[next], shot.width, shot.height);
      status = 1;
      continue;
    }
    const Search search = FindInOverlay(shot, text, where);
    if (search.found) {
      std::printf("found \"%s\" at (%d, %d) of %dx%d\n", argv[next], search.x, search.y, shot.width, shot.height);
    } else if (search.fewestWrong == SIZE_MAX) {
      std::printf("FAIL: \"%s\" is not in the overlay of %s (%dx%d); no ink where it would begin\n", argv[next],
                  shotPath, shot.width, shot.height);
      status = 1;
    } else {
      std::printf("FAIL: \"%s\" is not in the overlay of %s (%dx%d); closest at (%d, %d) with %zu of %zu pixels wrong\n",
                  argv[next], shotPath, shot.width, shot.height, search.x, search.y, search.fewestWrong,
                  text.ink.size() + text.empty.size());
      status = 1;
    }
  }
  return status;
}
