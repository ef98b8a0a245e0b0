/*
 * Builds triangle meshes from two sources, generated primitive shapes and JSON files in the
 * content folder, and lets scene fields refer to either by name. Shape functions fill a Builder,
 * which appends vertices and orients triangles; its last step computes the bounds and hands over a
 * shared mesh. File text is checked before a mesh is returned, so bad data gives null and a
 * reason, not a partial mesh. The field codec picks the source from the name. Callers asking for
 * the same primitive get the same object, so an edit through one pointer shows up for the others.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/data/Json.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/render/detail/ContentCache.h"

namespace bs {

void Mesh::RecalculateBounds() {
  // An empty mesh gets default bounds; without this exit, vertices[0] below would read past the
  // end.
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const Vector3& v : vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  // Extents are half sizes: heights from -1 to 1 give a centre of 0 and an extent of 1.
  bounds.center = (lo + hi) * 0.5f;
  bounds.extents = (hi - lo) * 0.5f;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3{});
  // Writing the test as i + 2 < size avoids the unsigned wrap that size - 2 would have on a short
  // list, and leaves out a trailing one or two indices.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // The cross product's length is twice the triangle's area, so adding it before normalising
    // lets large triangles weigh more. Normalising n here would lose that weighting.
    Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vector3& n : normals) n = n.normalized();
}

Mesh::~Mesh() = default;

namespace {

constexpr float kPi = Mathf::PI;

// Builds meshes with the winding fixed from the outward direction, so each shape only has to
// say where its faces point.
struct Builder {
  Mesh m;

  // Returns the index of the new vertex for use in Tri. The three arrays grow together, so one
  // index is good for position, normal and uv alike.
  uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n.normalized());
    m.uv.push_back(uv);
    return static_cast<uint32_t>(m.vertices.size() - 1);
  }
  // The vertices must already be added, since their positions decide the winding. A cross product
  // pointing away from `outward` swaps b and c; a zero dot product leaves the order as given.
  void Tri(uint32_t a, uint32_t b, uint32_t c, const Vector3& outward) {
    Vector3 n = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
  }
  // A flat quad p0..p3 in order around its edge.
  void Quad(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
            const Vector3& n, Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 0}, Vector2 uv2 = {1, 1},
            Vector2 uv3 = {0, 1}) {
    // The quad gets four vertices of its own, so neighbouring faces don't share normals and edges
    // stay hard. It is then split along the diagonal from p0 to p2.
    uint32_t a = Add(p0, n, uv0), b = Add(p1, n, uv1), c = Add(p2, n, uv2), d = Add(p3, n, uv3);
    Tri(a, b, c, n);
    Tri(a, c, d, n);
  }
  void FlatTri(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& n,
               Vector2 uv0, Vector2 uv1, Vector2 uv2) {
    uint32_t a = Add(p0, n, uv0), b = Add(p1, n, uv1), c = Add(p2, n, uv2);
    Tri(a, b, c, n);
  }
  // A disc cap of radius r at height y facing `up` (+1 or -1).
  void Disc(float r, float y, float up, int segments) {
    Vector3 n{0, up, 0};
    uint32_t centre = Add({0, y, 0}, n, {0.5f, 0.5f});
    // The rim has segments + 1 vertices, the last one at the angle of the first, so the fan closes
    // without wrapping an index. With 16 segments that makes 18 vertices, centre included, and 16
    // triangles.
    for (int i = 0; i <= segments; ++i) {
      float a = 2 * kPi * i / segments;
      float x = std::cos(a), z = std::sin(a);
      uint32_t v = Add({x * r, y, z * r}, n, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
      if (i > 0) Tri(centre, v - 1, v, n);
    }
  }
  // Call this last: the mesh is moved out of the builder, so the bounds have to be computed before
  // that and nothing useful can be added after it.
  std::shared_ptr<Mesh> Finish(const char* name) {
    m.name = name;
    m.RecalculateBounds();
    return std::make_shared<Mesh>(std::move(m));
  }
};

std::shared_ptr<Mesh> MakeBox() {
  Builder b;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float s : {-1.0f, 1.0f}) {
      // Each pass makes one face: n points out along `axis`, while u and v span the face along the
      // other two axes. For axis 1, u runs along z and v along x. Six faces of four vertices give
      // 24 vertices.
      Vector3 n{}, u{}, v{};
      n[axis] = s;
      u[(axis + 1) % 3] = h;
      v[(axis + 2) % 3] = h;
      Vector3 c = n * h;
      b.Quad(c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> MakeWedge() {
  Builder b;
  const float h = 0.5f;
  // The digits in each name stand for x, y and z, with 0 the negative side and 1 the positive. The
  // upper edge exists only at +z, so the slope runs from the bottom edge at -z to the top edge at
  // +z.
  Vector3 p000{-h, -h, -h}, p100{h, -h, -h}, p001{-h, -h, h}, p101{h, -h, h};
  Vector3 p011{-h, h, h}, p111{h, h, h};
  b.Quad(p000, p100, p101, p001, {0, -1, 0});                      // bottom
  b.Quad(p001, p101, p111, p011, {0, 0, 1});                       // back wall
  b.Quad(p000, p100, p111, p011, Vector3{0, 1, -1}.normalized());  // slope
  b.FlatTri(p000, p001, p011, {-1, 0, 0}, {0, 0}, {1, 0}, {1, 1});
  b.FlatTri(p100, p101, p111, {1, 0, 0}, {0, 0}, {1, 0}, {1, 1});
  return b.Finish("Wedge");
}

std::shared_ptr<Mesh> MakePlane() {
  Builder b;
  const int n = 10;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x)
      b.Add({x - 5.0f, 0, z - 5.0f}, {0, 1, 0}, {x / float(n), z / float(n)});
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // Rows are n + 1 = 11 vertices long, so adding n + 1 moves one row along z. The cell at x =
      // 2, z = 1 starts at 13 and uses 14, 25 and 24 for its other corners.
      uint32_t i = z * (n + 1) + x;
      b.Tri(i, i + 1, i + n + 2, {0, 1, 0});
      b.Tri(i, i + n + 2, i + n + 1, {0, 1, 0});
    }
  return b.Finish("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
  Builder b;
  b.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
  return b.Finish("Quad");
}

// A surface of revolution around Y: `ring(i)` gives (radius, height, normal radial part,
// normal y part) for ring i of `rings`.
template <class F>
void Lathe(Builder& b, int rings, int segments, F ring) {
  // Remembering the first new index lets a lathe be appended to a builder that already holds
  // vertices.
  uint32_t start = static_cast<uint32_t>(b.m.vertices.size());
  for (int i = 0; i <= rings; ++i) {
    auto [r, y, nr, ny] = ring(i);
    // Each ring repeats its first position at the end, because the seam needs u = 0 on one side
    // and u = 1 on the other.
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * s / segments;
      float x = std::cos(a), z = std::sin(a);
      b.Add({x * r, y, z * r}, {x * nr, ny, z * nr}, {s / float(segments), i / float(rings)});
    }
  }
  for (int i = 0; i < rings; ++i)
    for (int s = 0; s < segments; ++s) {
      // Here a is on ring i and c is the vertex at the same angle on the next ring, segments + 1
      // further on.
      uint32_t a = start + i * (segments + 1) + s, c = a + segments + 1;
      // Outward is the average vertex normal of the quad; it also orients the pole
      // triangles, whose position-based cross product would vanish.
      Vector3 out = b.m.normals[a] + b.m.normals[a + 1] + b.m.normals[c] + b.m.normals[c + 1];
      // These references stay valid because Tri appends only to the indices. Adding a vertex in
      // this loop could reallocate the array under them.
      const Vector3& pa = b.m.vertices[a];
      const Vector3& pb = b.m.vertices[a + 1];
      const Vector3& pc = b.m.vertices[c + 1];
      const Vector3& pd = b.m.vertices[c];
      // At a pole, one edge of the quad shrinks to a point and its triangle is left out. The test
      // uses a small threshold because the sine of a float pi is not exactly zero.
      if ((pb - pa).sqrMagnitude() > 1e-12f) b.Tri(a, a + 1, c + 1, out);
      if ((pc - pd).sqrMagnitude() > 1e-12f) b.Tri(a, c + 1, c, out);
    }
}

std::shared_ptr<Mesh> MakeSphere() {
  Builder b;
  const int rings = 12, segments = 16;
  Lathe(b, rings, segments, [&](int i) {
    float t = kPi * i / rings;  // 0 at the bottom pole
    // The unit-circle values serve as the normal, and half of them as the position, for a radius
    // of 0.5. Ring 6 of 12 has t = pi / 2 and so forms the equator.
    float r = std::sin(t), y = -std::cos(t);
    return std::array<float, 4>{0.5f * r, 0.5f * y, r, y};
  });
  return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MakeCylinder() {
  Builder b;
  const int segments = 16;
  // Two rings make the wall, with purely radial normals. The caps below add rim vertices of their
  // own, which keeps the shading edge between wall and cap sharp.
  Lathe(b, 1, segments, [](int i) {
    return std::array<float, 4>{0.5f, i == 0 ? -1.0f : 1.0f, 1, 0};
  });
  b.Disc(0.5f, 1, 1, segments);
  b.Disc(0.5f, -1, -1, segments);
  return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MakeCapsule() {
  Builder b;
  const int half = 5, segments = 16;
  // Bottom hemisphere, the straight part, top hemisphere as one lathe.
  Lathe(b, 2 * half + 1, segments, [&](int i) {
    // Rings 0 to 5 are the lower hemisphere and 6 to 11 the upper. Rings 5 and 6 both have the
    // full radius, at heights -0.5 and 0.5, so the band between them is the straight wall.
    if (i <= half) {
      float t = 0.5f * kPi * i / half;
      float r = std::sin(t), y = -std::cos(t);
      return std::array<float, 4>{0.5f * r, -0.5f + 0.5f * y, r, y};
    }
    float t = 0.5f * kPi + 0.5f * kPi * (i - half - 1) / half;
    float r = std::sin(t), y = -std::cos(t);
    return std::array<float, 4>{0.5f * r, 0.5f + 0.5f * y, r, y};
  });
  return b.Finish("Capsule");
}

std::shared_ptr<Mesh> MakeCone() {
  Builder b;
  const int segments = 16;
  // The side normal leans up by the slope (radius 0.5 over height 1).
  float len = std::sqrt(1.0f + 0.25f);
  // With len about 1.118, the normal is about 0.894 outward and 0.447 up, which is already unit
  // length.
  float nr = 1.0f / len, ny = 0.5f / len;
  Lathe(b, 1, segments, [&](int i) {
    // The tip is a ring of radius 0: its vertices share a position but keep separate normals, so
    // the shading follows the side all the way round.
    return std::array<float, 4>{i == 0 ? 0.5f : 0.0f, i == 0 ? -0.5f : 0.5f, nr, ny};
  });
  b.Disc(0.5f, -0.5f, -1, segments);
  return b.Finish("Cone");
}

struct PrimitiveCache {
  // Guards `meshes`. The map holds strong references, so a shape that has been built stays alive
  // when its last outside user lets go.
  std::mutex mu;
  std::map<PrimitiveType, std::shared_ptr<Mesh>> meshes;
};
PrimitiveCache& Cache() {
  static PrimitiveCache c;
  return c;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
  auto& c = Cache();
  // The lock is held while the shape is built, so threads asking at the same time build it once.
  // The Make functions must not call back into Primitive, as this mutex is not recursive.
  std::lock_guard lock(c.mu);
  // A first request inserts a null slot, which the switch fills. A value outside the enum matches
  // no case and returns null.
  auto& slot = c.meshes[type];
  if (!slot) {
    switch (type) {
      case PrimitiveType::Box:
        slot = MakeBox();
        break;
      case PrimitiveType::Cylinder:
        slot = MakeCylinder();
        break;
      case PrimitiveType::Sphere:
        slot = MakeSphere();
        break;
      case PrimitiveType::Capsule:
        slot = MakeCapsule();
        break;
      case PrimitiveType::Cone:
        slot = MakeCone();
        break;
      case PrimitiveType::Plane:
        slot = MakePlane();
        break;
      case PrimitiveType::Wedge:
        slot = MakeWedge();
        break;
      case PrimitiveType::Quad:
        slot = MakeQuad();
        break;
    }
  }
  return slot;
}

const std::vector<std::string>& Mesh::PrimitiveNames() {
  // The order must match PrimitiveType, because the lookup by name casts the position in this list
  // to the enum.
  static const std::vector<std::string> names = {"Box",  "Cylinder", "Sphere", "Capsule",
                                                 "Cone", "Plane",    "Wedge",  "Quad"};
  return names;
}

std::shared_ptr<Mesh> Mesh::Primitive(const std::string& name) {
  // "Cube" is an alias handled apart from the list, so it does not appear among the known names in
  // error messages. Matching is case-sensitive.
  if (name == "Cube") return Primitive(PrimitiveType::Box);
  const auto& names = PrimitiveNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return Primitive(static_cast<PrimitiveType>(i));
  return nullptr;
}

namespace {

// Reads a flat array of numbers; false when it is not one.
bool Numbers(JsonView v, std::vector<float>& out) {
  // An invalid view counts as an empty list, which is what makes normals and uv optional. Vertices
  // take the same route but are then refused for giving a count of zero.
  if (!v.valid()) return true;
  if (!v.IsArray()) return false;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    JsonView n = v[i];
    if (!n.IsNumber()) return false;
    double d = n.GetDouble();
    if (!std::isfinite(d)) return false;
    out.push_back(static_cast<float>(d));
  }
  return true;
}

std::shared_ptr<Mesh> ParseMesh(const std::string& text, const std::string& name,
                                std::string& why) {
  JsonDocument doc;
  if (!doc.Parse(text, &why)) return nullptr;
  JsonView root = doc.root();
  if (!root.IsObject()) {
    why = "not a JSON object";
    return nullptr;
  }
  std::vector<float> pos, nrm, uv;
  if (!Numbers(root["vertices"], pos) || !Numbers(root["normals"], nrm) ||
      !Numbers(root["uv"], uv)) {
    why = "vertices, normals and uv must be arrays of numbers";
    return nullptr;
  }
  // Three vertices mean 9 position numbers and, where present, 9 normal numbers and 6 uv numbers.
  const size_t n = pos.size() / 3;
  if (n == 0 || pos.size() % 3 != 0 || (!nrm.empty() && nrm.size() != pos.size()) ||
      (!uv.empty() && uv.size() != n * 2)) {
    why = "the vertex, normal and uv counts do not match";
    return nullptr;
  }
  JsonView idx = root["indices"];
  if (!idx.valid() || !idx.IsArray() || idx.size() == 0 || idx.size() % 3 != 0) {
    why = "indices must list whole triangles";
    return nullptr;
  }
  auto m = std::make_shared<Mesh>();
  m->name = name;
  m->indices.reserve(idx.size());
  for (size_t i = 0; i < idx.size(); ++i) {
    JsonView k = idx[i];
    // The negative test comes before the cast to size_t, which would turn -1 into a huge value.
    // Refusing indices of n or more here lets later code index the vertices directly.
    if (!k.IsInteger() || k.GetInt() < 0 || static_cast<size_t>(k.GetInt()) >= n) {
      why = "index " + std::to_string(i) + " names no vertex";
      return nullptr;
    }
    m->indices.push_back(static_cast<uint32_t>(k.GetInt()));
  }
  m->vertices.resize(n);
  for (size_t i = 0; i < n; ++i) m->vertices[i] = {pos[3 * i], pos[3 * i + 1], pos[3 * i + 2]};
  if (!uv.empty()) {
    m->uv.resize(n);
    for (size_t i = 0; i < n; ++i) m->uv[i] = {uv[2 * i], uv[2 * i + 1]};
  }
  if (!nrm.empty()) {
    m->normals.resize(n);
    for (size_t i = 0; i < n; ++i) m->normals[i] = {nrm[3 * i], nrm[3 * i + 1], nrm[3 * i + 2]};
  } else {
    // Needs the positions and indices filled in above. Normals given by the file are taken as they
    // are, without normalising.
    m->RecalculateNormals();
  }
  m->RecalculateBounds();
  return m;
}

render_detail::ContentCache<Mesh>& FileCache() {
  static render_detail::ContentCache<Mesh> c;
  return c;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(const std::string& contentPath) {
  return render_detail::LoadCached(
      FileCache(), contentPath, "Mesh", [&](const std::string& full) -> std::shared_ptr<Mesh> {
        std::string bytes, why;
        if (!ReadContentFile(full, bytes, why)) {
          Log::Error("Cannot read mesh \"" + contentPath + "\": " + why);
          return nullptr;
        }
        // The content path doubles as the mesh's name.
        auto m = ParseMesh(bytes, contentPath, why);
        if (!m) Log::Error("Cannot read mesh \"" + contentPath + "\": " + why);
        return m;
      });
}

void FieldCodec<std::shared_ptr<Mesh>>::Read(JsonView v, std::shared_ptr<Mesh>& out,
                                             LoadContext& ctx) {
  // An explicit null clears the field, while the error paths below leave `out` as it was.
  if (v.IsNull()) {
    out = nullptr;
    return;
  }
  if (!v.IsString()) {
    ctx.Error("expected the name of a mesh");
    return;
  }
  const std::string name = v.GetString();
  // The length test keeps the subtraction from wrapping on short names, and sends a bare ".json"
  // to the primitive lookup, where it is reported as unknown.
  if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) {
    if (ContentPath(name).empty()) {
      ctx.Error("mesh path \"" + name + "\" is outside the content folder");
      return;
    }
    if (auto file = Mesh::Load(name)) {
      out = std::move(file);
    } else {
      ctx.Error("cannot read mesh \"" + name + "\"");
    }
    return;
  }
  auto m = Mesh::Primitive(name);
  if (!m) {
    std::string known;
    // Joins the names with a comma before each one but the first, as in "Box, Cylinder, Sphere".
    for (auto& n : Mesh::PrimitiveNames()) known += (known.empty() ? "" : ", ") + n;
    ctx.Error("unknown mesh \"" + v.GetString() + "\" (known: " + known + ")");
    return;
  }
  out = std::move(m);
}

}  // namespace bs
