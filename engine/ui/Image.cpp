#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Draw2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GraphicFields.h"
#include "engine/ui/RectTransform.h"

namespace bs {

Rect Image::DrawRect(const Rect& r) const {
  if (!preserveAspect || !sprite || type == ImageType::Sliced) return r;
  Vector2 s = sprite.size();
  if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float aspect = s.x / s.y;
  Rect out = r;
  if (r.width / r.height > aspect) {
    out.width = r.height * aspect;
    out.x = r.x + (r.width - out.width) * 0.5f;
  } else {
    out.height = r.width / aspect;
    out.y = r.y + (r.height - out.height) * 0.5f;
  }
  return out;
}

void Image::SetNativeSize() {
  if (!sprite) return;
  if (RectTransform* rt = rectTransform()) rt->sizeDelta = sprite.size();
}

void Image::Populate(const UIDrawContext& ctx, const Rect& canvasRect) {
  if (!ctx.list) return;
  Color c = drawColor();
  c.a *= ctx.alpha;
  if (c.a <= 0.0f) return;
  const std::shared_ptr<Texture2D>& tex = sprite.texture();
  Vector2 uv0 = sprite.uvMin(), uv1 = sprite.uvMax();
  Rect r = DrawRect(canvasRect);
  if (r.width <= 0 || r.height <= 0) return;

  if (type == ImageType::Sliced && sprite) {
    Vector4 b = sprite.border();  // left, bottom, right, top in sprite pixels = canvas units
    Rect p = ctx.ToPixels(r);
    float L = b.x * ctx.pixelsPerUnit, B = b.y * ctx.pixelsPerUnit;
    float R = b.z * ctx.pixelsPerUnit, T = b.w * ctx.pixelsPerUnit;
    // A rectangle smaller than its borders shrinks the borders, keeping their proportions.
    if (L + R > p.width && L + R > 0) {
      float k = p.width / (L + R);
      L *= k;
      R *= k;
    }
    if (B + T > p.height && B + T > 0) {
      float k = p.height / (B + T);
      B *= k;
      T *= k;
    }
    float tw = static_cast<float>(tex->width), th = static_cast<float>(tex->height);
    // The inner edges fall on whole pixels, so no pixel row is shared by two slices and both
    // sides of every edge are drawn the same way at any window size.
    auto snap = [](float v, float lo, float hi) { return std::clamp(std::round(v), lo, hi); };
    float x1 = snap(p.x + L, p.x, p.x + p.width);
    float x2 = std::max(x1, snap(p.x + p.width - R, p.x, p.x + p.width));
    float y1 = snap(p.y + T, p.y, p.y + p.height);
    float y2 = std::max(y1, snap(p.y + p.height - B, p.y, p.y + p.height));
    float xs[4] = {p.x, x1, x2, p.x + p.width};
    float ys[4] = {p.y, y1, y2, p.y + p.height};
    // A sprite cut from a larger picture keeps half a texel inside its own rectangle, so the
    // filter never reaches the neighbour's pixels; a whole picture clamps at its edge instead.
    const bool part = uv0.x > 0 || uv0.y > 0 || uv1.x < 1 || uv1.y < 1;
    const float hu = part ? 0.5f / tw : 0.0f, hv = part ? 0.5f / th : 0.0f;
    float us[4] = {uv0.x + hu, uv0.x + b.x / tw, uv1.x - b.z / tw, uv1.x - hu};
    float vs[4] = {uv0.y + hv, uv0.y + b.w / th, uv1.y - b.y / th, uv1.y - hv};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        ctx.list->AddQuad(tex, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, c,
                          {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
      }
    return;
  }

  if (type != ImageType::Filled || fillAmount >= 1.0f) {
    ctx.list->AddQuad(tex, ctx.ToPixels(r), c, uv0, uv1);
    return;
  }
  float f = Mathf::Clamp01(fillAmount);
  if (f <= 0.0f) return;

  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect part = r;
    Vector2 a = uv0, z = uv1;
    if (fillMethod == FillMethod::Horizontal) {
      part.width = r.width * f;
      if (fillOrigin == 1) {
        part.x = r.x + r.width - part.width;
        a.x = uv1.x - (uv1.x - uv0.x) * f;
      } else {
        z.x = uv0.x + (uv1.x - uv0.x) * f;
      }
    } else {
      part.height = r.height * f;
      if (fillOrigin == 1) {  // from the top
        part.y = r.y + r.height - part.height;
        z.y = uv0.y + (uv1.y - uv0.y) * f;
      } else {  // from the bottom; texture rows run from the top
        a.y = uv1.y - (uv1.y - uv0.y) * f;
      }
    }
    ctx.list->AddQuad(tex, ctx.ToPixels(part), c, a, z);
    return;
  }

  // Radial: a fan from the centre over the swept part of the rectangle's outline.
  const float kOrigins[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  float start = kOrigins[std::clamp(fillOrigin, 0, 3)] * Mathf::Deg2Rad;
  float sweep = f * 2.0f * Mathf::PI * (fillClockwise ? -1.0f : 1.0f);
  Vector2 centre = r.center();
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  auto edgePoint = [&](float ang) {
    float dx = std::cos(ang), dy = std::sin(ang);
    float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                       std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
    return Vector2{centre.x + dx * t, centre.y + dy * t};
  };
  std::vector<float> angles{0.0f};
  const float corners[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw),
                            std::atan2(-hh, hw)};
  // Corner offsets from the start, in the sweep's direction, within (0, |sweep|).
  for (float cAng : corners) {
    float d = cAng - start;
    if (sweep < 0) d = -d;
    d = std::fmod(d, 2.0f * Mathf::PI);
    if (d < 0) d += 2.0f * Mathf::PI;
    if (d > 1e-5f && d < std::fabs(sweep) - 1e-5f) angles.push_back(d);
  }
  angles.push_back(std::fabs(sweep));
  std::sort(angles.begin(), angles.end());
  auto vertex = [&](Vector2 p) {
    Vertex2D v;
    v.pos = ctx.ToPixels(p);
    v.uv = {uv0.x + (p.x - r.x) / r.width * (uv1.x - uv0.x),
            uv0.y + (r.y + r.height - p.y) / r.height * (uv1.y - uv0.y)};
    v.color = c;
    return v;
  };
  std::vector<Vertex2D> tris;
  float dir = sweep < 0 ? -1.0f : 1.0f;
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    tris.push_back(vertex(centre));
    tris.push_back(vertex(edgePoint(start + dir * angles[i])));
    tris.push_back(vertex(edgePoint(start + dir * angles[i + 1])));
  }
  ctx.list->AddTriangles(tex, tris.data(), tris.size());
}

BS_REGISTER_COMPONENT(Image) {
  RegisterGraphicFields(r);
  r.Field("sprite", &Image::sprite);
  r.Field("type", &Image::type);
  // "type" names the component in scene files, so files set the image type by this name.
  r.Field("imageType", &Image::type);
  r.Field("fillMethod", &Image::fillMethod);
  r.Field("fillOrigin", &Image::fillOrigin);
  r.Field("fillAmount", &Image::fillAmount);
  r.Field("fillClockwise", &Image::fillClockwise);
  r.Field("preserveAspect", &Image::preserveAspect);
  r.Op("SetNativeSize", &Image::SetNativeSize);
}

BS_REGISTER_ENUM(ImageType, {{"Simple", ImageType::Simple},
                             {"Sliced", ImageType::Sliced},
                             {"Filled", ImageType::Filled}});
BS_REGISTER_ENUM(FillMethod, {{"Horizontal", FillMethod::Horizontal},
                              {"Vertical", FillMethod::Vertical},
                              {"Radial360", FillMethod::Radial360}});

}  // namespace bs
