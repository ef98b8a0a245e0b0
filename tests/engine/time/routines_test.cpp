#include <string>
#include <vector>

#include "engine/data/Registry.h"
#include "tests/support/EngineFixture.h"

using namespace bs;

namespace {

class Waiter : public Behaviour {
  BS_COMPONENT(Waiter)
 public:
  std::vector<std::string> marks;
  int pings = 0;
  bool flag = false;

  Routine Scaled(float s) {
    co_await WaitForSeconds(s);
    marks.push_back("scaled");
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime(s);
    marks.push_back("real");
  }
  Routine Inner() {
    marks.push_back("inner-start");
    co_await WaitForSeconds(0.1f);
    marks.push_back("inner-end");
  }
  Routine Outer() {
    co_await Inner();
    marks.push_back("outer-after");
  }
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    marks.push_back("until");
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      marks.push_back("tick");
    }
  }
  Routine SelfDeactivate() {
    co_await NextFrame();
    gameObject()->SetActive(false);
    marks.push_back("after-deactivate");  // still runs to the next wait
    co_await NextFrame();
    marks.push_back("never");
  }
  void Ping() { ++pings; }
  void Other() {
    marks.push_back("other");
    ++othersEver;
  }
  // Counts past the component's life, for the tests that destroy it.
  static inline int othersEver = 0;
};

BS_REGISTER_COMPONENT(Waiter) {
  r.Op("Ping", &Waiter::Ping);
  r.Op("Other", &Waiter::Other);
}

class Routines : public test::EngineTest {
 protected:
  Waiter* w = nullptr;
  void SetUp() override {
    test::EngineTest::SetUp();
    BS_TYPE(Waiter);
    w = GameObject::Create("w")->AddComponent<Waiter>();
  }
  int Count(const std::string& m) {
    return static_cast<int>(std::count(w->marks.begin(), w->marks.end(), m));
  }
};

}  // namespace

TEST_F(Routines, ScaledWaitsFreezeWithTheTimeScaleAndRealWaitsDoNot) {
  w->StartCoroutine(w->Scaled(0.5f));
  w->StartCoroutine(w->Real(0.5f));
  Time::SetTimeScale(0);
  Frames(50);  // one real second
  EXPECT_EQ(Count("real"), 1);
  EXPECT_EQ(Count("scaled"), 0);
  Time::SetTimeScale(1);
  Frames(24);
  EXPECT_EQ(Count("scaled"), 0);
  Frames(2);
  EXPECT_EQ(Count("scaled"), 1);
}

TEST_F(Routines, NestedRoutineRunsToItsEndFirst) {
  w->StartCoroutine(w->Outer());
  EXPECT_EQ(w->marks, (std::vector<std::string>{"inner-start"})) << "starts at once";
  Frames(6);
  EXPECT_EQ(w->marks, (std::vector<std::string>{"inner-start", "inner-end", "outer-after"}));
}

TEST_F(Routines, WaitUntilChecksOncePerFrame) {
  w->StartCoroutine(w->Until());
  Frames(3);
  EXPECT_EQ(Count("until"), 0);
  w->flag = true;
  Frame();
  EXPECT_EQ(Count("until"), 1);
}

TEST_F(Routines, DeactivationAndDestructionStopRoutines) {
  w->StartCoroutine(w->Forever());
  Frames(3);
  int ticks = Count("tick");
  EXPECT_GE(ticks, 2);
  w->gameObject()->SetActive(false);
  Frames(3);
  w->gameObject()->SetActive(true);
  Frames(3);
  EXPECT_EQ(Count("tick"), ticks) << "a stopped routine does not come back on reactivation";

  w->StartCoroutine(w->Forever());
  Frames(2);
  Handle<Waiter> hw = w;
  Destroy(w->gameObject());
  Frame();
  EXPECT_FALSE(hw);
  // The component is gone; its routine must not resume into freed memory (ASan watches this).
  Frames(3);
}

TEST_F(Routines, DisablingTheBehaviourDoesNotStopItsRoutines) {
  w->StartCoroutine(w->Forever());
  Frame();
  w->SetEnabled(false);
  int before = Count("tick");
  Frames(3);
  EXPECT_GT(Count("tick"), before);
}

TEST_F(Routines, RoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
  w->StartCoroutine(w->SelfDeactivate());
  Frames(4);
  EXPECT_EQ(Count("after-deactivate"), 1);
  EXPECT_EQ(Count("never"), 0);
}

TEST_F(Routines, StartOnInactiveObjectIsRefused) {
  w->gameObject()->SetActive(false);
  Coroutine c = w->StartCoroutine(w->Forever());
  EXPECT_FALSE(c);
  EXPECT_TRUE(log->Contains(LogLevel::Warning, "inactive"));
}

TEST_F(Routines, DelayedCallsAreCancelledByName) {
  w->Invoke("Ping", 0.1f);
  w->Invoke("Other", 0.1f);
  w->InvokeRepeating("Ping", 0.2f, 0.1f);
  EXPECT_TRUE(w->IsInvoking("Ping"));
  w->CancelInvoke("Other");
  EXPECT_FALSE(w->IsInvoking("Other"));
  Frames(6);  // 0.12 s: the single Ping
  EXPECT_EQ(w->pings, 1);
  Frames(10);  // 0.32 s: repeating at 0.2 and 0.3
  EXPECT_EQ(w->pings, 3);
  EXPECT_EQ(Count("other"), 0);
  w->CancelInvoke();
  EXPECT_FALSE(w->IsInvoking());
  Frames(20);
  EXPECT_EQ(w->pings, 3);
}

// A delayed call is kept whatever happens to its object's active state; only destroying or
// cancelling drops it. Routines, unlike calls, stop when the object is hidden.
TEST_F(Routines, DelayedAndRepeatingCallsRunOnHiddenObjects) {
  w->Invoke("Other", 0.1f);
  w->InvokeRepeating("Ping", 0.1f, 0.1f);
  w->gameObject()->SetActive(false);
  Frames(4);  // 0.08 s: not due yet
  EXPECT_EQ(Count("other"), 0);
  Frames(2);  // 0.12 s
  EXPECT_EQ(Count("other"), 1) << "a delayed call comes due on a hidden object and runs";
  EXPECT_EQ(w->pings, 1);
  Frames(10);  // 0.32 s
  EXPECT_EQ(w->pings, 3) << "a repeating call keeps running while its object is hidden";
  w->gameObject()->SetActive(true);
  Frames(5);  // 0.42 s
  EXPECT_EQ(w->pings, 4);
  EXPECT_EQ(Count("other"), 1) << "nothing is run twice on coming back";

  // Hidden under a hidden parent, and with the behaviour switched off, it still runs.
  GameObject* parent = GameObject::Create("parent");
  w->transform()->SetParent(parent->transform());
  w->SetEnabled(false);
  parent->SetActive(false);
  w->Invoke("Other", 0.05f);
  Frames(3);
  EXPECT_EQ(Count("other"), 2);
}

TEST_F(Routines, DestroyingTheObjectDropsItsDelayedCalls) {
  Waiter::othersEver = 0;
  w->InvokeRepeating("Ping", 0.05f, 0.05f);
  w->gameObject()->SetActive(false);
  Frames(5);  // 0.1 s
  EXPECT_EQ(w->pings, 2);
  // Due at 0.12 s, in the very frame the destroy is asked for, before the destroy takes effect
  // at the frame's end: a call on an object on its way out is not run.
  w->Invoke("Other", 0.02f);
  Handle<Waiter> hw = w;
  Destroy(w->gameObject());
  Frame();
  EXPECT_FALSE(hw);
  EXPECT_EQ(Waiter::othersEver, 0);
  Frames(10);  // nothing is delivered to freed memory (ASan watches this)
  EXPECT_EQ(Waiter::othersEver, 0);
}

TEST_F(Routines, DestroyingTheComponentDropsItsDelayedCalls) {
  Waiter::othersEver = 0;
  GameObject* go = GameObject::Create("other");
  Waiter* v = go->AddComponent<Waiter>();
  v->Invoke("Other", 0.02f);
  go->SetActive(false);
  Destroy(v);  // the object stays; its component goes at the end of this frame
  Frame();
  Frames(5);
  EXPECT_EQ(Waiter::othersEver, 0);
}

TEST_F(Routines, DelayedCallsUseScaledTime) {
  w->Invoke("Ping", 0.1f);
  Time::SetTimeScale(0);
  Frames(50);
  EXPECT_EQ(w->pings, 0);
  Time::SetTimeScale(1);
  Frames(6);
  EXPECT_EQ(w->pings, 1);
}

TEST_F(Routines, ClockValues) {
  Time::SetTimeScale(0.5f);
  Frames(10);  // 0.2 s real
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-5);
  EXPECT_NEAR(Time::time(), 0.1f, 1e-5);
  EXPECT_NEAR(Time::deltaTime(), 0.01f, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 0.02f, 1e-6);
  // A long hitch is capped, so it cannot run hundreds of fixed steps.
  engine->Step(5.0);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0f, 1e-5);
  EXPECT_LE(Time::deltaTime(), Time::maximumDeltaTime() * 0.5f + 1e-6);
}
