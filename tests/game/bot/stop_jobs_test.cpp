// The jobs of stops on the shipped airport: the runway lamps (a lamp at each stop, after the
// truck gets there and Lamp is pressed) and the two-truck pour (the Unload button at each spot
// in turn). The truck is put onto each stop by the test; the button is pressed as a child
// presses it. The bot's run proves the levels can be won; this proves a button does not come
// before the truck and that what the job builds stays where it was built.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Commands.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/services/Analytics.h"
#include "engine/store/DataDir.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/bot/BotHands.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SaveData.h"
#include "game/core/Site.h"
#include "game/level/GSF_GameController.h"
#include "game/level/Level_Data.h"
#include "game/tasks/Detection.h"
#include "game/tasks/Level2.h"
#include "game/tasks/Level6.h"

using namespace game;

namespace {

namespace fs = std::filesystem;
using bs::GameObject;

class StopJobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "bs-stop-jobs-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dataDir_ = tmpl;
    bs::DataDir::Set(dataDir_);
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::Analytics::Reset();
    bs::AudioListener::pause = false;
    bs::RenderSettings::skybox = nullptr;
    engine_ = std::make_unique<bs::Engine>();
    app::InstallBuildList();
  }
  void TearDown() override {
    engine_.reset();
    bs::Time::SetTimeScale(1);
    bs::DataDir::Clear();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }

  // The level started, its instruction box closed with a tap and the truck handed the panel.
  GSF_GameController* Start(Site site, int level) {
    PrefKeys::SelectedMode.Set(SiteNumber(site));
    GameManager::Instance().CurrentLevel = level;
    if (!engine_->LoadSceneNow(bs::SceneManager::BuildIndexOf("GamePlay"))) return nullptr;
    GSF_GameController* gc = GSF_GameController::instance();
    if (!gc || !gc->cancelInsBtn) return nullptr;
    GameObject* close = gc->cancelInsBtn.Get();
    for (int i = 0; i < 300 && !close->activeInHierarchy(); ++i) Run(0.02);
    if (!hands_.Tap(close)) return nullptr;
    // The truck takes the panel once the box is closed; the first job shows with it.
    GameObject* fp = gc->CurrentLevelData()->Objectives[0].FinishPoint.Get();
    for (int i = 0; i < 300 && !(fp && fp->activeInHierarchy()); ++i) Run(0.02);
    Run(0.5);
    return fp && fp->activeInHierarchy() ? gc : nullptr;
  }

  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      hands_.BetweenFrames();
      engine_->Step(0.02);
    }
  }

  // Puts the truck, standing still, with its body on the spot.
  void PutTruckOn(GameObject* truck, GameObject* spot) {
    bs::Vector3 at = spot->GetComponent<bs::Collider>()->bounds().center;
    at.y = truck->transform()->position().y;
    if (auto* rb = truck->GetComponent<bs::Rigidbody>()) {
      rb->SetVelocity(bs::Vector3{});
      rb->MovePosition(at);
    }
    truck->transform()->SetPosition(at);
    Run(0.3);
  }

  std::string dataDir_;
  std::unique_ptr<bs::Engine> engine_;
  BotHands hands_;
};

float Ground(bs::Vector3 a, bs::Vector3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_F(StopJobsTest, EachRunwayLampStandsAtItsStopOnlyOnceTheTruckIsThereAndLampIsPressed) {
  GSF_GameController* gc = Start(Site::Airport, 6);
  ASSERT_NE(gc, nullptr);
  GameObject* fp = gc->CurrentLevelData()->Objectives[0].FinishPoint.Get();
  auto* job = fp ? fp->GetComponent<Level6>() : nullptr;
  ASSERT_NE(job, nullptr) << "the lamp job sits on the objective's finish point";
  GameObject* lamp = job->lampBtn ? job->lampBtn->gameObject() : nullptr;
  ASSERT_NE(lamp, nullptr);
  GameObject* truck = gc->PlayerMain.Get();
  ASSERT_NE(truck, nullptr);
  const size_t n = job->parkingPoints.size();
  ASSERT_EQ(n, 5u);
  ASSERT_EQ(job->streetLamps.size(), n);
  const int before = GameManager::Instance().Objectives;

  for (size_t k = 0; k < n; ++k) {
    SCOPED_TRACE("stop " + std::to_string(k + 1));
    GameObject* stop = job->parkingPoints[k].Get();
    ASSERT_TRUE(stop && stop->activeInHierarchy());
    for (size_t later = k + 1; later < n; ++later)
      EXPECT_FALSE(job->parkingPoints[later]->activeInHierarchy()) << "a later stop shows early";
    EXPECT_FALSE(lamp->activeInHierarchy()) << "the Lamp button came before the truck";
    hands_.Tap(lamp);  // a press away from the stop does nothing
    Run(2.5);
    EXPECT_FALSE(job->streetLamps[k]->activeInHierarchy());

    auto* sensor = stop->GetComponentInChildren<Detection>();
    ASSERT_NE(sensor, nullptr);
    PutTruckOn(truck, sensor->gameObject());
    EXPECT_TRUE(lamp->activeInHierarchy()) << "the truck at the stop brings up Lamp";
    ASSERT_TRUE(hands_.Tap(lamp));
    Run(2.3);
    GameObject* standing = job->streetLamps[k].Get();
    EXPECT_TRUE(standing->activeInHierarchy());
    EXPECT_FALSE(job->truckLamp[k]->activeInHierarchy()) << "the lamp came off the truck";
    // The lamp stands by its own stop, not by another one.
    bs::Vector3 lampAt = standing->transform()->position();
    for (bs::Transform* c : standing->transform()->children()) lampAt = c->position();
    EXPECT_LT(Ground(lampAt, stop->transform()->position()), 6.0f);
  }
  Run(1.0);
  EXPECT_EQ(GameManager::Instance().Objectives, before - 1) << "the last lamp ends the job";
  for (size_t k = 0; k < n; ++k)
    EXPECT_TRUE(job->streetLamps[k]->activeInHierarchy()) << "lamp " << k + 1 << " was taken "
                                                          << "away with the finished job";
}

TEST_F(StopJobsTest, EachConcreteTruckPoursAtItsOwnSpotOnlyOnceTheTruckIsThere) {
  GSF_GameController* gc = Start(Site::Airport, 2);
  ASSERT_NE(gc, nullptr);
  Level_Data* rec = gc->CurrentLevelData();
  auto* job = rec->LevelObject->GetComponentInChildren<Level2>(true);
  ASSERT_NE(job, nullptr);
  ASSERT_TRUE(job->gameObject()->activeInHierarchy()) << "the pour job runs from the start";
  GameObject* unload = job->animatorButton ? job->animatorButton->gameObject() : nullptr;
  ASSERT_NE(unload, nullptr);
  ASSERT_EQ(job->parkingArea.size(), 2u);
  ASSERT_EQ(job->trucks.size(), 2u);
  ASSERT_EQ(job->concreteUnload.size(), 2u);
  GameObject* truck = gc->PlayerMain.Get();
  const int before = GameManager::Instance().Objectives;

  EXPECT_FALSE(unload->activeInHierarchy()) << "Unload came before the truck";
  EXPECT_TRUE(job->trucks[0]->activeInHierarchy());
  EXPECT_FALSE(job->trucks[1]->activeInHierarchy());
  EXPECT_FALSE(job->parkingArea[1]->activeInHierarchy());
  PutTruckOn(truck, job->gameObject());
  EXPECT_TRUE(unload->activeInHierarchy()) << "the first spot brings up Unload";
  ASSERT_TRUE(hands_.Tap(unload));
  Run(Level2::kPourSeconds + 3.5);
  EXPECT_EQ(Level2::truckIndex, 1);
  EXPECT_EQ(GameManager::Instance().Objectives, before) << "one truck is half the job";
  EXPECT_FALSE(job->trucks[0]->activeInHierarchy());
  EXPECT_TRUE(job->trucks[1]->activeInHierarchy()) << "the second truck comes in";
  ASSERT_TRUE(job->parkingArea[1]->activeInHierarchy());
  EXPECT_FALSE(unload->activeInHierarchy()) << "Unload came back before the second spot";

  auto* sensor = job->parkingArea[1]->GetComponentInChildren<Detection>();
  ASSERT_NE(sensor, nullptr);
  PutTruckOn(truck, sensor->gameObject());
  EXPECT_TRUE(unload->activeInHierarchy()) << "the second spot brings up Unload";
  ASSERT_TRUE(hands_.Tap(unload));
  Run(Level2::kPourSeconds + 3.5);
  EXPECT_EQ(GameManager::Instance().Objectives, before - 1) << "the second pour ends the job";
  for (const auto& heap : job->concreteUnload)
    EXPECT_NEAR(heap->transform()->localScale().x, Level2::kHeapScale.x, 0.01f);
}

}  // namespace
