// The looks bought in the store are put on when a level starts: the chosen paint on every part
// of the vehicle that wears its main colour, the chosen sky on the level's sky.
#include "game/core/Looks.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/level/GSF_GameController.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

class LooksTest : public FrontendTest {
 protected:
  bool RealGamePlay() const override { return true; }
  game::GSF_GameController* StartHouseLevel() {
    // The house's third level is the truck's.
    game::GSF_GameController* c = bs::test::LoadGamePlay(*engine, 3, 0, 3);
    engine->RunFrames(1, 50);
    return c;
  }
  bs::Color PartColour(game::GSF_GameController* c, const std::string& part) {
    bs::Transform* t = c->PlayerMain->transform()->Find(part);
    EXPECT_NE(t, nullptr) << part;
    auto* r = t ? t->gameObject()->GetComponent<bs::MeshRenderer>() : nullptr;
    return r ? r->material()->color : bs::Color{};
  }
  static bool Same(bs::Color a, bs::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
           std::abs(a.b - b.b) < 0.01f;
  }
};

TEST_F(LooksTest, ChosenPaintAndSkyAreOnWhenTheLevelStarts) {
  game::GSF_GameController* plain = StartHouseLevel();
  ASSERT_NE(plain, nullptr);
  const bs::Color cab = PartColour(plain, "Body/Cab");
  const bs::Color bedSide = PartColour(plain, "Body/BedLeft");
  const bs::Color window = PartColour(plain, "Body/Windscreen");
  ASSERT_TRUE(bs::RenderSettings::skybox);
  const bs::Color skyTop = bs::RenderSettings::skybox->skyTop;
  ASSERT_TRUE(Same(cab, bedSide)) << "the truck's cab and bed share its main colour";

  bs::PlayerPrefs::SetInt("BodyPaint", 2);
  bs::PlayerPrefs::SetInt("LevelSky", 1);
  game::GSF_GameController* c = StartHouseLevel();
  ASSERT_NE(c, nullptr);
  const bs::Color painted = PartColour(c, "Body/Cab");
  EXPECT_FALSE(Same(painted, cab));
  EXPECT_TRUE(Same(PartColour(c, "Body/BedLeft"), painted));
  EXPECT_TRUE(Same(PartColour(c, "Body/Windscreen"), window));
  EXPECT_FALSE(Same(bs::RenderSettings::skybox->skyTop, skyTop));

  // Back to the site's own looks: look 0.
  bs::PlayerPrefs::SetInt("BodyPaint", 0);
  bs::PlayerPrefs::SetInt("LevelSky", 0);
  c = StartHouseLevel();
  EXPECT_TRUE(Same(PartColour(c, "Body/Cab"), cab));
  EXPECT_TRUE(Same(bs::RenderSettings::skybox->skyTop, skyTop));
}

}  // namespace
}  // namespace fetest
