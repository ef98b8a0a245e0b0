/*
 * Runs coroutines as tasks that wait on frames, clocks, predicates or fixed steps, and fires
 * delayed calls by name. Start runs a routine to its first wait; the awaiter records the condition
 * through SetWait, and Tick or TickFixed resumes the task's innermost coroutine once it holds.
 * Stopping or finishing only marks a task dead, and Sweep destroys it when no pass is walking the
 * list. Waits are measured against Time, so its values must be advanced before the tick calls.
 */
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace bs {

// A finished child makes its parent current again and jumps straight into it, without waiting for
// a tick. A finished root has no parent, so its task is marked dead and Sweep frees the coroutine
// later.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    if (p.task) p.task->current = p.parent;
    return p.parent;
  }
  if (p.task) {
    p.task->current = {};
    p.task->dead = true;
  }
  return std::noop_coroutine();
}

// The exception ends only this routine: after the log line it goes on to final_suspend, so an
// awaiting parent continues as if the child had returned normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A routine stopped with an exception: ") + e.what());
  } catch (...) {
    Log::Error("A routine stopped with an exception");
  }
}

// The child takes over the task, so a wait inside it is recorded there and resumes the child, not
// the root.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  detail::RoutineTask* task = parent.promise().task;
  child.promise().task = task;
  child.promise().parent = parent;
  if (task) {
    task->current = child;
    task->kind = detail::WaitKind::None;
  }
  return child;
}

namespace detail {

namespace {
Scheduler* g_current = nullptr;
}

void SetWait(RoutineTask* task, WaitKind kind, double value, std::function<bool()> pred) {
  if (!task) return;
  task->kind = kind;
  // Frame and predicate waits need a later frame than this one, so neither can end in the frame it
  // began.
  task->frame = Time::frameCount();
  task->pred = std::move(pred);
  switch (kind) {
    case WaitKind::ScaledSeconds:
      task->until = Time::time() + value;
      break;
    case WaitKind::RealSeconds:
      task->until = Time::realtimeSinceStartupAsDouble() + value;
      break;
    default:
      task->until = 0;
  }
}

Scheduler& Scheduler::Current() {
  static Scheduler fallback;
  return g_current ? *g_current : fallback;
}
void Scheduler::SetCurrent(Scheduler* s) {
  g_current = s;
}

Scheduler::~Scheduler() {
  Clear();
}

void Scheduler::Clear() {
  for (auto& t : tasks_)
    if (t->root) t->root.destroy();
  tasks_.clear();
  calls_.clear();
}

Coroutine Scheduler::Start(Behaviour* owner, Routine r) {
  if (!r.valid()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->owner = owner;
  task->id = nextId_++;
  task->root = r.release();
  // Must be set before Run: the body is still suspended at its start, and without a task its first
  // SetWait would record nothing.
  task->root.promise().task = task.get();
  task->current = task->root;
  RoutineTask* raw = task.get();
  tasks_.push_back(std::move(task));
  Run(raw);
  Coroutine c{raw->id};
  if (!ticking_) Sweep();
  return c;
}

void Scheduler::Run(RoutineTask* t) {
  if (t->dead || !t->current) return;
  t->running = true;
  t->kind = WaitKind::None;
  std::coroutine_handle<> h = t->current;
  h.resume();
  t->running = false;
}

bool Scheduler::Due(const RoutineTask& t) const {
  switch (t.kind) {
    case WaitKind::None:
      return false;
    case WaitKind::Frame:
      return Time::frameCount() > t.frame;
    case WaitKind::ScaledSeconds:
      return Time::time() >= t.until;
    case WaitKind::RealSeconds:
      return Time::realtimeSinceStartupAsDouble() >= t.until - 1e-9;
    case WaitKind::Predicate:
      return Time::frameCount() > t.frame && (!t.pred || t.pred());
    case WaitKind::FixedStep:
      return false;
  }
  return false;
}

void Scheduler::Tick() {
  ticking_ = true;
  // Routines started during this pass run their first part at once and are not due again
  // this frame, so a snapshot of the count is enough.
  size_t n = tasks_.size();
  for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (!t->dead && Due(*t)) Run(t);
  }
  ticking_ = false;
  Sweep();
}

void Scheduler::TickFixed() {
  ticking_ = true;
  size_t n = tasks_.size();
  for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (!t->dead && t->kind == WaitKind::FixedStep) Run(t);
  }
  ticking_ = false;
  Sweep();
}

void Scheduler::Sweep() {
  auto it = std::remove_if(tasks_.begin(), tasks_.end(), [](const std::unique_ptr<RoutineTask>& t) {
    // A routine that stops itself is still executing, so its coroutine is kept for a later Sweep.
    if (!t->dead || t->running) return false;
    if (t->root) t->root.destroy();
    t->root = {};
    return true;
  });
  tasks_.erase(it, tasks_.end());
}

void Scheduler::Stop(Behaviour* owner, Coroutine c) {
  for (auto& t : tasks_)
    if (t->owner == owner && t->id == c.id) t->dead = true;
  if (!ticking_) Sweep();
}

void Scheduler::StopAll(Behaviour* owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) t->dead = true;
  if (!ticking_) Sweep();
}

void Scheduler::AddInvoke(Behaviour* owner, const std::string& op, float delay, float rate) {
  calls_.push_back({owner, op, Time::time() + std::max(0.0f, delay), rate});
}

void Scheduler::CancelInvokes(Behaviour* owner, const std::string* op) {
  for (auto& c : calls_)
    if (c.owner == owner && (!op || c.op == *op)) c.dead = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string* op) const {
  for (auto& c : calls_)
    if (!c.dead && c.owner == owner && (!op || c.op == *op)) return true;
  return false;
}

void Scheduler::TickInvokes() {
  double now = Time::time();
  size_t n = calls_.size();
  for (size_t i = 0; i < n && i < calls_.size(); ++i) {
    if (calls_[i].dead || calls_[i].at > now + 1e-7) continue;
    // Copied because the delivered call may add invokes and so reallocate calls_.
    Behaviour* owner = calls_[i].owner;
    std::string op = calls_[i].op;
    if (calls_[i].rate > 0) {
      // Counts from the due time, not from now, so the rhythm does not drift. Due at 2.0 with rate
      // 0.5 and now at 3.2, it is delivered once and becomes due at 2.5, which the next pass
      // delivers.
      calls_[i].at += calls_[i].rate;
    } else {
      calls_[i].dead = true;
    }
    if (deliver_) deliver_(owner, op);
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& c) { return c.dead; }),
               calls_.end());
}

}  // namespace detail
}  // namespace bs
