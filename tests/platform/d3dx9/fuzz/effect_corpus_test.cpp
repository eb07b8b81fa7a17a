// Runs the effect fuzz target over the corpus kept from fuzzing runs, so the effect path meets
// hostile input in every test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

TEST(EffectCorpus, KeptFuzzingCorpusDoesNotCrash) {
  std::filesystem::path corpus = std::filesystem::path(RELIEF_EFFECT_CORPUS);
  ASSERT_TRUE(std::filesystem::is_directory(corpus));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++files;
  }
  EXPECT_GT(files, 0u);
}

}  // namespace
