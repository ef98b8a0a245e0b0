// The work a child does shows in the picture: a small yard with a dig plot, a tip place, a
// dusty floor, a fence line and a wall, drawn before and after the tools have passed through
// the physics world. Each job's spot must look different afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/data/SceneFile.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/tasks/FloorTexture.h"
#include "game/tasks/GroundDigging.h"
#include "game/tasks/Painter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/StoreSupport.h"

namespace tasks_test {
namespace {

using namespace bs;

class WorkYardPicture : public test::OffscreenGlTest {
 protected:
  void SetUp() override {
    test::OffscreenGlTest::SetUp();
    if (IsSkipped()) return;
    game::GameManager::ResetForTests();
    game::PrefKeys::SelectedMode.Set(0);  // the house: its walls and tiles
    std::ifstream in(test::FixturePath("tasks/work_yard.json"));
    std::stringstream text;
    text << in.rdbuf();
    SceneLoadResult loaded =
        LoadSceneText(text.str(), "tasks/work_yard.json", engine->activeScene());
    ASSERT_TRUE(loaded.ok) << (loaded.errors.empty() ? "" : loaded.errors[0]);
    engine->FinishBuilding(loaded.roots);
    engine->RunSeconds(0.1, 50);
  }
  // Moves a (kinematic) tool to a point and lets the world step, as a machine driving there.
  void MoveTo(const std::string& tool, Vector3 p, double seconds = 0.6) {
    GameObject::Find(tool)->transform()->SetPosition(p);
    engine->RunSeconds(seconds, 50);
  }
  // The colour drawn where a world point lands on the screen.
  Color At(const Texture2D& img, Vector3 world) const {
    Camera* cam = GameObject::Find("Main Camera")->GetComponent<Camera>();
    Vector3 sp = cam->WorldToScreenPoint(world);
    int x = static_cast<int>(std::lround(sp.x));
    int y = kH - 1 - static_cast<int>(std::lround(sp.y));
    EXPECT_TRUE(x >= 0 && x < kW && y >= 0 && y < kH) << world.x << "," << world.z;
    return img.GetPixel(std::clamp(x, 0, kW - 1), std::clamp(y, 0, kH - 1));
  }
  static float Diff(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
  }
  test::TempDataDir dataDir_;
};

TEST_F(WorkYardPicture, DugHolesATippedHeapShiningTilesARisenFenceAndAPaintedWall) {
  if (IsSkipped()) return;
  // Where each job shows: a dug cell, the heap's top, a tile's edge (beside its dust), a fence
  // post and the middle of the wall.
  const Vector3 cell{-7, 0.05f, 0.6f}, heapTop{-1, 0.5f, 0}, tile{3.6f, 0.1f, -0.6f},
      post{6.5f, 1.0f, 3.5f}, wall{1.5f, 1.5f, 6.84f};
  auto before = Shot("work_yard_before.png");
  ASSERT_NE(before, nullptr);

  MoveTo("DigEdge", {-7, 0.3f, 0});
  MoveTo("DigEdge", {-5, 0.3f, 0});
  MoveTo("DigEdge", {-5, 0.3f, -4});
  MoveTo("Bucket", {-1, 0.5f, 0});
  MoveTo("Bucket", {-1, 0.5f, -4});
  MoveTo("Drum", {3, 0.3f, 0});
  MoveTo("Drum", {5, 0.3f, 0});
  MoveTo("Drum", {5, 0.3f, -4});
  MoveTo("Carrier", {8, 0.5f, 0});
  MoveTo("Cab", {1.5f, 0.5f, 4});
  ASSERT_TRUE(GameObject::Find("PaintButton")->activeSelf());
  GameObject::Find("PaintZone")->GetComponent<game::Painter>()->paintPaint();
  MoveTo("Cab", {1.5f, 0.5f, 4}, 8.5);

  EXPECT_EQ(GameObject::Find("DigEdge")->GetComponent<game::GroundDigging>()->count(), 2);
  EXPECT_EQ(GameObject::Find("Drum")->GetComponent<game::FloorTexture>()->count(), 2);
  EXPECT_EQ(game::GameManager::Instance().Objectives, -4)  // dig, tip, fence, paint
      << "each finished job reports once";

  auto after = Shot("work_yard_after.png");
  ASSERT_NE(after, nullptr);
  struct Spot {
    const char* job;
    Vector3 where;
  };
  for (const Spot& s : {Spot{"dug cell", cell}, Spot{"heap", heapTop}, Spot{"tile", tile},
                        Spot{"fence", post}, Spot{"wall", wall}}) {
    SCOPED_TRACE(s.job);
    EXPECT_GT(Diff(At(*before, s.where), At(*after, s.where)), 0.25f);
  }
  // The painted wall is blue, the finished tile light.
  Color w = At(*after, wall);
  EXPECT_GT(w.b, w.r + 0.15f);
  Color t = At(*after, tile);
  EXPECT_GT(t.r + t.g + t.b, 2.4f);
}

}  // namespace
}  // namespace tasks_test
