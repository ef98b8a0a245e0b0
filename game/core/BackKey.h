// The back key as every screen reads it.
#pragma once

namespace game {

// True on the frame the back key goes down: Escape on desktop, the phone's back key (which
// arrives as Escape), a gamepad's B or Back button.
bool BackKeyPressed();

}  // namespace game
