// A site's world, level records and hints come from its own file, added to the one game-play
// scene when the site is played.
#include <set>

#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "game/level/SiteLoader.h"
#include "game/tasks/CollideWithRoadPatch.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace game;

namespace leveltest {
namespace {

class SiteLoaderTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    bs::SceneManager::SetBuildList({
        {"Consent", "", [](bs::Scene&) { return true; }},
        {"MainMenu", "scenes/MainMenu.json", nullptr},
        {"LevelSelection", "", [](bs::Scene&) { return true; }},
        {"GamePlay", "scenes/SiteGamePlay.json", nullptr},
    });
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& l : log_.lines())
      if (l.level == bs::LogLevel::Error) out.push_back(l.text);
    return out;
  }
  bs::LogCapture log_;
};

TEST_F(SiteLoaderTest, TheShipPortIsPlayedFromItsOwnFile) {
  GSF_GameController* gc = bs::test::LoadGamePlay(engine(), 3, 6, 1);
  ASSERT_NE(gc, nullptr);
  // Loaded with the scene, before the level starts.
  ASSERT_EQ(gc->Levels_Shipport.size(), 1u);
  EXPECT_NE(Obj("PortLevels/Port1"), nullptr);
  EXPECT_EQ(Obj("HouseWorld"), nullptr) << "only the site being played is loaded";
  engine().RunFrames(1);

  // The record binds the scene's truck; the site's spawn places it.
  bs::GameObject* truck = Obj("Vehicles/Truck2");
  ASSERT_EQ(gc->PlayerMain.Get(), truck);
  EXPECT_NEAR(truck->transform()->position().x, 300.0f, 1e-3f);
  // Ship-port level 1 shows the dock parts, a controller object the site file filled.
  EXPECT_EQ(gc->DockParts.Get(), Obj("PortSite/DockParts"));
  EXPECT_TRUE(Active("PortSite/DockParts"));
  // The first objective is current, and its hint shows in the scene's canvas.
  EXPECT_EQ(gc->currentObj.Get(), Obj("PortLevels/Port1/FP1"));
  ASSERT_NE(Obj("Canvas/Hints/PortHints/P1"), nullptr);
  EXPECT_TRUE(Active("Canvas/Hints/PortHints/P1"));
  EXPECT_EQ(Obj("PortHints"), nullptr) << "the hints left the scene's roots";

  // Its one job done, the level is won on the site's records.
  GameManager::Instance().TaskComplete();
  EXPECT_FALSE(Active("Canvas/Hints/PortHints/P1"));
  Run(1);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("ShipPortProgression", 0), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(SiteLoaderTest, RecordsTheSceneHoldsItselfAreKept) {
  GSF_GameController* gc = bs::test::LoadGamePlay(engine(), 3, 0, 1);
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(Obj("HouseWorld"), nullptr);
  ASSERT_EQ(gc->Levels.size(), 1u);
  engine().RunFrames(1);
  EXPECT_EQ(gc->currentObj.Get(), Obj("Levels/OwnHouse1/FP1"));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(SiteLoaderTest, ABrokenOrMissingSiteFileIsReportedAndLeavesNothingBehind) {
  struct Case {
    int site;
    const char* file;
  } cases[] = {{8, "sites/castle/site.json"}, {7, "sites/airport/site.json"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    log_.Clear();
    GSF_GameController* gc = bs::test::LoadGamePlay(engine(), 3, k.site, 1);
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(Obj("CastleWorld"), nullptr);
    EXPECT_TRUE(gc->LevelArray(k.site)->empty());
    engine().RunFrames(1);
    std::vector<std::string> errors = Errors();
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind(k.file, 0), 0u) << errors[0];
    EXPECT_TRUE(log_.Contains(bs::LogLevel::Error, "couldn't be loaded"));
    // The level start then says what is missing, as for any site without records.
    EXPECT_TRUE(log_.Contains(bs::LogLevel::Error, "No level record for level 1"));
  }
}

TEST_F(SiteLoaderTest, TheLevelThatResurfacesGivesTheScenesRollerItsPatchesAndPad) {
  // Level 3 rolls: the scene's roller works on that level's patches and shows its pad after
  // them, wired before the roller's start counts the patches.
  GSF_GameController* gc = bs::test::LoadGamePlay(engine(), 3, 3, 3);
  ASSERT_NE(gc, nullptr);
  engine().RunFrames(1);
  auto* work = Obj("Vehicles/Roller/Drum")->GetComponent<CollideWithRoadPatch>();
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(work->patchParent.Get(), Obj("FarmLevels/Farm3/FP1/Patches"));
  EXPECT_EQ(work->numberOfPatch, 2);
  EXPECT_EQ(work->lastParkingPoint.Get(), Obj("FarmLevels/Farm3/FP1/Pad"));
  EXPECT_EQ(work->lastParkingPointLevel3.Get(), Obj("FarmLevels/Farm3/FP1/Pad"));
  ASSERT_NE(work->newRoadMaterial, nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{});

  // Level 1 of the site resurfaces nothing: the roller has no patches to count.
  log_.Clear();
  gc = bs::test::LoadGamePlay(engine(), 3, 3, 1);
  ASSERT_NE(gc, nullptr);
  engine().RunFrames(1);
  work = Obj("Vehicles/Roller/Drum")->GetComponent<CollideWithRoadPatch>();
  EXPECT_EQ(work->patchParent.Get(), nullptr);
  EXPECT_EQ(work->numberOfPatch, 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(SiteLoaderTest, AResurfacingLevelWhoseVehicleHasNoRollerIsReported) {
  GSF_GameController* gc = bs::test::LoadGamePlay(engine(), 3, 3, 2);
  ASSERT_NE(gc, nullptr);
  engine().RunFrames(1);
  EXPECT_TRUE(log_.Contains(
      bs::LogLevel::Error, "the roller of level 2 has no CollideWithRoadPatch in the inspector !"));
  // The level itself still loads and starts.
  EXPECT_EQ(gc->currentObj.Get(), Obj("FarmLevels/Farm2/FP1"));
}

TEST(SiteLoader, EachSiteHasAFolderOfItsOwn) {
  SiteLoader loader;
  std::set<std::string> files;
  for (int n = 0; n < kSiteCount; ++n) files.insert(loader.SiteFile(*SiteFromNumber(n)));
  EXPECT_EQ(files.size(), static_cast<size_t>(kSiteCount));
  EXPECT_EQ(loader.SiteFile(Site::ShipPort), "sites/ship_port/site.json");
}

}  // namespace
}  // namespace leveltest
