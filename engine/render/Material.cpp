/*
 * Builds materials from JSON, given inline or as a content file. The field codec at the end sends
 * strings to Load and other non-null values to FromJson; Load parses the file and also finishes in
 * FromJson, so both forms accept the same keys. Errors collect in a LoadContext, and a single one
 * makes the whole result null.
 */
#include "engine/render/Material.h"

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/render/detail/ContentCache.h"

namespace bs {

namespace {
render_detail::ContentCache<Material>& Cache() {
  static render_detail::ContentCache<Material> c;
  return c;
}

// Names must match exactly, including case: "standard" is reported as unknown.
const std::pair<const char*, ShaderKind> kShaders[] = {
    {"Standard", ShaderKind::Standard},       {"Unlit", ShaderKind::Unlit},
    {"Transparent", ShaderKind::Transparent}, {"Skybox/Gradient", ShaderKind::SkyGradient},
    {"Skybox/Cube", ShaderKind::SkyCube},     {"Particle", ShaderKind::Particle},
};
}  // namespace

std::shared_ptr<Material> Material::Create(ShaderKind k, const Color& c) {
  auto m = std::make_shared<Material>(k);
  m->color = c;
  return m;
}

std::shared_ptr<Material> Material::FromJson(JsonView v, LoadContext& ctx) {
  if (!v.IsObject()) {
    ctx.Error("expected a material (an object or a file path)");
    return nullptr;
  }
  auto m = std::make_shared<Material>();
  std::string key = ctx.key;
  // The context may already hold errors from elsewhere in the scene, so only growth counts: with 2
  // on entry, this material fails once there are 3.
  size_t errorsBefore = ctx.errors.size();
  for (const std::string& k : v.Keys()) {
    // Nested errors carry the full key, such as "skybox.top" when the caller's key is "skybox";
    // the caller's key is put back after the loop.
    ctx.key = key + "." + k;
    JsonView f = v[k];
    if (k == "name") {
      FieldCodec<std::string>::Read(f, m->name, ctx);
    } else if (k == "shader") {
      std::string s;
      FieldCodec<std::string>::Read(f, s, ctx);
      bool found = false;
      for (auto& [n, kind] : kShaders)
        if (s == n) {
          m->shader = kind;
          found = true;
        }
      if (!found) ctx.Error("unknown shader \"" + s + "\"");
    } else if (k == "color") {
      FieldCodec<Color>::Read(f, m->color, ctx);
    } else if (k == "texture") {
      FieldCodec<std::shared_ptr<Texture2D>>::Read(f, m->mainTexture, ctx);
    } else if (k == "textureOffset") {
      FieldCodec<Vector2>::Read(f, m->mainTextureOffset, ctx);
    } else if (k == "textureScale") {
      FieldCodec<Vector2>::Read(f, m->mainTextureScale, ctx);
    } else if (k == "vertexColor") {
      FieldCodec<bool>::Read(f, m->vertexColor, ctx);
    } else if (k == "top") {
      FieldCodec<Color>::Read(f, m->skyTop, ctx);
    } else if (k == "horizon") {
      FieldCodec<Color>::Read(f, m->skyHorizon, ctx);
    } else if (k == "bottom") {
      FieldCodec<Color>::Read(f, m->skyBottom, ctx);
    } else if (k == "exponent") {
      FieldCodec<float>::Read(f, m->skyExponent, ctx);
    } else if (k == "faces") {
      if (!f.IsArray() || f.size() != 6) {
        ctx.Error("expected six face images (+X, -X, +Y, -Y, +Z, -Z)");
      } else {
        for (size_t i = 0; i < 6; ++i)
          FieldCodec<std::shared_ptr<Texture2D>>::Read(f[i], m->skyFaces[i], ctx);
      }
    } else {
      ctx.Error("unknown material key");
    }
  }
  ctx.key = key;
  // Checked after the loop because "faces" may come before "shader". Earlier errors skip it, so a
  // face that failed to load is not reported again as missing.
  if (m->shader == ShaderKind::SkyCube && ctx.errors.size() == errorsBefore) {
    int w = 0;
    for (auto& face : m->skyFaces) {
      if (!face) {
        ctx.Error("a cube sky needs six face images");
        break;
      }
      // The first face sets the size and its own height is compared too: 512x512 followed by
      // 512x256 fails at the second face.
      if (w == 0) w = face->width;
      if (face->width != w || face->height != w) {
        ctx.Error("cube sky faces must be square and of one size");
        break;
      }
    }
  }
  return ctx.errors.size() == errorsBefore ? m : nullptr;
}

std::shared_ptr<Material> Material::Load(const std::string& contentPath) {
  return render_detail::LoadCached(
      Cache(), contentPath, "Material", [&](const std::string& full) -> std::shared_ptr<Material> {
        std::string text, err;
        if (!ReadContentFile(full, text, err)) {
          Log::Error("Cannot open material \"" + contentPath + "\": " + err);
          return nullptr;
        }
        JsonDocument doc;
        if (!doc.Parse(text, &err)) {
          Log::Error(contentPath + ": " + err);
          return nullptr;
        }
        LoadContext ctx;
        ctx.file = contentPath;
        auto m = FromJson(doc.root(), ctx);
        // This context is local to the load, so its errors go to the log here; the caller learns
        // of failure only through the null result.
        for (auto& e : ctx.errors) Log::Error(e);
        if (!m) return nullptr;
        if (m->name.empty()) m->name = contentPath;
        return m;
      });
}

void Material::ClearCache() {
  auto& c = Cache();
  std::lock_guard lock(c.mu);
  c.byPath.clear();
}

void FieldCodec<std::shared_ptr<Material>>::Read(JsonView v, std::shared_ptr<Material>& out,
                                                 LoadContext& ctx) {
  // Only an explicit null clears the field; on failure the out value stays as it was.
  if (v.IsNull()) {
    out = nullptr;
  } else if (v.IsString()) {
    // Tested before loading so that a path outside the content folder gets its own message.
    if (ContentPath(v.GetString()).empty()) {
      ctx.Error("material path \"" + v.GetString() + "\" is outside the content folder");
      return;
    }
    auto m = Material::Load(v.GetString());
    if (!m)
      ctx.Error("cannot load material \"" + v.GetString() + "\"");
    else
      out = std::move(m);
  } else if (auto m = Material::FromJson(v, ctx)) {
    // No else branch is needed, since FromJson has already put its errors in ctx, including the
    // one for a value that is not an object.
    out = std::move(m);
  }
}

}  // namespace bs
