// The cards of a level at the smallest window the game supports, 800x600: the job card, the
// help card, the tip cards, the hint banners, the job buttons and the win card with the final
// banner all stay off the drive panel's buttons, so a child can still see and reach them; the
// cards shown while driving also leave the top bar alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "engine/audio/AudioListener.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/services/Analytics.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/StoreSupport.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

constexpr int kGamePlay = 3;

bool Overlap(const bs::Rect& a, const bs::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Str(const bs::Rect& r) {
  // Formatted in one go: GCC 12's -O3 sees a false overflow in a chain of string additions.
  char buf[80];
  std::snprintf(buf, sizeof buf, "(%d, %d) %dx%d", static_cast<int>(r.x), static_cast<int>(r.y),
                static_cast<int>(r.width), static_cast<int>(r.height));
  return buf;
}

class CardLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("BUILDSITE_CONTENT");
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::Analytics::Reset();
    bs::AudioListener::pause = false;
    bs::RenderSettings::skybox = nullptr;
    bs::EngineOptions o;
    o.windowWidth = 800;
    o.windowHeight = 600;
    engine_ = std::make_unique<bs::Engine>(o);
    bs::Screen::SetSize(800, 600);
    app::InstallBuildList();
  }
  void TearDown() override {
    engine_.reset();
    bs::Screen::SetSize(0, 0);
    bs::Time::SetTimeScale(1);
  }

  bs::GameObject* Obj(const std::string& path) {
    return bs::test::FindInActiveScene(*engine_, path);
  }

  // The screen rectangle of an object as it shows when it and its parents are shown. Objects
  // that are off are switched on for the measure and back off after it.
  bs::Rect Measure(bs::GameObject* go) {
    std::vector<bs::GameObject*> switched;
    for (bs::Transform* t = go->transform(); t; t = t->parent())
      if (!t->gameObject()->activeSelf()) switched.push_back(t->gameObject());
    for (auto it = switched.rbegin(); it != switched.rend(); ++it) (*it)->SetActive(true);
    bs::Canvas::ForceUpdateCanvases();
    // A second pass, for cards that place themselves as they come on.
    bs::Canvas::ForceUpdateCanvases();
    bs::Rect r = go->GetComponent<bs::RectTransform>()->screenRect();
    for (bs::GameObject* s : switched) s->SetActive(false);
    return r;
  }

  std::vector<std::pair<std::string, bs::Rect>> DriveButtons() {
    std::vector<std::pair<std::string, bs::Rect>> out;
    for (const char* b : {"Left", "Right", "Forward", "Reverse"}) {
      std::string path = std::string("Canvas/Controls/SimpleControls/") + b;
      bs::GameObject* go = Obj(path);
      EXPECT_TRUE(go) << path;
      if (go) out.emplace_back(path, Measure(go));
    }
    return out;
  }

  // Every card, banner and button a site's levels bring up on the level's screen.
  std::vector<std::string> SiteCards() {
    std::vector<std::string> out;
    bs::GameObject* hints = Obj("Canvas/Hints");
    if (!hints) return out;
    std::function<void(bs::Transform*)> walk = [&](bs::Transform* t) {
      for (bs::Transform* c : t->children()) {
        bs::GameObject* go = c->gameObject();
        auto* rt = go->GetComponent<bs::RectTransform>();
        // A full-screen backdrop is a see-through tint, not a card.
        const bool backdrop = rt && rt->anchorMin.x == 0 && rt->anchorMin.y == 0 &&
                              rt->anchorMax.x == 1 && rt->anchorMax.y == 1;
        if (rt && !backdrop && go->GetComponent<bs::Image>()) {
          out.push_back(go->path());
          continue;  // a card's own parts lie inside it
        }
        walk(c);
      }
    };
    walk(hints->transform());
    return out;
  }

  std::unique_ptr<bs::Engine> engine_;
};

TEST_F(CardLayoutTest, NoCardCoversTheDriveButtonsAt800x600) {
  // Site folders in the order of the sites' numbers.
  const std::vector<std::string> folders = {"house",       "hospital",         "police_station",
                                            "animal_farm", "football_stadium", "space_station",
                                            "ship_port",   "airport",          "castle"};
  int sites = 0, siteCards = 0;
  for (size_t mode = 0; mode < folders.size(); ++mode) {
    if (!fs::exists(fs::path(BS_CONTENT_DIR) / "sites" / folders[mode] / "site.json")) continue;
    SCOPED_TRACE(folders[mode]);
    ASSERT_TRUE(bs::test::LoadGamePlay(*engine_, kGamePlay, static_cast<int>(mode), 1));
    engine_->RunFrames(2, 50);
    ++sites;
    auto drive = DriveButtons();
    ASSERT_EQ(drive.size(), 4u);
    std::vector<std::pair<std::string, bs::Rect>> topBar;
    for (const char* b : {"PauseButton", "LevelBadge", "HelpButton", "ResetButton"}) {
      std::string path = std::string("Canvas/TopBar/") + b;
      if (bs::GameObject* go = Obj(path)) topBar.emplace_back(path, Measure(go));
    }
    ASSERT_EQ(topBar.size(), 4u);

    struct Card {
      std::string path;
      bool whileDriving;  // up while the child drives: it leaves the top bar alone too
    };
    std::vector<Card> cards = {
        {"Canvas/InstructionBox/Card", false}, {"Canvas/HelpBox/Card", false},
        {"Canvas/LevelComplete/Card", false},  {"Canvas/LevelComplete/Card/FinalComplete", true},
        {"Canvas/LevelFailed/Card", false},    {"Canvas/Controls/PourButton", true}};
    for (const std::string& c : SiteCards()) cards.push_back({c, true});
    for (const Card& c : cards) {
      bs::GameObject* go = Obj(c.path);
      ASSERT_TRUE(go) << c.path;
      if (c.path.rfind("Canvas/Hints/", 0) == 0) ++siteCards;
      const bs::Rect r = Measure(go);
      EXPECT_GT(r.width, 0) << c.path;
      for (const auto& [button, br] : drive)
        EXPECT_FALSE(Overlap(r, br))
            << c.path << " " << Str(r) << " covers " << button << " " << Str(br);
      if (!c.whileDriving) continue;
      for (const auto& [item, tr] : topBar)
        EXPECT_FALSE(Overlap(r, tr))
            << c.path << " " << Str(r) << " covers " << item << " " << Str(tr);
    }
  }
  EXPECT_GE(sites, 1);
  EXPECT_GT(siteCards, 0) << "the sites' own cards were looked at";
}

}  // namespace
