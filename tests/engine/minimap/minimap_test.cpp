/*
 * Checks a minimap built from a top-down camera and icons laid over it, by placing a player and
 * markers, running frames and reading the results back. MapScene sets up an engine, a player at x
 * 100, z 50 and a controller with a 200 pixel square and a radius of 20 units. Moved, removed or
 * switched-off objects are reflected once a frame has run, so the tests run one before they look.
 * The map's screen rectangle counts y from the top, the camera's pixel rectangle from the bottom.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/SceneFile.h"
#include "engine/minimap/MinimapController.h"
#include "engine/minimap/MinimapMarker.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"

namespace bs {
namespace {

struct MapScene {
  // Has to stay the first member: members are initialised in declaration order, and the objects
  // below are created in this engine.
  Engine engine;
  GameObject* player = GameObject::Create("Truck2");
  MinimapController* map = GameObject::Create("Minimap")->AddComponent<MinimapController>();
  MapScene() {
    player->transform()->SetPosition({100, 0, 50});
    map->SetPlayer(player->transform());
    map->worldRadius = 20;
    map->size = 200;
    map->margin = 10;
  }
  MinimapMarker* Marker(const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<MinimapMarker>();
  }
  // Null means that the marker is not drawn. The pointer leads into the controller's list, so look
  // the icon up again after each run instead of keeping it.
  const MinimapController::Icon* IconOf(MinimapMarker* m) const {
    for (auto& i : map->icons())
      if (i.marker.Get() == m) return &i;
    return nullptr;
  }
};

TEST(Minimap, ATopDownCameraOverThePlayerDrawsIntoTheCorner) {
  MapScene s;
  s.engine.RunFrames(1);
  Camera* cam = s.map->mapCamera();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->orthographic);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 20);
  Vector3 at = cam->transform()->position();
  EXPECT_NEAR(at.x, 100, 1e-4);
  EXPECT_NEAR(at.z, 50, 1e-4);
  EXPECT_NEAR(at.y, s.map->viewHeight, 1e-4);
  Vector3 f = cam->transform()->forward();
  EXPECT_NEAR(f.y, -1, 1e-4);
  // Top-right square, 10 px in from the edges; the camera's rect counts from the bottom.
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // The left edge is at w - 10 - 200 = w - 210 and the top edge 10 from the top. Counted from the
  // bottom, the same square starts at h - 210, which the camera's rectangle must show.
  EXPECT_EQ(s.map->screenRect(), (Rect{w - 210, 10, 200, 200}));
  Rect px = cam->pixelRect();
  EXPECT_NEAR(px.x, w - 210, 0.5f);
  EXPECT_NEAR(px.y, h - 210, 0.5f);
  EXPECT_NEAR(px.width, 200, 0.5f);
  // Drawn over the main view.
  EXPECT_GT(cam->depth, 0);
}

TEST(Minimap, MarkersShowWhereTheirObjectsAreAndPinToTheBorderBeyondIt) {
  MapScene s;
  MinimapMarker* east = s.Marker("East", {110, 0, 50});    // 10 right of the player
  MinimapMarker* north = s.Marker("North", {100, 0, 55});  // 5 ahead (+Z)
  MinimapMarker* far = s.Marker("Far", {100, 0, 50 - 400});
  s.engine.RunFrames(1);
  Rect r = s.map->screenRect();
  Vector2 c = r.center();
  // This gives 5 pixels per unit: East lies 50 pixels right of the centre and North 25 pixels
  // above it. Far would be 2000 pixels below, well past the 100 pixel half, so it is pinned.
  float scale = 100.0f / 20.0f;  // half the square per world radius
  ASSERT_NE(s.IconOf(east), nullptr);
  EXPECT_NEAR(s.IconOf(east)->position.x, c.x + 10 * scale, 1e-3);
  EXPECT_NEAR(s.IconOf(east)->position.y, c.y, 1e-3);
  EXPECT_FALSE(s.IconOf(east)->onBorder);
  ASSERT_NE(s.IconOf(north), nullptr);
  EXPECT_NEAR(s.IconOf(north)->position.y, c.y - 5 * scale, 1e-3);  // up the screen
  ASSERT_NE(s.IconOf(far), nullptr);
  EXPECT_TRUE(s.IconOf(far)->onBorder);
  EXPECT_NEAR(s.IconOf(far)->position.x, c.x, 1e-3);
  EXPECT_GT(s.IconOf(far)->position.y, c.y);
  EXPECT_LE(s.IconOf(far)->position.y, r.yMax());

  // With clamping off, a marker outside the map gets no icon at all.
  far->clampToBorder = false;
  s.engine.RunFrames(1);
  EXPECT_EQ(s.IconOf(far), nullptr);
}

TEST(Minimap, ARemovedMarkerLeavesTheMapButTheObjectStays) {
  MapScene s;
  MinimapMarker* finish = s.Marker("FinishPoint1", {105, 0, 45});
  GameObject* finishObject = finish->gameObject();
  s.engine.RunFrames(1);
  ASSERT_NE(s.IconOf(finish), nullptr);
  EXPECT_EQ(s.map->icons().size(), 2u);  // the marker and the player's arrow
  // Destroys the component alone; the object that carried it stays active.
  Destroy(finish);
  s.engine.RunFrames(1);
  EXPECT_EQ(s.map->icons().size(), 1u);
  // The icon that remains is the player's arrow. It belongs to no marker, so its handle tests
  // false.
  EXPECT_FALSE(s.map->icons()[0].marker);
  EXPECT_TRUE(finishObject->activeInHierarchy());
  // A switched-off objective shows nothing either.
  MinimapMarker* next = s.Marker("FinishPoint2", {90, 0, 50});
  next->gameObject()->SetActive(false);
  s.engine.RunFrames(1);
  EXPECT_EQ(s.IconOf(next), nullptr);
}

TEST(Minimap, FollowsTheNewPlayerAndDrawsOnlyWhileEnabled) {
  MapScene s;
  s.engine.RunFrames(1);
  // True when a draw list on the map's layer has vertices; an empty list does not count as
  // drawing. It asks the overlay again on each call, so it can be used before and after a change.
  auto listed = [&] {
    auto lists = Overlay2D::Lists();
    return std::any_of(lists.begin(), lists.end(), [&](DrawList2D* l) {
      return l->layer == s.map->layer && !l->vertices.empty();
    });
  };
  EXPECT_TRUE(listed());
  GameObject* crane = GameObject::Create("Crane");
  crane->transform()->SetPosition({-30, 0, 7});
  s.map->SetPlayer(crane->transform());
  s.engine.RunFrames(1);
  EXPECT_NEAR(s.map->mapCamera()->transform()->position().x, -30, 1e-4);
  s.map->SetEnabled(false);
  s.engine.RunFrames(1);
  EXPECT_FALSE(listed());
  // Switching the controller off must also switch off the camera object.
  EXPECT_FALSE(s.map->mapCamera()->gameObject()->activeSelf());
}

TEST(Minimap, ALaidOutUiRectangleHoldsTheMap) {
  MapScene s;
  const char* ui = R"({"objects": [{"name": "Canvas",
    "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}],
    "children": [{"name": "MapFrame", "components": [{"type": "RectTransform",
      "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
      "anchoredPosition": [20, 30], "sizeDelta": [300, 150]}]}]}]})";
  SceneLoadResult r = LoadSceneText(ui, "ui.json", s.engine.activeScene());
  ASSERT_TRUE(r.ok);
  s.engine.FinishBuilding(r.roots);
  // Once a frame is set, its rectangle takes the place of the corner square given by size and
  // margin.
  s.map->frame = GameObject::Find("Canvas/MapFrame")->GetComponent<RectTransform>();
  MinimapMarker* north = s.Marker("North", {100, 0, 60});
  s.engine.RunFrames(2);
  float h = static_cast<float>(Screen::height());
  // The frame starts 30 pixels above the bottom and is 150 high, so its top edge is h - 30 - 150 =
  // h - 180 from the top.
  EXPECT_EQ(s.map->screenRect(), (Rect{20, h - 180, 300, 150}));
  Rect px = s.map->mapCamera()->pixelRect();
  EXPECT_NEAR(px.x, 20, 0.5f);
  EXPECT_NEAR(px.y, 30, 0.5f);
  EXPECT_NEAR(px.width, 300, 0.5f);
  EXPECT_NEAR(px.height, 150, 0.5f);
  // The camera shows worldRadius above the centre: 75 px for 20 units.
  ASSERT_NE(s.IconOf(north), nullptr);
  // The scale comes from half the height, 75 / 20 = 3.75 pixels per unit, so 10 units ahead is
  // 37.5 pixels above the centre.
  EXPECT_NEAR(s.IconOf(north)->position.y, s.map->screenRect().center().y - 10 * 75.0f / 20, 1e-3);
  // A marker far to the east pins to the right edge, not to a square's.
  MinimapMarker* east = s.Marker("East", {400, 0, 50});
  s.engine.RunFrames(1);
  ASSERT_NE(s.IconOf(east), nullptr);
  EXPECT_TRUE(s.IconOf(east)->onBorder);
  // The marker is 300 units away, or 1125 pixels, far past the half width of 150. Pinned to a
  // square of the frame's height, it would stop 75 pixels short of the right edge.
  EXPECT_GT(s.IconOf(east)->position.x, s.map->screenRect().xMax() - 10);
}

}  // namespace
}  // namespace bs
