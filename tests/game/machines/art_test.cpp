// The yard's livelier look: the pictures of the dressed machines and ground against the same
// yard with the plain primitives put back, written to art/ beside the test program. The
// dressing must show in every machine's picture, and load without a single error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameManager.h"
#include "tests/support/StoreSupport.h"

namespace {

using namespace bs;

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

class YardArt : public ::testing::Test {
 protected:
  static constexpr int kW = 640, kH = 400;
  void SetUp() override {
    log = std::make_unique<LogCapture>();
    EngineOptions o;
    o.headless = false;
    o.offscreen = true;
    o.windowWidth = kW;
    o.windowHeight = kH;
    engine = std::make_unique<Engine>(o);
    render = &engine->GetSystem<RenderSystem>();
    if (render->isNull()) GTEST_SKIP() << "no GL context on this machine";
  }
  void TearDown() override {
    engine.reset();
    log.reset();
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
  // Puts the plain primitives back where the generator dressed the models, and takes the
  // ground's textures off: the yard as it looked before.
  void Undress() {
    for (GameObject* go : engine->AllGameObjects(true)) {
      for (MeshFilter* mf : go->GetComponents<MeshFilter>()) {
        const auto& m = mf->sharedMesh();
        if (!m || m->name.rfind("meshes/", 0) != 0) continue;
        const bool box = m->name.find("box") != std::string::npos;
        mf->mesh = Mesh::Primitive(box ? PrimitiveType::Box : PrimitiveType::Cylinder);
      }
      for (MeshRenderer* r : go->GetComponents<MeshRenderer>()) {
        const auto& mat = r->sharedMaterial();
        if (mat && mat->mainTexture && mat->mainTexture->name.rfind("textures/crawler", 0) != 0) {
          mat->color = AverageColour(*mat->mainTexture);
          mat->mainTexture = nullptr;
        }
      }
    }
  }

  test::TempDataDir data_;  // never the player's own folder
  std::unique_ptr<LogCapture> log;
  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
};

struct View {
  const char* name;
  const char* target;  // an object path in the yard
  Vector3 eye;         // from the target, in the target's frame
  float lookUp;
};

int Changed(const Texture2D& a, const Texture2D& b) {
  int changed = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.06f) ++changed;
    }
  return changed;
}

TEST_F(YardArt, TheDressedYardShowsAgainstThePlainOne) {
  if (IsSkipped()) return;
  game::GameManager::ResetForTests();
  SceneManager::SetBuildList({{"Yard", "scenes/Yard.json", nullptr}});
  ASSERT_TRUE(engine->LoadSceneNow(0));
  EXPECT_FALSE(log->Contains(LogLevel::Error, "")) << "every mesh and texture was found";
  engine->RunFrames(5, 60);
  if (GameObject* canvas = GameObject::Find("Canvas")) canvas->SetActive(false);
  for (Camera* c : Camera::allCameras()) c->gameObject()->SetActive(false);
  GameObject* cam = GameObject::Create("ShotCamera");
  cam->AddComponent<Camera>()->fieldOfView = 45;
  const View views[] = {
      {"overview", "Vehicles/Crane", {-20, 14, -26}, 0},
      {"excavator", "Vehicles/Excavator", {4.5f, 3.0f, -6.5f}, 1.2f},
      {"crane", "Vehicles/Crane", {9, 4, 16}, 4},
      {"mixer", "Vehicles/CementMachine", {4.6f, 2.4f, 6.2f}, 1},
      {"car", "Vehicles/PlayerCar", {4.0f, 2.0f, 5.0f}, 0.7f},
      {"police", "Vehicles/PoliceCarPlayer", {4.0f, 2.0f, 5.0f}, 0.7f},
      {"tractor", "Vehicles/Seeder", {4.6f, 2.4f, 6.2f}, 1},
      {"roller", "Vehicles/RoadBuilder", {4.6f, 2.4f, 6.2f}, 1},
  };
  std::filesystem::create_directories("art");
  auto place = [&](const View& v) {
    Transform* t = GameObject::Find(v.target)->transform();
    Vector3 look = t->position() + Vector3{0, v.lookUp, 0};
    cam->transform()->SetPosition(look + t->rotation() * v.eye);
    cam->transform()->LookAt(look);
  };
  std::vector<std::shared_ptr<Texture2D>> after;
  for (const View& v : views) {
    place(v);
    after.push_back(Shot(std::string("art/") + v.name + "_after.png"));
  }
  Undress();
  for (size_t i = 0; i < std::size(views); ++i) {
    SCOPED_TRACE(views[i].name);
    place(views[i]);
    auto before = Shot(std::string("art/") + views[i].name + "_before.png");
    ASSERT_TRUE(before && after[i]);
    EXPECT_GT(Changed(*before, *after[i]), kW * kH / 50) << "the dressing shows";
  }
}

}  // namespace
