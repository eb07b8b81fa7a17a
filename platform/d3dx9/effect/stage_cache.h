// Compiled stages kept on disk between runs, so that a later start skips the HLSL compiler.
// One file per stage, named by a hash of its key and holding the key itself, the compiler
// versions and the stage. An entry that cannot be read, was cut off, or was written for another
// key or other compiler versions is a miss, and the next Store replaces it. Stores write a
// temporary file and rename it, so a reader sees a whole entry or none. A folder that cannot be
// made or written means no caching; nothing fails because of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "hlsl_compiler.h"

namespace platform::d3dx9 {

class StageCache {
 public:
  StageCache(std::filesystem::path folder, std::string compilerVersions);

  // $XDG_CACHE_HOME/relief/effect-stages (~/.cache when XDG_CACHE_HOME is unset or not absolute),
  // for the compilers this program is built with.
  static StageCache ForThisUser();

  std::optional<CompiledStage> Find(const std::string& key) const;
  void Store(const std::string& key, const CompiledStage& stage) const;

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path EntryPath(const std::string& key) const;

 private:
  std::filesystem::path folder_;
  std::string versions_;
};

}  // namespace platform::d3dx9
