// Runs the fuzz target over generated images, their truncations and byte flips, and the corpus
// kept from fuzzing runs, so the decoder path meets hostile input in every test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../test_images.h"

// Declared by hand because the target has no header. C linkage makes the name match the definition
// in the fuzz target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// The target's return value is dropped: a test here fails by crashing, not by a wrong result.
void Feed(std::vector<uint8_t> input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

// Gives six 5 x 3 BMPs and one 6 x 5 PNG. Of the depths only 24 divides by 3, so that BMP alone is
// stored top-down.
std::vector<std::vector<uint8_t>> Seeds() {
  auto pattern = [](int x, int y) { return Rgba{uint8_t(x * 40), uint8_t(y * 30), uint8_t(x ^ y), 200}; };
  std::vector<std::vector<uint8_t>> seeds;
  for (int bits : {1, 4, 8, 16, 24, 32}) seeds.push_back(MakeBmp(5, 3, bits, bits % 3 == 0, pattern));
  seeds.push_back(MakePng(6, 5, pattern));
  // The target takes byte 0 as the request and decodes from byte 1, so without this extra byte
  // each image would lose its first one.
  for (std::vector<uint8_t>& seed : seeds) seed.insert(seed.begin(), 0x00);
  return seeds;
}

TEST(ImageCorpus, GeneratedImagesTruncationsAndFlipsDoNotCrash) {
  size_t runs = 0;
  for (const std::vector<uint8_t>& seed : Seeds()) {
    // Bits 0-1 pick the format, 2-3 the filter, 4-5 the mip filter and 0x40 the unrounded size:
    // 0x15 takes entry 1 of each table, 0x7F entry 3 with the size bit set.
    for (uint8_t selector : {0x00, 0x15, 0x2A, 0x7F}) {
      std::vector<uint8_t> input = seed;
      input[0] = selector;
      Feed(input);
      // A cut of 1 leaves just the selector, so the decoder gets zero bytes.
      for (size_t cut = 1; cut < input.size(); cut += 3, ++runs) Feed(std::vector<uint8_t>(input.begin(), input.begin() + cut));
      for (size_t at = 1; at < input.size(); ++at, ++runs) {
        std::vector<uint8_t> flipped = input;
        flipped[at] ^= 0xFF;
        Feed(flipped);
      }
    }
  }
  EXPECT_GT(runs, 1000u);
}

TEST(ImageCorpus, KeptFuzzingCorpusDoesNotCrash) {
  std::filesystem::path corpus = std::filesystem::path(RELIEF_IMAGE_CORPUS);
  ASSERT_TRUE(std::filesystem::is_directory(corpus));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream file(entry.path(), std::ios::binary);
    Feed(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
    ++files;
  }
  // An empty corpus directory would otherwise pass without testing anything.
  EXPECT_GT(files, 0u);
}

}  // namespace
