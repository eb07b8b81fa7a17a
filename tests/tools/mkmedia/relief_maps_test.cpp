/*
 * Checks how grey depth maps become encoded normals, what maps each material gets, and the bytes
 * of a written BMP file. The normal tests build small square images with DepthImage and turn the
 * resulting bytes back into vector components with Component. The material tests walk the faces
 * from 0 to kMaterialCount - 1. Row 0 is the top of an image throughout, while the file stores the
 * bottom row first.
 */
#include "relief_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace mkmedia {
namespace {

// `depth` is a plain function pointer, so its lambdas cannot capture. It must return 0 to 1, as
// the byte would wrap beyond that; 0.5 gives 127.5, which rounds to 128.
Image DepthImage(int size, float (*depth)(int x, int y)) {
  Image image(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const uint8_t d = uint8_t(std::lround(depth(x, y) * 255));
      image.At(x, y) = {d, d, d};
    }
  return image;
}

// Maps 0 to -1 and 255 to +1. No byte decodes to exactly 0: 128 gives about 0.004.
float Component(uint8_t encoded) { return float(encoded) / 255 * 2 - 1; }

TEST(NormalsFromDepth, AFlatDepthMapPointsStraightOut) {
  const Image normal = NormalsFromDepth(DepthImage(16, [](int, int) { return 0.5f; }));
  for (const Rgb& n : normal.pixels) EXPECT_EQ(n, (Rgb{128, 128, 255}));
}

// The surface height is minus the depth, so the normal leans toward where the depth grows.
TEST(NormalsFromDepth, TheNormalLeansTowardTheDeeperSide) {
  struct Case {
    const char* slope;
    float (*depth)(int x, int y);
    int signX, signY;  // expected signs of the normal's x (along u) and y (up the face)
  };
  const Case cases[] = {
      {"deeper to the right", [](int x, int) { return x < 16 ? 0.0f : 0.5f; }, +1, 0},
      {"deeper to the left", [](int x, int) { return x < 16 ? 0.5f : 0.0f; }, -1, 0},
      {"deeper downwards", [](int, int y) { return y < 16 ? 0.0f : 0.5f; }, 0, -1},
      {"deeper upwards", [](int, int y) { return y < 16 ? 0.5f : 0.0f; }, 0, +1},
  };
  for (const Case& c : cases) {
    // The pixel read lies right at the step, which runs between 15 and 16. Rows grow downwards but
    // the normal's y points up, hence -1 for "deeper downwards".
    const Rgb n = NormalsFromDepth(DepthImage(32, c.depth)).At(16, 16);
    // The band of 0.05 lets the 0.004 of an encoded zero count as no lean.
    auto sign = [](float v) { return v > 0.05f ? 1 : v < -0.05f ? -1 : 0; };
    EXPECT_EQ(sign(Component(n.r)), c.signX) << c.slope;
    EXPECT_EQ(sign(Component(n.g)), c.signY) << c.slope;
    EXPECT_GT(Component(n.b), 0.0f) << c.slope;
  }
}

TEST(NormalsFromDepth, EncodesUnitVectors) {
  const Image normal = NormalsFromDepth(DepthImage(32, [](int x, int y) { return float((x * 7 + y * 3) % 32) / 32; }));
  for (const Rgb& n : normal.pixels) {
    const float length = std::sqrt(Component(n.r) * Component(n.r) + Component(n.g) * Component(n.g) +
                                   Component(n.b) * Component(n.b));
    // Rounding to a byte moves a component by at most 1/255, or about 0.007 in length over all
    // three, well inside the tolerance.
    EXPECT_NEAR(length, 1.0f, 0.02f);
  }
}

TEST(MakeReliefMaps, TheNormalMapIsTheOneDerivedFromTheDepthMap) {
  for (int face = 0; face < kMaterialCount; ++face) {
    const ReliefMaps maps = MakeReliefMaps(MaterialOfFace(face), 64);
    // The match is exact, so the normals have to agree with the depth map as returned, already
    // rounded to bytes.
    EXPECT_EQ(maps.normal.pixels, NormalsFromDepth(maps.depth).pixels) << MaterialOfFace(face).name;
  }
}

TEST(MakeReliefMaps, SixMaterialsWithReliefAndDistinctMaps) {
  std::set<std::vector<uint8_t>> depths, colours;
  for (int face = 0; face < kMaterialCount; ++face) {
    const ReliefMaps maps = MakeReliefMaps(MaterialOfFace(face), 256);
    std::vector<uint8_t> depth, colour;
    std::set<uint8_t> levels;
    for (const Rgb& p : maps.depth.pixels) {
      depth.push_back(p.r);
      levels.insert(p.r);
      EXPECT_TRUE(p.r == p.g && p.g == p.b) << "depth maps are grey";
    }
    for (const Rgb& p : maps.colour.pixels) colour.insert(colour.end(), {p.r, p.g, p.b});
    // The set is sorted, so its ends are the shallowest and deepest levels, which must lie more
    // than 100 of 255 apart.
    EXPECT_GT(*levels.rbegin() - *levels.begin(), 100) << MaterialOfFace(face).name << " has too little relief";
    depths.insert(depth);
    colours.insert(colour);
  }
  // Equal maps would collapse into one entry, so a full count means that no two materials share a
  // map.
  EXPECT_EQ(depths.size(), size_t(kMaterialCount));
  EXPECT_EQ(colours.size(), size_t(kMaterialCount));
}

TEST(WriteBmp, WritesABottomUpTwentyFourBitFile) {
  Image image(3);  // rows of 9 bytes, padded to 12
  image.At(0, 0) = {10, 20, 30};
  image.At(2, 2) = {200, 100, 50};
  const std::string path = ::testing::TempDir() + "/mkmedia_three.bmp";
  ASSERT_TRUE(WriteBmp(image, path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 54 bytes of headers and three padded rows of 12 make 90.
  ASSERT_EQ(bytes.size(), 54u + 3 * 12);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(bytes[28], 24);  // bits per pixel
  // The first stored row is the image's bottom row; pixels are blue, green, red.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 54 + 6, bytes.begin() + 54 + 9), (std::vector<uint8_t>{50, 100, 200}));
  // The top row is stored third, at 2 * 12 = 24, and its first pixel takes bytes 24 to 26.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 54 + 24, bytes.begin() + 54 + 27), (std::vector<uint8_t>{30, 20, 10}));
  EXPECT_FALSE(WriteBmp(image, "/nonexistent-folder/x.bmp"));
}

}  // namespace
}  // namespace mkmedia
