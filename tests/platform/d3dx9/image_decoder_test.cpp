#include "image/image_decoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "test_images.h"

namespace platform::d3dx9 {
namespace {

const Rgba kColours[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}};

// Each row starts one colour later, so a flipped or shifted image cannot pass.
Rgba Pattern(int x, int y, int colours) { return kColours[(x + 2 * y) % colours]; }

Rgba PixelOf(const RgbaImage& image, UINT x, UINT y) {
  const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(ImageDecoder, ReadsBmpOfEachCommonDepthInBothRowOrders) {
  struct Case {
    int bits;
    int colours;
    D3DFORMAT fileFormat;
  } cases[] = {{1, 2, D3DFMT_X8R8G8B8}, {4, 5, D3DFMT_X8R8G8B8}, {8, 5, D3DFMT_X8R8G8B8},
               {16, 5, D3DFMT_X8R8G8B8}, {24, 5, D3DFMT_X8R8G8B8}, {32, 5, D3DFMT_A8R8G8B8}};
  for (const Case& c : cases) {
    for (bool topDown : {false, true}) {
      auto pattern = [&](int x, int y) { return Pattern(x, y, c.colours); };
      std::vector<uint8_t> file = MakeBmp(5, 3, c.bits, topDown, pattern);
      DecodedImage decoded;
      ASSERT_EQ(DecodeImage(file.data(), file.size(), 4096, decoded), S_OK) << c.bits << " bits";
      EXPECT_EQ(decoded.info.Width, 5u);
      EXPECT_EQ(decoded.info.Height, 3u);
      EXPECT_EQ(decoded.info.ImageFileFormat, D3DXIFF_BMP);
      EXPECT_EQ(decoded.info.Format, c.fileFormat) << c.bits << " bits";
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
          ASSERT_EQ(PixelOf(decoded.image, x, y), pattern(x, y)) << c.bits << " bits, top-down " << topDown << " at " << x << "," << y;
    }
  }
}

TEST(ImageDecoder, ReadsPngWithAlpha) {
  auto pattern = [](int x, int y) { return Rgba{uint8_t(x * 60), uint8_t(y * 80), 7, uint8_t(255 - x * 50)}; };
  std::vector<uint8_t> file = MakePng(4, 3, pattern);
  DecodedImage decoded;
  ASSERT_EQ(DecodeImage(file.data(), file.size(), 4096, decoded), S_OK);
  EXPECT_EQ(decoded.info.ImageFileFormat, D3DXIFF_PNG);
  EXPECT_EQ(decoded.info.Format, D3DFMT_A8R8G8B8);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(decoded.image, x, y), pattern(x, y));
}

std::vector<uint8_t> BmpClaiming(int32_t width, int32_t height) {
  std::vector<uint8_t> file = MakeBmp(4, 4, 24, false, [](int, int) { return kColours[0]; });
  for (int i = 0; i < 4; ++i) {
    file[18 + i] = uint8_t(uint32_t(width) >> (8 * i));
    file[22 + i] = uint8_t(uint32_t(height) >> (8 * i));
  }
  return file;
}

TEST(ImageDecoder, RefusesBadFilesAsInvalidData) {
  std::vector<uint8_t> good = MakeBmp(8, 8, 24, false, [](int x, int y) { return Pattern(x, y, 5); });
  std::vector<uint8_t> png = MakePng(8, 8, [](int x, int y) { return Pattern(x, y, 5); });
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    UINT maxDimension;
  } cases[] = {
      {"empty", {}, 4096},
      {"not an image", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, 4096},
      {"bmp header only", std::vector<uint8_t>(good.begin(), good.begin() + 54), 4096},
      {"bmp cut in the pixels", std::vector<uint8_t>(good.begin(), good.begin() + 100), 4096},
      {"png cut in half", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2), 4096},
      {"100000 x 100000", BmpClaiming(100000, 100000), 16384},
      {"past the device maximum", BmpClaiming(8192, 4), 4096},
      {"negative width", BmpClaiming(-4, 4), 4096},
      {"zero height", BmpClaiming(4, 0), 4096},
  };
  for (const Case& c : cases) {
    DecodedImage decoded;
    EXPECT_EQ(DecodeImage(c.bytes.data(), c.bytes.size(), c.maxDimension, decoded), D3DXERR_INVALIDDATA) << c.what;
    EXPECT_TRUE(decoded.image.pixels.empty()) << c.what;
  }
}

// A 3 x 2 uncompressed 24-bit TGA (bottom-up rows, B G R).
std::vector<uint8_t> MakeTga() {
  std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 24, 0};
  for (int i = 0; i < 6; ++i) tga.insert(tga.end(), {uint8_t(i * 40), 10, 200});
  return tga;
}

TEST(ImageDecoder, ReadsTgaAndRefusesOneCutShort) {
  std::vector<uint8_t> tga = MakeTga();
  DecodedImage decoded;
  ASSERT_EQ(DecodeImage(tga.data(), tga.size(), 4096, decoded), S_OK);
  EXPECT_EQ(decoded.info.ImageFileFormat, D3DXIFF_TGA);
  EXPECT_EQ(PixelOf(decoded.image, 0, 1), (Rgba{200, 10, 0, 255})) << "first stored pixel: bottom left";
  tga.resize(tga.size() - 1);
  EXPECT_EQ(DecodeImage(tga.data(), tga.size(), 4096, decoded), D3DXERR_INVALIDDATA);
}

// A baseline grey JPEG of `blocks` 8 x 8 blocks side by side: one quantiser value for every
// coefficient (a 16-bit table when it needs one), a DC difference of `dcBits` (in a category of
// `dcCategory` bits) in every block, so each block's DC is one difference above the last, and no
// AC coefficients. One-code Huffman tables 0: "0" is the DC category and "0" the end of block;
// the scan uses the tables `scanTables` names (DC id in the high nibble, AC id in the low one).
std::vector<uint8_t> MakeFlatJpeg(uint16_t quantiser, int blocks, int dcCategory, uint32_t dcBits,
                                  uint8_t scanTables = 0x00) {
  std::vector<uint8_t> jpeg = {0xFF, 0xD8};
  auto segment = [&](uint8_t marker, std::vector<uint8_t> body) {
    jpeg.insert(jpeg.end(), {0xFF, marker, uint8_t((body.size() + 2) >> 8), uint8_t(body.size() + 2)});
    jpeg.insert(jpeg.end(), body.begin(), body.end());
  };
  bool sixteen = quantiser > 255;
  std::vector<uint8_t> table = {uint8_t(sixteen ? 0x10 : 0x00)};
  for (int i = 0; i < 64; ++i) {
    if (sixteen) table.push_back(uint8_t(quantiser >> 8));
    table.push_back(uint8_t(quantiser));
  }
  segment(0xDB, table);
  segment(0xC0, {8, 0, 8, uint8_t(8 * blocks >> 8), uint8_t(8 * blocks), 1, 1, 0x11, 0});
  std::vector<uint8_t> dcTable = {0x00, 1}, acTable = {0x10, 1};
  dcTable.resize(17 + 1);
  dcTable[17] = uint8_t(dcCategory);
  acTable.resize(17 + 1);
  segment(0xC4, dcTable);
  segment(0xC4, acTable);
  segment(0xDA, {1, 1, scanTables, 0, 63, 0});
  std::string bits;
  for (int b = 0; b < blocks; ++b) {
    bits += '0';
    for (int i = dcCategory - 1; i >= 0; --i) bits += (dcBits >> i & 1) ? '1' : '0';
    bits += '0';
  }
  bits.append((8 - bits.size() % 8) % 8, '1');
  for (size_t i = 0; i < bits.size(); i += 8) {
    jpeg.push_back(uint8_t(std::stoi(bits.substr(i, 8), nullptr, 2)));
    if (jpeg.back() == 0xFF) jpeg.push_back(0x00);  // byte stuffing
  }
  jpeg.insert(jpeg.end(), {0xFF, 0xD9});
  return jpeg;
}

TEST(ImageDecoder, ReadsABaselineJpeg) {
  std::vector<uint8_t> jpeg = MakeFlatJpeg(1, 2, 9, 400);  // DC 400 then 800: grey 128 + DC / 8
  DecodedImage decoded;
  ASSERT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 4096, decoded), S_OK);
  EXPECT_EQ(decoded.info.ImageFileFormat, D3DXIFF_JPG);
  ASSERT_EQ(decoded.image.width, 16u);
  ASSERT_EQ(decoded.image.height, 8u);
  for (UINT x : {0u, 7u, 8u, 15u}) {
    Rgba pixel = PixelOf(decoded.image, x, 4);
    int expected = x < 8 ? 178 : 228;
    EXPECT_NEAR(pixel.r, expected, 1) << "x " << x;
    EXPECT_EQ(pixel.r, pixel.g);
    EXPECT_EQ(pixel.r, pixel.b);
    EXPECT_EQ(pixel.a, 255);
  }
}

// Found by fuzzing: the decoder multiplies the running DC by the quantiser in int, which a 16-bit
// table overflows (here 65534 x 65535). The decoder is built with wrapping arithmetic, so such a
// file decodes to garbled pixels instead of undefined behaviour.
TEST(ImageDecoder, DecodesAJpegWhoseDequantisedDcOverflows) {
  std::vector<uint8_t> jpeg = MakeFlatJpeg(65535, 2, 15, 0x7FFF);
  DecodedImage decoded;
  ASSERT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 4096, decoded), S_OK);
  EXPECT_EQ(decoded.image.width, 16u);
  EXPECT_EQ(decoded.image.height, 8u);
}

// Found by fuzzing: a scan naming Huffman tables the file never defined. The decoder's tables
// start zeroed, so every such file decodes the same way; here each code reads as "no change".
TEST(ImageDecoder, DecodesAJpegScanWithUndefinedHuffmanTablesFromZeroedTables) {
  std::vector<uint8_t> jpeg = MakeFlatJpeg(1, 2, 9, 400, 0x11);
  for (int run = 0; run < 3; ++run) {
    DecodedImage decoded;
    ASSERT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 4096, decoded), S_OK);
    ASSERT_EQ(decoded.image.width, 16u);
    for (UINT x : {0u, 15u}) EXPECT_EQ(PixelOf(decoded.image, x, 4), (Rgba{128, 128, 128, 255})) << "x " << x;
  }
  for (const char* name : {"jpeg-undefined-huffman-table-1", "jpeg-undefined-huffman-table-2"}) {
    std::ifstream file(std::filesystem::path(RELIEF_IMAGE_CORPUS) / name, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GT(bytes.size(), 1u) << name;
    DecodedImage decoded;
    EXPECT_EQ(DecodeImage(bytes.data() + 1, bytes.size() - 1, 4096, decoded), D3DXERR_INVALIDDATA) << name;
  }
}

// Found by fuzzing: a code whose value bits run past the end of the scan, right at the marker
// (here a 9-bit DC code, a 16-bit AC code and 15 value bits with 7 left). The decoder counts its
// bit buffer 8 below zero; its next refill must not shift undefined. The file decodes, garbled.
TEST(ImageDecoder, DecodesAJpegWhoseCodeRunsPastTheEndOfTheScan) {
  std::ifstream file(std::filesystem::path(RELIEF_IMAGE_CORPUS) / "jpeg-code-past-scan-end", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  ASSERT_GT(bytes.size(), 1u);
  DecodedImage decoded;
  ASSERT_EQ(DecodeImage(bytes.data() + 1, bytes.size() - 1, 4096, decoded), S_OK);
  EXPECT_EQ(decoded.image.width, 8u);
  EXPECT_EQ(decoded.image.height, 8u);
}

// Found by fuzzing: a PNG data chunk declaring more bytes than the file holds, for which the
// decoder would allocate the declared size first. Such files are refused before decoding.
TEST(ImageDecoder, RefusesAPngChunkLongerThanTheFile) {
  std::vector<uint8_t> png = MakePng(6, 5, [](int x, int y) { return Pattern(x, y, 5); });
  DecodedImage decoded;
  ASSERT_EQ(DecodeImage(png.data(), png.size(), 4096, decoded), S_OK);
  size_t idat = 8;
  while (std::string(png.begin() + idat + 4, png.begin() + idat + 8) != "IDAT")
    idat += 12 + (size_t(png[idat]) << 24 | size_t(png[idat + 1]) << 16 | size_t(png[idat + 2]) << 8 | png[idat + 3]);
  for (uint32_t length : {0x4C1C4C41u, uint32_t(png.size()), 0xFFFFFFFFu}) {
    std::vector<uint8_t> cut = png;
    for (int i = 0; i < 4; ++i) cut[idat + i] = uint8_t(length >> (24 - 8 * i));
    EXPECT_EQ(DecodeImage(cut.data(), cut.size(), 4096, decoded), D3DXERR_INVALIDDATA) << length;
  }
  std::ifstream file(std::filesystem::path(RELIEF_IMAGE_CORPUS) / "png-chunk-past-end", std::ios::binary);
  std::vector<uint8_t> found((std::istreambuf_iterator<char>(file)), {});
  ASSERT_GT(found.size(), 1u);
  EXPECT_EQ(DecodeImage(found.data() + 1, found.size() - 1, 4096, decoded), D3DXERR_INVALIDDATA);
}

// Inputs found by fuzzing: JPEG Huffman tables declaring more than 256 codes, on which the
// decoder itself would write past its tables. The first byte of a corpus file selects the request.
TEST(ImageDecoder, RefusesJpegHuffmanTablesWithTooManyCodes) {
  for (const char* name : {"jpeg-huffman-overflow", "jpeg-huffman-truncated-1", "jpeg-huffman-truncated-2"}) {
    std::ifstream file(std::filesystem::path(RELIEF_IMAGE_CORPUS) / name, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GT(bytes.size(), 1u) << name;
    DecodedImage decoded;
    EXPECT_EQ(DecodeImage(bytes.data() + 1, bytes.size() - 1, 4096, decoded), D3DXERR_INVALIDDATA) << name;
  }
}

}  // namespace
}  // namespace platform::d3dx9
