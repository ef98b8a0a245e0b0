// The game's voice: turns a line of text into a clip on a worker thread, so no frame ever waits
// for it. The same line asked for again comes back from memory at once.
//
//   auto line = bs::Speech::Say("Park the truck!");
//   ...every frame: if (line->done() && line->clip()) source->SetClip(line->clip()), Play();
//
// Requests are taken in order; Cancel() drops what is still waiting (a new screen makes the
// old lines stale). The worker owns the synthesiser alone.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace bs {

class SpeechRequest {
 public:
  explicit SpeechRequest(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }
  // True once the worker has finished with the line (or dropped it).
  bool done() const { return done_.load(std::memory_order_acquire); }
  // The spoken clip; null while not done, or when the voice could not say the line.
  AudioClipRef clip() const { return done() ? clip_ : nullptr; }

 private:
  friend class SpeechWorker;
  std::string text_;
  AudioClipRef clip_;
  std::atomic<bool> done_{false};
};

class Speech {
 public:
  // Longest line the voice takes; longer text is cut at a word before this many bytes.
  static constexpr size_t kMaxLine = 400;

  // Queues `text` for the voice and returns at once. Empty or blank text is done at once with
  // no clip.
  static std::shared_ptr<SpeechRequest> Say(const std::string& text);
  // Drops every line still waiting (they turn done with no clip); the one being spoken finishes.
  static void Cancel();
  // Waits until every queued line is done. For tests and tools, never for a frame.
  static void WaitIdle();
  // The text the voice is given for `text`: control bytes become spaces, blanks are folded and
  // an over-long line is cut at a word.
  static std::string Clean(const std::string& text);
};

}  // namespace bs
