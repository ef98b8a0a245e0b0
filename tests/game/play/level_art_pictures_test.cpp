// Before and after the livelier look, at the moments a child sees first: the house's first
// level as the job card goes and the car waits at the gate, and the house's first truck level.
// The "before" is the plain look the tools still make: the same scene with the primitives put
// back where the generator dressed the models and the ground's textures taken off (the old
// scenes are not kept). Both pictures are written to art/ beside the test program; the
// dressing must show in each pair.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Commands.h"
#include "engine/audio/AudioListener.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/level/GSF_GameController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/StoreSupport.h"

using namespace game;

namespace {

using bs::Color;
using bs::Texture2D;

// A texture's mean colour: the flat paint a plain model would have worn in its place.
Color AverageColour(const Texture2D& t) {
  double sum[3] = {0, 0, 0};
  const size_t n = t.rgba.size() / 4;
  for (size_t i = 0; i < n; ++i)
    for (int k = 0; k < 3; ++k) sum[k] += t.rgba[4 * i + k];
  if (n == 0) return Color(1, 1, 1, 1);
  return Color(static_cast<float>(sum[0] / n / 255), static_cast<float>(sum[1] / n / 255),
               static_cast<float>(sum[2] / n / 255), 1);
}

int Changed(const Texture2D& a, const Texture2D& b) {
  int changed = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.06f) ++changed;
    }
  return changed;
}

class LevelArtPictures : public ::testing::Test {
 protected:
  static constexpr int kW = 960, kH = 540;
  void SetUp() override {
    unsetenv("BUILDSITE_CONTENT");
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::Analytics::Reset();
    bs::AudioListener::pause = false;
    bs::RenderSettings::skybox = nullptr;
    log = std::make_unique<bs::LogCapture>();
    bs::EngineOptions o;
    o.headless = false;
    o.offscreen = true;
    o.windowWidth = kW;
    o.windowHeight = kH;
    engine = std::make_unique<bs::Engine>(o);
    render = &engine->GetSystem<bs::RenderSystem>();
    if (render->isNull()) GTEST_SKIP() << "no GL context on this machine";
    app::InstallBuildList();
  }
  void TearDown() override {
    engine.reset();
    log.reset();
    bs::Time::SetTimeScale(1);
  }
  std::shared_ptr<Texture2D> Shot(const std::string& png) {
    render->RequestCapture();
    engine->Step(1.0 / 60);
    auto img = render->TakeCapture();
    if (img) {
      EXPECT_TRUE(img->SavePng((std::filesystem::current_path() / png).string())) << png;
    }
    return img;
  }
  // The plain look: primitives where the models were dressed, flat paint for textures.
  void Undress() {
    for (bs::GameObject* go : engine->AllGameObjects(true)) {
      for (bs::MeshFilter* mf : go->GetComponents<bs::MeshFilter>()) {
        const auto& m = mf->sharedMesh();
        if (!m || m->name.rfind("meshes/", 0) != 0) continue;
        const bool box = m->name.find("box") != std::string::npos;
        mf->mesh = bs::Mesh::Primitive(box ? bs::PrimitiveType::Box : bs::PrimitiveType::Cylinder);
      }
      for (bs::MeshRenderer* r : go->GetComponents<bs::MeshRenderer>()) {
        const auto& mat = r->sharedMaterial();
        if (mat && mat->mainTexture && mat->mainTexture->name.rfind("textures/", 0) == 0 &&
            mat->mainTexture->name.rfind("textures/crawler", 0) != 0) {
          mat->color = mat->color * AverageColour(*mat->mainTexture);
          mat->mainTexture = nullptr;
        }
      }
    }
  }

  bs::test::TempDataDir data_;  // never the player's own folder
  std::unique_ptr<bs::LogCapture> log;
  std::unique_ptr<bs::Engine> engine;
  bs::RenderSystem* render = nullptr;
};

TEST_F(LevelArtPictures, TheHousesFirstLevelAndItsTruckLevelBeforeAndAfter) {
  if (IsSkipped()) return;
  struct Moment {
    const char* name;
    int level;
  };
  std::filesystem::create_directories("art");
  for (Moment m : {Moment{"house_level1", 1}, Moment{"house_truck_level3", 3}}) {
    SCOPED_TRACE(m.name);
    GSF_GameController* c = bs::test::LoadGamePlay(*engine, 3, 0, m.level);
    ASSERT_NE(c, nullptr);
    engine->RunFrames(10, 60);
    c->CancelInstruction();  // GO!: the job card goes, the machine waits at the gate
    engine->RunFrames(60, 60);
    EXPECT_FALSE(log->Contains(bs::LogLevel::Error, "")) << "every mesh and texture was found";
    auto after = Shot(std::string("art/") + m.name + "_after.png");
    Undress();
    auto before = Shot(std::string("art/") + m.name + "_before.png");
    ASSERT_TRUE(before && after);
    EXPECT_GT(Changed(*before, *after), kW * kH / 20) << "the livelier look shows";
  }
}

}  // namespace
