// The scene-file layer's registration: its one type (the Transform of every object) and its
// readers, which the scene layer uses to load scenes and prefabs by name.
#pragma once

namespace bs {

void RegisterDataTypes();

}  // namespace bs
