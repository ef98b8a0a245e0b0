/*
 * Keeps the list of enabled renderers, gives each renderer private material copies on demand, and
 * works out world bounds from the mesh of the MeshFilter beside it. The flags in owned_ run
 * parallel to sharedMaterials and decide whether a slot may be changed in place or must be cloned
 * first. Setting a shared material clears its flag, so the next material() call clones again.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/data/Registry.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs {

namespace {
std::vector<Renderer*>& EnabledList() {
  static std::vector<Renderer*> list;
  return list;
}
}  // namespace

const std::vector<Renderer*>& Renderer::Enabled() {
  return EnabledList();
}

void Renderer::OnEnable() {
  if (Engine::Exists()) Engine::Get().GetSystem<RenderSystem>();
  auto& l = EnabledList();
  // A second OnEnable without an OnDisable between must not list the renderer twice.
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Renderer::OnDisable() {
  auto& l = EnabledList();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Renderer::~Renderer() {
  // The list holds raw pointers, so a renderer has to leave it before its memory goes. Doing this
  // twice is harmless.
  Renderer::OnDisable();
}

Material* Renderer::material() {
  if (sharedMaterials.empty()) sharedMaterials.push_back(nullptr);
  // Scene loading can fill sharedMaterials without touching owned_, so the sizes are matched here;
  // added slots count as shared.
  owned_.resize(sharedMaterials.size(), false);
  if (!owned_[0]) {
    const auto& src = sharedMaterials[0];
    // The clone replaces the shared pointer in this slot only, so other users keep the original. A
    // null slot gets a default material, so the result is never null.
    sharedMaterials[0] = src ? std::make_shared<Material>(*src) : std::make_shared<Material>();
    owned_[0] = true;
  }
  return sharedMaterials[0].get();
}

// Unlike material(), an empty list stays empty here. The pointers are borrowed and last only while
// the slots hold their materials.
std::vector<Material*> Renderer::materials() {
  owned_.resize(sharedMaterials.size(), false);
  std::vector<Material*> out;
  for (size_t i = 0; i < sharedMaterials.size(); ++i) {
    if (!owned_[i]) {
      const auto& src = sharedMaterials[i];
      sharedMaterials[i] = src ? std::make_shared<Material>(*src) : std::make_shared<Material>();
      owned_[i] = true;
    }
    out.push_back(sharedMaterials[i].get());
  }
  return out;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (sharedMaterials.empty()) sharedMaterials.push_back(nullptr);
  owned_.resize(sharedMaterials.size(), false);
  sharedMaterials[0] = std::move(m);
  owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  sharedMaterials = std::move(m);
  owned_.assign(sharedMaterials.size(), false);
}

Mesh* MeshRenderer::mesh() const {
  auto* f = GetComponent<MeshFilter>();
  return f ? f->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  Mesh* m = mesh();
  const Matrix4x4& w = transform()->localToWorldMatrix();
  // Without a mesh the bounds shrink to a point at the object's position.
  if (!m) return {w.GetPosition(), {}};
  Vector3 c = m->bounds.center, e = m->bounds.extents;
  // Starts at the transformed centre, so that the box does not take in the world origin by
  // accident.
  Bounds b{w.MultiplyPoint3x4(c), {}};
  // Each bit of i picks a side on one axis: i = 5 (binary 101) gives +x, -y, +z. All eight corners
  // are needed because rotation can make any of them the outermost.
  for (int i = 0; i < 8; ++i) {
    Vector3 corner{c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y),
                   c.z + ((i & 4) ? e.z : -e.z)};
    b.Encapsulate(w.MultiplyPoint3x4(corner));
  }
  return b;
}

void FieldCodec<std::vector<std::shared_ptr<Material>>>::Read(
    JsonView v, std::vector<std::shared_ptr<Material>>& out, LoadContext& ctx) {
  out.clear();
  if (v.IsNull()) return;
  // A single value becomes a list of one.
  if (!v.IsArray()) {
    out.resize(1);
    FieldCodec<std::shared_ptr<Material>>::Read(v, out[0], ctx);
    return;
  }
  out.resize(v.size());
  std::string key = ctx.key;
  for (size_t i = 0; i < v.size(); ++i) {
    // Errors then name the entry, such as "materials[1]"; the caller's key is put back after the
    // loop.
    ctx.key = key + "[" + std::to_string(i) + "]";
    FieldCodec<std::shared_ptr<Material>>::Read(v[i], out[i], ctx);
  }
  ctx.key = key;
}

BS_REGISTER_COMPONENT(MeshFilter) {
  r.Field("mesh", &MeshFilter::mesh);
}

BS_REGISTER_COMPONENT(Renderer) {
  r.Field("materials", &Renderer::sharedMaterials);
  // Both names fill the same list. Read clears it first, so if a scene gives both, the one read
  // last stands.
  r.Field("material", &Renderer::sharedMaterials);
  r.Field("castShadows", &Renderer::castShadows);
  r.Field("receiveShadows", &Renderer::receiveShadows);
}

BS_REGISTER_COMPONENT(MeshRenderer) {
  r.Base<Renderer>("Renderer");
}

}  // namespace bs
