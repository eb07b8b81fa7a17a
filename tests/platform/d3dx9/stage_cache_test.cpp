/*
 * Tests the on-disk cache of compiled shader stages, first alone and then behind EffectStages. An
 * entry counts as a hit only if it is intact and was stored for the same key and the same compiler
 * version text; anything else is a plain miss that a later Store repairs. The tests prove this by
 * damaging, copying or replacing entry files and looking them up again. Each test works in a
 * temporary folder of its own, so entries cannot leak between tests.
 */
#include "effect/stage_cache.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "effect/effect_scanner.h"
#include "effect/effect_stages.h"

namespace platform::d3dx9 {
namespace {

namespace fs = std::filesystem;

const CompiledStage kStage{"#version 330\nvoid main() {}\n", {"POSITION0", "TEXCOORD0"}, ""};

// Binary mode keeps the bytes exact, since the corruption test cuts the entry at byte offsets.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the caller looks them up.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void ExpectSameStage(const std::optional<CompiledStage>& found, const CompiledStage& expected) {
  // ASSERT returns from this helper only, which is enough to keep the lines below from
  // dereferencing an empty optional.
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->glsl, expected.glsl);
  EXPECT_EQ(found->inputSemantics, expected.inputSemantics);
  EXPECT_EQ(found->errors, expected.errors);
}

class StageCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so this must be a writable array
    // and not a pointer to a literal.
    char folder[] = "/tmp/stage_cache_test_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    root_ = folder;
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(StageCacheTest, AStoredStageIsFoundUnderItsKeyOnly) {
  // The "stages" subfolder does not exist yet, so a hit after Store also shows that the cache
  // creates its folder.
  StageCache cache(root_ / "stages", "compilers 1");
  EXPECT_FALSE(cache.Find("key").has_value());
  cache.Store("key", kStage);
  ExpectSameStage(cache.Find("key"), kStage);
  EXPECT_FALSE(cache.Find("other key").has_value());
  // A new cache object on the same folder finds the stage, so the entry lives on disk and not just
  // in the first object's memory.
  ExpectSameStage(StageCache(root_ / "stages", "compilers 1").Find("key"), kStage);
}

TEST_F(StageCacheTest, AStoreLeavesOneWholeEntryAndNoTemporaryFile) {
  StageCache cache(root_, "compilers 1");
  cache.Store("key", kStage);
  // Storing the same key again must replace the entry, not add a second file. Comparing the whole
  // folder listing also catches leftovers.
  cache.Store("key", kStage);
  std::vector<fs::path> files(fs::directory_iterator(root_), fs::directory_iterator{});
  EXPECT_EQ(files, std::vector<fs::path>{cache.EntryPath("key")});
}

TEST_F(StageCacheTest, ACorruptEntryIsAMissAndTheNextStoreReplacesIt) {
  StageCache cache(root_, "compilers 1");
  cache.Store("key", kStage);
  const std::string whole = ReadFile(cache.EntryPath("key"));
  // Each pair is a label for the failure message and the damaged bytes. The last one overwrites
  // bytes 20 to 23 with 0xFF and keeps the file size, so only the length field is wrong.
  std::vector<std::pair<std::string, std::string>> corruptions = {
      {"empty", ""},
      {"cut in the header", whole.substr(0, 10)},
      {"cut in the stage", whole.substr(0, whole.size() - 5)},
      {"one byte short", whole.substr(0, whole.size() - 1)},
      {"bytes after it", whole + "xyz"},
      {"another magic", "X" + whole.substr(1)},
      {"huge first field length", whole.substr(0, 20) + std::string(4, '\xff') + whole.substr(24)},
  };
  for (const auto& [what, bytes] : corruptions) {
    WriteFile(cache.EntryPath("key"), bytes);
    EXPECT_FALSE(cache.Find("key").has_value()) << what;
    // Storing over the damaged file must bring the entry back, which also gives the next
    // corruption a fresh start.
    cache.Store("key", kStage);
    ExpectSameStage(cache.Find("key"), kStage);
  }
}

// The two caches share a folder and differ only in the version text. Each must refuse what the
// other stored, in both directions.
TEST_F(StageCacheTest, AnEntryForOtherCompilerVersionsIsStaleAndRewritten) {
  StageCache old(root_, "glslang 11; translation 1");
  StageCache current(root_, "glslang 12; translation 1");
  old.Store("key", kStage);
  EXPECT_FALSE(current.Find("key").has_value());
  CompiledStage recompiled = kStage;
  // The text differs from the old entry, so a hit proves that the new stage is returned.
  recompiled.glsl += "// recompiled\n";
  current.Store("key", recompiled);
  ExpectSameStage(current.Find("key"), recompiled);
  EXPECT_FALSE(old.Find("key").has_value());
}

// Two keys whose entries land on the same file (as a hash collision would): the key stored in
// the entry decides.
TEST_F(StageCacheTest, AnEntryStoredForAnotherKeyIsAMiss) {
  StageCache cache(root_, "compilers 1");
  cache.Store("first key", kStage);
  fs::copy_file(cache.EntryPath("first key"), cache.EntryPath("second key"));
  EXPECT_FALSE(cache.Find("second key").has_value());
}

TEST_F(StageCacheTest, AFolderThatCannotBeMadeMeansNoCachingAndNoFailure) {
  // A regular file stands where a parent folder is needed, so the cache folder cannot be created.
  // Store must then return quietly and Find must miss.
  WriteFile(root_ / "a file", "not a folder");
  StageCache cache(root_ / "a file" / "stages", "compilers 1");
  cache.Store("key", kStage);
  EXPECT_FALSE(cache.Find("key").has_value());
  EXPECT_FALSE(fs::exists(root_ / "a file" / "stages"));
}

TEST_F(StageCacheTest, TheUsersCacheFolderFollowsXdgCacheHomeThenHome) {
  const char* savedXdg = getenv("XDG_CACHE_HOME");
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  std::string saved = savedXdg ? savedXdg : "";
  setenv("XDG_CACHE_HOME", (root_ / "xdg").c_str(), 1);
  EXPECT_EQ(StageCache::ForThisUser().Folder(), root_ / "xdg" / "relief" / "effect-stages");
  // A relative path is not accepted, so the folder falls back to .cache under HOME.
  setenv("XDG_CACHE_HOME", "relative/is/ignored", 1);
  EXPECT_EQ(StageCache::ForThisUser().Folder(), fs::path(getenv("HOME")) / ".cache" / "relief" / "effect-stages");
  // Puts the environment back for later tests in this process. A variable that was not set before
  // is removed, not left empty.
  if (savedXdg) setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  else unsetenv("XDG_CACHE_HOME");
}

// Both techniques compile the same two functions with the same profiles, so four compile
// statements make only two distinct stages.
const char* const kEffect = R"(float4x4 mWVP;
float4 VS(float4 p : POSITION) : POSITION { return mul(p, mWVP); }
float4 PS() : COLOR { return float4(1, 0, 0, 1); }
technique T { pass P { VertexShader = compile vs_2_0 VS(); PixelShader = compile ps_2_0 PS(); } }
technique U { pass P { VertexShader = compile vs_2_0 VS(); PixelShader = compile ps_2_0 PS(); } }
)";

// A stage the cache holds is taken from it: doctored entries come back instead of what the
// compiler would make, so the compiler did not run.
TEST_F(StageCacheTest, EffectStagesCompileOnceThenComeFromTheCache) {
  ScanResult scanned = ScanEffect(kEffect, "cached.fx");
  ASSERT_EQ(scanned.error, "");
  const EffectDescription& effect = scanned.description;
  const PassDescription& pass = effect.techniques.at(0).passes.at(0);
  StageCache cache(root_, CompilerVersions());
  // The first run fills the cache: one entry for the vertex stage and one for the pixel stage.
  EffectStages first(effect, "// fix-up\n", cache);
  ASSERT_EQ(first.Errors(), "");
  EXPECT_NE(first.Stage(ShaderStage::Pixel, pass.pixelShader).glsl.find("void main()"), std::string::npos);
  std::vector<fs::path> entries(fs::directory_iterator(root_), fs::directory_iterator{});
  EXPECT_EQ(entries.size(), 2u) << "one entry per distinct stage";

  for (ShaderStage stage : {ShaderStage::Vertex, ShaderStage::Pixel}) {
    const ShaderCompile& shader = stage == ShaderStage::Vertex ? pass.vertexShader : pass.pixelShader;
    CompiledStage doctored{"// from the cache\n", {"TEXCOORD7"}, ""};
    // Storing under the key that EffectStages computes replaces the real entry. Effect, stage,
    // shader and fix-up text must all match the run below, or it would compile afresh.
    cache.Store(StageKey(effect, stage, shader, "// fix-up\n"), doctored);
  }
  EffectStages second(effect, "// fix-up\n", cache);
  EXPECT_EQ(second.Stage(ShaderStage::Vertex, pass.vertexShader).glsl, "// from the cache\n");
  EXPECT_EQ(second.Stage(ShaderStage::Pixel, pass.pixelShader).inputSemantics, std::vector<std::string>{"TEXCOORD7"});

  // The fix-up text is part of the key, so another text misses the doctored entry.
  EffectStages otherFixup(effect, "// another fix-up\n", cache);
  EXPECT_NE(otherFixup.Stage(ShaderStage::Vertex, pass.vertexShader).glsl, "// from the cache\n");
}

TEST_F(StageCacheTest, StagesWithErrorsAreNotKept) {
  // PS asks for a vertex profile in a PixelShader statement and so fails, while VS compiles. Only
  // the good stage may leave an entry, so a failed one is never served from the cache.
  ScanResult scanned = ScanEffect("float4 PS() : COLOR { return 1; }\n"
                                  "float4 VS() : POSITION { return 0; }\n"
                                  "technique T { pass P { VertexShader = compile vs_2_0 VS(); "
                                  "PixelShader = compile vs_2_0 PS(); } }\n",
                                  "broken.fx");
  ASSERT_EQ(scanned.error, "");
  StageCache cache(root_, CompilerVersions());
  EffectStages stages(scanned.description, "", cache);
  EXPECT_NE(stages.Errors().find("broken.fx(3): error: 'vs_2_0' is not a profile for this shader"), std::string::npos)
      << stages.Errors();
  std::vector<fs::path> entries(fs::directory_iterator(root_), fs::directory_iterator{});
  EXPECT_EQ(entries.size(), 1u) << "only the vertex stage compiled\n" << stages.Errors();
}

}  // namespace
}  // namespace platform::d3dx9
