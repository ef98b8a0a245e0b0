// Internal: the routine and delayed-call scheduler of the running engine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace bs {
class Behaviour;

namespace detail {

struct RoutineTask {
  Behaviour* owner = nullptr;
  unsigned long long id = 0;
  Routine::Handle root;
  std::coroutine_handle<> current;
  WaitKind kind = WaitKind::None;
  double until = 0;
  int frame = 0;
  std::function<bool()> pred;
  bool running = false;
  bool dead = false;
};

class Scheduler {
 public:
  ~Scheduler();
  Coroutine Start(Behaviour* owner, Routine r);
  void Stop(Behaviour* owner, Coroutine c);
  void StopAll(Behaviour* owner);
  // Resumes the routines whose wait is over (once a frame, after Update).
  void Tick();
  // Resumes the routines waiting for the fixed step.
  void TickFixed();
  void Clear();

  void AddInvoke(Behaviour* owner, const std::string& op, float delay, float rate);
  void CancelInvokes(Behaviour* owner, const std::string* op);
  bool IsInvoking(const Behaviour* owner, const std::string* op) const;
  void TickInvokes();
  // Who carries out a due call by operation name: the engine, which knows the components.
  using Deliver = std::function<void(Behaviour* owner, const std::string& op)>;
  void SetDeliver(Deliver d) { deliver_ = std::move(d); }

  static Scheduler& Current();
  static void SetCurrent(Scheduler* s);

 private:
  void Run(RoutineTask* t);
  void Sweep();
  bool Due(const RoutineTask& t) const;

  struct DelayedCall {
    Behaviour* owner;
    std::string op;
    double at;
    float rate;  // < 0: once
    bool dead = false;
  };
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::vector<DelayedCall> calls_;
  unsigned long long nextId_ = 1;
  bool ticking_ = false;
  Deliver deliver_;
};

}  // namespace detail
}  // namespace bs
