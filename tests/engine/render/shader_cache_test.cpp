// Compiled shader programs kept in the data folder: read back at the next start, and a stale or
// damaged cache never stops the game from drawing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/data/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderCache.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/StoreSupport.h"

using namespace bs;

namespace {

ShaderBinaryMap TwoPrograms() {
  ShaderBinaryMap m;
  m[7].format = 3;
  m[7].bytes = {1, 2, 3, 4, 5};
  m[0xFFFFFFFFFFull << 20].format = 9;
  m[0xFFFFFFFFFFull << 20].bytes.assign(300, 0xAB);
  return m;
}

TEST(ShaderCacheFile, ReadsBackWhatItWroteForTheSameDriverOnly) {
  std::string file = ShaderCacheFile::Encode(TwoPrograms(), "Mesa|llvmpipe|3.2");
  ShaderBinaryMap back;
  std::string why;
  ASSERT_TRUE(ShaderCacheFile::Decode(file, "Mesa|llvmpipe|3.2", back, &why)) << why;
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[7].format, 3u);
  EXPECT_EQ(back[7].bytes, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(back[0xFFFFFFFFFFull << 20].bytes.size(), 300u);

  ShaderBinaryMap other;
  EXPECT_FALSE(ShaderCacheFile::Decode(file, "Mesa|llvmpipe|3.3", other, &why));
  EXPECT_EQ(why, "made by another driver");
  EXPECT_TRUE(other.empty());
}

TEST(ShaderCacheFile, EveryCutAndEveryFlippedByteIsRefused) {
  const std::string id = "driver";
  std::string file = ShaderCacheFile::Encode(TwoPrograms(), id);
  for (size_t n = 0; n < file.size(); ++n) {
    ShaderBinaryMap m;
    EXPECT_FALSE(ShaderCacheFile::Decode(std::string_view(file).substr(0, n), id, m, nullptr))
        << "cut at " << n;
  }
  for (size_t i = 0; i < file.size(); ++i) {
    std::string bad = file;
    bad[i] = static_cast<char>(bad[i] ^ 0x10);
    ShaderBinaryMap m;
    std::string why;
    bool ok = ShaderCacheFile::Decode(bad, id, m, &why);
    // A flipped bit of a key or a format still frames a valid file, with the same programs'
    // bytes; a flip anywhere else is refused.
    if (ok) {
      std::vector<std::vector<uint8_t>> got, want;
      for (auto& [k, e] : m) got.push_back(e.bytes);
      for (auto& [k, e] : TwoPrograms()) want.push_back(e.bytes);
      std::sort(got.begin(), got.end());
      std::sort(want.begin(), want.end());
      EXPECT_EQ(got, want) << "byte " << i;
    }
  }
  ShaderBinaryMap m;
  EXPECT_FALSE(ShaderCacheFile::Decode(file + "x", id, m, nullptr)) << "trailing bytes";
}

class ShaderCacheGl : public test::OffscreenGlTest {
 protected:
  void SetUp() override {
    unsetenv("BUILDSITE_NO_SHADER_CACHE");
    dir = std::make_unique<test::TempDataDir>();
    OffscreenGlTest::SetUp();
    if (IsSkipped()) return;
    LoadLit();
  }
  void LoadLit() {
    AddContentRoot(BS_FIXTURE_DIR);
    SceneManager::SetBuildList({{"Lit", "render/lit_box.json", nullptr}});
    ASSERT_TRUE(engine->LoadSceneNow(0));
  }
  // Ends this engine (writing the cache) and starts another on the same data folder.
  void Restart() {
    engine.reset();
    EngineOptions o;
    o.headless = false;
    o.offscreen = true;
    o.windowWidth = kW;
    o.windowHeight = kH;
    engine = std::make_unique<Engine>(o);
    render = &engine->GetSystem<RenderSystem>();
    LoadLit();
  }
  std::string CacheFile() const { return dir->File(ShaderCacheFile::kFileName); }
  std::unique_ptr<test::TempDataDir> dir;
};

TEST_F(ShaderCacheGl, ASecondStartTakesItsProgramsFromTheCacheAndDrawsTheSame) {
  auto first = Shot("shader_cache_first.png");
  ASSERT_TRUE(first);
  EXPECT_EQ(render->programsFromCache(), 0);
  Restart();
  if (!files::Exists(CacheFile())) GTEST_SKIP() << "this driver hands out no program binaries";
  auto second = Shot("shader_cache_second.png");
  ASSERT_TRUE(second);
  EXPECT_GE(render->programsFromCache(), 5) << "the fixed programs and the lit variants";
  EXPECT_EQ(first->rgba, second->rgba);
}

TEST_F(ShaderCacheGl, ADamagedOrForeignCacheIsCompiledAroundAndWrittenAfresh) {
  ASSERT_TRUE(Shot("shader_cache_before.png"));
  Restart();
  if (!files::Exists(CacheFile())) GTEST_SKIP() << "this driver hands out no program binaries";
  auto good = Shot("shader_cache_good.png");
  engine.reset();

  std::string bytes = test::ReadFileBytes(CacheFile());
  ASSERT_GT(bytes.size(), 64u);
  // Programs that frame and checksum correctly but that the driver cannot load: the binaries
  // are replaced by noise of the same length, checksums remade.
  ShaderBinaryMap entries;
  std::string id = bytes.substr(
      12, static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8);
  ASSERT_TRUE(ShaderCacheFile::Decode(bytes, id, entries, nullptr));
  for (auto& [k, e] : entries)
    for (size_t i = 0; i < e.bytes.size(); ++i) e.bytes[i] = static_cast<uint8_t>(i * 131 + 7);
  const std::vector<std::string> cases = {
      ShaderCacheFile::Encode(entries, id),  // refused by the driver
      bytes.substr(0, bytes.size() / 2),     // cut short
      "BSPC" + std::string(40, '\xFF'),      // damaged framing
      ShaderCacheFile::Encode(entries, id + " of another machine"),
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE("case " + std::to_string(c));
    std::ofstream(CacheFile(), std::ios::binary | std::ios::trunc) << cases[c];
    Restart();
    auto img = Shot("shader_cache_case" + std::to_string(c) + ".png");
    ASSERT_TRUE(img);
    EXPECT_EQ(render->programsFromCache(), 0);
    EXPECT_EQ(img->rgba, good->rgba) << "drawn as with a good cache";
    EXPECT_FALSE(log->Contains(LogLevel::Error, "")) << "nothing a player must read";
    engine.reset();
    // The file was written again and serves the next start.
    ShaderBinaryMap again;
    std::string why;
    EXPECT_TRUE(ShaderCacheFile::Decode(test::ReadFileBytes(CacheFile()), id, again, &why)) << why;
    EXPECT_FALSE(again.empty());
  }
  Restart();
}

TEST_F(ShaderCacheGl, APipeInTheCachesPlaceIsLeftAloneAndTheGameDraws) {
  ASSERT_TRUE(Shot("shader_cache_pipe_before.png"));
  engine.reset();
  std::filesystem::remove(CacheFile());
  ASSERT_EQ(::mkfifo(CacheFile().c_str(), 0600), 0);
  Restart();
  EXPECT_TRUE(Shot("shader_cache_pipe.png"));
  EXPECT_EQ(log->Count("is not a regular file"), 1);
  engine.reset();  // the end of the run writes nothing over it
  struct stat st;
  ASSERT_EQ(::lstat(CacheFile().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  Restart();
}

}  // namespace
