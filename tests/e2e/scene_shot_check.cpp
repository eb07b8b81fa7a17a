// Checks a capture of the demo's window for what a person would see.
//
//   scene_shot_check scene SHOT.png [TOP]           the faces in the middle, three thumbnails at
//                                                   the top left, three yellow lines at the bottom
//   scene_shot_check turned BEFORE.png AFTER.png [TOP]
//                                                   both are scenes and the faces area changed
//
// TOP is the number of rows above the client area in the capture (a window's menu strip); the
// client area is the 750 × 450 rectangle below it. Prints what it found; exits 1 on a failure.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Load demands at least this much below the menu strip, and the regions further down are laid out
// inside it, which is what lets At index without a bounds check.
constexpr int kClientWidth = 750;
constexpr int kClientHeight = 450;

struct Rgb {
  int r, g, b;
};
constexpr Rgb kClearColour = {0x00, 0x40, 0x80};

struct Region {
  int left, top, width, height;
};

class Shot {
 public:
  // Asks stb for 3 channels whatever the PNG holds, so an alpha channel is dropped and each pixel
  // takes 3 bytes. Returns false both for an unreadable file and for a capture too small for the
  // client area: with a top of 20 it needs 470 rows. A larger capture is accepted, and the surplus
  // on the right and at the bottom is not looked at.
  bool Load(const char* path, int top) {
    int channels = 0;
    unsigned char* pixels = stbi_load(path, &width, &height, &channels, 3);
    if (pixels == nullptr) return false;
    data.assign(pixels, pixels + size_t(width) * size_t(height) * 3);
    stbi_image_free(pixels);
    this->top = top;
    return width >= kClientWidth && height >= top + kClientHeight;
  }
  // A pixel of the client area.
  Rgb At(int x, int y) const {
    // Rows are packed without padding. In a capture 750 wide with top 20, client pixel (2, 0)
    // starts at byte (20 * 750 + 2) * 3 = 45006.
    const unsigned char* p = &data[(size_t(y + top) * size_t(width) + size_t(x)) * 3];
    return {p[0], p[1], p[2]};
  }
  int width = 0, height = 0;

 private:
  std::vector<unsigned char> data;
  int top = 0;
};

// Allows 6 steps either way in each channel, so green passes from 58 to 70 and blue from 122 to
// 134.
bool IsClearColour(Rgb c) {
  return std::abs(c.r - kClearColour.r) <= 6 && std::abs(c.g - kClearColour.g) <= 6 && std::abs(c.b - kClearColour.b) <= 6;
}
// Looser than pure yellow, so glyph edges partly blended with what lies behind them still count:
// (170, 190, 40) passes. The clear colour fails on red alone.
bool IsYellow(Rgb c) { return c.r >= 160 && c.g >= 160 && c.b <= 90; }

// The share, from 0 to 1, of the region's pixels that pass the test. The region must lie in the
// client area and have a non-zero size, since its area is the divisor.
template <typename Test>
double Fraction(const Shot& shot, Region region, Test test) {
  int hits = 0;
  for (int y = region.top; y < region.top + region.height; ++y)
    for (int x = region.left; x < region.left + region.width; ++x) hits += test(shot.At(x, y)) ? 1 : 0;
  return double(hits) / double(region.width * region.height);
}

// The average colour, each channel summed separately and rounded down by the integer division.
Rgb Mean(const Shot& shot, Region region) {
  long r = 0, g = 0, b = 0;
  for (int y = region.top; y < region.top + region.height; ++y)
    for (int x = region.left; x < region.left + region.width; ++x) {
      const Rgb c = shot.At(x, y);
      r += c.r, g += c.g, b += c.b;
    }
  const long n = long(region.width) * region.height;
  return {int(r / n), int(g / n), int(b / n)};
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Columns 315 to 434 and rows 165 to 284, the centre of the client area.
const Region kFaces = {kClientWidth / 2 - 60, kClientHeight / 2 - 60, 120, 120};
const Region kBackground = {kClientWidth - 50, 10, 40, 40};
// Thumbnails are stacked 128 rows apart, and 4 pixels are trimmed from each side so that edge
// pixels do not matter: thumbnail 2 is sampled in rows 260 to 379.
Region Thumbnail(int k) { return {4, 128 * k + 4, 120, 120}; }
// The band of the k-th overlay line counted from the bottom (0: the hint line).
Region OverlayLine(int k) { return {0, kClientHeight - 20 * (k + 1), 320, 18}; }

class Checker {
 public:
  // Prints and carries on after a failure, so one run reports the remaining expectations too. Once
  // set, `failed` is not cleared by a later success.
  void Expect(bool condition, const std::string& what) {
    std::printf("%s: %s\n", condition ? "ok" : "FAIL", what.c_str());
    failed = failed || !condition;
  }
  bool failed = false;
};

void CheckScene(Checker& check, const Shot& shot, const char* name) {
  const std::string prefix = std::string(name) + ": ";
  const double faces = Fraction(shot, kFaces, [](Rgb c) { return !IsClearColour(c); });
  check.Expect(faces > 0.9, prefix + "the middle is not the clear colour (" + std::to_string(faces) + ")");
  const double background = Fraction(shot, kBackground, IsClearColour);
  // Comparing with exactly 1.0 is sound because 1600 hits over 1600 pixels divide without
  // rounding; a single stray pixel fails it.
  check.Expect(background == 1.0, prefix + "the top right corner is the clear colour (" + std::to_string(background) + ")");
  const double noYellow = Fraction(shot, kBackground, [](Rgb c) { return !IsYellow(c); });
  check.Expect(noYellow == 1.0, prefix + "no yellow away from the overlay");
  Rgb means[3];
  for (int k = 0; k < 3; ++k) {
    const double covered = Fraction(shot, Thumbnail(k), [](Rgb c) { return !IsClearColour(c); });
    check.Expect(covered > 0.95, prefix + "thumbnail " + std::to_string(k) + " covers its square (" + std::to_string(covered) + ")");
    means[k] = Mean(shot, Thumbnail(k));
  }
  // The modulo closes the ring, giving the pairs 0-1, 1-2 and 2-0. Comparing means catches the
  // same picture drawn in two places, which the coverage check above would accept.
  for (int k = 0; k < 3; ++k)
    check.Expect(Distance(means[k], means[(k + 1) % 3]) > 30,
                 prefix + "thumbnails " + std::to_string(k) + " and " + std::to_string((k + 1) % 3) + " differ");
  for (int k = 0; k < 3; ++k) {
    // Text covers little of its band: 3% of 320 x 18 pixels is 172.8, so 173 yellow pixels are
    // enough.
    const double yellow = Fraction(shot, OverlayLine(k), IsYellow);
    check.Expect(yellow > 0.03, prefix + "overlay line " + std::to_string(k) + " from the bottom is yellow text (" +
                                    std::to_string(yellow) + ")");
  }
}

// Both shots are read at the same client coordinates. A pixel counts as changed only when its
// distance exceeds 24, so a shift of 8 in each channel is still ignored.
double ChangedFraction(const Shot& before, const Shot& after, Region region) {
  int changed = 0;
  for (int y = region.top; y < region.top + region.height; ++y)
    for (int x = region.left; x < region.left + region.width; ++x)
      changed += Distance(before.At(x, y), after.At(x, y)) > 24 ? 1 : 0;
  return double(changed) / double(region.width * region.height);
}

int Usage() {
  std::fprintf(stderr, "usage: scene_shot_check scene SHOT.png [TOP] | turned BEFORE.png AFTER.png [TOP]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string mode = argv[1];
  Checker check;
  if (mode == "scene") {
    Shot shot;
    // The comma operator prints the message and makes 1 the exit status.
    if (!shot.Load(argv[2], argc > 3 ? std::atoi(argv[3]) : 0)) return std::printf("FAIL: cannot read %s\n", argv[2]), 1;
    CheckScene(check, shot, "shot");
  } else if (mode == "turned" && argc >= 4) {
    const int top = argc > 4 ? std::atoi(argv[4]) : 0;
    Shot before, after;
    if (!before.Load(argv[2], top) || !after.Load(argv[3], top)) return std::printf("FAIL: cannot read the shots\n"), 1;
    CheckScene(check, before, "before");
    CheckScene(check, after, "after");
    // Wider than kFaces, because a turning shape changes most visibly at its outline. 5% of 300 x
    // 300 means more than 4500 changed pixels.
    const Region wide = {kClientWidth / 2 - 150, kClientHeight / 2 - 150, 300, 300};
    const double changed = ChangedFraction(before, after, wide);
    check.Expect(changed > 0.05, "the faces changed (" + std::to_string(changed) + " of the middle)");
    // The start of the hint line, left of where the box can reach.
    const Region hintStart = {0, kClientHeight - 20, 160, 18};
    const double hint = ChangedFraction(before, after, hintStart);
    // Under 2% of 160 x 18 pixels allows at most 57 to differ. Together with the check above, this
    // tells a turned scene from one that changed as a whole.
    check.Expect(hint < 0.02, "the hint line stayed (" + std::to_string(hint) + " changed)");
  } else {
    return Usage();
  }
  return check.failed ? 1 : 0;
}
