// Content files are read only when they are regular files inside the content folder: a pipe
// must not hang the loader, and a symbolic link must not lead outside.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/data/SceneFile.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace bs;
namespace fs = std::filesystem;

namespace {

// A minimal scene that loads without errors. The same text is written inside and outside the
// content folder, so a refusal can only come from where the file lies.
const char* kScene = R"({"objects": [{"name": "Fine"}]})";

// Makes a temporary tree with a content folder and a sibling outside it, and points
// BUILDSITE_CONTENT at the first for the length of a test.
class ContentFiles : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    // A writable array, because mkdtemp replaces the X characters with the name it picked.
    char tmpl[] = "/tmp/buildsite-content-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    base_ = tmpl;
    content_ = base_ / "content";
    outside_ = base_ / "outside";
    fs::create_directories(content_ / "scenes");
    fs::create_directories(content_ / "sprites");
    fs::create_directories(outside_);
    Write(content_ / "scenes/fine.json", kScene);
    Write(outside_ / "secret.json", kScene);
    const char* old = std::getenv("BUILDSITE_CONTENT");
    // Copied before setenv runs, since the pointer from getenv may not survive a change to the
    // environment. The flag keeps an unset variable apart from one set to an empty string.
    if (old) oldContent_ = old;
    hadContent_ = old != nullptr;
    ::setenv("BUILDSITE_CONTENT", content_.c_str(), 1);
  }
  void TearDown() override {
    if (hadContent_)
      ::setenv("BUILDSITE_CONTENT", oldContent_.c_str(), 1);
    else
      ::unsetenv("BUILDSITE_CONTENT");
    // With an error code, remove_all reports a failure without throwing, so the base TearDown
    // still runs.
    std::error_code ec;
    fs::remove_all(base_, ec);
    test::EngineTest::TearDown();
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  SceneLoadResult Load(const std::string& file) {
    // Every load gets its own new scene, so one file's objects do not mix with another's.
    Scene& s = *engine->NewScene("t", -1);
    return LoadSceneFile(file, s);
  }
  static bool Says(const SceneLoadResult& r, const std::string& piece) {
    for (auto& e : r.errors)
      if (e.find(piece) != std::string::npos) return true;
    return false;
  }

  fs::path base_, content_, outside_;
  std::string oldContent_;
  bool hadContent_ = false;
};

}  // namespace

TEST_F(ContentFiles, APipeOrAFolderIsRefusedWithoutWaiting) {
  // Opening a pipe to read normally blocks until someone opens it to write. Nobody does here, so a
  // loader that simply opened the file would hang the test.
  ASSERT_EQ(::mkfifo((content_ / "scenes/pipe.json").c_str(), 0600), 0);
  // A folder with the name of a scene file: the name looks right, but the kind of file is wrong.
  fs::create_directories(content_ / "scenes/folder.json");
  ASSERT_EQ(::mkfifo((content_ / "sprites/pipe.png").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((content_ / "pipe.mat.json").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((content_ / "pipe.wav").c_str(), 0600), 0);

  for (const char* file : {"scenes/pipe.json", "scenes/folder.json"}) {
    SceneLoadResult r = Load(file);
    EXPECT_FALSE(r.ok) << file;
    EXPECT_TRUE(Says(r, std::string(file) + ": cannot read the scene file")) << file;
    EXPECT_TRUE(Says(r, "it is not a regular file")) << file;
  }
  Scene& prefabs = engine->prefabScene();
  SceneLoadResult p = LoadPrefabFile("scenes/pipe.json", prefabs);
  EXPECT_TRUE(Says(p, "cannot read the prefab file")) << "prefabs take the same road";

  // A sprite that fails to load comes back as an object without a texture, while materials and
  // clips come back null.
  EXPECT_FALSE(Sprite::Load("sprites/pipe.png").texture());
  EXPECT_TRUE(log->Contains(LogLevel::Error, "\"sprites/pipe.png\": it is not a regular file"));
  EXPECT_EQ(Material::Load("pipe.mat.json"), nullptr);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "\"pipe.mat.json\": it is not a regular file"));
  EXPECT_EQ(AudioClip::Load("pipe.wav"), nullptr);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "\"pipe.wav\": it is not a regular file"));

  EXPECT_TRUE(Load("scenes/fine.json").ok) << "regular files still load";
}

TEST_F(ContentFiles, SymbolicLinksMayNotLeadOutOfTheContentFolder) {
  // Two ways out, a linked file and a linked parent folder, and one link that stays inside and
  // must keep working.
  fs::create_symlink(outside_ / "secret.json", content_ / "scenes/link.json");
  fs::create_directory_symlink(outside_, content_ / "linked");
  fs::create_symlink(content_ / "scenes/fine.json", content_ / "scenes/alias.json");

  struct Case {
    const char* file;
    bool allowed;
  };
  for (const Case& c : {Case{"scenes/link.json", false}, Case{"linked/secret.json", false},
                        Case{"scenes/alias.json", true}, Case{"scenes/fine.json", true}}) {
    // An empty path means refused. The path check and the loader are tested side by side so that
    // they cannot disagree.
    EXPECT_EQ(ContentPath(c.file).empty(), !c.allowed) << c.file;
    SceneLoadResult r = Load(c.file);
    EXPECT_EQ(r.ok, c.allowed) << c.file;
    if (!c.allowed) {
      EXPECT_TRUE(Says(r, "must stay inside the content folder")) << c.file;
    }
  }
  // Pictures take the same check.
  fs::create_symlink(outside_ / "secret.json", content_ / "sprites/escape.png");
  // The link has a picture's name but leads to a scene file, so the logged reason shows it was
  // turned down for its place and not its contents.
  EXPECT_EQ(Texture2D::Load("sprites/escape.png"), nullptr);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "outside the content folder"));
}

TEST_F(ContentFiles, AContentFolderReachedThroughALinkStillServesItsOwnFiles) {
  // Here the content folder itself is a link. Its files resolve to the real folder, so the root
  // must be resolved as well; compared as written, they would seem to lie outside.
  fs::create_directory_symlink(content_, base_ / "shortcut");
  ::setenv("BUILDSITE_CONTENT", (base_ / "shortcut").c_str(), 1);
  EXPECT_TRUE(Load("scenes/fine.json").ok);
  EXPECT_FALSE(ContentPath("scenes/fine.json").empty());
}
