// Scripted input for headless runs: a test or a bot writes what a player would do, one timed
// line each, and the run feeds it through the same input queue as the platform's events.
//
//   # comment
//   2.5 tap Canvas/DoTask           touch the centre of an active UI object (down now, up next
//   frame) 3.0 touch 640 80                touch a screen pixel (bottom-left origin) 4.0 key Space
//   down              a key by name or number, down or up 5.0 axis Vertical 1             hold a
//   named axis at a value; "axis Vertical clear" lets it go 6.0 hold key W 2.5              hold a
//   key for 2.5 s of game time, then let it go 6.0 hold button Accelerate 1    hold an on-screen
//   control's virtual button for 1 s 6.0 hold axis Horizontal1 -1 3  hold a named axis at a value
//   for 3 s, then clear it
//
// Times are seconds of the run's clock since the scene was loaded, in any order. A hold lasts
// game time: it runs slower under a slowed time scale and waits while the game is paused, as a
// child's finger on the control would see it.
#pragma once

#include <string>

namespace app {

// Reads the script and has it played from the next frame on. False, with the reason in
// `error` ("FILE:LINE: ..."), when the file cannot be read or a line is not understood; the
// script playing before is then left as it was.
bool LoadInputScript(const std::string& file, std::string& error);

}  // namespace app
