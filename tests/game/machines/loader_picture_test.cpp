// Pictures of the excavator-loader in the loader yard, drawn through the GL backend offscreen:
// the arm raised by the joystick, the bucket where the joints put it. The pictures are left in
// the test folder of the build (loader/*.png); the README shows the raised arm.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/core/Statics.h"
#include "tests/game/machines/loader_yard.h"

namespace loader_test {
namespace {

constexpr int kW = 960, kH = 540;

EngineOptions Offscreen() {
  EngineOptions o;
  o.headless = false;
  o.offscreen = true;
  o.windowWidth = kW;
  o.windowHeight = kH;
  return o;
}

std::shared_ptr<Texture2D> Shot(LoaderYard& y, const std::string& png) {
  auto& render = y.engine->GetSystem<RenderSystem>();
  render.RequestCapture();
  y.engine->Step(1.0 / 50);
  auto img = render.TakeCapture();
  if (img) {
    std::filesystem::create_directories("loader");
    EXPECT_TRUE(img->SavePng((std::filesystem::current_path() / png).string())) << png;
  }
  return img;
}

bool Yellow(const Color& c) {
  return c.r > 0.6f && c.g > 0.45f && c.b < 0.35f;
}

TEST(LoaderPicture, TheArmRaisedByTheJoystickLiftsTheBucketInThePicture) {
  LoaderYard y(Offscreen());
  if (y.engine->GetSystem<RenderSystem>().isNull()) GTEST_SKIP() << "no GL context";
  ASSERT_TRUE(y.loaded);
  y.Run(1.0);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  Transform* shell =
      y.Find("Excavator/RearArm/Carriage/Swing/Boom/Dipper/Extension/BucketJoint/Bucket/Shell")
          ->transform();
  Vector3 before = cam->WorldToScreenPoint(shell->position());
  auto low = Shot(y, "loader/excavator_arm_down.png");
  ASSERT_TRUE(low);

  // Boom up and the dipper out, as a child holds the stick up and to the right.
  VirtualInput::SetAxis(Statics::VerticalRearInput, 1);
  y.Run(1.6);
  VirtualInput::SetAxis(Statics::VerticalRearInput, 0);
  VirtualInput::SetAxis(Statics::HorizontalRearInput, 1);
  y.Run(0.8);
  VirtualInput::SetAxis(Statics::HorizontalRearInput, 0);
  y.Run(0.1);
  Vector3 after = cam->WorldToScreenPoint(shell->position());
  auto high = Shot(y, "loader/excavator_arm_raised.png");
  ASSERT_TRUE(high);

  EXPECT_GT(after.y, before.y + 40) << "the bucket rose on the screen";
  ASSERT_TRUE(after.x >= 0 && after.x < kW && after.y >= 0 && after.y < kH) << "still in view";
  // Screen points count from the bottom, picture rows from the top.
  int px = static_cast<int>(after.x), row = kH - 1 - static_cast<int>(after.y);
  EXPECT_TRUE(Yellow(high->GetPixel(px, row)))
      << "the yellow bucket is drawn where its joints put it";
  EXPECT_FALSE(Yellow(low->GetPixel(px, row))) << "and nothing yellow was there before";
}

}  // namespace
}  // namespace loader_test
