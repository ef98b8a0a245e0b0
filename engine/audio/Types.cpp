/*
 * Registers AudioListener and AudioSource with one BS_TYPE line each.
 */
#include "engine/audio/Types.h"

#include "engine/data/TypeList.h"

namespace bs {

void RegisterAudioTypes() {
  BS_TYPE(AudioListener);
  BS_TYPE(AudioSource);
}

}  // namespace bs
