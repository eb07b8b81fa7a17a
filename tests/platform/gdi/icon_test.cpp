// Icons and cursors as bitmaps: the built-in arrow, .ico decoding (32-bit and PNG images),
// and corrupt icon data refused.
#include "icon.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <vector>

#include "bitmap_pixels.h"

namespace {

using platform::gdi::CreateIconFromIcoFile;

TEST(ArrowCursor, IsMonochromeWithAMaskTwiceItsHeightAndTheHotSpotAtTheTip) {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  ICONINFO info{};
  // A non-null value is planted so that the null check below proves GetIconInfo wrote the field.
  info.hbmColor = reinterpret_cast<HBITMAP>(1);
  ASSERT_TRUE(GetIconInfo(arrow, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 0u);
  EXPECT_EQ(info.yHotspot, 0u);
  EXPECT_EQ(info.hbmColor, nullptr);
  BITMAP mask{};
  ASSERT_NE(GetObjectA(info.hbmMask, sizeof mask, &mask), 0);
  EXPECT_EQ(mask.bmWidth, 32);
  EXPECT_EQ(mask.bmHeight, 64);
  EXPECT_EQ(mask.bmBitsPixel, 1);
  const std::vector<uint32_t> bits = ReadTopDown(info.hbmMask, 32, 64);
  ASSERT_EQ(bits.size(), 32u * 64u);
  // Rows 0 to 31 of the mask are the AND half and rows 32 to 63 the XOR half. xorBit(1, 3) thus
  // reads index 35 * 32 + 1 = 1121.
  auto andBit = [&](int x, int y) { return bits[y * 32 + x]; };
  auto xorBit = [&](int x, int y) { return bits[(y + 32) * 32 + x]; };
  const uint32_t white = 0x00FFFFFF;
  // The two halves combine as (screen AND and-bit) XOR xor-bit: 0 with white gives white, 0 with 0
  // gives black, and white with 0 leaves the screen as it was.
  EXPECT_EQ(andBit(0, 0), 0u) << "the tip is drawn";
  EXPECT_EQ(xorBit(0, 0), white) << "with the white border";
  EXPECT_EQ(andBit(1, 3), 0u);
  EXPECT_EQ(xorBit(1, 3), 0u) << "the inside is black";
  EXPECT_EQ(andBit(20, 20), white) << "away from the arrow is transparent";
  EXPECT_EQ(xorBit(20, 20), 0u);
  EXPECT_TRUE(DeleteObject(info.hbmMask));
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow) << "one shared cursor";
  // The class cursor comes back from GetClassLongA as a DWORD.
  const auto truncated = reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(static_cast<DWORD>(reinterpret_cast<uintptr_t>(arrow))));
  // The cast cleared the upper half of the handle, so this passes only if the lower 32 bits are
  // enough to find the cursor.
  ICONINFO again{};
  EXPECT_TRUE(GetIconInfo(truncated, &again)) << "the handle survives a 32-bit round trip";
  DeleteObject(again.hbmMask);
  EXPECT_TRUE(DestroyCursor(arrow));
  // This fills info again with a new mask bitmap. The earlier one was deleted above, so each
  // successful call is paired with one deletion.
  EXPECT_TRUE(GetIconInfo(arrow, &info)) << "a shared cursor survives DestroyCursor";
  DeleteObject(info.hbmMask);
  EXPECT_EQ(LoadCursorA(nullptr, IDC_WAIT), nullptr);
}

// .ico writer for tests: one directory entry per image.
std::vector<uint8_t> IcoFile(const std::vector<std::pair<int, std::vector<uint8_t>>>& images) {
  // The six header bytes are three little-endian words: reserved 0, type 1 for icons, and the
  // image count. The count is written as one byte, so at most 255 images fit.
  std::vector<uint8_t> file = {0, 0, 1, 0, static_cast<uint8_t>(images.size()), 0};
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // Image data starts after the header and one 16-byte entry per image: with three images, at 6 +
  // 48 = 54.
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (const auto& [size, data] : images) {
    // Width, height, palette size, a reserved byte, then the words for 1 plane and 32 bits. The
    // length and offset written next complete the 16 bytes. A size above 255 does not fit its
    // byte; 256 would be stored as 0.
    file.insert(file.end(), {static_cast<uint8_t>(size), static_cast<uint8_t>(size), 0, 0, 1, 0, 32, 0});
    put32(static_cast<uint32_t>(data.size()));
    put32(offset);
    offset += static_cast<uint32_t>(data.size());
  }
  // The data must follow in the order of the entries, because each offset was computed from the
  // lengths of the images before it.
  for (const auto& image : images) file.insert(file.end(), image.second.begin(), image.second.end());
  return file;
}

// A 2 x 2 32-bit image: top row red, green; bottom row blue, transparent (AND bit set).
std::vector<uint8_t> TwoByTwoBitmap() {
  // The start of a BITMAPINFOHEADER: size 40, width 2, height 4, 1 plane, 32 bits. The height is
  // doubled because it counts the colour rows and the AND rows together.
  std::vector<uint8_t> image = {40, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 32, 0};
  image.resize(40, 0);
  // Colour rows bottom-up, BGRA.
  image.insert(image.end(), {255, 0, 0, 255, 0, 0, 0, 0});    // bottom: blue, transparent
  image.insert(image.end(), {0, 0, 255, 255, 0, 255, 0, 255});  // top: red, green
  // One bit per pixel, highest bit first: 0x40 is 01 in its top two bits, so the left pixel is
  // clear and the right one set. Each row is padded to four bytes.
  image.insert(image.end(), {0x40, 0, 0, 0});                 // bottom AND row: second pixel
  image.insert(image.end(), {0x00, 0, 0, 0});                 // top AND row
  return image;
}

// The pixels are read as bytes in R, G, B, A order, so on a little-endian machine red is the
// lowest byte of rgba: 0xFF0000FF is opaque red. The encoder allocates its result, which is copied
// into the vector before being freed.
std::vector<uint8_t> PngOfSize(int size, uint32_t rgba) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, rgba);
  int length = 0;
  unsigned char* png = stbi_write_png_to_mem(reinterpret_cast<unsigned char*>(pixels.data()), size * 4, size, size, 4, &length);
  std::vector<uint8_t> bytes(png, png + length);
  STBIW_FREE(png);
  return bytes;
}

struct IconPixels {
  int width = 0, height = 0;
  std::vector<uint32_t> color, mask;
};

// The size comes from the colour bitmap, and the mask is read at that same size, so this suits
// icons that have a colour bitmap. A refused handle gives width 0 and empty vectors, which callers
// must check before indexing.
IconPixels Read(HICON icon) {
  IconPixels out;
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return out;
  BITMAP description{};
  GetObjectA(info.hbmColor, sizeof description, &description);
  out.width = description.bmWidth;
  out.height = description.bmHeight;
  out.color = ReadTopDown(info.hbmColor, out.width, out.height);
  out.mask = ReadTopDown(info.hbmMask, out.width, out.height);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return out;
}

TEST(IcoDecoding, ThirtyTwoBitImageGivesColoursTopDownAndItsMask) {
  const std::vector<uint8_t> file = IcoFile({{2, TwoByTwoBitmap()}});
  HICON icon = CreateIconFromIcoFile(file.data(), file.size());
  ASSERT_NE(icon, nullptr);
  const IconPixels pixels = Read(icon);
  ASSERT_EQ(pixels.width, 2);
  ASSERT_EQ(pixels.height, 2);
  // The bytes 255, 0, 0, 255 in B, G, R, A order become 0xFF0000FF, opaque blue. The file stores
  // the bottom row first, so that row appears last here. The set AND bit reads back as white.
  EXPECT_EQ(pixels.color, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000}));
  EXPECT_EQ(pixels.mask, (std::vector<uint32_t>{0, 0, 0, 0x00FFFFFF}));
  EXPECT_TRUE(DestroyIcon(icon));
}

TEST(IcoDecoding, PngImageDecodesAndTheImageNearestThirtyTwoIsChosen) {
  // Each image has its own colour, so the first pixel shows which one was decoded. The 32-pixel
  // image sits in the middle of the list, so taking the first, the last or the largest would fail.
  const uint32_t opaqueTeal = 0xFF808000;  // bytes R 0, G 0x80, B 0x80, A 0xFF
  const std::vector<uint8_t> file =
      IcoFile({{16, PngOfSize(16, 0xFF0000FF)}, {32, PngOfSize(32, opaqueTeal)}, {48, PngOfSize(48, 0xFF00FF00)}});
  HICON icon = CreateIconFromIcoFile(file.data(), file.size());
  ASSERT_NE(icon, nullptr);
  const IconPixels pixels = Read(icon);
  EXPECT_EQ(pixels.width, 32);
  ASSERT_FALSE(pixels.color.empty());
  EXPECT_EQ(pixels.color[0], 0xFF008080u) << "ARGB of the 32-pixel image";
  EXPECT_EQ(pixels.mask[0], 0u);
  DestroyIcon(icon);
}

TEST(IcoDecoding, CorruptDataIsRefused) {
  const std::vector<uint8_t> good = IcoFile({{2, TwoByTwoBitmap()}});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"header only", {0, 0, 1, 0}});
  cases.push_back({"cursor type", good});
  // Byte 2 is the low byte of the type word, where 2 means a cursor file.
  cases.back().bytes[2] = 2;
  // The good file has 6 + 16 + 64 = 86 bytes. Dropping 6 cuts into the AND rows while the
  // directory entry still promises 64 bytes of image.
  cases.push_back({"truncated image", std::vector<uint8_t>(good.begin(), good.end() - 6)});
  cases.push_back({"more entries than data", good});
  // 200 entries would need 6 + 200 * 16 = 3206 bytes, far more than the 86 present.
  cases.back().bytes[4] = 200;
  cases.push_back({"offset past the end", good});
  // The entry starts at 6 and its offset field 12 bytes later; this is that field's third byte.
  // The offset 22 becomes 0x7F0016.
  cases.back().bytes[6 + 12 + 2] = 0x7F;
  std::vector<uint8_t> huge = TwoByTwoBitmap();
  huge[4] = 0xFF, huge[5] = 0xFF, huge[6] = 0xFF, huge[7] = 0x7F;  // width 2^31 - 1
  cases.push_back({"absurd width", IcoFile({{2, huge}})});
  std::vector<uint8_t> oddHeight = TwoByTwoBitmap();
  // The height field counts colour and mask rows together, so 3 cannot be halved.
  oddHeight[8] = 3;
  cases.push_back({"odd doubled height", IcoFile({{2, oddHeight}})});
  std::vector<uint8_t> badPng = PngOfSize(4, 0xFFFFFFFF);
  // The 8-byte signature and the 25-byte IHDR chunk survive, but the pixel data does not. IcoFile
  // then records the shortened length, so the directory is consistent and only the PNG itself is
  // broken.
  badPng.resize(40);
  cases.push_back({"cut-off PNG", IcoFile({{4, badPng}})});
  for (const Case& c : cases) EXPECT_EQ(CreateIconFromIcoFile(c.bytes.data(), c.bytes.size()), nullptr) << c.what;
  EXPECT_EQ(CreateIconFromIcoFile(nullptr, 100), nullptr);
}

TEST(Icons, StaleAndForeignHandlesAreRefused) {
  const std::vector<uint8_t> file = IcoFile({{2, TwoByTwoBitmap()}});
  HICON icon = CreateIconFromIcoFile(file.data(), file.size());
  ASSERT_TRUE(DestroyIcon(icon));
  ICONINFO info{};
  EXPECT_FALSE(GetIconInfo(icon, &info));
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_FALSE(GetIconInfo(reinterpret_cast<HICON>(GetStockObject(WHITE_BRUSH)), &info)) << "a brush is no icon";
  HICON live = CreateIconFromIcoFile(file.data(), file.size());
  EXPECT_FALSE(DeleteObject(live)) << "icons are destroyed with DestroyIcon, not DeleteObject";
  // Success here also shows that the refused DeleteObject left the icon intact.
  EXPECT_TRUE(DestroyIcon(live));
}

}  // namespace
