// The rendering module's types that scene files name.
#pragma once

namespace bs {

void RegisterRenderTypes();

}  // namespace bs
