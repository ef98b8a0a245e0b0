// Materials: how a surface (or the sky) is shaded. Shared by pointer; a renderer hands out its
// own copy when code asks to change one (Renderer::material()).
//
// Scene files give a material inline or as a content-relative file (cached per path):
//   "material": "materials/TruckYellow.json"
//   "material": {"shader": "Standard", "color": "#F2B705", "texture": "textures/stripes.png",
//                "textureOffset": [0, 0], "textureScale": [4, 1], "vertexColor": false}
//   "skybox": {"shader": "Skybox/Gradient", "top": "#3D7FD9", "horizon": "#CFE6FF",
//              "bottom": "#8A8478", "exponent": 1.0}
//   "skybox": {"shader": "Skybox/Cube", "faces": ["sky/right.png", "sky/left.png",
//              "sky/up.png", "sky/down.png", "sky/front.png", "sky/back.png"]}
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldCodec.h"
#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace bs {

enum class ShaderKind {
  Standard,     // lit by the directional light and the ambient light, receives shadows
  Unlit,        // colour times texture
  Transparent,  // lit, alpha blended, drawn after the opaque objects
  SkyGradient,  // skybox: top, horizon and bottom colours
  SkyCube,      // skybox: six face textures
  Particle,     // additive-free alpha-blended billboards
};

class Material {
 public:
  std::string name;
  ShaderKind shader = ShaderKind::Standard;
  Color color = Color::white();
  std::shared_ptr<Texture2D> mainTexture;  // null: white
  Vector2 mainTextureOffset{0, 0};
  Vector2 mainTextureScale{1, 1};
  bool vertexColor = false;  // multiply by the mesh's vertex colours
  // Gradient sky.
  Color skyTop{0.24f, 0.50f, 0.85f, 1};
  Color skyHorizon{0.81f, 0.90f, 1.0f, 1};
  Color skyBottom{0.54f, 0.52f, 0.47f, 1};
  float skyExponent = 1.0f;
  // Cube sky: +X, -X, +Y, -Y, +Z, -Z.
  std::array<std::shared_ptr<Texture2D>, 6> skyFaces;

  Material() = default;
  explicit Material(ShaderKind k) : shader(k) {}
  static std::shared_ptr<Material> Create(ShaderKind k, const Color& c = Color::white());

  bool isSkybox() const {
    return shader == ShaderKind::SkyGradient || shader == ShaderKind::SkyCube;
  }
  bool isTransparent() const {
    return shader == ShaderKind::Transparent || shader == ShaderKind::Particle;
  }

  // Loads a material file under content/; cached per path. Null, with an error in the log,
  // when it cannot be read.
  static std::shared_ptr<Material> Load(const std::string& contentPath);
  // Reads a material object (the inline form above); errors go to ctx.
  static std::shared_ptr<Material> FromJson(JsonView v, LoadContext& ctx);
  // Drops the file cache (tests).
  static void ClearCache();
};

// A material field: a file path, an inline object, or null.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static void Read(JsonView v, std::shared_ptr<Material>& out, LoadContext& ctx);
  static void Remap(std::shared_ptr<Material>&, CloneContext&) {}
};

}  // namespace bs
