// The sound module's types that scene files name.
#pragma once

namespace bs {

void RegisterAudioTypes();

}  // namespace bs
