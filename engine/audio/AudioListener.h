// The ear of the scene (usually on the main camera) and the global sound switches.
#pragma once

#include "engine/scene/Component.h"

namespace bs {

class AudioListener : public Component {
  BS_COMPONENT(AudioListener)

 public:
  // Pauses every source (except those that ignore the listener pause); they resume where they
  // were when it is cleared. Game code sets it around pause menus and outcome screens.
  static inline bool pause = false;
  // Master volume, 0..1.
  static inline float volume = 1.0f;
  // The players' two sliders, 0..1: sources marked as music follow musicVolume, every other
  // source (effects, engines, the spoken lines) soundVolume. Both multiply the master volume.
  static inline float musicVolume = 1.0f;
  static inline float soundVolume = 1.0f;
};

}  // namespace bs
