// The minimap module's types that scene files name.
#pragma once

namespace bs {

void RegisterMinimapTypes();

}  // namespace bs
