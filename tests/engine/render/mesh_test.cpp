/*
 * Checks the geometry of the built-in primitive meshes and the recalculation of normals and bounds
 * on a mesh built by hand. One parameterised test runs over a table of shapes and compares
 * winding, normals, bounds and enclosed volume with the ideal solid. The tests after it cover what
 * the table cannot express: which way open shapes face, how the wedge is oriented and how names
 * map to shared meshes. No engine or renderer is started.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Mesh.h"

using namespace bs;

namespace {

struct Shape {
  const char* name;
  Vector3 extents;  // half size
  bool closed;
  double volume;  // of the ideal solid; tessellation stays within 6 %
};

// The volumes follow from the extents: the cylinder has radius 0.5 and height 2, so PI * 0.25 * 2.
// The capsule is a cylinder of height 1 plus two half spheres, which together make one sphere of
// PI / 6.
const Shape kShapes[] = {
    {"Box", {0.5f, 0.5f, 0.5f}, true, 1.0},
    {"Wedge", {0.5f, 0.5f, 0.5f}, true, 0.5},
    {"Sphere", {0.5f, 0.5f, 0.5f}, true, Mathf::PI / 6},
    {"Cylinder", {0.5f, 1.0f, 0.5f}, true, Mathf::PI * 0.25 * 2},
    {"Capsule", {0.5f, 1.0f, 0.5f}, true, Mathf::PI * 0.25 + Mathf::PI / 6},
    {"Cone", {0.5f, 0.5f, 0.5f}, true, Mathf::PI * 0.25 / 3},
    {"Plane", {5.0f, 0.0f, 5.0f}, false, 0},
    {"Quad", {0.5f, 0.5f, 0.0f}, false, 0},
};

class PrimitiveTest : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitiveTest, TrianglesFaceTheirNormalsAndBoundsMatchTheSize) {
  const Shape& s = GetParam();
  auto m = Mesh::Primitive(s.name);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->normals.size(), m->vertices.size());
  ASSERT_EQ(m->uv.size(), m->vertices.size());
  // An empty index list would let the loop below pass without testing a triangle.
  ASSERT_FALSE(m->indices.empty());
  ASSERT_EQ(m->indices.size() % 3, 0u);

  double volume = 0;
  for (size_t i = 0; i < m->indices.size(); i += 3) {
    uint32_t a = m->indices[i], b = m->indices[i + 1], c = m->indices[i + 2];
    ASSERT_LT(std::max({a, b, c}), m->vertices.size());
    const Vector3 &pa = m->vertices[a], &pb = m->vertices[b], &pc = m->vertices[c];
    Vector3 face = Vector3::Cross(pb - pa, pc - pa);
    ASSERT_GT(face.magnitude(), 1e-7f) << s.name << " triangle " << i / 3 << " is degenerate";
    // Front faces wind clockwise seen from outside: numerically the cross product points
    // the same way as the shading normals.
    Vector3 n = m->normals[a] + m->normals[b] + m->normals[c];
    EXPECT_GT(Vector3::Dot(face, n), 0) << s.name << " triangle " << i / 3 << " faces inwards";
    // This is the signed volume of the tetrahedron between the origin and the triangle. Over a
    // closed surface the parts outside the solid cancel out, and the sum is the enclosed volume.
    volume += Vector3::Dot(pa, Vector3::Cross(pb, pc)) / 6.0;
  }
  for (const Vector3& n : m->normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f) << s.name;

  EXPECT_NEAR(m->bounds.center.magnitude(), 0.0f, 1e-5f) << s.name;
  EXPECT_NEAR(m->bounds.extents.x, s.extents.x, 1e-4f) << s.name;
  EXPECT_NEAR(m->bounds.extents.y, s.extents.y, 1e-4f) << s.name;
  EXPECT_NEAR(m->bounds.extents.z, s.extents.z, 1e-4f) << s.name;
  // A closed solid whose faces all point out encloses a positive volume; a missing or
  // flipped face changes it.
  if (s.closed) {
    EXPECT_NEAR(volume, s.volume, s.volume * 0.06) << s.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Primitive, OpenShapesFaceTheWayTheyAreDocumented) {
  for (const Vector3& n : Mesh::Primitive(PrimitiveType::Plane)->normals) {
    EXPECT_EQ(n, Vector3(0, 1, 0));
  }
  for (const Vector3& n : Mesh::Primitive(PrimitiveType::Quad)->normals) {
    EXPECT_EQ(n, Vector3(0, 0, -1));
  }
}

TEST(Primitive, WedgeRisesTowardsForward) {
  auto m = Mesh::Primitive(PrimitiveType::Wedge);
  for (const Vector3& v : m->vertices) {
    // The wedge reaches up to y = 0.5, so this picks out the vertices of the top edge.
    if (v.y > 0.49f) {
      EXPECT_GT(v.z, 0.49f) << "the top edge of the wedge belongs at +Z";
    }
  }
}

TEST(Primitive, NamesAreSharedAndUnknownNamesAreNull) {
  EXPECT_EQ(Mesh::Primitive("Cube"), Mesh::Primitive(PrimitiveType::Box));
  EXPECT_EQ(Mesh::Primitive("Box"), Mesh::Primitive("Box"));
  EXPECT_EQ(Mesh::Primitive("Teapot"), nullptr);
  // Names are case sensitive, and an unknown one gives null, not a default shape.
  EXPECT_EQ(Mesh::Primitive("box"), nullptr);
}

TEST(MeshEdit, RecalculateNormalsFollowsTheWinding) {
  Mesh m;
  m.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  m.indices = {0, 1, 2};
  m.RecalculateNormals();
  m.RecalculateBounds();
  // The edges are (0, 0, 1) and (1, 0, 0); their cross product in index order is (0, 1, 0), so all
  // three normals point up.
  for (const Vector3& n : m.normals) EXPECT_EQ(n, Vector3(0, 1, 0));
  EXPECT_EQ(m.bounds.min(), Vector3(0, 0, 0));
  EXPECT_EQ(m.bounds.max(), Vector3(1, 0, 1));
}

}  // namespace
