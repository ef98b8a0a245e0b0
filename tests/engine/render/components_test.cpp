// Render components in headless runs: scene files, materials, cameras and particles, all on
// the null backend.
#include <gtest/gtest.h>

#include "engine/data/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace bs;

namespace {

// Tests name scenes relative to the fixture directory, which SetUp registers as a content root on
// top of what the engine fixture prepares.
class RenderHeadless : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    AddContentRoot(BS_FIXTURE_DIR);
  }
  SceneLoadResult Load(const std::string& file) {
    // A failed load skips FinishBuilding and comes back with its errors, so a test can still read
    // them. A good load is finished with the roots it returned before any test looks at the
    // objects.
    SceneLoadResult r = LoadSceneFile(file, engine->activeScene());
    if (r.ok) engine->FinishBuilding(r.roots);
    return r;
  }
  static bool AnyErrorContains(const SceneLoadResult& r, const std::string& what) {
    // A substring match lets a case pin down only the part that names the key or value. With an
    // empty error list the answer is false.
    for (auto& e : r.errors)
      if (e.find(what) != std::string::npos) return true;
    return false;
  }
};

TEST_F(RenderHeadless, ScenePartsLoadWithSharedMaterialFiles) {
  auto r = Load("render/parts.json");
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors.front());
  auto* cab = GameObject::Find("Truck/Cab")->GetComponent<MeshRenderer>();
  auto* bed = GameObject::Find("Truck/Bed")->GetComponent<MeshRenderer>();
  ASSERT_TRUE(cab && bed);
  // This compares the handles, not the contents: both renderers must hold one and the same
  // material object.
  EXPECT_EQ(cab->sharedMaterial(), bed->sharedMaterial()) << "one file, one material";
  EXPECT_EQ(cab->sharedMaterial()->mainTextureScale, Vector2(2, 1));
  EXPECT_FALSE(bed->castShadows);
  EXPECT_EQ(bed->GetComponent<MeshFilter>()->mesh, Mesh::Primitive(PrimitiveType::Wedge));
  auto* dust = GameObject::Find("Dust")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(dust);
  EXPECT_EQ(dust->simulationSpace, ParticleSimulationSpace::World);
  EXPECT_FALSE(dust->isPlaying()) << "playOnAwake is off";
  EXPECT_EQ(Light::Sun(), GameObject::Find("Sun")->GetComponent<Light>());
}

TEST_F(RenderHeadless, BadRenderFieldsAreLoadErrorsThatNameTheKey) {
  // The fragment is the piece of the error that tells the author of a scene which field is wrong;
  // the rest of the message is free to change.
  struct Case {
    const char* file;
    const char* fragment;
  };
  const Case cases[] = {
      {"render/bad_mesh.json", "unknown mesh \"Teapot\""},
      {"render/bad_material.json", "material.shine"},
      {"render/escaping_material.json", "outside the content folder"},
  };
  for (const Case& c : cases) {
    auto r = Load(c.file);
    EXPECT_FALSE(r.ok) << c.file;
    EXPECT_TRUE(AnyErrorContains(r, c.fragment))
        << c.file << ": " << (r.errors.empty() ? "" : r.errors.front());
    // The cases run one after another in the same scene, so objects kept from a failed load would
    // also show up in the next round.
    EXPECT_EQ(GameObject::Find("Thing"), nullptr) << c.file << " left objects behind";
  }
}

TEST_F(RenderHeadless, ChangingOneRenderersMaterialLeavesTheOthersAlone) {
  ASSERT_TRUE(Load("render/parts.json").ok);
  auto* cab = GameObject::Find("Truck/Cab")->GetComponent<MeshRenderer>();
  auto* bed = GameObject::Find("Truck/Bed")->GetComponent<MeshRenderer>();
  auto shared = bed->sharedMaterial();
  // The colour is copied by value before cab is touched; reading it later through the handle would
  // compare the material with itself.
  Color before = shared->color;
  // The first material() call gives the renderer its own copy, and the second must return that
  // same copy. From then on sharedMaterial() reports the copy too, which is why the next check
  // finds red there.
  cab->material()->mainTextureOffset = {0.25f, 0};
  cab->material()->color = Color::red();
  EXPECT_EQ(cab->sharedMaterial()->color, Color::red());
  EXPECT_EQ(bed->sharedMaterial(), shared);
  EXPECT_EQ(shared->color, before);
  EXPECT_EQ(shared->mainTextureOffset, Vector2(0, 0));
  // Loading the path again must return the handle bed holds, so the copy made for cab has not
  // replaced the cached entry.
  EXPECT_EQ(Material::Load("render/materials/Yellow.json"), shared) << "the file cache is intact";

  // Setting a shared material makes the renderer draw exactly that one again.
  auto paint = Material::Create(ShaderKind::Standard, Color::blue());
  cab->SetSharedMaterial(paint);
  EXPECT_EQ(cab->sharedMaterial(), paint);
  // The earlier private copy no longer counts after SetSharedMaterial, so this call has to copy
  // again, now from paint. If it handed out paint itself, paint would turn green.
  cab->material()->color = Color::green();
  EXPECT_EQ(paint->color, Color::blue());
}

TEST_F(RenderHeadless, InstantiatedRendererDoesNotShareItsSourcesOwnCopy) {
  ASSERT_TRUE(Load("render/parts.json").ok);
  auto* cab = GameObject::Find("Truck/Cab")->GetComponent<MeshRenderer>();
  // The source must already own a private copy before it is cloned, because that is the state in
  // which a clone could mistake the copy for its own.
  cab->material()->color = Color::red();
  GameObject* copy = Instantiate(cab->gameObject());
  auto* r = copy->GetComponent<MeshRenderer>();
  // If the clone believed it owned the material it took over, this write would turn the source
  // green as well.
  r->material()->color = Color::green();
  EXPECT_EQ(cab->sharedMaterial()->color, Color::red());
}

TEST_F(RenderHeadless, HeadlessRunsUseTheNullBackend) {
  auto& rs = engine->GetSystem<RenderSystem>();
  EXPECT_TRUE(rs.isNull());
  EXPECT_TRUE(rs.ok());
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  // The request comes before the frame that would serve it. The null backend still counts the
  // camera in its stats but leaves the capture null.
  rs.RequestCapture();
  Frame();
  EXPECT_EQ(rs.stats().cameras, 1);
  EXPECT_EQ(rs.TakeCapture(), nullptr) << "nothing is drawn headless";
}

TEST_F(RenderHeadless, MainCameraIsTheEnabledTaggedOne) {
  GameObject* a = GameObject::Create("A");
  auto* ca = a->AddComponent<Camera>();
  GameObject* b = GameObject::Create("B");
  b->SetTag("MainCamera");
  auto* cb = b->AddComponent<Camera>();
  // Depth orders drawing and has no say in which camera is main; that goes by the tag alone.
  cb->depth = -1;
  EXPECT_EQ(Camera::main(), cb);
  cb->SetEnabled(false);
  // The untagged camera A is enabled all along, yet it is no fallback: without an enabled tagged
  // camera the result is null.
  EXPECT_EQ(Camera::main(), nullptr);
  cb->SetEnabled(true);
  // The component is enabled again first, so the null below can only come from the inactive
  // object.
  b->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  b->SetActive(true);
  // -2 lies below B's -1, so A must come first in the list.
  ca->depth = -2;
  auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], ca) << "lowest depth draws first";
}

TEST_F(RenderHeadless, ScreenPointsFollowYUpPlusZForwardPlusXRight) {
  ASSERT_EQ(Screen::width(), 1280);
  ASSERT_EQ(Screen::height(), 720);
  GameObject* go = GameObject::Create("Cam");
  go->transform()->SetPosition({1, 2, 3});
  auto* cam = go->AddComponent<Camera>();
  // The camera stands at (1, 2, 3) and looks along +Z, so this point is straight ahead: it lands
  // in the middle, at 1280 / 2 = 640 and 720 / 2 = 360, and z is the distance 13 - 3 = 10.
  Vector3 ahead = cam->WorldToScreenPoint({1, 2, 13});
  EXPECT_NEAR(ahead.x, 640, 0.01f);
  EXPECT_NEAR(ahead.y, 360, 0.01f);
  EXPECT_NEAR(ahead.z, 10, 1e-3f);
  EXPECT_GT(cam->WorldToScreenPoint({2, 2, 13}).x, 640) << "+X is right on screen";
  EXPECT_GT(cam->WorldToScreenPoint({1, 3, 13}).y, 360) << "+Y is up, screen y grows upwards";
  EXPECT_LT(cam->WorldToScreenPoint({1, 2, -7}).z, 0) << "behind the camera";

  // Rays and points agree both ways, also turned and in a minimap viewport.
  go->transform()->SetEulerAngles({20, 35, 0});
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    for (Rect r : {Rect{0, 0, 1, 1}, Rect{0.75f, 0.75f, 0.25f, 0.25f}}) {
      cam->rect = r;
      Vector3 world{4, 0.5f, 9};
      Vector3 s = cam->WorldToScreenPoint(world);
      Ray ray = cam->ScreenPointToRay(s);
      Vector3 toWorld = world - ray.origin;
      // The cross product vanishes when the point lies on the line of the ray. Scaling the
      // tolerance by the distance makes it a limit on the angle, equally strict for near and far
      // origins.
      EXPECT_NEAR(Vector3::Cross(ray.direction, toWorld).magnitude(), 0,
                  1e-3f * toWorld.magnitude())
          << "ortho " << ortho << " rect " << r.x;
      // A ray pointing exactly away from the point would also pass the cross product check, so the
      // direction needs its own test.
      EXPECT_GT(Vector3::Dot(ray.direction, toWorld), 0);
      // The z of the screen point carries the depth, which is what makes the way back to a single
      // world point possible.
      Vector3 back = cam->ScreenToWorldPoint(s);
      EXPECT_NEAR(Vector3::Distance(back, world), 0, 2e-3f) << "ortho " << ortho;
      Rect px = cam->pixelRect();
      EXPECT_TRUE(px.Contains({s.x, s.y})) << "the point lies inside the camera's viewport";
    }
  }
  // 960 / 1280 gives x = 0.75. The y axis flips: the rectangle ends 180 pixels below the top, so
  // its lower edge is at (720 - 180) / 720 = 0.75.
  cam->SetScreenRectTopLeft({960, 0, 320, 180});
  EXPECT_NEAR(cam->rect.x, 0.75f, 1e-6f);
  EXPECT_NEAR(cam->rect.y, 0.75f, 1e-6f) << "a top-left UI rectangle is the top of the screen";
}

// A one-shot effect as the game's drill and cement effects use them.
TEST_F(RenderHeadless, ParticlesSimulateHeadlessAndAnswerIsPlaying) {
  GameObject* go = GameObject::Create("Effect");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->duration = 1.0f;
  ps->startLifetime = 0.5f;
  ps->rateOverTime = 20;
  ps->startSpeed = 2;
  ps->Stop(true, true);  // it started on awake, before the settings above
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  Frames(25);  // 0.5 s
  EXPECT_TRUE(ps->isEmitting());
  // 20 particles a second for 0.5 s make 10. The spare one allows for rounding at the edges, since
  // the oldest are just reaching their lifetime of 0.5 s.
  EXPECT_NEAR(ps->particleCount(), 10, 1);
  Frames(30);  // 1.1 s: emission is over, the last particles still fly
  // Emission ends at 1.0 s, but a particle born just before that lives until about 1.5 s, and the
  // effect counts as playing until then.
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  Frames(25);  // 1.6 s: every particle has died
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);

  // Play on a running effect does not restart it; Stop ends playing at once and lets the
  // particles fade out.
  ps->loop = true;
  ps->Play();
  Frames(10);
  float t = ps->time();
  ps->Play();
  // A restart would have put the time back to zero, so an unchanged time shows that the second
  // Play did nothing.
  EXPECT_FLOAT_EQ(ps->time(), t);
  // A hundred frames are 2 s, two full durations, so a system that ignored loop would have stopped
  // by now.
  Frames(100);
  EXPECT_TRUE(ps->isPlaying()) << "a looping effect keeps playing";
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0);
  // 30 frames are 0.6 s, longer than the 0.5 s lifetime, so even the youngest particle is gone.
  Frames(30);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderHeadless, ParticlesFollowActivationAndTimeScale) {
  GameObject* go = GameObject::Create("Effect");
  auto* ps = go->AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying()) << "plays on awake by default";
  Frames(10);
  // Deactivating clears the particles at once, unlike a plain Stop, and activating again starts
  // from time zero instead of resuming at 0.2 s.
  go->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  go->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 0);

  Time::SetTimeScale(0);
  Frames(10);
  EXPECT_FLOAT_EQ(ps->time(), 0) << "particles stand still while the game is frozen";
  // The time scale is static state, so it is put back before the rest of the test.
  Time::SetTimeScale(1);

  // Scene bindings reach Play and Stop by name, and Play reaches child effects.
  GameObject* child = GameObject::Create("Sparks");
  child->transform()->SetParent(go->transform());
  auto* sparks = child->AddComponent<ParticleSystem>();
  // The child started playing by itself when it was added, so finding it stopped shows that Stop
  // reaches children too.
  Engine::CallOperation(*ps, "Stop", nullptr);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(sparks->isPlaying());
  Engine::CallOperation(*ps, "Play", nullptr);
  EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(RenderHeadless, SceneSettingsApplyAndResetWithTheScene) {
  SceneManager::SetBuildList({{"Lit", "render/lit_box.json", nullptr}});
  ASSERT_TRUE(engine->LoadSceneNow(0));
  ASSERT_TRUE(RenderSettings::skybox);
  EXPECT_EQ(RenderSettings::skybox->shader, ShaderKind::SkyGradient);
  EXPECT_EQ(RenderSettings::ambientLight, Color(0.2f, 0.2f, 0.2f, 1));
  auto other = Material::Create(ShaderKind::SkyGradient);
  // RenderSettings is static. The swapped sky has to survive an ordinary frame and yet give way
  // when the scene is loaded again.
  RenderSettings::skybox = other;  // swapped at run time
  Frame();
  EXPECT_EQ(RenderSettings::skybox, other);
  ASSERT_TRUE(engine->LoadSceneNow(0));
  EXPECT_NE(RenderSettings::skybox, other) << "the new scene brings its own sky";
}

}  // namespace
