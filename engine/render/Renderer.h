// Renderers draw a mesh with materials: MeshFilter says which mesh, MeshRenderer how.
//
//   {"type": "MeshFilter", "mesh": "Box"},
//   {"type": "MeshRenderer", "material": {"color": "#F2B705"}, "castShadows": true}
//   {"type": "MeshRenderer", "materials": ["materials/Body.json", {"color": [0, 0, 0, 1]}]}
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace bs {

class MeshFilter : public Component {
  BS_COMPONENT(MeshFilter)

 public:
  std::shared_ptr<Mesh> mesh = Mesh::Primitive(PrimitiveType::Box);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<Mesh> m) { mesh = std::move(m); }
};

class Renderer : public Component {
 public:
  // The scene-set materials, shared with whatever else uses them. One per sub-mesh; our
  // meshes have one, so only the first is drawn unless more meshes are added later.
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  bool castShadows = true;
  bool receiveShadows = true;

  // This renderer's own copy of the first material, made on first use so that changing it
  // (colour, texture offset) touches no other object.
  Material* material();
  std::vector<Material*> materials();
  std::shared_ptr<Material> sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
  }
  // Replaces the first material (the renderer draws exactly this one from now on).
  void SetSharedMaterial(std::shared_ptr<Material> m);
  void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);

  // World-space bounds of what is drawn.
  virtual Bounds bounds() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  ~Renderer() override;

  // Renderers that are enabled on active objects (backend use).
  static const std::vector<Renderer*>& Enabled();

 protected:
  Renderer() = default;
  std::vector<bool> owned_;  // which sharedMaterials entries are this renderer's own copies
};

class MeshRenderer : public Renderer {
  BS_COMPONENT(MeshRenderer)

 public:
  Bounds bounds() const override;
  // The mesh of the MeshFilter on the same object (null when there is none).
  Mesh* mesh() const;
};

// A material list field accepts one material or a list of them.
template <>
struct FieldCodec<std::vector<std::shared_ptr<Material>>> {
  static void Read(JsonView v, std::vector<std::shared_ptr<Material>>& out, LoadContext& ctx);
  static void Remap(std::vector<std::shared_ptr<Material>>&, CloneContext&) {}
};

}  // namespace bs
