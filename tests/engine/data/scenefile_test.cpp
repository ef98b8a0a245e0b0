/*
 * Loads scenes from JSON and checks the objects, references, events and errors that come out. The
 * fixture lists Probe and its enum with the registry, then gives the scene manager three scenes
 * that can be loaded by index or name. Some tests load those files through the engine or the scene
 * manager, where the switch happens in a frame; others pass text to LoadSceneText and hand the
 * returned roots to FinishBuilding. Probe::Awake appends to the shared g_awake, which SetUp clears
 * so that no entry carries over between tests.
 */
#include "engine/data/SceneFile.h"
#include "engine/data/Registry.h"
#include "engine/scene/Layers.h"
#include "tests/support/EngineFixture.h"

using namespace bs;

namespace {

enum class Mode { Slow = 0, Fast = 1 };
// Scene files write the names on the left. "Medium" is not among them, and the error test depends
// on that.
BS_REGISTER_ENUM(Mode, {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}});

// One entry for each Awake, in call order, made of path, count and target state, such as
// "Controller:3:target".
std::vector<std::string> g_awake;

class Probe : public Behaviour {
  BS_COMPONENT(Probe)
 public:
  int count = 0;
  float speed = 0;
  std::string title;
  Vector3 offset;
  Color tint;
  Handle<GameObject> target;
  Handle<Probe> probe;
  std::vector<Handle<Transform>> points;
  Mode mode = Mode::Slow;
  EventList onDone;
  // Writes down the field values as they stand at this moment, so an entry ending in "target"
  // shows that the reference was already resolved when Awake ran.
  void Awake() override {
    g_awake.push_back(gameObject()->path() + ":" + std::to_string(count) + ":" +
                      (target ? "target" : "none"));
  }
  // Bound as an operation below, so an event list can call it by name with an argument. It adds to
  // count, so a call shows up as a difference.
  void Add(int n) { count += n; }
};

BS_REGISTER_COMPONENT(Probe) {
  r.Field("count", &Probe::count);
  r.Field("speed", &Probe::speed);
  r.Field("title", &Probe::title);
  r.Field("offset", &Probe::offset);
  r.Field("tint", &Probe::tint);
  r.Field("target", &Probe::target);
  r.Field("probe", &Probe::probe);
  r.Field("points", &Probe::points);
  r.Field("mode", &Probe::mode);
  r.Field("onDone", &Probe::onDone);
  r.Op("Add", &Probe::Add);
}

class SceneFiles : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    // Both types have to be listed before scene text is read, because a component type the
    // registry does not know is reported as an error.
    BS_TYPE(Mode);
    BS_TYPE(Probe);
    g_awake.clear();
    AddContentRoot(BS_FIXTURE_DIR);
    // The position in this list is the build index: Basic is 0, Second is 1 and Broken is 2.
    SceneManager::SetBuildList({{"Basic", "scenes/basic.json", nullptr},
                                {"Second", "scenes/second.json", nullptr},
                                {"Broken", "scenes/broken_ref.json", nullptr}});
  }
};

}  // namespace

TEST_F(SceneFiles, LoadsObjectsFieldsReferencesAndPrefabs) {
  ASSERT_TRUE(engine->LoadSceneNow(0));
  GameObject* ctl = GameObject::FindWithTag("GameController");
  ASSERT_NE(ctl, nullptr);
  auto* p = ctl->GetComponent<Probe>();
  EXPECT_EQ(p->count, 3);
  EXPECT_FLOAT_EQ(p->speed, 1.5f);
  EXPECT_EQ(p->title, "LEVEL ");
  EXPECT_EQ(p->offset, (Vector3{1, 2, 3}));
  // The alpha is an eight-bit step scaled to the range 0 to 1, so 128 / 255 is about 0.502.
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->mode, Mode::Fast);
  ASSERT_TRUE(p->target) << "references resolve to inactive objects too";
  EXPECT_EQ(p->target->name(), "Panel");
  EXPECT_FALSE(p->target->activeSelf());
  ASSERT_TRUE(p->probe);
  EXPECT_EQ(p->probe->count, 1);
  ASSERT_EQ(p->points.size(), 2u);
  EXPECT_EQ(p->points[1]->name(), "Panel");
  EXPECT_EQ(ctl->layer(), LayerMask::NameToLayer("Controller"));
  // Awake sees resolved references; the inactive panel is not awoken.
  EXPECT_NE(std::find(g_awake.begin(), g_awake.end(), "Controller:3:target"), g_awake.end());
  for (auto& a : g_awake) EXPECT_EQ(a.find("Canvas/Panel"), std::string::npos);

  // The prefab instance: its own name, overrides applied, inner references into the copy.
  GameObject* truck = GameObject::Find("Truck");
  ASSERT_NE(truck, nullptr);
  EXPECT_NEAR(truck->transform()->position().x, 5, 1e-5);
  auto* cab = truck->transform()->Find("Cab")->GetComponent<Probe>();
  EXPECT_EQ(cab->count, 42);
  EXPECT_EQ(truck->GetComponent<Probe>()->count, 7);
  EXPECT_EQ(truck->GetComponent<Probe>()->target.Get(), cab->gameObject());

  // The event list calls the bound operations with their arguments.
  p->onDone.Invoke();
  // The count was 1 before Invoke, so 6 means that the calls to Add brought in 5 altogether.
  EXPECT_EQ(p->probe->count, 6);
  EXPECT_FALSE(GameObject::Find("Canvas")) << "SetActive(false) through the event list";
}

TEST_F(SceneFiles, ErrorsNameFileObjectPathAndKeyAndNothingLoadsHalf) {
  struct Case {
    std::string text;
    // Searched for as a substring of each error, so a case can leave out the file name and check
    // only the part it is about.
    std::string fragment;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "t.json: A: components[0]: unknown component type \"Nope\""},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "cuont": 1}]}]}]})",
       "t.json: A/B: Probe.cuont: unknown field of Probe"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "three"}]}]})",
       "t.json: A: Probe.count: expected a number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1.5}]}]})",
       "expected a whole number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mode": "Medium"}]}]})",
       "A: Probe.mode: unknown value \"Medium\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onDone": [{"target": "A", "component": "Probe", "op": "Fly"}]}]}]})",
       "Probe has no operation \"Fly\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "A/Missing"}]}]})",
       "A: Probe.target: unresolved reference \"A/Missing\""},
      {R"({"objects": [{"name": "A", "prefab": "../etc/passwd"}]})", "could not be loaded"},
      {R"({"objects": [{"name": "A", "layer": 40}]})", "A: layer: expected a layer number"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "A: colour: unknown key"},
      {R"({"objects": [)", "not valid JSON"},
      {R"([1, 2])", "expected {\"objects\""},
  };
  for (const Case& c : cases) {
    Scene& s = engine->activeScene();
    // Counted afresh for each case, so an object left behind fails the case that made it and not
    // the ones after it.
    size_t before = engine->AllGameObjects(true).size();
    SceneLoadResult r = LoadSceneText(c.text, "t.json", s);
    EXPECT_FALSE(r.ok) << c.text;
    bool found = false;
    for (auto& e : r.errors) found = found || e.find(c.fragment) != std::string::npos;
    EXPECT_TRUE(found) << "wanted \"" << c.fragment << "\" in "
                       << (r.errors.empty() ? "(no errors)" : r.errors[0]);
    EXPECT_EQ(engine->AllGameObjects(true).size(), before) << c.text;
  }
}

TEST_F(SceneFiles, LoadByNameAndIndexAtEndOfFrameWithSurvivors) {
  ASSERT_TRUE(engine->LoadSceneNow(0));
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  // Held as a handle because the scene change destroys the object: the handle then tests false,
  // where a raw pointer would dangle.
  Handle<GameObject> ctl = GameObject::FindWithTag("GameController");
  EXPECT_TRUE(SceneManager::LoadScene("Second"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Basic") << "the load happens at frame end";
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_FALSE(ctl);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
  EXPECT_TRUE(SceneManager::LoadScene(0));
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Basic");
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  // A name that is not in the build list, or an index past its last entry (2), is refused at once
  // by the return value, with no frame needed.
  EXPECT_FALSE(SceneManager::LoadScene("NotThere"));
  EXPECT_FALSE(SceneManager::LoadScene(9));
}

TEST_F(SceneFiles, BackgroundLoadReportsProgressAndWaitsForActivation) {
  ASSERT_TRUE(engine->LoadSceneNow(1));
  auto op = SceneManager::LoadSceneAsync("Basic");
  // Has to be cleared before the next frame. While it is false the load waits at 0.9 and the
  // current scene stays live; once it is true again, the next frame makes the switch and progress
  // reaches 1.
  op->allowSceneActivation = false;
  EXPECT_FALSE(op->isDone());
  Frame();
  EXPECT_NEAR(op->progress(), 0.9f, 1e-6);
  Frames(3);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  EXPECT_EQ(GameObject::Find("Controller"), nullptr) << "the new scene is not live yet";
  op->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Basic");
  EXPECT_NE(GameObject::Find("Controller"), nullptr);
}

TEST_F(SceneFiles, AFailedLoadKeepsTheCurrentScene) {
  ASSERT_TRUE(engine->LoadSceneNow(1));
  // The request itself is accepted, since Broken is in the build list. The failure appears only
  // after the frame, as a logged error and an unchanged active scene.
  EXPECT_TRUE(SceneManager::LoadScene("Broken"));
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
  EXPECT_TRUE(log->Contains(LogLevel::Error,
                            "scenes/broken_ref.json: A/B: Probe.target: unresolved reference"));
}

// A scene fits a shared prefab with parts of its own: components and children added to one
// part of the instance, their references resolved among the scene's objects.
TEST_F(SceneFiles, OverridesAddComponentsAndChildrenToAPartOfAnInstance) {
  const std::string text = R"({"objects": [
    {"name": "Yard", "components": [{"type": "Probe", "count": 9}]},
    {"name": "Truck", "prefab": "scenes/truck_prefab.json", "overrides": [
      {"path": "Cab", "components": [{"type": "Probe", "count": 5, "target": "Yard"}],
       "children": [{"name": "Load", "active": false, "components": [{"type": "Probe"}]}]},
      {"path": "", "children": [{"name": "Bed"}]}]}]})";
  SceneLoadResult r = LoadSceneText(text, "t.json", engine->activeScene());
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  // LoadSceneText hands back the new roots, and they go through FinishBuilding before the objects
  // are looked up by name.
  engine->FinishBuilding(r.roots);
  GameObject* truck = GameObject::Find("Truck");
  ASSERT_NE(truck, nullptr);
  Transform* cab = truck->transform()->Find("Cab");
  ASSERT_NE(cab, nullptr);
  std::vector<Probe*> probes = cab->gameObject()->GetComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u) << "the prefab's own probe and the added one";
  // Added components come after the prefab's own: index 0 is the prefab's probe, still at count 0,
  // and index 1 is the one from the override with count 5.
  EXPECT_EQ(probes[0]->count, 0);
  EXPECT_EQ(probes[1]->count, 5);
  EXPECT_EQ(probes[1]->target.Get(), GameObject::Find("Yard"));
  // Transform::Find also reaches an inactive child, whereas GameObject::Find returns null for an
  // object that has been switched off.
  Transform* load = cab->Find("Load");
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->gameObject()->activeSelf());
  // Bed is a direct child of Truck, while Load was added one level lower, under Cab.
  EXPECT_NE(truck->transform()->Find("Bed"), nullptr);

  // A part the prefab does not have is an error, and nothing of the file stays.
  const std::string bad = R"({"objects": [{"name": "T", "prefab": "scenes/truck_prefab.json",
    "overrides": [{"path": "Roof", "components": [{"type": "Probe"}]}]}]})";
  SceneLoadResult b = LoadSceneText(bad, "t.json", engine->activeScene());
  EXPECT_FALSE(b.ok);
  // Stops the test here if the list is empty, because the next line reads its first entry.
  ASSERT_FALSE(b.errors.empty());
  EXPECT_NE(b.errors[0].find("no child \"Roof\""), std::string::npos) << b.errors[0];
}
