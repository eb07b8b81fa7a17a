/*
 * Checks that ReadFileBytes returns a file's exact contents and a distinct error for each kind of
 * unusable path.
 */
#include "file_bytes.h"

#include <d3dx9core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "test_images.h"

namespace platform::d3dx9 {
namespace {

TEST(ReadFileBytes, ReadsAFileAndNamesWhatIsWrongOtherwise) {
  char directory[] = "/tmp/d3dx9_file_bytes_XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  std::string base = directory;
  WriteBytes(base + "/file.bin", {1, 2, 3});
  ASSERT_EQ(mkfifo((base + "/pipe").c_str(), 0600), 0);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadFileBytes((base + "/file.bin").c_str(), bytes), S_OK);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
  struct Case {
    std::string path;
    HRESULT expected;
  } cases[] = {
      {base + "/missing.bmp", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)},
      {base + "/file.bin/inner.bmp", HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)},
      {base, HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)},
      {base + "/pipe", D3DXERR_INVALIDDATA},  // and it does not wait for a writer
      {"", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadFileBytes(c.path.c_str(), bytes), c.expected) << c.path;
  // rmdir removes only empty folders, so both entries have to go first.
  unlink((base + "/pipe").c_str());
  unlink((base + "/file.bin").c_str());
  rmdir(directory);
}

}  // namespace
}  // namespace platform::d3dx9
