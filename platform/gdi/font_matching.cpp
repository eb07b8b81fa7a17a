#include "font_matching.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include <future>
#include <system_error>

namespace platform::gdi {

namespace {
// Windows weights are the OpenType scale fontconfig converts from.
int FontconfigWeight(int weight) { return FcWeightFromOpenType(weight <= 0 ? 400 : weight); }

std::shared_future<bool>& ConfigurationLoading() {
  static std::shared_future<bool> loading;
  return loading;
}

bool ConfigurationLoaded() {
  const std::shared_future<bool>& loading = ConfigurationLoading();
  return loading.valid() ? loading.get() : FcInit() == FcTrue;
}

// A forked child has only the thread that forked: the loading thread inside the allocator at
// that moment would leave the child's allocator locked for good (AddressSanitizer's is not made
// safe for fork), and the child (the effect compiler's) would never answer. So a fork waits for
// the loading to end; a wait on the future of std::async returns once its thread has completed.
void EndLoadingBeforeFork() { ConfigurationLoading().wait(); }
}  // namespace

void StartLoadingFontConfiguration() {
  if (ConfigurationLoading().valid()) return;
  try {
    ConfigurationLoading() = std::async(std::launch::async, [] { return FcInit() == FcTrue; }).share();
    pthread_atfork(EndLoadingBeforeFork, nullptr, nullptr);
  } catch (const std::system_error&) {
    // No thread to be had: the first match loads the configuration itself.
  }
}

std::optional<FaceFile> MatchFace(const std::string& family, int weight, bool italic) {
  if (!ConfigurationLoaded()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FontconfigWeight(weight));
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;

  std::optional<FaceFile> face;
  FcChar8* path = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    face = FaceFile{reinterpret_cast<const char*>(path)};
    int value = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &value) == FcResultMatch) face->index = value;
    if (FcPatternGetInteger(match, FC_WEIGHT, 0, &value) == FcResultMatch) face->bold = value >= FC_WEIGHT_BOLD;
    if (FcPatternGetInteger(match, FC_SLANT, 0, &value) == FcResultMatch) face->italic = value != FC_SLANT_ROMAN;
  }
  FcPatternDestroy(match);
  return face;
}

FT_Library FreeTypeLibrary() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

}  // namespace platform::gdi
