// One small level per family of jobs (earthworks, structures, road works, painting), done
// through the shipped machine and its controls from an input script, as --input-script plays
// it. Each level has two jobs; the level check must see them finished in their order, and the
// site must show the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/anim/Animator.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameManager.h"
#include "game/tasks/ExcavateDirtPile.h"
#include "game/tasks/Painter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StoreSupport.h"

namespace {

using namespace bs;
using game::GameManager;

// One test case. `seconds` is the length of the whole play at 50 frames a second, so 20 means 1000
// frames. The last member checks the site after the play, while the scene is still loaded.
struct Family {
  const char* scene;
  const char* script;
  double seconds;
  std::vector<std::string> jobs;  // finish points, in the order they must finish
  std::function<void()> sitesShowsTheWork;
};

// Also finds hidden objects, which is needed because later jobs start switched off and finished
// ones are put away. The first match wins, so names must be unique in a scene.
GameObject* FindAny(const std::string& name) {
  for (GameObject* go : Engine::Get().AllGameObjects(true))
    if (go->name() == name) return go;
  return nullptr;
}

class TaskLevel : public test::EngineTest, public ::testing::WithParamInterface<Family> {
 protected:
  // The base class goes first because `engine` is used right after it. The game manager and the
  // input state are shared between cases in one process, so what the last level left behind is
  // cleared here.
  void SetUp() override {
    test::EngineTest::SetUp();
    engine->GetSystem<InputSystem>();
    GameManager::ResetForTests();
    Input::ResetInputAxes();
    VirtualInput::Reset();
  }
  void TearDown() override {
    VirtualInput::Reset();
    Input::ResetInputAxes();
    test::EngineTest::TearDown();
  }

  // Plays the family's level; returns the jobs in the order the level check finished them.
  std::vector<std::string> Play(const Family& f) {
    // The scene path in the build list is relative to this root, so the root has to be added
    // before loading.
    AddContentRoot(test::FixturePath("tasks"));
    SceneManager::SetBuildList({{f.scene, std::string("scenes/") + f.scene + ".json", nullptr}});
    EXPECT_TRUE(engine->LoadSceneNow(0));
    // Objectives is set by hand after the load; the loop below sees a job finish when this number
    // goes down.
    GameManager::Instance().Objectives = static_cast<int>(f.jobs.size());
    std::vector<GameObject*> points;
    for (const std::string& job : f.jobs) points.push_back(FindAny(job));
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_TRUE(points[i]) << f.jobs[i];
      if (points[i]) {
        EXPECT_EQ(points[i]->activeSelf(), i == 0) << "only the first job is on";
      }
    }
    std::string error;
    EXPECT_TRUE(app::LoadInputScript(test::FixturePath(std::string("tasks/") + f.script), error))
        << error;
    std::vector<std::string> finished;
    int left = GameManager::Instance().Objectives;
    for (int frame = 0; frame < static_cast<int>(f.seconds * 50); ++frame) {
      Frame();
      int now = GameManager::Instance().Objectives;
      // Runs once for each step down, so two jobs finished in one frame give two entries.
      for (; left > now; --left) {
        // The job just finished is the one the level check put away.
        std::string which = "?";
        // Takes the first job, in expected order, that is switched off and not yet listed. A later
        // job may be off simply because it has not begun, but a finished earlier one is found
        // before it. If a later job ends while the first is still on, its name comes out first and
        // the order check fails.
        for (size_t i = 0; i < points.size(); ++i) {
          bool done = std::find(finished.begin(), finished.end(), f.jobs[i]) != finished.end();
          if (!done && points[i] && !points[i]->activeSelf()) {
            which = f.jobs[i];
            break;
          }
        }
        // The last job's object may still be on when the count reaches 0, so the one name left
        // over is taken. In other cases "?" stays in the list and makes the comparison fail.
        if (which == "?" && now == 0) {
          for (const std::string& j : f.jobs)
            if (std::find(finished.begin(), finished.end(), j) == finished.end()) which = j;
        }
        finished.push_back(which);
      }
    }
    EXPECT_FALSE(log->Contains(LogLevel::Warning, "Input script"))
        << "every step found its control";
    return finished;
  }

  // A fixture member is constructed before SetUp and destroyed after TearDown, so the directory
  // exists for the whole test.
  test::TempDataDir data_;
};

const Family kFamilies[] = {
    {"Earthworks",
     "earthworks.txt",
     20,
     {"Pile", "TipPlace"},
     [] {
       GameObject* heap = FindAny("TipHeap");
       EXPECT_TRUE(heap->activeSelf()) << "the dirt lies where it was tipped";
       // The pile has been put away by now, but its component can still be read through FindAny.
       EXPECT_EQ(FindAny("Pile")->GetComponent<game::ExcavateDirtPile>()->pickedPile, 1);
     }},
    {"Structures",
     "structures.txt",
     20,
     {"Formwork", "WetFloor"},
     [] {
       EXPECT_FALSE(FindAny("PourButton")->activeSelf()) << "the pour took its button away";
       EXPECT_TRUE(FindAny("Drum")->GetComponent<Animator>()->enabled()) << "the drum turns";
       EXPECT_FALSE(FindAny("Pour")->activeSelf()) << "and the cement has stopped running";
       const float z = FindAny("CementMachine")->transform()->position().z;
       EXPECT_GT(z, 5.0f) << "the mixer stands at the frame";
     }},
    {"RoadWorks",
     "roadworks.txt",
     10,
     {"Stretch1", "Stretch2"},
     [] {
       EXPECT_TRUE(FindAny("Stretch1Road")->activeSelf());
       EXPECT_TRUE(FindAny("Stretch2Road")->activeSelf());
     }},
    {"Painting",
     "painting.txt",
     25,
     {"WallA", "WallB"},
     [] {
       for (const char* wall : {"WallA", "WallB"}) {
         auto* mesh = FindAny(std::string(wall) + "Wall")->GetComponent<MeshRenderer>();
         auto* painter = FindAny(wall)->GetComponent<game::Painter>();
         // Compares pointers: the wall must wear the very material its painter holds. The painter
         // sits on the job object "WallA", the mesh on "WallAWall".
         EXPECT_EQ(mesh->sharedMaterial().get(), painter->changeMaterial.get())
             << wall << " wears its new colour";
       }
       EXPECT_FALSE(FindAny("PaintWallA")->activeSelf());
       EXPECT_FALSE(FindAny("PaintWallB")->activeSelf());
       EXPECT_TRUE(FindAny("joyStick_BG")->activeSelf()) << "the pad is back for driving";
     }},
};
// A job left undone makes the list shorter than f.jobs. The checks do not stop the test, so the
// site is examined even when the order is wrong.
TEST_P(TaskLevel, IsDoneThroughItsMachineInOrder) {
  const Family& f = GetParam();
  std::vector<std::string> order = Play(f);
  EXPECT_EQ(order, f.jobs);
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  f.sitesShowsTheWork();
}

// The scene name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Families, TaskLevel, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return std::string(info.param.scene);
                         });

}  // namespace
