// What a header needs to say how scene files read one of its own field types (a texture, a
// sprite, a clip), without the registry and JSON layer: a specialisation of FieldCodec with its
// Read declared here and defined in the module's .cpp.
//
//   template <>
//   struct FieldCodec<std::shared_ptr<Texture2D>> {
//     static void Read(JsonView v, std::shared_ptr<Texture2D>& out, LoadContext& ctx);
//     static void Remap(std::shared_ptr<Texture2D>&, CloneContext&) {}
//   };
#pragma once

namespace bs {

class JsonView;
struct LoadContext;
struct CloneContext;

// Reads a field's value from a scene file and re-points what it references in a copy; the
// general case and the built-in types are in engine/data/Registry.h.
template <class T, class Enable = void>
struct FieldCodec;

}  // namespace bs
