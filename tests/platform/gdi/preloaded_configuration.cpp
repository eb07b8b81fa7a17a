// The font tests again with fontconfig's configuration loading on a thread of its own before
// the first test, as the process entry starts it (started twice: the second start adds nothing).
#include <gtest/gtest.h>

#include "font_configuration.h"

namespace {

class PreloadedFontConfiguration : public ::testing::Environment {
 public:
  void SetUp() override {
    platform::gdi::StartLoadingFontConfiguration();
    platform::gdi::StartLoadingFontConfiguration();
  }
};

[[maybe_unused]] const ::testing::Environment* const kPreloaded =
    ::testing::AddGlobalTestEnvironment(new PreloadedFontConfiguration);

}  // namespace
