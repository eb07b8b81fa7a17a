/*
 * Keeps each compiled stage in a file made of a fixed heading and three length-prefixed fields:
 * compiler versions, key and encoded stage. Store writes that layout and Find reads it back in the
 * same order, so the two have to change together. An empty folder path switches both off.
 */
#include "stage_cache.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "length_prefixed.h"
#include "stage_codec.h"

namespace platform::d3dx9 {
namespace {

constexpr std::string_view kMagic = "relief effect stage\n";

// 64-bit FNV-1a: stable across runs and builds, enough to spread file names; the key stored in
// the entry decides a hit.
uint64_t Fnv1a(std::string_view bytes) {
  // The starting value and multiplier decide the file names; with others, existing entries would
  // no longer be found.
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::filesystem::path UserCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::filesystem::path(home) / ".cache";
  return {};
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string();
}

}  // namespace

StageCache::StageCache(std::filesystem::path folder, std::string compilerVersions)
    : folder_(std::move(folder)), versions_(std::move(compilerVersions)) {}

StageCache StageCache::ForThisUser() {
  std::filesystem::path base = UserCacheFolder();
  // An empty base is passed on as it is, since appending to it would give a path relative to the
  // working directory.
  return StageCache(base.empty() ? base : base / "relief" / "effect-stages", CompilerVersions());
}

std::filesystem::path StageCache::EntryPath(const std::string& key) const {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.stage", static_cast<unsigned long long>(Fnv1a(key)));
  return folder_ / name;
}

std::optional<CompiledStage> StageCache::Find(const std::string& key) const {
  if (folder_.empty()) return std::nullopt;
  std::string entry = ReadWhole(EntryPath(key));
  // The fields are views into `entry`, which has to outlive them.
  std::string_view bytes = entry;
  std::string_view versions, storedKey, encoded;
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  // Bytes left over after the third field also make the entry a miss.
  if (!TakeField(bytes, versions) || !TakeField(bytes, storedKey) || !TakeField(bytes, encoded) || !bytes.empty())
    return std::nullopt;
  CompiledStage stage;
  // Two keys may share a hash and so a file; comparing the stored key keeps one from getting the
  // other's stage.
  if (versions != versions_ || storedKey != key || !DecodeStage(encoded, stage)) return std::nullopt;
  return stage;
}

void StageCache::Store(const std::string& key, const CompiledStage& stage) const {
  if (folder_.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return;
  std::string entry(kMagic);
  AppendField(entry, versions_);
  AppendField(entry, key);
  AppendField(entry, EncodeStage(stage));
  std::filesystem::path target = EntryPath(key);
  std::filesystem::path temporary = target;
  static std::atomic<unsigned> stores{0};
  // Process id and counter keep simultaneous stores apart, between processes and between threads.
  // The file lies beside its target, so the rename stays within one file system.
  temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++stores);
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    // Flushing here brings out a late write error, such as a full disk, before the rename can
    // publish a short file.
    if (!file.write(entry.data(), std::streamsize(entry.size())) || !file.flush()) {
      file.close();
      std::filesystem::remove(temporary, error);
      return;
    }
  }
  // Replaces an existing entry in one step; on failure the old one stays and the temporary file is
  // removed.
  std::filesystem::rename(temporary, target, error);
  if (error) std::filesystem::remove(temporary, error);
}

}  // namespace platform::d3dx9
