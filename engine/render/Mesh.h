// Triangle meshes. Scene files build vehicles and buildings from the primitive shapes, scaled
// per object; code may also fill a mesh of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldCodec.h"
#include "engine/scene/Math.h"

namespace bs {

enum class PrimitiveType { Box, Cylinder, Sphere, Capsule, Cone, Plane, Wedge, Quad };

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;  // empty: white
  // Triangles, clockwise when seen from the side their normals face (our left-handed
  // convention; the GL backend culls accordingly).
  std::vector<uint32_t> indices;
  Bounds bounds;
  // Moves on when the contents change, so the backend uploads again.
  uint64_t version = 1;

  void RecalculateBounds();
  // Smooth normals from the triangles (area weighted).
  void RecalculateNormals();
  // Call after editing the arrays.
  void MarkChanged() { ++version; }

  // Unit-sized shapes centred on the origin (a box of 1 x 1 x 1, a cylinder and capsule of
  // diameter 1 and height 2 as in the common engines, a sphere of diameter 1, a cone of
  // diameter 1 and height 1 with its tip up, a plane of 10 x 10 facing up, a quad of 1 x 1
  // facing -Z, a wedge of 1 x 1 x 1 whose slope rises towards +Z). Shared and cached.
  static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
  // By name ("Box" or "Cube", "Cylinder", "Sphere", "Capsule", "Cone", "Plane", "Wedge",
  // "Quad"); null when the name is unknown.
  static std::shared_ptr<Mesh> Primitive(const std::string& name);
  static const std::vector<std::string>& PrimitiveNames();
  // A mesh file from the content folder ("meshes/tyre.json", written by the tools):
  //   {"vertices": [x, y, z, ...], "normals": [...], "uv": [u, v, ...], "indices": [...]}
  // normals and uv optional (normals are then computed). Read once and shared; null, with the
  // reason logged, when the file is missing or does not hold a whole, consistent mesh.
  static std::shared_ptr<Mesh> Load(const std::string& contentPath);

  // Backend data; not for game code.
  mutable uint32_t gpuVbo = 0, gpuIbo = 0, gpuVao = 0;
  mutable uint64_t gpuVersion = 0;
  ~Mesh();
};

// Scene files name a primitive ("mesh": "Box") or a mesh file ("mesh": "meshes/tyre.json").
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
  static void Read(JsonView v, std::shared_ptr<Mesh>& out, LoadContext& ctx);
  static void Remap(std::shared_ptr<Mesh>&, CloneContext&) {}
};

}  // namespace bs
