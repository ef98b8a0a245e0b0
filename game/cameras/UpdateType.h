// The slot in which a camera state runs the orbit camera.
#pragma once

namespace game {

enum class UpdateType : int {
  Update = 0,       // each frame
  LateUpdate = 1,   // each frame, after every other per-frame update
  FixedUpdate = 2,  // each physics step
};

}  // namespace game
