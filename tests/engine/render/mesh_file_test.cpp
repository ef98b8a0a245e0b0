// Mesh files: the generated meshes the models name like primitives, read whole or refused.
#include <gtest/gtest.h>

#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace bs;

// The content root is the render fixture directory itself, so mesh paths here begin with
// "meshes/", the way a scene would name them.
class MeshFile : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    AddContentRoot(test::FixturePath("render"));
  }
};

TEST_F(MeshFile, AGoodFileGivesItsTrianglesWithNormalsAndBoundsAndIsShared) {
  auto m = Mesh::Load("meshes/wedge_tri.json");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->vertices.size(), 3u);
  EXPECT_EQ(m->indices, (std::vector<uint32_t>{0, 1, 2}));
  ASSERT_EQ(m->normals.size(), 3u) << "computed when the file gives none";
  // The triangle lies flat in a plane of constant z. Only the axis of the normal is checked, not
  // which way it points.
  EXPECT_NEAR(std::abs(m->normals[0].z), 1.0f, 1e-5f);
  EXPECT_EQ(m->uv.size(), 3u);
  // Extents are half sizes, so 1 means the triangle is 2 units wide.
  EXPECT_NEAR(m->bounds.extents.x, 1.0f, 1e-5f);
  EXPECT_EQ(Mesh::Load("meshes/wedge_tri.json").get(), m.get()) << "read once";
}

TEST_F(MeshFile, ABrokenFileIsRefusedWithItsReason) {
  struct Case {
    const char* file;
    const char* why;
  } cases[] = {
      {"meshes/bad_index.json", "index 2 names no vertex"},
      {"meshes/bad_counts.json", "counts do not match"},
      {"meshes/bad_triangles.json", "whole triangles"},
      {"meshes/bad_numbers.json", "arrays of numbers"},
      {"meshes/missing.json", "Cannot read mesh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Without clearing, a message logged for an earlier file could satisfy the check for this one.
    log->Clear();
    // The caller only gets a null mesh; the reason goes to the error log, so both are checked.
    EXPECT_FALSE(Mesh::Load(c.file));
    EXPECT_TRUE(log->Contains(LogLevel::Error, c.why));
  }
}

TEST_F(MeshFile, ASceneNamesAMeshFileLikeAPrimitive) {
  SceneLoadResult bad = LoadSceneText(
      R"({"objects": [{"name": "Escape", "components": [{"type": "MeshFilter", "mesh": "../../../etc/x.json"}]}]})",
      "inline", engine->activeScene());
  EXPECT_FALSE(bad.ok) << "a path out of the content folder is an error";
  SceneLoadResult good = LoadSceneText(
      R"({"objects": [{"name": "Wedge", "components": [{"type": "MeshFilter", "mesh": "meshes/wedge_tri.json"}]}]})",
      "inline", engine->activeScene());
  ASSERT_TRUE(good.ok) << (good.errors.empty() ? "" : good.errors[0]);
  // As with scenes from files, the roots of a good load are finished before the objects are looked
  // up.
  engine->FinishBuilding(good.roots);
  GameObject* go = GameObject::Find("Wedge");
  ASSERT_TRUE(go);
  auto* mf = go->GetComponent<MeshFilter>();
  // The filter must hold the loaded mesh by now, resolved from the path in the scene text; three
  // vertices identify the file's triangle.
  ASSERT_TRUE(mf && mf->sharedMesh());
  EXPECT_EQ(mf->sharedMesh()->vertices.size(), 3u);
}

}  // namespace
