// Timed routines as C++20 coroutines, owned by a Behaviour:
//
//   bs::Routine GSF_Example::ShowLater() {
//     co_await bs::WaitForSeconds(2.0f);        // scaled game time: stops while frozen
//     co_await bs::WaitForSecondsRealtime(1.0f);  // real time: runs while frozen
//     co_await bs::NextFrame();
//     co_await bs::WaitUntil([this] { return ready; });
//     co_await OtherRoutine();                   // runs a nested routine to its end
//   }
//   StartCoroutine(ShowLater());
//
// A routine stops when its object is deactivated or destroyed, or by StopCoroutine /
// StopAllCoroutines.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace bs {

namespace detail {
struct RoutineTask;
enum class WaitKind { None, Frame, ScaledSeconds, RealSeconds, Predicate, FixedStep };
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<> parent;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

  // Awaiting a routine inside another runs it to its end first.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{h_}; }
  NestedAwaiter operator co_await() & { return NestedAwaiter{h_}; }

 private:
  Handle h_;
};

namespace detail {
void SetWait(RoutineTask* task, WaitKind kind, double value, std::function<bool()> pred);
}

// Waits the given seconds of scaled game time.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SetWait(h.promise().task, detail::WaitKind::ScaledSeconds, seconds, nullptr);
  }
  void await_resume() const noexcept {}
};

// Waits the given seconds of real time, also while the time scale is 0.
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SetWait(h.promise().task, detail::WaitKind::RealSeconds, seconds, nullptr);
  }
  void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SetWait(h.promise().task, detail::WaitKind::Frame, 0, nullptr);
  }
  void await_resume() const noexcept {}
};

// Resumes after the next fixed step (FixedUpdate and physics).
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SetWait(h.promise().task, detail::WaitKind::FixedStep, 0, nullptr);
  }
  void await_resume() const noexcept {}
};

// Resumes on the first frame on which the predicate holds (checked once a frame).
struct WaitUntil {
  std::function<bool()> pred;
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  bool await_ready() const { return pred && pred(); }
  void await_suspend(Routine::Handle h) {
    detail::SetWait(h.promise().task, detail::WaitKind::Predicate, 0, pred);
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> pred;
  explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
  bool await_ready() const { return !pred || !pred(); }
  void await_suspend(Routine::Handle h) {
    auto p = pred;
    detail::SetWait(h.promise().task, detail::WaitKind::Predicate, 0, [p] { return !p(); });
  }
  void await_resume() const noexcept {}
};

// Identifies a started routine, for StopCoroutine.
struct Coroutine {
  unsigned long long id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace bs
