// Screen-space drawing for the user interface, the fader and on-screen controls. Each frame
// the UI fills draw lists in screen pixels (origin at the top-left corner, y down); the render
// system draws them over the 3D picture in the order of their `layer`.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace bs {

struct Vertex2D {
  Vector2 pos;  // pixels
  Vector2 uv;
  Color color;
};

class DrawList2D {
 public:
  struct Batch {
    std::shared_ptr<Texture2D> texture;  // null draws plain colour
    Rect clip;                           // pixels; width 0 means no clip
    size_t first = 0;                    // index into vertices (triangles)
    size_t count = 0;
  };
  int layer = 0;
  std::vector<Vertex2D> vertices;
  std::vector<Batch> batches;

  void Clear() {
    vertices.clear();
    batches.clear();
    clipStack_.clear();
  }
  // Adds triangles (3 vertices each).
  void AddTriangles(const std::shared_ptr<Texture2D>& tex, const Vertex2D* v, size_t n);
  // Adds an axis-aligned quad with uv rectangle (u0, v0)-(u1, v1).
  void AddQuad(const std::shared_ptr<Texture2D>& tex, const Rect& r, const Color& c,
               Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1});
  void PushClip(const Rect& r);
  void PopClip();

 private:
  std::vector<Rect> clipStack_;
};

// Where draw lists are handed to the renderer for the current frame.
class Overlay2D {
 public:
  // Registers a list to be drawn every frame until removed; the owner keeps it alive.
  static void Add(DrawList2D* list);
  static void Remove(DrawList2D* list);
  static std::vector<DrawList2D*> Lists();  // sorted by layer
};

}  // namespace bs
