// The UI module's types that scene files name.
#pragma once

namespace bs {

void RegisterUiTypes();

}  // namespace bs
