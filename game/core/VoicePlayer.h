// The spoken lines of a scene: instructions, hints, help pages and the outcome, said by the
// game's voice over whatever else plays. The line is made on the voice's worker thread; this
// component plays it once it is ready, so no frame waits. A newer line replaces an older one
// that has not finished: a child hears what is on the screen now.
//
// The voice follows the sound slider and keeps talking over a paused game (the pause and
// outcome panels have lines of their own). The voice setting off says nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class AudioSource;
class SpeechRequest;
}  // namespace bs

namespace game {

class VoicePlayer : public bs::Behaviour {
  BS_COMPONENT(VoicePlayer)

 public:
  // Says `text` through the active scene's voice, made on first use. Nothing when the voice
  // is off or the text is blank.
  static void Say(const std::string& text);
  // Stops the line being said and drops the one being made.
  static void Hush();
  // The scene's voice, or null when it has none yet.
  static VoicePlayer* Find();

  // The line waiting to be said or being said ("" when quiet), for tests and the log.
  const std::string& line() const { return line_; }
  bs::AudioSource* source();

  void Queue(const std::string& text);
  void Stop();
  void Update() override;

 private:
  std::shared_ptr<bs::SpeechRequest> pending_;
  std::string line_;
};

}  // namespace game
