/*
 * Pins down which callbacks a behaviour receives, in what order and in which frame, together with
 * system phases, destruction, lookup and instantiation. Recorder, Sequencer and PhaseSystem append
 * text to the shared list g_events, and most tests compare that list with an expected sequence.
 * The list outlives a single test, so SetUp empties it, and many tests empty it again after a
 * first frame so that startup events do not mix with the ones under test.
 */
#include <string>
#include <vector>

#include "engine/data/Registry.h"
#include "tests/support/EngineFixture.h"

using namespace bs;

namespace {

std::vector<std::string> g_events;

class Recorder : public Behaviour {
  BS_COMPONENT(Recorder)
 public:
  // Make sets the label after AddComponent returns, so anything logged during AddComponent carries
  // this default instead of the object's name.
  std::string label = "r";
  void Awake() override { g_events.push_back(label + ".Awake"); }
  void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
  void Start() override { g_events.push_back(label + ".Start"); }
  void FixedUpdate() override { g_events.push_back(label + ".FixedUpdate"); }
  void Update() override { g_events.push_back(label + ".Update"); }
  void LateUpdate() override { g_events.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
  void Ping() { g_events.push_back(label + ".Ping"); }
};

BS_REGISTER_COMPONENT(Recorder) {
  // The instantiation test expects this value to be carried over to the clone.
  r.Field("label", &Recorder::label);
  // SendMessage is given this string, so renaming it here breaks the callers that pass "Ping".
  r.Op("Ping", &Recorder::Ping);
}

// Logs each engine phase under the prefix "sys." so that system phases and behaviour callbacks can
// be compared in one sequence.
class PhaseSystem : public EngineSystem {
 public:
  void BeginFrame() override { g_events.push_back("sys.BeginFrame"); }
  void FixedStep(float) override { g_events.push_back("sys.FixedStep"); }
  void AfterFixedStep() override { g_events.push_back("sys.AfterFixedStep"); }
  void Animate(float, float) override { g_events.push_back("sys.Animate"); }
  void Render() override { g_events.push_back("sys.Render"); }
  void EndFrame() override { g_events.push_back("sys.EndFrame"); }
};

class Lifecycle : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    BS_TYPE(Recorder);
    BS_TYPE(Sequencer);
    g_events.clear();
  }
  Recorder* Make(const std::string& label, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(label);
    if (parent) go->transform()->SetParent(parent->transform());
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
  }
};

// Supplies a coroutine and a delayed call, so the frame order test can see where they run among
// the other phases.
class Sequencer : public Behaviour {
  BS_COMPONENT(Sequencer)
 public:
  void Start() override {
    StartCoroutine(Loop());
    Invoke("Ping", 0.0f);
  }
  void Ping() { g_events.push_back("invoke"); }
  Routine Loop() {
    for (;;) {
      // Waiting comes before logging, so starting the coroutine logs nothing; after that it adds
      // one "routine" each time it resumes.
      co_await NextFrame();
      g_events.push_back("routine");
    }
  }
};
BS_REGISTER_COMPONENT(Sequencer) {
  r.Op("Ping", &Sequencer::Ping);
}

}  // namespace

TEST_F(Lifecycle, FrameRunsThePhasesInOrder) {
  // Asking for a system creates it if it does not exist yet, so this call alone puts PhaseSystem
  // into the frame.
  engine->GetSystem<PhaseSystem>();
  Recorder* rec = Make("a");
  rec->gameObject()->AddComponent<Sequencer>();
  Frame();  // Start runs, routine and invoke are scheduled
  // Drops a.Start and the zero-delay "invoke". The expected list holds neither, so both must have
  // happened in the first frame.
  g_events.clear();
  Frame(50);  // exactly one fixed step of 0.02 s
  std::vector<std::string> want = {
      "sys.BeginFrame", "a.FixedUpdate", "sys.FixedStep", "sys.AfterFixedStep", "a.Update",
      "routine",        "a.LateUpdate",  "sys.Animate",   "sys.Render",         "sys.EndFrame"};
  // The whole list is compared, so a second fixed step or a stray event fails the test as surely
  // as a wrong order.
  EXPECT_EQ(g_events, want);
}

TEST_F(Lifecycle, FixedStepsFollowAccumulatedScaledTime) {
  Recorder* rec = Make("a");
  Frame();
  int fixed = 0;
  g_events.clear();
  engine->RunFrames(10, 100);  // 0.1 s in frames of 0.01 s: five fixed steps of 0.02 s
  for (auto& e : g_events) fixed += e == "a.FixedUpdate";
  EXPECT_EQ(fixed, 5);
  // At scale 0 the same ten frames add no scaled time, so no fixed step comes due and deltaTime
  // reads 0.
  Time::SetTimeScale(0);
  g_events.clear();
  engine->RunFrames(10, 100);
  for (auto& e : g_events) EXPECT_NE(e, "a.FixedUpdate");
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  (void)rec;
}

TEST_F(Lifecycle, InactiveObjectsGetNothingUntilActivated) {
  GameObject* go = GameObject::Create("a");
  // Must come before AddComponent: on an active object the component would not be held back, and
  // the empty list below would prove nothing.
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->label = "a";
  Frames(3);
  EXPECT_TRUE(g_events.empty());
  go->SetActive(true);
  // Awake and OnEnable run inside SetActive itself, before any frame; Start waits for the next
  // frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  g_events.clear();
  Frame();
  ASSERT_GE(g_events.size(), 2u);
  EXPECT_EQ(g_events[0], "a.Start");
  // The list is not cleared before this frame, so the count below covers two frames and would
  // catch a second Start.
  Frame();
  int starts = 0;
  for (auto& e : g_events) starts += e == "a.Start";
  EXPECT_EQ(starts, 1) << "Start runs once";
}

TEST_F(Lifecycle, ActivationChangesReachTheWholeSubtree) {
  Recorder* parent = Make("p");
  Recorder* child = Make("c", parent->gameObject());
  Frame();
  g_events.clear();
  parent->gameObject()->SetActive(false);
  // The parent is told before its child, and both inside the SetActive call.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  // The child's own flag stays true; only its state in the hierarchy follows the parent.
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  g_events.clear();
  Frame();
  EXPECT_TRUE(g_events.empty()) << "components of inactive objects receive nothing";
  // With its own flag off, the child stays inactive when the parent returns, so only p.OnEnable is
  // logged. The child's event comes once its own flag is set again.
  child->gameObject()->SetActive(false);
  parent->gameObject()->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.OnEnable"}));
  g_events.clear();
  child->gameObject()->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwokenButNotEnabled) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->label = "a";
  r->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake"}));
  Frame();
  EXPECT_EQ(g_events.size(), 1u) << "no Start or Update while disabled";
  r->SetEnabled(true);
  Frame();
  // The list still holds a.Awake at index 0 from the activation, so enabling adds index 1 and the
  // following frame's Start index 2.
  EXPECT_EQ(g_events[1], "a.OnEnable");
  EXPECT_EQ(g_events[2], "a.Start");
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesReadEmpty) {
  Recorder* r = Make("a");
  Recorder* child = Make("c", r->gameObject());
  Handle<GameObject> h = r->gameObject();
  Handle<Recorder> hc = child;
  Frame();
  g_events.clear();
  // Destroying the parent takes the child along, which is why both handles must read empty after
  // the next frame.
  Destroy(r->gameObject());
  EXPECT_TRUE(h) << "still there until the end of the frame";
  Frame();
  EXPECT_FALSE(h);
  EXPECT_FALSE(hc);
  EXPECT_EQ(h.Get(), nullptr);
  // Only the presence of these four events is checked, not their order.
  for (const char* e : {"a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"})
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), e), g_events.end()) << e;
  // The freed slot is reused by a new object; the old handle must not see it.
  GameObject* fresh = GameObject::Create("new");
  EXPECT_FALSE(h);
  EXPECT_NE(Handle<GameObject>(fresh).Get(), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
  Recorder* r = Make("a");
  Handle<GameObject> h = r->gameObject();
  Destroy(r->gameObject(), 0.5f);
  // A default frame lasts 0.02 s, so 20 frames stay below the 0.5 s delay and the 10 further ones
  // reach 0.6 s, clear of rounding at the limit.
  Frames(20);  // 0.4 s
  EXPECT_TRUE(h);
  Frames(10);
  EXPECT_FALSE(h);
}

TEST_F(Lifecycle, SendMessageCallsRegisteredOperations) {
  Recorder* r = Make("a");
  r->gameObject()->SendMessage("Ping");
  // An unknown name must be harmless: the call returns and logs no further Ping.
  r->gameObject()->SendMessage("NoSuchOperation");
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.Ping"), 1);
}

TEST_F(Lifecycle, FindByNamePathAndTagSeesOnlyActiveObjects) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = GameObject::Create("Panel");
  panel->transform()->SetParent(canvas->transform());
  panel->SetTag("GameController");
  EXPECT_EQ(GameObject::Find("Canvas/Panel"), panel);
  // A bare name finds a nested object as well as a root one, without its path.
  EXPECT_EQ(GameObject::Find("Panel"), panel);
  EXPECT_EQ(GameObject::FindWithTag("GameController"), panel);
  panel->SetActive(false);
  EXPECT_EQ(GameObject::Find("Panel"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("GameController"), nullptr);
  EXPECT_EQ(canvas->transform()->Find("Panel"), panel->transform())
      << "Transform.Find sees inactive";
  // Panel is inactive by now, which leaves the canvas transform as the expected match.
  EXPECT_EQ(engine->FindObjectOfType<Transform>(), canvas->transform());
}

TEST_F(Lifecycle, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
  struct Local {};
  GameObject* tpl = GameObject::Create("Truck");
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->transform()->SetParent(tpl->transform());
  wheel->transform()->SetLocalPosition({1, 0, 0});
  auto* r = tpl->AddComponent<Recorder>();
  r->label = "truck";
  // Moves the template away from the origin so a wheel still tied to it would show: that one sits
  // at x = 6, while the clone's wheel sits at (1, 0, 10).
  tpl->transform()->SetPosition({5, 0, 0});
  GameObject* copy = Instantiate(tpl, Vector3{0, 0, 10}, Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Truck(Clone)");
  EXPECT_EQ(copy->GetComponent<Recorder>()->label, "truck");
  ASSERT_EQ(copy->transform()->childCount(), 1);
  Vector3 wp = copy->transform()->GetChild(0)->position();
  EXPECT_NEAR(wp.x, 1, 1e-5);
  EXPECT_NEAR(wp.z, 10, 1e-5);
  EXPECT_NE(copy->transform()->GetChild(0), wheel->transform());
}

namespace {
class LateSystem : public EngineSystem {
 public:
  int animated = 0;
  void Animate(float, float) override { ++animated; }
};
class SpawningSystem : public EngineSystem {
 public:
  // The first call creates LateSystem while the engine is in the middle of its Animate phase;
  // later calls find the existing one.
  void Animate(float, float) override { Engine::Get().GetSystem<LateSystem>(); }
};
}  // namespace

TEST_F(Lifecycle, ASystemCreatedDuringAPhaseJoinsFromTheNextFrame) {
  engine->GetSystem<SpawningSystem>();
  Frame();
  ASSERT_NE(engine->FindSystem<LateSystem>(), nullptr);
  // Comparing with a count taken here shows that the new system is animated exactly once in a full
  // frame.
  int before = engine->FindSystem<LateSystem>()->animated;
  Frame();
  EXPECT_EQ(engine->FindSystem<LateSystem>()->animated, before + 1);
}
