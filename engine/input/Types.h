// The input module's types that scene files name.
#pragma once

namespace bs {

void RegisterInputTypes();

}  // namespace bs
