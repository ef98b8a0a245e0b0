// The scene-file layer's own types: the Transform of every object.
#pragma once

namespace bs {

void RegisterDataTypes();

}  // namespace bs
