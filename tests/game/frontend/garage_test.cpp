// The shipped garage: each vehicle's lock, bars and arrows, Play starting the chosen site's
// next level behind a filling bar, and the coin store's purchases.
#include "game/frontend/GSF_PlayerSelection.h"

#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/frontend/GSF_StoreManager.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

// Drives the shipped garage scene through taps and a few direct calls, and reads results from the
// widgets, the record, the save file and the preferences.
class GarageTest : public FrontendTest {
 protected:
  game::GSF_PlayerSelection* Garage() { return Get<game::GSF_PlayerSelection>("Garage"); }
  game::GSF_StoreManager* Store() { return Get<game::GSF_StoreManager>("Canvas/Store"); }
  // Initialisation comes first because it creates the record changed here. The scene opens last,
  // so its start-up sees the chosen level and coins. A second call in one test only changes the
  // values and reopens the scene.
  void StartWith(int houseLevel, int coins) {
    EnsureGameInitialized();
    SaveData::Instance->Level = houseLevel;
    SaveData::Instance->Coins = coins;
    GSF_SaveLoad::SaveProgress();
    Open("PlayerSelection");
  }
  bool PlayTakesTaps() { return Get<bs::Button>("Canvas/Play")->IsInteractable(); }
  float Bar(const std::string& name) {
    return Get<bs::Image>("Canvas/Ratings/" + name + "/Bar")->fillAmount;
  }
  // Reads the file itself, which shows that a purchase was written to disk as well as changed in
  // memory.
  SaveData Saved() {
    SaveData saved;
    std::string error;
    EXPECT_TRUE(
        SaveData::Deserialize(bs::test::ReadFileBytes(data.File("SavedGame.gd")), saved, error))
        << error;
    return saved;
  }
};

TEST_F(GarageTest, OnANewSaveOnlyTheVehiclesOfHouseLevelOneAreOpen) {
  StartWith(1, 0);
  game::GSF_PlayerSelection* g = Garage();
  ASSERT_EQ(g->Players.size(), 6u);
  EXPECT_FALSE(Shown("Canvas/Prev"));
  EXPECT_TRUE(Shown("Canvas/Next"));
  for (size_t i = 0; i < g->Players.size(); ++i) {
    SCOPED_TRACE(g->Players[i].Name);
    // The expected lock comes from the vehicle's own requirement, so the test holds if the scene's
    // numbers change.
    const bool open = g->Players[i].LevelRequired <= 1;
    EXPECT_EQ(g->Players[i].Locked, !open);
    EXPECT_EQ(PlayTakesTaps(), open);
    EXPECT_EQ(TextOf("Canvas/Info"), open ? "" : g->Players[i].Info);
    EXPECT_EQ(TextOf("Canvas/NameBadge/Name"), g->Players[i].Name);
    // Only this vehicle stands on the stage.
    for (size_t k = 0; k < g->Players.size(); ++k)
      EXPECT_EQ(Shown("Turntable/Vehicle" + std::to_string(k)), k == i);
    // Ratings run to 100 and the bar takes a fraction, so 75 fills 0.75 of it.
    EXPECT_FLOAT_EQ(Bar("Speed"), g->Players[i].Speed / 100.0f);
    EXPECT_FLOAT_EQ(Bar("Handling"), g->Players[i].Handling / 100.0f);
    EXPECT_FLOAT_EQ(Bar("Acceleration"), g->Players[i].Acceleration / 100.0f);
    // The last vehicle has no Next arrow to tap, so six vehicles take five taps and end at index
    // 5. One tap on Prev then gives 4.
    if (i + 1 < g->Players.size()) Tap("Canvas/Next");
  }
  EXPECT_TRUE(Shown("Canvas/Prev"));
  EXPECT_FALSE(Shown("Canvas/Next"));
  Tap("Canvas/Prev");
  EXPECT_EQ(g->current(), 4);
  EXPECT_TRUE(Shown("Canvas/Next"));
}

TEST_F(GarageTest, AVehicleOpensAtItsHouseLevelAndASingleVehicleHidesBothArrows) {
  StartWith(4, 0);
  game::GSF_PlayerSelection* g = Garage();
  // Written out by hand: house level 4 opens the first four vehicles and leaves the last two
  // locked.
  const bool expected[6] = {true, true, true, true, false, false};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(g->Players[i].Locked, !expected[i]) << g->Players[i].Name;
    if (i < 5) g->Next();
  }
  // The garage stands at index 5 when the list shrinks to one entry, so Previous has to end at 0
  // instead of 4, which no longer exists.
  g->Players.resize(1);
  g->Players[0].Speed = 75;
  g->Previous();  // clamps onto the one vehicle left
  EXPECT_FALSE(Shown("Canvas/Prev"));
  EXPECT_FALSE(Shown("Canvas/Next"));
  EXPECT_FLOAT_EQ(Bar("Speed"), 0.75f);
}

// Mode 0 takes its level from the save, here 3. Mode 1 takes the stored progress plus one, so 2
// gives 3. Mode 2 shows the upper limit, as progress 11 stays at 11, and mode 3 gives 1 without
// any progress set.
TEST_F(GarageTest, PlayStartsTheChosenSitesNextLevelBehindAFillingBar) {
  struct Case {
    int mode;
    const char* key;
    int progress;
    int level;
  } cases[] = {{0, nullptr, 0, 3},
               {1, "HospitalProgression", 2, 3},
               {2, "PoliceProgression", 11, 11},
               {3, nullptr, 0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    // The preferences are set before StartWith, so they are in place when the scene opens.
    bs::PlayerPrefs::SetInt("SelectedMode", k.mode);
    if (k.key) bs::PlayerPrefs::SetInt(k.key, k.progress);
    StartWith(3, 0);
    EXPECT_EQ(Garage()->NextLevelOfSelectedSite(), k.level);
  }
  bs::PlayerPrefs::SetInt("SelectedMode", 0);
  StartWith(3, 0);
  // Moves to the second vehicle, so the CurrentPlayer of 1 checked below cannot be a leftover
  // default.
  Tap("Canvas/Next");
  Garage()->PlayLevel();  // as the Play button does, looked at before the next frame
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 1);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 3);
  EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
  engine->RunFrames(3, 50);
  EXPECT_EQ(SceneName(), "GamePlay");
}

TEST_F(GarageTest, BackKeyAndHomeButtonLeadToTheMenu) {
  StartWith(1, 0);
  PressBack();
  EXPECT_EQ(SceneName(), "MainMenu");
  Open("PlayerSelection");
  Tap("Canvas/Back");
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(GarageTest, BuyingWithExactlyTheBalanceGrantsTheItemAndKeepsZeroCoins) {
  // The balance equals the price, the edge at which a purchase must still go through and leave 0.
  StartWith(1, 30);
  Tap("Canvas/StoreButton");
  ASSERT_TRUE(Shown("Canvas/Store"));
  EXPECT_EQ(TextOf("Canvas/Store/Card/Coins"), "30");
  game::GSF_StoreManager* s = Store();
  const game::VirtualItem& paint = s->VirtualItems[1];  // the second paint costs 30
  ASSERT_EQ(paint.Price, 30);
  EXPECT_EQ(TextOf("Canvas/Store/Card/Item1/Price"), "30");
  EXPECT_EQ(TextOf("Canvas/Store/Card/Item1/Name"), paint.Name);
  Tap("Canvas/Store/Card/Item1");
  EXPECT_EQ(SaveData::Instance->Coins, 0);
  EXPECT_EQ(Saved().Coins, 0);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("Bought" + paint.ItemKey), 1);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("BodyPaint"), paint.AmountToGive);
  // The balance on screen follows within the frame.
  EXPECT_EQ(TextOf("Canvas/Store/Card/Coins"), "0");
  EXPECT_EQ(TextOf("Canvas/StoreButton/Coins"), "0");
  EXPECT_TRUE(Shown("Canvas/Store/Card/Item1/Owned"));
  EXPECT_FALSE(Shown("Canvas/Store/Card/Item1/Price"));

  // Bought once, it is chosen again for nothing.
  bs::PlayerPrefs::SetInt("BodyPaint", 0);
  // The balance is already 0, so this tap can succeed only because the item is marked as bought.
  Tap("Canvas/Store/Card/Item1");
  EXPECT_EQ(bs::PlayerPrefs::GetInt("BodyPaint"), paint.AmountToGive);
  EXPECT_EQ(SaveData::Instance->Coins, 0);
}

TEST_F(GarageTest, OneCoinTooFewChangesNothing) {
  StartWith(1, 29);
  Tap("Canvas/StoreButton");
  Tap("Canvas/Store/Card/Item1");
  EXPECT_EQ(SaveData::Instance->Coins, 29);
  EXPECT_EQ(Saved().Coins, 29);
  // HasKey is used because a stored 0 would read the same as a missing key; a refused purchase
  // must write nothing at all.
  EXPECT_FALSE(bs::PlayerPrefs::HasKey("Bought" + Store()->VirtualItems[1].ItemKey));
  EXPECT_FALSE(bs::PlayerPrefs::HasKey("BodyPaint"));
  EXPECT_TRUE(Shown("Canvas/Store/Card/NotEnough"));
  Tap("Canvas/Store/Card/Close");
  EXPECT_FALSE(Shown("Canvas/Store"));
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
}

TEST_F(GarageTest, ASkyIsChosenApartFromThePaint) {
  StartWith(1, 500);
  Tap("Canvas/StoreButton");
  game::GSF_StoreManager* s = Store();
  int sky = -1, paint = -1;
  for (size_t i = 0; i < s->VirtualItems.size(); ++i) {
    // Keeps the first item of each kind by its key prefix. The index also names the item's card on
    // screen, and -1 means none was found, which the assertions below catch before it is used.
    if (s->VirtualItems[i].ItemKey.rfind("Sky", 0) == 0 && sky < 0) sky = static_cast<int>(i);
    if (s->VirtualItems[i].ItemKey.rfind("Paint", 0) == 0 && paint < 0) paint = static_cast<int>(i);
  }
  ASSERT_GE(sky, 0);
  ASSERT_GE(paint, 0);
  Tap("Canvas/Store/Card/Item" + std::to_string(paint));
  Tap("Canvas/Store/Card/Item" + std::to_string(sky));
  // Sky and paint are stored under separate keys, so choosing the sky second must not undo the
  // paint.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("LevelSky"), s->VirtualItems[sky].AmountToGive);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("BodyPaint"), s->VirtualItems[paint].AmountToGive);
  // Both prices come off the same balance of 500, which shows that each item was charged once.
  EXPECT_EQ(SaveData::Instance->Coins,
            500 - s->VirtualItems[sky].Price - s->VirtualItems[paint].Price);
  // Each look shows its own tick.
  EXPECT_TRUE(Shown("Canvas/Store/Card/Item" + std::to_string(paint) + "/Owned"));
  EXPECT_TRUE(Shown("Canvas/Store/Card/Item" + std::to_string(sky) + "/Owned"));
}

}  // namespace
}  // namespace fetest
