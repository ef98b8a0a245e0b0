/*
 * Turns lines of text into audio clips with flite on one worker thread. Speech::Say cleans the
 * text and hands it to SpeechWorker, which answers from its cache or queues a request. Run takes
 * requests in order, synthesises with the lock released, stores the clip and marks the request
 * done. mu_ guards the queue, the cache, its order list and the flags, while the voice is used by
 * the worker thread alone.
 */
#include "engine/speech/Speech.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace bs {

// One worker for the process, started with the first line and joined when the program ends.
class SpeechWorker {
 public:
  static SpeechWorker& Get() {
    static SpeechWorker w;
    return w;
  }

  std::shared_ptr<SpeechRequest> Say(std::string text) {
    auto req = std::make_shared<SpeechRequest>(text);
    if (text.empty()) {
      Finish(*req, nullptr);
      return req;
    }
    std::lock_guard lock(mu_);
    if (auto it = cache_.find(text); it != cache_.end()) {
      Touch(it->first);
      Finish(*req, it->second);
      return req;
    }
    queue_.push_back(req);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_all();
    return req;
  }

  void Cancel() {
    std::deque<std::shared_ptr<SpeechRequest>> dropped;
    {
      std::lock_guard lock(mu_);
      dropped.swap(queue_);
    }
    for (auto& r : dropped) Finish(*r, nullptr);
    // Needed when the queue is emptied here before the worker took a line: Run then has nothing to
    // finish and would not wake WaitIdle.
    idle_.notify_all();
  }

  void WaitIdle() {
    std::unique_lock lock(mu_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }

  ~SpeechWorker() {
    {
      std::lock_guard lock(mu_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  // Lines kept in memory; a level says a handful, the menus a few more.
  static constexpr size_t kCacheLines = 64;

  // The clip is written before the release store, which pairs with the acquire in done(), so a
  // thread that sees done also sees the clip.
  static void Finish(SpeechRequest& r, AudioClipRef clip) {
    r.clip_ = std::move(clip);
    r.done_.store(true, std::memory_order_release);
  }

  // order_ runs from least to most recently used. The text must not be a reference into order_,
  // since remove would destroy it.
  void Touch(const std::string& text) {
    order_.remove(text);
    order_.push_back(text);
  }

  void Run() {
    std::unique_lock lock(mu_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      auto req = queue_.front();
      queue_.pop_front();
      busy_ = true;
      lock.unlock();
      AudioClipRef clip = Synthesize(req->text());
      lock.lock();
      if (clip) {
        cache_[req->text()] = clip;
        Touch(req->text());
        // A 65th line pushes out the one unused for longest. A failed line is not cached, so
        // asking for it again tries again.
        while (order_.size() > kCacheLines) {
          cache_.erase(order_.front());
          order_.pop_front();
        }
      }
      Finish(*req, clip);
      busy_ = false;
      if (queue_.empty()) idle_.notify_all();
    }
  }

  // Runs on the worker only: flite keeps global state and is not made for two threads.
  AudioClipRef Synthesize(const std::string& text) {
    if (!voice_) {
      flite_init();
      voice_ = register_cmu_us_slt(nullptr);
      if (!voice_) return nullptr;
    }
    cst_wave* w = flite_text_to_wave(text.c_str(), voice_);
    if (!w) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = "speech";
    clip->sampleRate = w->sample_rate;
    clip->channels = w->num_channels > 0 ? w->num_channels : 1;
    const int64_t n = static_cast<int64_t>(w->num_samples) * clip->channels;
    if (w->samples && n > 0) clip->samples.assign(w->samples, w->samples + n);
    delete_wave(w);
    if (clip->frames() == 0 || clip->sampleRate <= 0) return nullptr;
    return clip;
  }

  std::mutex mu_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<SpeechRequest>> queue_;
  std::unordered_map<std::string, AudioClipRef> cache_;
  std::list<std::string> order_;
  std::thread thread_;
  bool busy_ = false;
  bool stop_ = false;
  cst_voice* voice_ = nullptr;
};

std::string Speech::Clean(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // The unsigned type matters: as signed values, UTF-8 bytes from 0x80 up would be below 0x20 and
  // turn into spaces.
  for (unsigned char c : text) {
    const bool blank = c < 0x20 || c == 0x7f || c == ' ';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.size() > kMaxLine) {
    // The search includes index 400, so a blank right after 400 bytes keeps them all. With the
    // last blank at 396 the line is cut to 396 bytes, and with no blank at 400.
    size_t cut = out.rfind(' ', kMaxLine);
    if (cut == std::string::npos || cut == 0) cut = kMaxLine;
    // Never cut inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  return out;
}

std::shared_ptr<SpeechRequest> Speech::Say(const std::string& text) {
  // Cleaning first makes the cleaned text the cache key, so lines that differ only in their blanks
  // share one clip.
  return SpeechWorker::Get().Say(Clean(text));
}

void Speech::Cancel() {
  SpeechWorker::Get().Cancel();
}

void Speech::WaitIdle() {
  SpeechWorker::Get().WaitIdle();
}

}  // namespace bs
