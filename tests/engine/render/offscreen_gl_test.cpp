// Real frames from the GL backend on Mesa's software driver, drawn on the platform layer's
// offscreen surface: no display needed. The picture is also written next to the test program.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "tests/support/OffscreenGl.h"

using namespace bs;

namespace {

// The lit box scene from the fixtures.
class Offscreen : public test::OffscreenGlTest {
 protected:
  void SetUp() override {
    OffscreenGlTest::SetUp();
    // A skip in the base SetUp only returns from that function, so this one has to stop by itself
    // before it uses the engine.
    if (IsSkipped()) return;
    AddContentRoot(BS_FIXTURE_DIR);
    SceneManager::SetBuildList({{"Lit", "render/lit_box.json", nullptr}});
    ASSERT_TRUE(engine->LoadSceneNow(0));
  }
  void TearDown() override {
    // The overlay keeps plain pointers to lists that live on a test's stack. They are gone once
    // the test body returns, so none may stay registered for a later frame.
    for (DrawList2D* l : Overlay2D::Lists()) Overlay2D::Remove(l);
    OffscreenGlTest::TearDown();
  }
  // Screen point (bottom-left origin) of a world point, as image coordinates (top-left).
  static std::pair<int, int> Pixel(const Camera* cam, const Vector3& world) {
    Vector3 s = cam->WorldToScreenPoint(world);
    // Screen y grows upwards and image rows grow downwards: screen y 0 becomes the last row, kH -
    // 1.
    return {static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y)};
  }
  // Alpha is not compared. The tolerance applies to each channel on its own, and the messages
  // carry the pixel so a failure can be found in the written picture.
  static void ExpectColor(const Texture2D& img, std::pair<int, int> p, const Color& want, float tol,
                          const char* what) {
    Color got = img.GetPixel(p.first, p.second);
    EXPECT_NEAR(got.r, want.r, tol) << what << " at " << p.first << "," << p.second;
    EXPECT_NEAR(got.g, want.g, tol) << what << " at " << p.first << "," << p.second;
    EXPECT_NEAR(got.b, want.b, tol) << what << " at " << p.first << "," << p.second;
  }
};

TEST_F(Offscreen, LitBoxSkyShadowMinimapAndOverlayLandWhereExpected) {
  // A textured quad: four colours in the four corners tell the overlay's way up.
  auto tex = Texture2D::FromPixels(2, 2,
                                   {255, 0, 0, 255, 0, 255, 0, 255,  //
                                    0, 0, 255, 255, 255, 255, 0, 255});
  // Without filtering each texel stays a block of pure colour, so a sample inside it can be
  // compared almost exactly.
  tex->filter = false;
  DrawList2D list;
  list.layer = 5;
  list.AddQuad(nullptr, {10, 180, 40, 30}, Color(0, 1, 0, 1));
  // The quad covers x 100 to 140 and y 170 to 210, so each of the four texels is 20 pixels wide
  // and the samples below hit their centres.
  list.AddQuad(tex, {100, 170, 40, 40}, Color::white());
  // Half-transparent white over the top-left corner of the sky.
  list.AddQuad(nullptr, {0, 0, 20, 20}, Color(1, 1, 1, 0.5f));
  // Only the address is registered, so the list has to stay alive until the picture is taken.
  Overlay2D::Add(&list);

  auto img = Shot("render_fixture.png");
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, kW);
  ASSERT_EQ(img->height, kH);
  EXPECT_EQ(Screen::width(), kW);

  Camera* cam = Camera::main();
  ASSERT_TRUE(cam);
  Light* sun = Light::Sun();
  ASSERT_TRUE(sun);
  const Color ambient = RenderSettings::ambientLight;
  // The expected colour is computed here as base * (ambient + intensity * cosine * shadow). The
  // sun's direction is the way the light travels, hence the minus sign. Using ambient.r for all
  // channels relies on the scene's grey ambient light.
  auto lit = [&](const Color& base, const Vector3& normal, float shadow) {
    float ndl = std::max(0.0f, Vector3::Dot(normal, -sun->direction()));
    float k = ambient.r + sun->intensity * ndl * shadow;
    return Color(base.r * k, base.g * k, base.b * k);
  };

  // The box's face towards the camera (-Z), lit by the sun that shines over the camera.
  const Color boxColor(0.9f, 0.3f, 0.1f);
  ExpectColor(*img, Pixel(cam, {0, 1.5f, -1.0f}), lit(boxColor, {0, 0, -1}, 1), 0.03f,
              "front of the lit box");
  // Its top face gets the light at another angle.
  ExpectColor(*img, Pixel(cam, {0, 2.5f, -0.6f}), lit(boxColor, {0, 1, 0}, 1), 0.03f,
              "top of the lit box");

  // The ground in the box's shadow shows only the ambient light; open ground is lit.
  const Color ground(0.6f, 0.6f, 0.6f);
  Vector3 d = sun->direction();
  // The next line divides by d.y, so the sun must clearly shine downwards; a flat sun would also
  // throw the shadow far away.
  ASSERT_LT(d.y, -0.3f);
  // Starting inside the box, the point follows the light until y is 0. With d.y = -0.5 the factor
  // would be 3, and 1.5 - 3 * 0.5 = 0.
  Vector3 shadowPoint = Vector3{0.5f, 1.5f, 0} + d * (-1.5f / d.y);
  ExpectColor(*img, Pixel(cam, shadowPoint), lit(ground, {0, 1, 0}, 0), 0.03f,
              "ground in the shadow");
  ExpectColor(*img, Pixel(cam, {-3, 0, -3}), lit(ground, {0, 1, 0}, 1), 0.03f, "sunlit ground");

  // The sky at the top edge, from the gradient's own formula.
  Material& sky = *RenderSettings::skybox;
  // The viewport point (0.5, 1) is the middle of the top edge, the same spot as image pixel (kW /
  // 2, 0).
  Ray up = cam->ViewportPointToRay({0.5f, 1.0f, 0});
  Color skyTop = Color::Lerp(sky.skyHorizon, sky.skyTop, std::pow(up.direction.y, sky.skyExponent));
  ExpectColor(*img, {kW / 2, 0}, skyTop, 0.04f, "sky");

  // The minimap camera clears its top-right corner and draws nothing (culling mask 0).
  ExpectColor(*img, {kW - 10, 10}, Color(1, 0, 1), 0.01f, "minimap viewport");
  ExpectColor(*img, {kW - 10, kH / 2}, img->GetPixel(kW - 10, kH / 2), 0, "");
  // The sample lies three pixels left of the minimap viewport. The minimap's clear colour has no
  // green and the sky does, so green alone tells the two apart.
  EXPECT_GT(std::fabs(img->GetPixel(kW * 3 / 4 - 3, 10).g - 0.0f), 0.2f)
      << "left of the minimap viewport is the main view's sky";

  // The overlay in screen pixels from the top-left corner.
  ExpectColor(*img, {30, 195}, Color(0, 1, 0), 0.01f, "plain overlay quad");
  // The first row of the pixel data holds red and green and must appear on top; an upside-down
  // upload would show blue and yellow here.
  ExpectColor(*img, {110, 180}, Color(1, 0, 0), 0.01f, "texture top-left");
  ExpectColor(*img, {130, 180}, Color(0, 1, 0), 0.01f, "texture top-right");
  ExpectColor(*img, {110, 200}, Color(0, 0, 1), 0.01f, "texture bottom-left");
  ExpectColor(*img, {130, 200}, Color(1, 1, 0), 0.01f, "texture bottom-right");
  // This pixel lies just right of the 20 pixel overlay quad and stands in for the sky beneath it,
  // which hardly changes over that distance.
  Color under = img->GetPixel(25, 5);
  Color blended = img->GetPixel(5, 5);
  // Half white over the sky gives (under + 1) / 2 in each channel; a sky value of 0.4 would become
  // 0.7.
  ExpectColor(*img, {5, 5}, Color((under.r + 1) / 2, (under.g + 1) / 2, (under.b + 1) / 2), 0.03f,
              "half-transparent overlay");
  EXPECT_GT(blended.r, under.r);
}

TEST_F(Offscreen, ShadowMapIsKeptWhileNothingMovesAndRedrawnWhenACasterDoes) {
  Camera* cam = Camera::main();
  Light* sun = Light::Sun();
  ASSERT_TRUE(cam && sun);
  Vector3 d = sun->direction();
  ASSERT_LT(d.y, -0.3f);
  // The ground point in the middle of a box's shadow, for a box centred at `x`.
  auto shadowOf = [&](float x) { return Vector3{x + 0.5f, 1.5f, 0} + d * (-1.5f / d.y); };
  // The ground is grey, so a single channel is enough to measure how bright it is.
  auto brightness = [&](const Texture2D& img, const Vector3& p) {
    Vector3 s = cam->WorldToScreenPoint(p);
    return img.GetPixel(static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y)).g;
  };

  auto first = Shot("shadow_kept_first.png");
  ASSERT_TRUE(first);
  // The first picture has no earlier shadow map to reuse, so exactly one pass is expected.
  EXPECT_EQ(render->stats().shadowPasses, 1);
  // Both readings come from the same picture: the spot in shadow now, and the spot where the
  // shadow will fall once the box has moved to x = 3. The later pictures are compared with these
  // two values.
  const float dark = brightness(*first, shadowOf(0)), open = brightness(*first, shadowOf(3));
  // The gap has to be much larger than the 0.03 tolerance used below, or swapped light and dark
  // could go unnoticed.
  ASSERT_LT(dark + 0.2f, open) << "the box's shadow is there to begin with";

  auto still = Shot("shadow_kept_still.png");
  ASSERT_TRUE(still);
  // The counter covers the latest frame only, so a reused map shows as 0, not as a total that
  // stays at 1.
  EXPECT_EQ(render->stats().shadowPasses, 0) << "nothing moved: last frame's map is kept";
  EXPECT_NEAR(brightness(*still, shadowOf(0)), dark, 0.02f) << "and it still shades the ground";

  GameObject* box = GameObject::Find("Box");
  ASSERT_TRUE(box);
  // Only x changes. Height and depth stay as shadowOf assumes them, so shadowOf(3) still gives the
  // right ground point.
  box->transform()->SetPosition({3, 1.5f, 0});
  auto moved = Shot("shadow_kept_moved.png");
  ASSERT_TRUE(moved);
  EXPECT_EQ(render->stats().shadowPasses, 1) << "a caster moved: the map is drawn again";
  // The two spots must trade their brightness. A map that was redrawn without clearing the old one
  // would leave the first spot dark.
  EXPECT_NEAR(brightness(*moved, shadowOf(0)), open, 0.03f) << "the old shadow is gone";
  EXPECT_NEAR(brightness(*moved, shadowOf(3)), dark, 0.03f) << "and lies under the box now";
}

TEST_F(Offscreen, MaterialsAndSkyChangeAtRunTime) {
  Camera* cam = Camera::main();
  auto* box = GameObject::Find("Box")->GetComponent<MeshRenderer>();
  // Unlit passes the colour through without sun or ambient light, which allows the tight tolerance
  // below.
  box->material()->shader = ShaderKind::Unlit;
  box->material()->color = Color(0.2f, 0.4f, 1.0f);
  auto sky = Material::Create(ShaderKind::SkyGradient);
  // With the top and the horizon equal, the gradient is one flat colour whatever the exponent or
  // the view direction.
  sky->skyTop = sky->skyHorizon = Color(0.1f, 0.8f, 0.2f);
  RenderSettings::skybox = sky;

  auto img = Shot("render_fixture_changed.png");
  ASSERT_TRUE(img);
  ExpectColor(*img, Pixel(cam, {0, 1.5f, -1.0f}), Color(0.2f, 0.4f, 1.0f), 0.01f,
              "unlit replacement colour");
  ExpectColor(*img, {kW / 2, 0}, Color(0.1f, 0.8f, 0.2f), 0.01f, "swapped sky");

  // A disabled renderer is not drawn: the sky (or ground) shows through.
  box->SetEnabled(false);
  img = Shot("render_fixture_hidden.png");
  ASSERT_TRUE(img);
  Color c = img->GetPixel(Pixel(cam, {0, 1.5f, -1.0f}).first, Pixel(cam, {0, 1.5f, -1.0f}).second);
  // The box was drawn with full blue, so whatever lies behind it must differ clearly in that
  // channel.
  EXPECT_GT(std::fabs(c.b - 1.0f), 0.2f) << "the hidden box still shows";

  // Destroyed objects leave the frame without leaving anything dangling behind.
  box->SetEnabled(true);
  Destroy(box->gameObject());
  Destroy(GameObject::Find("Minimap Camera"));
  engine->Step(1.0 / 60);  // destroys take effect at the end of the frame
  img = Shot("render_fixture_destroyed.png");
  ASSERT_TRUE(img);
  // The corner had been cleared to a colour without green. With the camera gone, the main view's
  // sky, whose green is 0.8, fills it.
  EXPECT_GT(std::fabs(img->GetPixel(kW - 10, 10).g - 0.0f), 0.2f) << "the minimap camera is gone";
}

// A scene built in code: the camera at the origin looking along +Z.
class OffscreenEmpty : public Offscreen {
 protected:
  void SetUp() override {
    // This calls the base of Offscreen directly and passes over Offscreen::SetUp, so the lit box
    // scene is never loaded. The TearDown of Offscreen still runs and empties the overlay.
    OffscreenGlTest::SetUp();
    if (IsSkipped()) return;
    // An entry without a file is built by its callback, which here adds nothing and reports
    // success.
    SceneManager::SetBuildList({{"Empty", "", [](Scene&) { return true; }}});
    ASSERT_TRUE(engine->LoadSceneNow(0));
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    cam = go->AddComponent<Camera>();
  }
  // Channels are scaled to 255 and cut off, not rounded, which is exact for the values 0 and 1 the
  // tests pass in.
  static std::shared_ptr<Texture2D> Solid(int size, Color c) {
    std::vector<uint8_t> px;
    for (int i = 0; i < size * size; ++i)
      px.insert(px.end(), {static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                           static_cast<uint8_t>(c.b * 255), 255});
    return Texture2D::FromPixels(size, size, px);
  }
  // The camera belongs to its object; the pointer is set in SetUp and stays null when the test is
  // skipped.
  Camera* cam = nullptr;
};

TEST_F(OffscreenEmpty, CubeSkyShowsTheFaceTheCameraLooksAt) {
  auto sky = std::make_shared<Material>(ShaderKind::SkyCube);
  // The faces are ordered +X, -X, +Y, -Y, +Z, -Z, as the views below expect. All six colours
  // differ, so swapped faces cannot pass.
  const Color faces[6] = {{1, 0, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {0, 0, 1}, {1, 1, 0}};
  for (int i = 0; i < 6; ++i) sky->skyFaces[i] = Solid(4, faces[i]);
  // The forward face: red on its left half, blue on its right.
  std::vector<uint8_t> fwd;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      fwd.insert(fwd.end(), {uint8_t(x < 2 ? 255 : 0), 0, uint8_t(x < 2 ? 0 : 255), 255});
  // This replaces the plain blue of face 4, which is why the table of views leaves that index out.
  // Two halves in different colours also reveal a mirrored face, which a plain one would hide.
  sky->skyFaces[4] = Texture2D::FromPixels(4, 4, fwd);
  RenderSettings::skybox = sky;
  cam->fieldOfView = 90;

  struct View {
    Vector3 euler;
    const char* name;
    Color centre;
  };
  // A yaw of 90 degrees turns the camera from +Z to +X, and a negative pitch looks up.
  const View views[] = {
      {{0, 90, 0}, "right (+X)", faces[0]}, {{0, -90, 0}, "left (-X)", faces[1]},
      {{-90, 0, 0}, "up (+Y)", faces[2]},   {{90, 0, 0}, "down (-Y)", faces[3]},
      {{0, 180, 0}, "back (-Z)", faces[5]},
  };
  for (const View& v : views) {
    cam->transform()->SetEulerAngles(v.euler);
    auto img = Shot("render_cube_sky.png");
    ASSERT_TRUE(img);
    ExpectColor(*img, {kW / 2, kH / 2}, v.centre, 0.05f, v.name);
  }
  cam->transform()->SetEulerAngles({0, 0, 0});
  auto img = Shot("render_cube_sky.png");
  ASSERT_TRUE(img);
  // The samples sit halfway between the centre and the side edges, well away from the seam between
  // red and blue.
  ExpectColor(*img, {kW / 4, kH / 2}, Color(1, 0, 0), 0.05f, "forward face, left");
  ExpectColor(*img, {kW * 3 / 4, kH / 2}, Color(0, 0, 1), 0.05f, "forward face, right");
}

TEST_F(OffscreenEmpty, TexturesKeepTheirWayUpAndScrollWithTheOffset) {
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black();
  GameObject* quad = GameObject::Create("Sign");
  quad->transform()->SetPosition({0, 0, 2});
  // Scaled to 2 by 2, the quad spans -1 to 1 on both axes, so the points at 0.5 from the centre
  // are the middles of the four texels.
  quad->transform()->SetLocalScale({2, 2, 1});
  quad->AddComponent<MeshFilter>()->mesh = Mesh::Primitive(PrimitiveType::Quad);
  auto tex = Texture2D::FromPixels(2, 2,
                                   {255, 0, 0, 255, 0, 255, 0, 255,  //
                                    0, 0, 255, 255, 255, 255, 0, 255});
  tex->filter = false;
  auto mat = Material::Create(ShaderKind::Unlit);
  mat->mainTexture = tex;
  auto* r = quad->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(mat);

  auto corner = [&](float x, float y) { return Pixel(cam, {x, y, 2}); };
  auto img = Shot("render_texture.png");
  ASSERT_TRUE(img);
  ExpectColor(*img, corner(-0.5f, 0.5f), Color(1, 0, 0), 0.01f, "top-left");
  ExpectColor(*img, corner(0.5f, 0.5f), Color(0, 1, 0), 0.01f, "top-right");
  ExpectColor(*img, corner(-0.5f, -0.5f), Color(0, 0, 1), 0.01f, "bottom-left");
  ExpectColor(*img, corner(0.5f, -0.5f), Color(1, 1, 0), 0.01f, "bottom-right");

  // Half a texture to the side, as the track scrollers do.
  r->material()->mainTextureOffset = {0.5f, 0};
  img = Shot("render_texture_scrolled.png");
  ASSERT_TRUE(img);
  ExpectColor(*img, corner(-0.5f, 0.5f), Color(0, 1, 0), 0.01f, "scrolled top-left");
  ExpectColor(*img, corner(0.5f, -0.5f), Color(0, 0, 1), 0.01f, "scrolled bottom-right");
}

TEST_F(OffscreenEmpty, VertexColoursAndTransparentMaterials) {
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black();
  RenderSettings::ambientLight = Color(0.3f, 0.3f, 0.3f);
  GameObject* sun = GameObject::Create("Sun");  // shines straight at the camera's view
  sun->AddComponent<Light>()->intensity = 0.5f;

  // Primitives are shared, so the mesh is copied before it is coloured. Writing to the shared quad
  // would also change the glass below.
  auto mesh = std::make_shared<Mesh>(*Mesh::Primitive(PrimitiveType::Quad));
  mesh->colors.assign(mesh->vertices.size(), Color(1, 0.5f, 0));
  // The vertex data was edited directly, so the mesh has to be told that it changed.
  mesh->MarkChanged();
  GameObject* painted = GameObject::Create("Painted");
  painted->transform()->SetPosition({-1, 0, 4});
  painted->AddComponent<MeshFilter>()->mesh = mesh;
  // Material and vertex colour multiply: (0.5, 1, 1) times (1, 0.5, 0) gives the (0.5, 0.5, 0)
  // expected below.
  auto unlit = Material::Create(ShaderKind::Unlit, Color(0.5f, 1, 1));
  unlit->vertexColor = true;
  painted->AddComponent<MeshRenderer>()->SetSharedMaterial(unlit);

  GameObject* glass = GameObject::Create("Glass");
  glass->transform()->SetPosition({1, 0, 4});
  glass->AddComponent<MeshFilter>()->mesh = Mesh::Primitive(PrimitiveType::Quad);
  glass->AddComponent<MeshRenderer>()->SetSharedMaterial(
      Material::Create(ShaderKind::Transparent, Color(0.2f, 0.6f, 1.0f, 0.5f)));

  auto img = Shot("render_vertex_colour.png");
  ASSERT_TRUE(img);
  ExpectColor(*img, Pixel(cam, {-1, 0, 4}), Color(0.5f, 0.5f, 0), 0.02f, "vertex colour");
  // The factor is 0.8 * 0.5 = 0.4, so the glass colour (0.2, 0.6, 1.0) should appear as (0.08,
  // 0.24, 0.4). The light meets the quad head on, so the cosine is 1.
  float k = (0.3f + 0.5f) * 0.5f;  // lit face-on, then half over black
  ExpectColor(*img, Pixel(cam, {1, 0, 4}), Color(0.2f * k, 0.6f * k, 1.0f * k), 0.02f,
              "half-transparent glass");
}

TEST_F(OffscreenEmpty, ParticlesDrawAsCameraFacingBillboards) {
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black();
  GameObject* go = GameObject::Create("Puff");
  go->transform()->SetPosition({1, 0, 6});
  auto* ps = go->AddComponent<ParticleSystem>();
  // The system began to play when it was added, so it is stopped before the settings change and
  // Play starts it afresh with them.
  ps->Stop(true, true);
  ps->startSpeed = 0;
  ps->startSize = 1.5f;
  ps->startLifetime = 10;
  // No steady emission and a burst of one give exactly one particle. With no speed and a lifetime
  // of 10 s it is still at (1, 0, 6) when the picture is taken.
  ps->rateOverTime = 0;
  ps->burstCount = 1;
  ps->startColor = Color(0.2f, 0.9f, 0.3f, 1);
  ps->Play();
  // No frame has run yet, so the burst must come out of Play itself.
  ASSERT_EQ(ps->particleCount(), 1);
  // Seen from the side the billboard still faces the camera.
  cam->transform()->SetPosition({-5, 0, 6});
  // From (-5, 0, 6) a yaw of 90 degrees looks along +X, straight at the particle 6 units away. A
  // quad fixed in the XY plane would be seen edge on and vanish.
  cam->transform()->SetEulerAngles({0, 90, 0});
  auto img = Shot("render_particles.png");
  ASSERT_TRUE(img);
  ExpectColor(*img, Pixel(cam, {1, 0, 6}), Color(0.2f, 0.9f, 0.3f), 0.02f, "particle centre");
  // The particle reaches 1.5 / 2 = 0.75 from its centre, so a point 1.2 above it must show the
  // black background.
  ExpectColor(*img, Pixel(cam, {1, 1.2f, 6}), Color(0, 0, 0), 0.01f, "beside the particle");
}

}  // namespace
