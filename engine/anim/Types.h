// The animation module's types that scene files name.
#pragma once

namespace bs {

void RegisterAnimTypes();

}  // namespace bs
