// The physics module's types that scene files name.
#pragma once

namespace bs {

void RegisterPhysicsTypes();

}  // namespace bs
