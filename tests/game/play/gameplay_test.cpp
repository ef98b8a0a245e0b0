// The shipped scenes, played headless: every scene of the build list loads cleanly, the house's
// first level is won with its tips and the on-screen forward button, and a level player wins
// every house level in turn through the next-level button, leaving the player's progress
// behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/services/Analytics.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/CarController.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/level/GSF_GameController.h"
#include "game/level/LevelGuide.h"
#include "game/level/LevelModes.h"
#include "game/tasks/DropOffItem.h"
#include "game/tasks/ParkingPoint.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/SiteBot.h"
#include "tests/support/StoreSupport.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

constexpr int kGamePlay = 3;
constexpr int kFinger = 7;

class GamePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("BUILDSITE_CONTENT");
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::Analytics::Reset();
    bs::AudioListener::pause = false;
    bs::RenderSettings::skybox = nullptr;
    log_ = std::make_unique<bs::LogCapture>();
    engine_ = std::make_unique<bs::Engine>();
    app::InstallBuildList();  // the game's own build list
  }
  void TearDown() override {
    engine_.reset();
    log_.reset();
    bs::Time::SetTimeScale(1);
  }

  // Starts a house level as the level panel would.
  GSF_GameController* StartHouseLevel(int level) {
    bs::test::LoadGamePlay(*engine_, kGamePlay, 0, level);
    engine_->RunFrames(1, 50);
    return Controller();
  }

  GSF_GameController* Controller() { return bs::test::FindGameController(); }

  bs::GameObject* Obj(const std::string& path) {
    return bs::test::FindInActiveScene(*engine_, path);
  }
  bool Active(const std::string& path) {
    bs::GameObject* go = Obj(path);
    EXPECT_NE(go, nullptr) << path;
    return go && go->activeInHierarchy();
  }

  // The centre of an on-screen control, in screen pixels.
  bs::Vector2 ScreenCentre(const std::string& path) {
    bs::GameObject* go = Obj(path);
    EXPECT_TRUE(go && go->activeInHierarchy()) << path;
    auto* rt = go ? go->GetComponent<bs::RectTransform>() : nullptr;
    if (!rt) return {};
    bs::Canvas::ForceUpdateCanvases();
    bs::Rect r = rt->screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  void Tap(const std::string& path) {
    bs::Vector2 p = ScreenCentre(path);
    bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Began, p);
    engine_->RunFrames(1, 50);
    bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Ended, p);
    engine_->RunFrames(1, 50);
  }

  // Runs until `done` holds or `seconds` of game-clock time have passed; true when it held.
  template <class F>
  bool RunUntil(F done, double seconds, int fps = 50) {
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
      if (done()) return true;
      engine_->Step(1.0 / fps);
    }
    return done();
  }

  // Waits for the instruction box's close button and presses it.
  void CloseInstructionBox() {
    ASSERT_TRUE(Active("Canvas/InstructionBox"));
    ASSERT_TRUE(RunUntil([&] { return Active("Canvas/InstructionBox/Card/CloseButton"); }, 3.0));
    Tap("Canvas/InstructionBox/Card/CloseButton");
    ASSERT_FALSE(Active("Canvas/InstructionBox"));
  }

  int SavedLevel() {
    SaveData saved;
    std::string error;
    EXPECT_TRUE(
        SaveData::Deserialize(bs::test::ReadFileBytes(data_.File("SavedGame.gd")), saved, error))
        << error;
    return saved.Level;
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const bs::LogLine& l : log_->lines())
      if (l.level == bs::LogLevel::Error || l.text.find("in the inspector !") != std::string::npos)
        out.push_back(l.text);
    return out;
  }

  bs::test::TempDataDir data_;
  std::unique_ptr<bs::LogCapture> log_;
  std::unique_ptr<bs::Engine> engine_;
};

TEST_F(GamePlayTest, EveryShippedSceneLoadsAndRunsWithoutErrors) {
  const auto& list = bs::SceneManager::buildList();
  ASSERT_EQ(list[0].name, "Consent");
  ASSERT_EQ(list[kGamePlay].name, "GamePlay");
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    SCOPED_TRACE(list[i].name);
    log_->Clear();
    ASSERT_TRUE(engine_->LoadSceneNow(i));
    engine_->RunSeconds(1.0, 50);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  }
  // Every house level starts with its vehicle, the vehicle's panel and camera, its first
  // finish point and no fault reported. The house is built by ten vehicles, none timed.
  struct Row {
    const char* vehicle;
    const char* panel;
    const char* camera;
  };
  const Row rows[] = {
      {"PlayerCar", "SimpleControls", "CarCam"},
      {"CementMachine", "SimpleControls", "CarCam"},
      {"Truck2", "SimpleControls", "MainCam"},
      {"Crane", "CraneControls", "CarCam"},
      {"Floor_Grinder", "GrinderControls", "MainCam"},
      {"Truck2", "SimpleControls", "MainCam"},
      {"Crane", "CraneControls", "CarCam"},
      {"Painter", "PainterControls", "MainCam"},
      {"Truck2", "SimpleControls", "MainCam"},
      {"PlayerCar", "SimpleControls", "CarCam"},
  };
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE("house level " + std::to_string(level));
    const Row& row = rows[level - 1];
    log_->Clear();
    GSF_GameController* gc = StartHouseLevel(level);
    ASSERT_NE(gc, nullptr);
    engine_->RunFrames(5, 50);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_NE(gc->PlayerMain.Get(), nullptr);
    EXPECT_EQ(gc->PlayerMain->name(), row.vehicle);
    ASSERT_NE(gc->currentObj.Get(), nullptr);
    EXPECT_TRUE(gc->currentObj->activeInHierarchy());
    EXPECT_TRUE(Active(std::string("Canvas/Controls/") + row.panel));
    EXPECT_TRUE(Active(std::string("Cameras/") + row.camera));
    EXPECT_FALSE(Active("Canvas/TopBar/Timer"));
    // Only the level's own vehicle is out; the others wait switched off.
    std::set<bs::GameObject*> out;
    for (auto& p : gc->Players)
      if (p.Get() && p->activeSelf()) out.insert(p.Get());
    EXPECT_EQ(out.size(), 1u);
  }
}

TEST_F(GamePlayTest, HousePanelsFirstButtonStartsTheFirstHouseLevel) {
  bs::PlayerPrefs::SetInt("SelectedMode", 4);
  GameManager::Instance().CurrentLevel = 7;
  ASSERT_TRUE(engine_->LoadSceneNow(bs::SceneManager::BuildIndexOf("LevelSelection")));
  engine_->RunFrames(2, 50);
  Tap("Canvas/ModeSelection/Grid/Site0");
  Tap("Canvas/HousePanel/Level1");
  ASSERT_TRUE(RunUntil([&] { return engine_->activeScene().name() == "GamePlay"; }, 8.0, 20));
  engine_->RunFrames(2, 50);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("SelectedMode", -1), 0);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
  GSF_GameController* gc = Controller();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->Current, 1);
  auto* text = Obj("Canvas/TopBar/LevelBadge/LevelText")->GetComponent<bs::Text>();
  EXPECT_EQ(text->text, "LEVEL 1");
}

TEST_F(GamePlayTest, FirstLevelIsWonByHoldingTheForwardButton) {
  GSF_GameController* gc = StartHouseLevel(1);
  ASSERT_NE(gc, nullptr);
  CloseInstructionBox();
  // The three driving tips come one after another, each with its OK; the first flag counts
  // only once they are read.
  const std::string tips = "Canvas/Hints/SiteHints/L1_1_Tips/";
  for (int k = 1; k <= 3; ++k) {
    const std::string ok = tips + "Tip" + std::to_string(k) + "/OK";
    ASSERT_TRUE(RunUntil([&] { return Active(ok); }, 4.0)) << ok;
    EXPECT_EQ(GameManager::Instance().Objectives, 4);
    Tap(ok);
  }
  ASSERT_TRUE(RunUntil([&] { return GameManager::Instance().Objectives == 3; }, 4.0));
  bs::GameObject* truck = gc->PlayerMain.Get();
  ASSERT_NE(truck, nullptr);
  const bs::Vector3 start = truck->transform()->position();

  // A finger goes down on the forward arrow and stays there.
  bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Began,
                           ScreenCentre("Canvas/Controls/SimpleControls/Forward"));
  engine_->RunFrames(2, 50);
  EXPECT_TRUE(bs::VirtualInput::GetButton("Forward"));
  auto* car = truck->GetComponent<bs::CarController>();
  ASSERT_NE(car, nullptr);
  EXPECT_FLOAT_EQ(car->throttle(), 1.0f);
  ASSERT_TRUE(RunUntil([&] { return GameManager::Instance().Objectives == 0; }, 30.0));
  bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Ended, {0, 0});

  // It drove there on its wheels, straight up the road onto the spot.
  bs::Vector3 end = truck->transform()->position();
  EXPECT_GT(end.z - start.z, 15.0f);
  EXPECT_LT(std::abs(end.x - start.x), 1.5f);
  EXPECT_GT(truck->transform()->up().y, 0.95f);

  ASSERT_TRUE(RunUntil([&] { return bs::Time::timeScale() == 0.0f; }, 10.0));
  EXPECT_TRUE(Active("Canvas/LevelComplete"));
  EXPECT_FALSE(Active("Canvas/LevelComplete/Card/FinalComplete"));
  EXPECT_FALSE(Active("Canvas/LevelFailed"));
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(Active("Canvas/LevelComplete/Card/Stars/Star" + std::to_string(i)), i <= 3) << i;
  EXPECT_FALSE(Active("Minimap"));
  // The win jingle once; chimes for the GO button and for the objective passed.
  auto& audio = engine_->GetSystem<bs::AudioSystem>();
  EXPECT_EQ(audio.PlayCount(bs::AudioClip::Load("synth:win_jingle")), 1);
  EXPECT_GE(audio.PlayCount(bs::AudioClip::Load("synth:chime")), 2);
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HospitalLocked", 0), 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GamePlayTest, PauseButtonFreezesTheLevelAndResumeGoesOn) {
  ASSERT_NE(StartHouseLevel(2), nullptr);
  CloseInstructionBox();
  ASSERT_TRUE(Active("Minimap"));
  Tap("Canvas/TopBar/PauseButton");
  EXPECT_TRUE(Active("Canvas/PauseMenu"));
  EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  EXPECT_TRUE(bs::AudioListener::pause);
  EXPECT_FALSE(Active("Minimap"));
  Tap("Canvas/PauseMenu/Card/ResumeBig");
  EXPECT_FALSE(Active("Canvas/PauseMenu"));
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_FALSE(bs::AudioListener::pause);
  EXPECT_TRUE(Active("Minimap"));
}

TEST_F(GamePlayTest, HomeButtonOfThePausePanelLeadsBackToTheMainMenu) {
  ASSERT_NE(StartHouseLevel(1), nullptr);
  CloseInstructionBox();
  Tap("Canvas/TopBar/PauseButton");
  Tap("Canvas/PauseMenu/Card/HomeButton");
  EXPECT_TRUE(Active("Canvas/LoadingScreen"));
  ASSERT_TRUE(RunUntil([&] { return engine_->activeScene().name() == "MainMenu"; }, 10.0, 20));
  engine_->RunFrames(2, 50);
  // The paused level's frozen time and sound do not follow the player into the menu.
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_FALSE(bs::AudioListener::pause);
  EXPECT_TRUE(Active("Canvas/Play"));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GamePlayTest, TimedLevelIsLostWhenTheClockRunsOutAndRetryStartsItAgain) {
  // The airport's bags go on the plane against the clock (5:00); nobody drives here.
  constexpr int kAirport = static_cast<int>(Site::Airport);
  GSF_GameController* gc = bs::test::LoadGamePlay(*engine_, kGamePlay, kAirport, 9);
  ASSERT_NE(gc, nullptr);
  engine_->RunFrames(1, 50);
  Level_Data* rec = gc->CurrentLevelData();
  ASSERT_NE(rec, nullptr);
  ASSERT_TRUE(rec->isTimeBased) << "airport 9 is the timed level this test plays";
  ASSERT_EQ(rec->Minutes * 60 + rec->Seconds, 300);
  const IntPref* progress = ModeOf(Site::Airport).progress;
  ASSERT_NE(progress, nullptr);
  const int progressBefore = progress->Get();
  CloseInstructionBox();
  EXPECT_TRUE(Active("Canvas/TopBar/Timer"));
  auto* timer = Obj("Canvas/TopBar/Timer/TimerText")->GetComponent<bs::Text>();
  // The countdown ran while the instruction box was open.
  EXPECT_EQ(timer->text, "04:57");
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LevelFailed"); }, 310.0, 20));
  EXPECT_EQ(timer->text, "00:00");
  EXPECT_FALSE(Active("Canvas/LevelComplete"));
  EXPECT_EQ(progress->Get(), progressBefore) << "a lost level raises no progress";
  ASSERT_TRUE(RunUntil([&] { return bs::Time::timeScale() == 0.0f; }, 5.0));
  Tap("Canvas/LevelFailed/Card/RetryButton");
  EXPECT_TRUE(Active("Canvas/LoadingScreen"));
  // The same level again, with its clock full.
  ASSERT_TRUE(RunUntil([&] { return Controller() && Controller() != gc; }, 10.0, 20));
  engine_->RunFrames(2, 50);
  EXPECT_EQ(Controller()->Current, 9);
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Active("Canvas/LevelFailed"));
  EXPECT_TRUE(Active("Canvas/TopBar/Timer"));
  const std::string full = Obj("Canvas/TopBar/Timer/TimerText")->GetComponent<bs::Text>()->text;
  EXPECT_TRUE(full == "05:00" || full == "04:59") << full;
}

// A player's thumbs: the forward arrow held all the way, and the steering arrows pressed
// whenever the vehicle does not point at the current finish point. The mixer's level ends with
// its Pour button; the truck's blocks, wood pile and rafters lie apart and need the truck
// turned round, all through the real wheels.
TEST_F(GamePlayTest, LevelsWithLoadsAreDrivenToTheEndWithTheOnScreenArrows) {
  constexpr int kThrottleFinger = 7, kSteerFinger = 8;
  for (int level : {2, 6}) {
    SCOPED_TRACE("house level " + std::to_string(level));
    GSF_GameController* gc = StartHouseLevel(level);
    ASSERT_NE(gc, nullptr);
    CloseInstructionBox();
    bs::GameObject* truck = gc->PlayerMain.Get();
    ASSERT_NE(truck, nullptr);
    const std::string panel = "Canvas/Controls/SimpleControls/";
    bs::Input::SimulateTouch(kThrottleFinger, bs::TouchPhase::Began,
                             ScreenCentre(panel + "Forward"));
    auto* car = truck->GetComponent<bs::CarController>();
    ASSERT_NE(car, nullptr);
    std::string steering;  // the arrow held, if any
    bool controlsAway = false;
    auto steer = [&](const std::string& arrow) {
      if (arrow == steering) return;
      if (!steering.empty()) bs::Input::SimulateTouch(kSteerFinger, bs::TouchPhase::Ended, {});
      if (!arrow.empty())
        bs::Input::SimulateTouch(kSteerFinger, bs::TouchPhase::Began, ScreenCentre(panel + arrow));
      steering = arrow;
    };
    bool won = RunUntil(
        [&] {
          if (GameManager::Instance().Objectives == 0) return true;
          bs::GameObject* fp = gc->currentObj.Get();
          // The build-up takes the controls away, which lets go of them; once they are back
          // the thumbs press again.
          if (!fp || !Active(panel + "Forward")) {
            controlsAway = true;
            return false;
          }
          if (controlsAway) {
            controlsAway = false;
            bs::Input::SimulateTouch(kThrottleFinger, bs::TouchPhase::Ended, {});
            bs::Input::SimulateTouch(kSteerFinger, bs::TouchPhase::Ended, {});
            steering.clear();
            return false;
          }
          if (!car->throttle())
            bs::Input::SimulateTouch(kThrottleFinger, bs::TouchPhase::Began,
                                     ScreenCentre(panel + "Forward"));
          // Parked by the frame, the mixer pours with its own button.
          if (Active("Canvas/Controls/PourButton")) {
            bs::Vector2 p = ScreenCentre("Canvas/Controls/PourButton");
            bs::Input::SimulateTouch(kSteerFinger + 1, bs::TouchPhase::Began, p);
            engine_->RunFrames(1, 50);
            bs::Input::SimulateTouch(kSteerFinger + 1, bs::TouchPhase::Ended, p);
            return false;
          }
          bs::Transform* zone = fp->transform()->Find("Zone");
          bs::Vector3 to =
              (zone ? zone : fp->transform())->position() - truck->transform()->position();
          bs::Vector3 fwd = truck->transform()->forward();
          float cross = fwd.z * to.x - fwd.x * to.z;  // > 0: the target is to the right
          float dot = fwd.x * to.x + fwd.z * to.z;
          float angle = std::atan2(cross, dot) * 57.2958f;
          steer(angle > 6 ? "Right" : angle < -6 ? "Left" : "");
          return false;
        },
        90.0);
    steer("");
    bs::Input::SimulateTouch(kThrottleFinger, bs::TouchPhase::Ended, {});
    ASSERT_TRUE(won) << GameManager::Instance().Objectives << " objectives left, the vehicle at "
                     << truck->transform()->position().x << ", "
                     << truck->transform()->position().z;
    EXPECT_GT(truck->transform()->up().y, 0.9f) << "the truck stayed on its wheels";
    ASSERT_TRUE(RunUntil([&] { return bs::Time::timeScale() == 0.0f; }, 10.0));
    EXPECT_TRUE(Active("Canvas/LevelComplete"));
    EXPECT_EQ(SavedLevel(), 1) << "winning a level above the open one opens nothing";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  }
}

// The level player: each objective's working part is put on its target, or the button the
// objective shows is tapped, then the next-level button leads on, so every house level is
// proven winnable in the order a player meets them.
TEST_F(GamePlayTest, LevelBotWinsEveryHouseLevelThroughTheNextButton) {
  GSF_GameController* gc = StartHouseLevel(1);
  bs::test::SiteBot bot(*engine_);
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE("house level " + std::to_string(level));
    gc = Controller();
    ASSERT_NE(gc, nullptr);
    ASSERT_EQ(gc->Current, level);
    CloseInstructionBox();
    if (level == 10) {
      // The closing level opens with its fly-over before the car is handed back.
      ASSERT_TRUE(RunUntil([&] { return Active("Canvas/Controls/SimpleControls"); }, 15.0));
    }
    const int objectives = GameManager::Instance().Objectives;
    ASSERT_GT(objectives, 0);
    for (int k = 0; k < objectives; ++k) {
      auto& audio = engine_->GetSystem<bs::AudioSystem>();
      audio.ClearHistory();
      bs::GameObject* fp = gc->currentObj.Get();
      ASSERT_NE(fp, nullptr) << "objective " << k;
      std::string why;
      ASSERT_TRUE(bot.PlayObjective(gc, why)) << why;
      EXPECT_EQ(GameManager::Instance().Objectives, objectives - k - 1)
          << "one objective passed at a time";
      // A build-up's pieces land with a thud each, and all of them stand.
      bs::Transform* drop = fp->transform()->Find("Drop");
      if (drop && drop->gameObject()->GetComponentByName("DropOffItem")) {
        std::string build = fp->name();
        build.replace(0, 2, "Build");
        bs::Transform* pieces = fp->transform()->parent()->Find(build);
        ASSERT_NE(pieces, nullptr) << build;
        for (int c = 0; c < pieces->childCount(); ++c)
          EXPECT_TRUE(pieces->GetChild(c)->gameObject()->activeSelf());
        EXPECT_EQ(audio.PlayCount(bs::AudioClip::Load("synth:thud")), pieces->childCount());
      }
    }
    ASSERT_TRUE(RunUntil([&] { return bs::Time::timeScale() == 0.0f; }, 30.0));
    EXPECT_TRUE(Active("Canvas/LevelComplete"));
    EXPECT_EQ(Active("Canvas/LevelComplete/Card/FinalComplete"), level == 10);
    // The site's last level offers no next level.
    EXPECT_EQ(Active("Canvas/LevelComplete/Card/NextButton"), level != 10);
    for (int i = 1; i <= 6; ++i)
      EXPECT_EQ(Active("Canvas/LevelComplete/Card/Stars/Star" + std::to_string(i)),
                level <= 5 ? i <= 3 : i > 3)
          << i;
    EXPECT_EQ(SavedLevel(), std::min(level + 1, 10));
    EXPECT_EQ(bs::PlayerPrefs::GetInt("HospitalLocked", 0), level >= 5 ? 1 : 0);
    EXPECT_EQ(bs::PlayerPrefs::GetInt("ModeCertificate0", 0), level == 10 ? 1 : 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    if (level == 10) break;

    Tap("Canvas/LevelComplete/Card/NextButton");
    EXPECT_TRUE(Active("Canvas/LoadingScreen"));
    // The loading wait runs on real time while the finished level stands frozen.
    ASSERT_TRUE(
        RunUntil([&] { return Controller() && Controller()->Current == level + 1; }, 10.0, 20));
    engine_->RunFrames(1, 50);
  }
}

// --- The guides on the player's screen --------------------------------------------------------

LevelGuide* Guide() {
  return bs::FindObjectOfType<LevelGuide>();
}

TEST_F(GamePlayTest, TheHandShowsGoThenTheDriveButtonOnTheHousesFirstLevelOnly) {
  ASSERT_NE(StartHouseLevel(1), nullptr);
  ASSERT_NE(Guide(), nullptr);
  EXPECT_EQ(Guide()->handTarget(), 0);  // no GO! to press yet
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/InstructionBox/Card/CloseButton"); }, 3.0));
  engine_->RunFrames(1, 50);
  EXPECT_EQ(Guide()->handTarget(), 1);
  EXPECT_TRUE(Guide()->handShown());
  Tap("Canvas/InstructionBox/Card/CloseButton");
  EXPECT_EQ(Guide()->handTarget(), 2);
  // It waits on game time: a pause holds the lesson, it does not run it out.
  Tap("Canvas/TopBar/PauseButton");
  EXPECT_FALSE(Guide()->handShown());  // never over the pause panel
  engine_->RunSeconds(LevelGuide::kDriveHintSeconds + 1, 50);
  Tap("Canvas/PauseMenu/Card/ResumeBig");
  EXPECT_EQ(Guide()->handTarget(), 2);
  // The first press of the drive button is the lesson learnt.
  bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Began,
                           ScreenCentre("Canvas/Controls/SimpleControls/Forward"));
  engine_->RunFrames(3, 50);
  EXPECT_EQ(Guide()->handTarget(), 0);
  EXPECT_FALSE(Guide()->handShown());
  bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Ended, {0, 0});
  engine_->RunFrames(1, 50);
  EXPECT_EQ(Guide()->handTarget(), 0);

  // Untouched, it goes by itself once its time is up.
  ASSERT_NE(StartHouseLevel(1), nullptr);
  CloseInstructionBox();
  EXPECT_EQ(Guide()->handTarget(), 2);
  engine_->RunSeconds(LevelGuide::kDriveHintSeconds + 0.2, 50);
  EXPECT_FALSE(Guide()->handShown());

  ASSERT_NE(StartHouseLevel(2), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/InstructionBox/Card/CloseButton"); }, 3.0));
  engine_->RunFrames(1, 50);
  EXPECT_FALSE(Guide()->handShown());
  Tap("Canvas/InstructionBox/Card/CloseButton");
  EXPECT_FALSE(Guide()->handShown());
}

TEST_F(GamePlayTest, TheBannerAndItsPicturesStandAsideWhileACardIsUp) {
  // The pictures say what the job's place asks for: a spot to park on, a zone to unload in.
  struct Kind {
    const char* name;
    std::vector<std::string> placeAndAction;
    bool seen = false;
  };
  std::vector<Kind> kinds{
      {"park", {"sprites/icon_spot.png", "sprites/icon_park.png"}},
      {"unload", {"sprites/icon_zone.png", "sprites/icon_unload.png"}},
  };
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    GSF_GameController* gc = StartHouseLevel(level);
    ASSERT_NE(gc, nullptr);
    engine_->RunFrames(2, 50);
    // The job's card is up: its banner waits behind nothing.
    EXPECT_FALSE(Active("Canvas/Hints"));
    EXPECT_FALSE(Guide()->stripShown());
    CloseInstructionBox();
    // Back once the drive buttons are (a closing level's opening show holds them a while).
    ASSERT_TRUE(RunUntil([&] { return Active("Canvas/Hints"); }, 10.0));
    bs::GameObject* job = gc->currentObj.Get();
    ASSERT_NE(job, nullptr);
    Kind* kind = nullptr;
    if (job->GetComponent<ParkingPoint>()) kind = &kinds[0];
    if (!job->GetComponentsInChildren<DropOffItem>().empty()) kind = &kinds[1];
    if (!kind || kind->seen) continue;
    kind->seen = true;
    ASSERT_TRUE(Guide()->stripShown());
    const std::string vehicle = gc->PlayerMain->name().find("Excavator") != std::string::npos
                                    ? "sprites/icon_excavator.png"
                                    : "sprites/icon_truck.png";
    std::vector<std::string> expected{vehicle};
    expected.insert(expected.end(), kind->placeAndAction.begin(), kind->placeAndAction.end());
    EXPECT_EQ(Guide()->stripPictures(), expected) << kind->name;

    Tap("Canvas/TopBar/PauseButton");
    EXPECT_FALSE(Active("Canvas/Hints"));
    EXPECT_FALSE(Guide()->stripShown());
    Tap("Canvas/PauseMenu/SettingsButton");
    Tap("Canvas/PauseMenu/Card/ResumeBig");  // under the settings card: nothing happens
    EXPECT_TRUE(Active("Canvas/PauseMenu"));
    Tap("Canvas/GameSettings/Card/Close");
    Tap("Canvas/PauseMenu/Card/ResumeBig");
    EXPECT_TRUE(Active("Canvas/Hints"));
    EXPECT_TRUE(Guide()->stripShown());
  }
  for (const Kind& k : kinds) EXPECT_TRUE(k.seen) << "no house level starts with a " << k.name;
}

TEST_F(GamePlayTest, TheEdgeArrowPointsAtTheObjectiveOnlyWhileItIsOffScreen) {
  GSF_GameController* gc = StartHouseLevel(1);
  ASSERT_NE(gc, nullptr);
  CloseInstructionBox();
  engine_->RunFrames(2, 50);
  bs::GameObject* spot = gc->currentObj.Get();
  ASSERT_NE(spot, nullptr);
  EXPECT_FALSE(Guide()->arrowShown());  // straight up the road, in view

  const bs::Vector3 home = spot->transform()->position();
  bs::Vector3 truck = gc->PlayerMain->transform()->position();
  struct Case {
    bs::Vector3 offset;
    const char* sprite;
  };
  // Far to the right, far to the left, and behind the truck (and its camera).
  const std::vector<Case> cases{{{80, 0, 5}, "sprites/arrow_right.png"},
                                {{-80, 0, 5}, "sprites/arrow_left.png"},
                                {{0, 0, -60}, "sprites/arrow_down.png"}};
  for (const Case& c : cases) {
    spot->transform()->SetPosition(truck + c.offset);
    engine_->RunFrames(2, 50);
    ASSERT_TRUE(Guide()->arrowShown()) << c.sprite;
    auto* img = Obj("Canvas/LevelGuide/EdgeArrow")->GetComponent<bs::Image>();
    EXPECT_EQ(img->sprite.name(), c.sprite);
    // Inside the screen, against its edge.
    bs::Canvas::ForceUpdateCanvases();
    bs::Rect r =
        Obj("Canvas/LevelGuide/EdgeArrow")->GetComponent<bs::RectTransform>()->screenRect();
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.width, bs::Screen::width());
  }
  // A build show takes the drive buttons away: no arrow and no banner while it plays.
  Obj("Canvas/Controls")->SetActive(false);
  engine_->RunFrames(2, 50);
  EXPECT_FALSE(Guide()->arrowShown());
  EXPECT_FALSE(Active("Canvas/Hints"));
  Obj("Canvas/Controls")->SetActive(true);
  engine_->RunFrames(2, 50);
  EXPECT_TRUE(Guide()->arrowShown());
  spot->transform()->SetPosition(home);
  engine_->RunFrames(2, 50);
  EXPECT_FALSE(Guide()->arrowShown());
}

TEST_F(GamePlayTest, AWinIsCelebratedAndTheCertificateComesWithTheWinThatEarnsIt) {
  for (int level : {9, 10}) {
    SCOPED_TRACE(level);
    GSF_GameController* gc = StartHouseLevel(level);
    ASSERT_NE(gc, nullptr);
    CloseInstructionBox();
    engine_->RunFrames(2, 50);
    EXPECT_FALSE(Guide()->celebrating());
    while (GameManager::Instance().Objectives > 0) {
      GameManager::Instance().TaskComplete();
      engine_->RunFrames(1, 50);
    }
    ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LevelComplete"); }, 10.0));
    engine_->RunFrames(1, 50);
    EXPECT_TRUE(Guide()->celebrating());
    EXPECT_TRUE(Active("Canvas/LevelGuide/Confetti"));
    EXPECT_EQ(Guide()->certificateShown(), level == 10);
    // The confetti falls on the real clock while the win holds the game still.
    ASSERT_TRUE(RunUntil([&] { return bs::Time::timeScale() == 0.0f; }, 10.0));
    engine_->RunSeconds(LevelGuide::kConfettiSeconds, 50);
    EXPECT_FALSE(Guide()->celebrating());
    EXPECT_FALSE(Active("Canvas/LevelGuide/Confetti"));
    EXPECT_EQ(Guide()->certificateShown(), level == 10);
  }
  EXPECT_EQ(bs::PlayerPrefs::GetInt("ModeCertificate0", 0), 1);
}

TEST_F(GamePlayTest, TheChaseCameraStopsBeforeSceneryAndNotBeforeItsOwnTruck) {
  GSF_GameController* gc = StartHouseLevel(3);
  ASSERT_NE(gc, nullptr);
  ASSERT_EQ(gc->PlayerMain->name(), "Truck2");  // a vehicle the chase camera follows
  CloseInstructionBox();
  engine_->RunSeconds(1.0, 50);
  bs::GameObject* cam = gc->mainCam.Get();
  ASSERT_NE(cam, nullptr);
  auto* chase = cam->GetComponent<VehicleCamera>();
  ASSERT_NE(chase, nullptr);
  bs::Transform* truck = gc->PlayerMain->transform();
  const bs::Vector3 look = truck->position() + bs::Vector3::up() * chase->height;
  // Nothing behind the truck on the road: the camera sits its whole distance back, however
  // much of the truck's own body and load lies on the line.
  EXPECT_NEAR((cam->transform()->position() - look).magnitude(), chase->distance, 0.05f);

  // A post right behind the truck, as the site's fence posts are (plain scenery, no layer).
  const bs::Vector3 back = cam->transform()->rotation() * bs::Vector3::back();
  bs::GameObject* post = bs::GameObject::Create("Post");
  post->transform()->SetPosition(look + back * (chase->distance * 0.5f));
  post->AddComponent<bs::BoxCollider>()->size = {6, 6, 0.4f};
  engine_->RunFrames(2, 50);
  const float d = (cam->transform()->position() - look).magnitude();
  EXPECT_LT(d, chase->distance * 0.5f);
  EXPECT_GT(d, chase->distance * 0.3f);
}

}  // namespace
