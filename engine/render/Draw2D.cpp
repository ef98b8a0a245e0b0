/*
 * Collects coloured, textured triangles into batches and keeps the registry of draw lists to show.
 * Added vertices go into one array, and a batch records their range with the texture and clip in
 * force at that moment, so pushing or popping a clip affects later additions only. The registry
 * holds plain pointers: an owner must remove its list before destroying it.
 */
#include "engine/render/Draw2D.h"

#include <algorithm>

namespace bs {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // An empty intersection must still clip everything, and width 0 means "no clip", so keep
  // a tiny positive rectangle outside the screen.
  if (x1 <= x0 || y1 <= y0) return {-10, -10, 0.001f, 0.001f};
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<DrawList2D*>& Registered() {
  static std::vector<DrawList2D*> lists;
  return lists;
}
}  // namespace

void DrawList2D::AddTriangles(const std::shared_ptr<Texture2D>& tex, const Vertex2D* v, size_t n) {
  // Drops an incomplete last triangle: 7 vertices become 6.
  n -= n % 3;
  if (n == 0) return;
  Rect clip = clipStack_.empty() ? Rect{} : clipStack_.back();
  // Only the last batch may grow; joining an earlier one would change the paint order.
  if (batches.empty() || batches.back().texture != tex || !(batches.back().clip == clip)) {
    Batch b;
    b.texture = tex;
    b.clip = clip;
    b.first = vertices.size();
    batches.push_back(b);
  }
  vertices.insert(vertices.end(), v, v + n);
  batches.back().count += n;
}

void DrawList2D::AddQuad(const std::shared_ptr<Texture2D>& tex, const Rect& r, const Color& c,
                         Vector2 uv0, Vector2 uv1) {
  Vertex2D q[6] = {
      {{r.x, r.y}, {uv0.x, uv0.y}, c},           {{r.xMax(), r.y}, {uv1.x, uv0.y}, c},
      {{r.xMax(), r.yMax()}, {uv1.x, uv1.y}, c}, {{r.x, r.y}, {uv0.x, uv0.y}, c},
      {{r.xMax(), r.yMax()}, {uv1.x, uv1.y}, c}, {{r.x, r.yMax()}, {uv0.x, uv1.y}, c},
  };
  AddTriangles(tex, q, 6);
}

void DrawList2D::PushClip(const Rect& r) {
  // Intersecting keeps a nested clip inside its parent.
  clipStack_.push_back(clipStack_.empty() ? r : Intersect(clipStack_.back(), r));
}

void DrawList2D::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

void Overlay2D::Add(DrawList2D* list) {
  auto& l = Registered();
  // Null and repeated lists are ignored, so none is drawn twice.
  if (list && std::find(l.begin(), l.end(), list) == l.end()) l.push_back(list);
}

void Overlay2D::Remove(DrawList2D* list) {
  auto& l = Registered();
  l.erase(std::remove(l.begin(), l.end(), list), l.end());
}

std::vector<DrawList2D*> Overlay2D::Lists() {
  std::vector<DrawList2D*> out = Registered();
  // Stable, so lists of one layer keep the order they were added in.
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawList2D* a, const DrawList2D* b) { return a->layer < b->layer; });
  return out;
}

}  // namespace bs
