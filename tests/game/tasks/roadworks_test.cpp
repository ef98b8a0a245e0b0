/*
 * Exercises the road, field, patch, painting and belt tasks by calling their trigger or button
 * handlers directly and stepping time with Run. Each fixture wires a component to plain scene
 * objects, and the tests then read what changed on renderers, sliders, texts and the task count.
 * Some inputs and tallies live outside the scene, in GameManager::Instance() and PrefKeys, so the
 * code writes the values a test depends on before it acts. Fields are filled before the first Run,
 * since several components set up their bar or flags when they start.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ScreenFader.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/data/TypeList.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/machines/Player.h"
#include "game/tasks/BuildRoad.h"
#include "game/tasks/CollideWithRoadPatch.h"
#include "game/tasks/MoveTextureUV.h"
#include "game/tasks/Painter.h"
#include "game/tasks/PatchReplacement.h"
#include "tests/game/tasks/task_scene.h"

namespace tasks_test {
namespace {

using game::BuildRoad;
using game::CollideWithRoadPatch;
using game::MoveTextureUV;
using game::Painter;
using game::PatchReplacement;

// The default place is far from the vehicle, so an entry happens when a test calls the handler and
// not by driving into the zone. The renderer is there for components that show or hide their
// marker.
GameObject* Zone(TaskScene& s, const std::string& name, Vector3 at = {50, 0, 50}) {
  GameObject* z = s.Make(name);
  z->transform()->SetPosition(at);
  z->AddComponent<BoxCollider>()->isTrigger = true;
  z->AddComponent<MeshRenderer>();
  return z;
}

// The tag decides only whether the road pieces appear; the task is reported for all three tags.
// The checkpoint itself stays active, unlike a crop patch, which switches itself off.
TEST(BuildRoad, AStretchOfRoadAppearsForTheVehicleAndAnyEntryCompletes) {
  struct Case {
    const char* tag;
    bool piecesShown;
  };
  for (const Case& c : {Case{"Player", true}, Case{"Nob", false}, Case{"Untagged", false}}) {
    SCOPED_TRACE(c.tag);
    TaskScene s;
    GameObject* road = Zone(s, "Checkpoint");
    GameObject* piece = s.Make("RoadPiece", false);
    auto* b = road->AddComponent<BuildRoad>();
    b->roadPieces = {piece};
    s.Run(0.02);
    s.cabin->gameObject()->SetTag(c.tag);
    b->OnTriggerEnter(s.cabin);
    EXPECT_EQ(piece->activeSelf(), c.piecesShown);
    EXPECT_EQ(s.tasksReported(), 1);
    EXPECT_TRUE(road->activeSelf());
  }
}

struct FieldScene : TaskScene {
  Slider* filler = Make("CounterFiller")->AddComponent<Slider>();
  Text* text = Make("CounterText")->AddComponent<Text>();
  std::vector<BuildRoad*> patches;
  std::vector<GameObject*> crops;
  // The filler and text go to the controller and not to the patches, because the patches share one
  // tally. crops[i] belongs to patches[i], so a test can check the pair by index.
  explicit FieldScene(int n) {
    controller->CounterFiller = filler;
    controller->counterText = text;
    for (int i = 0; i < n; ++i) {
      GameObject* z =
          Zone(*this, "Seed" + std::to_string(i), {50.0f + 3.0f * static_cast<float>(i), 0, 50});
      crops.push_back(Make("Crop" + std::to_string(i), false));
      auto* b = z->AddComponent<BuildRoad>();
      b->crops = true;
      b->roadPieces = {crops.back()};
      patches.push_back(b);
    }
    Run(0.02);
  }
};

TEST(BuildRoad, SeedPatchesShareOneTallyAndTheTwentyFirstCompletesTheField) {
  FieldScene s(21);
  // The vehicle's body sows nothing.
  s.patches[0]->OnTriggerEnter(s.cabin);
  // seeded() is true here although nothing has been sown, so true does not mean that the crop is
  // out. The loop below still sows patch 0.
  EXPECT_TRUE(s.patches[0]->seeded());
  for (int i = 0; i < 21; ++i) {
    s.patches[i]->OnTriggerEnter(s.nob);
    EXPECT_TRUE(s.crops[i]->activeSelf());
    EXPECT_FALSE(s.patches[i]->gameObject()->activeSelf());
    // i == 6 is the seventh patch: 7 of 21 is 33.3, shown as 33.
    if (i == 6) {
      EXPECT_EQ(s.text->text, "33  %");
    }
    // The report is due at i == 20, the twenty-first patch, and at none before it.
    if (i < 20) {
      EXPECT_EQ(s.tasksReported(), 0) << i;
    }
  }
  // targetValue is the running count of sown patches, despite its name: it is 1 after a single
  // patch in the next test.
  EXPECT_EQ(s.controller->targetValue, 21);
  EXPECT_FLOAT_EQ(s.filler->maxValue, 21.0f);
  EXPECT_FLOAT_EQ(s.filler->value, 21.0f);
  EXPECT_EQ(s.text->text, "100  %");
  EXPECT_EQ(s.tasksReported(), 1);
}

TEST(BuildRoad, APatchIsSownOnce) {
  FieldScene s(2);
  s.patches[0]->gameObject()->SetActive(true);
  s.patches[0]->OnTriggerEnter(s.nob);
  // Sowing switched the patch off. Switching it on again shows that the patch itself remembers
  // being sown, and does not rely on being inactive to refuse a second entry.
  s.patches[0]->gameObject()->SetActive(true);
  s.patches[0]->OnTriggerEnter(s.nob);
  EXPECT_EQ(s.controller->targetValue, 1);
}

struct RoadScene : TaskScene {
  GameObject* roller = Child(vehicle, "Roller", {0, 0, 2});
  GameObject* patches = Make("Patches");
  GameObject* pad = Make("Pad", false);
  GameObject* pad3 = Make("Pad3", false);
  // The road machine's guide: its arrow to the pad, put away until the last patch is done.
  game::Player* guide = vehicle->AddComponent<game::Player>();
  GameObject* arrow = Make("PadArrow");
  std::shared_ptr<Material> tar = Material::Create(ShaderKind::Standard, Color::black());
  CollideWithRoadPatch* machine = nullptr;

  // Makes one patch per tag, in the order given, so patch(i) carries tags[i]. The level is set
  // before anything runs, since it decides which of the two pads is shown at the end.
  explicit RoadScene(std::vector<std::string> tags, int level = 1) {
    GameManager::Instance().CurrentLevel = level;
    guide->arrow = arrow;
    for (size_t i = 0; i < tags.size(); ++i) {
      GameObject* p = Child(patches, "Patch" + std::to_string(i),
                            {50.0f + 4.0f * static_cast<float>(i), 0, 50});
      p->SetTag(tags[i]);
      p->AddComponent<BoxCollider>()->isTrigger = true;
      p->AddComponent<MeshRenderer>();
    }
    machine = roller->AddComponent<CollideWithRoadPatch>();
    machine->patchParent = patches;
    machine->newRoadMaterial = tar;
    machine->lastParkingPoint = pad;
    machine->lastParkingPointLevel3 = pad3;
    Run(0.02);
    arrow->SetActive(false);  // the guide shows it on its start
  }
  GameObject* patch(int i) { return patches->transform()->GetChild(i)->gameObject(); }
  // A patch whose collider is gone can't send an exit, so the call is dropped here just as it
  // would be in play. This lets a test leave the same patch twice without passing a null collider.
  void Leave(int i) {
    auto* box = patch(i)->GetComponent<BoxCollider>();
    if (box) machine->OnTriggerExit(box);
  }
};

TEST(CollideWithRoadPatch, EachPatchIsFinishedOnceAsTheRollerLeavesIt) {
  RoadScene s({"Tar", "CarpetedRoad", "PaintRoad"});
  EXPECT_EQ(s.machine->numberOfPatch, 3);
  s.Leave(0);
  EXPECT_EQ(s.patch(0)->GetComponent<MeshRenderer>()->sharedMaterial().get(), s.tar.get());
  // The collider is still needed by the exit being handled and is gone after the next step, so
  // check for null only after a Run.
  s.Run(0.02);
  EXPECT_EQ(s.patch(0)->GetComponent<BoxCollider>(), nullptr);
  s.Leave(0);  // nothing left to meet
  EXPECT_EQ(s.machine->patchCounter, 1);
  EXPECT_FALSE(s.arrow->activeSelf()) << "patches are still to do";
  s.Leave(1);
  // A paint mark disappears instead of being resurfaced.
  s.Leave(2);
  EXPECT_FALSE(s.patch(2)->GetComponent<MeshRenderer>()->enabled());
  EXPECT_NE(s.patch(2)->GetComponent<MeshRenderer>()->sharedMaterial().get(), s.tar.get());
  EXPECT_EQ(s.machine->patchCounter, 3);
  EXPECT_TRUE(s.arrow->activeSelf()) << "the guide points to the pad";
  EXPECT_TRUE(s.pad->activeSelf());
  // The pad starts at another scale and is resized when it is shown. The tolerances allow for
  // float rounding.
  Vector3 scale = s.pad->transform()->localScale();
  EXPECT_NEAR(scale.x, 9.661434f, 1e-5f);
  EXPECT_NEAR(scale.y, 0.02576707f, 1e-6f);
  EXPECT_NEAR(scale.z, 9.79304f, 1e-5f);
  EXPECT_FALSE(s.pad3->activeSelf());
  // The roller finishes patches; the pad completes the objective.
  EXPECT_EQ(s.tasksReported(), 0);
  // Past the total, nothing more is counted.
  s.arrow->SetActive(false);
  // Called directly and not through the exit handler. The arrow was put away just above, so it
  // would come back on if the ending ran a second time.
  s.machine->ChangeRoadMaterial(s.cabin);
  EXPECT_EQ(s.machine->patchCounter, 3);
  EXPECT_FALSE(s.arrow->activeSelf());
}

// Each patch is left twice, first with canWater off and then with it on. The mud counts only the
// second time, so a refused exit does not use the patch up. Grass counts neither time, which
// leaves the counter at 1.
TEST(CollideWithRoadPatch, MudIsFinishedOnlyOnceTheSiteHasBeenWatered) {
  RoadScene s({"MudRoad", "Grass"});
  GameManager::Instance().canWater = false;
  s.Leave(0);
  s.Leave(1);
  EXPECT_EQ(s.machine->patchCounter, 0);
  EXPECT_NE(s.patch(0)->GetComponent<MeshRenderer>()->sharedMaterial().get(), s.tar.get());
  GameManager::Instance().canWater = true;
  s.Leave(0);
  s.Leave(1);
  EXPECT_EQ(s.machine->patchCounter, 1);
  EXPECT_EQ(s.patch(0)->GetComponent<MeshRenderer>()->sharedMaterial().get(), s.tar.get());
}

TEST(CollideWithRoadPatch, LevelThreeHasItsOwnPadAndALevelWithoutAGuideStillShowsIt) {
  RoadScene s({"Tar"}, 3);
  Destroy(s.guide);
  // The step lets the removal of the guide take effect before the last patch is finished. With a
  // single patch, one exit ends the job.
  s.Run(0.02);
  s.Leave(0);
  EXPECT_TRUE(s.pad3->activeSelf());
  EXPECT_FALSE(s.pad->activeSelf());
}

struct PatchScene : TaskScene {
  GameObject* zone = Zone(*this, "Hole");
  GameObject* hole = Make("HoleMesh");
  GameObject* fresh = Make("NewPatch", false);
  GameObject* stones = Make("Stones");
  Slider* bar = Make("RepairBar")->AddComponent<Slider>();
  PatchReplacement* task = nullptr;
  // The maximum of 8 reaches the bar when the task starts, so it has to be set before this Run.
  PatchScene() {
    task = zone->AddComponent<PatchReplacement>();
    task->existingPatch = hole;
    task->replacingPatch = fresh;
    task->stones = stones;
    task->missionCompletionBar = bar;
    task->missionCompletionMaxValue = 8;
    Run(0.02);
  }
};

TEST(PatchReplacement, DrivingOverTheHoleLaysTheNewPatchAndFillsTheRepairBar) {
  PatchScene s;
  // The stored tally starts at 2, so the one replacement must take it, and the bar, to 3.
  PrefKeys::mc_Value.Set(2);
  EXPECT_FLOAT_EQ(s.bar->maxValue, 8.0f);
  s.task->OnTriggerEnter(s.nob);
  // once is still true after an entry that did nothing, so true means that the task can still be
  // done. The cabin's entry below uses it up.
  EXPECT_TRUE(s.task->once);
  s.task->OnTriggerEnter(s.cabin);
  EXPECT_FALSE(s.hole->activeSelf());
  EXPECT_FALSE(s.stones->activeSelf());
  EXPECT_TRUE(s.fresh->activeSelf());
  EXPECT_EQ(PrefKeys::mc_Value.Get(), 3);
  EXPECT_FLOAT_EQ(s.bar->value, 3.0f);
  EXPECT_EQ(s.tasksReported(), 1);
  s.task->OnTriggerEnter(s.cabin);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_EQ(PrefKeys::mc_Value.Get(), 3);
}

TEST(PatchReplacement, AFullRepairTallyStaysFullAndMissingStonesAreNoMatter) {
  PatchScene s;
  PrefKeys::mc_Value.Set(8);
  // The tally is already at the maximum of 8. The bar is set to a different value, 5, so that a
  // rewrite of it would be noticed even if it wrote 8.
  s.bar->SetValue(5);
  s.task->stones = Handle<GameObject>();
  s.task->OnTriggerEnter(s.cabin);
  EXPECT_EQ(PrefKeys::mc_Value.Get(), 8);
  EXPECT_FLOAT_EQ(s.bar->value, 5.0f);
  EXPECT_TRUE(s.fresh->activeSelf());
  EXPECT_EQ(s.tasksReported(), 1);
}

struct PaintScene : TaskScene {
  GameObject* zone = Zone(*this, "PaintZone");
  GameObject* bar = Make("PaintBar", false);
  Slider* slider = bar->AddComponent<Slider>();
  Text* text = Make("PaintText")->AddComponent<Text>();
  GameObject* button = Make("PaintButton", false);
  GameObject* stickBg = Make("JoystickBG");
  GameObject* stick = Make("Joystick");
  GameObject* man = Make("PainterMan");
  Animator* manAnim = man->AddComponent<Animator>();
  GameObject* spot = Make("PaintSpot");
  GameObject* wall = Make("Wall");
  GameObject* trim = Make("Trim");
  GameObject* oldHouse = Make("OldHouse");
  GameObject* newHouse = Make("NewHouse", false);
  std::shared_ptr<Material> blue = Material::Create(ShaderKind::Standard, Color(0.2f, 0.4f, 1, 1));
  std::shared_ptr<Material> red = Material::Create(ShaderKind::Standard, Color(1, 0.2f, 0.2f, 1));
  std::shared_ptr<Material> plaster = Material::Create(ShaderKind::Standard, Color::white());
  AudioSource* sound = zone->AddComponent<AudioSource>();
  Painter* painter = nullptr;

  // site picks the number of walls through SelectedMode: 0 gives 3, 6 gives 7, 8 gives 13, and 12
  // has no entry. Both preferences must be written before the Run below, because the slider's
  // maximum is set when the painter starts.
  PaintScene(int site, bool second = false, bool replace = false) {
    PrefKeys::SelectedMode.Set(site);
    PrefKeys::PaintValue.Set(0);
    stickBg->AddComponent<Image>();
    stick->AddComponent<Image>();
    spot->transform()->SetPosition({52, 0, 48});
    spot->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // Wall and trim share one plaster material, and the tests compare material pointers. Painting
    // must therefore put another material on the renderer; recolouring the plaster would change
    // both objects and fail the checks.
    wall->AddComponent<MeshRenderer>()->SetSharedMaterial(plaster);
    trim->AddComponent<MeshRenderer>()->SetSharedMaterial(plaster);
    manAnim->parameters.push_back({"Paint", false});
    sound->playOnAwake = false;
    painter = zone->AddComponent<Painter>();
    painter->paintingPos = spot->transform();
    painter->Wall = {wall};
    painter->wallPaintSlider = bar;
    painter->painterMan = man;
    painter->changeMaterial = blue;
    painter->paintText = text;
    painter->paintBtn = button;
    painter->joyStick_BG = stickBg;
    painter->joystick = stick;
    // The second material and its object are filled in even when this flag is off, so the flag
    // alone decides whether the trim is painted.
    painter->secondMaterial = second;
    painter->changeMaterial2 = red;
    painter->secxondMaterialObj = {trim};
    painter->replace = replace;
    painter->oldBuilding = oldHouse;
    painter->newBuilding = newHouse;
    Run(0.02);
  }
  Material* wallPaint() const { return wall->GetComponent<MeshRenderer>()->sharedMaterial().get(); }
  Material* trimPaint() const { return trim->GetComponent<MeshRenderer>()->sharedMaterial().get(); }
};

TEST(Painter, ThePaintButtonComesAndGoesWithTheVehicle) {
  PaintScene s(0);
  EXPECT_TRUE(s.bar->activeSelf());
  EXPECT_FLOAT_EQ(s.slider->maxValue, 3.0f);
  s.painter->OnTriggerEnter(s.nob);
  EXPECT_FALSE(s.button->activeSelf());
  s.painter->OnTriggerEnter(s.cabin);
  EXPECT_TRUE(s.button->activeSelf());
  // The zone's own marker is hidden while the vehicle stands in it and returns when it leaves, the
  // opposite of the button.
  EXPECT_FALSE(s.zone->GetComponent<MeshRenderer>()->enabled());
  s.painter->OnTriggerExit(s.cabin);
  EXPECT_FALSE(s.button->activeSelf());
  EXPECT_TRUE(s.zone->GetComponent<MeshRenderer>()->enabled());
  s.painter->OnTriggerEnter(s.cabin);
  EXPECT_TRUE(s.button->activeSelf());
}

TEST(Painter, APaintJobTakesSevenSecondsAndTheWallsWearTheirNewColours) {
  struct Case {
    bool second;
    bool trimPainted;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.second ? "with a second colour" : "one colour");
    PaintScene s(8, c.second);  // the castle: 13 walls
    // Starts at 2, so this job makes it 3 of 13, which is 23.07 and reads 23.
    PrefKeys::PaintValue.Set(2);
    s.painter->OnTriggerEnter(s.cabin);
    s.painter->paintPaint();
    s.Run(1.1);
    EXPECT_FALSE(s.button->activeSelf());
    EXPECT_FALSE(s.stick->GetComponent<Image>()->enabled());
    EXPECT_FALSE(s.stickBg->GetComponent<Image>()->enabled());
    EXPECT_NEAR(Vector3::Distance(s.man->transform()->position(), {52, 0, 48}), 0, 1e-4f);
    s.Run(1.0);  // 2.1 s: the screen clears and the painter works
    EXPECT_TRUE(s.manAnim->GetBool("Paint"));
    EXPECT_TRUE(s.sound->enabled());
    // The wall keeps its plaster while the painter works. The new materials appear at the end of
    // the job, at 7 s.
    EXPECT_EQ(s.wallPaint(), s.plaster.get());
    s.Run(4.8);  // 6.9 s
    EXPECT_EQ(s.tasksReported(), 0);
    EXPECT_EQ(s.wallPaint(), s.plaster.get());
    s.Run(0.2);  // 7.1 s
    EXPECT_EQ(s.tasksReported(), 1);
    EXPECT_EQ(s.wallPaint(), s.blue.get());
    EXPECT_EQ(s.trimPaint(), c.trimPainted ? s.red.get() : s.plaster.get());
    EXPECT_FALSE(s.manAnim->GetBool("Paint"));
    EXPECT_FALSE(s.sound->enabled());
    EXPECT_EQ(PrefKeys::PaintValue.Get(), 3);
    EXPECT_EQ(s.text->text, "23  %");
    EXPECT_FLOAT_EQ(s.slider->value, 3.0f);
    EXPECT_TRUE(s.stick->GetComponent<Image>()->enabled());
    // The screen clears after the job is reported.
    EXPECT_GT(ScreenFader::Alpha(), 0.5f);
    s.Run(1.1);
    EXPECT_LT(ScreenFader::Alpha(), 0.05f);
  }
}

// The taps come at 0, 0.5 and 3.5 s, all within the 7 s job. A second job begun by the last tap
// would end at 10.5 s, so running on to 13.5 s would reveal it.
TEST(Painter, ADoubleTapPaintsOnce) {
  PaintScene s(0);
  s.painter->OnTriggerEnter(s.cabin);
  s.painter->paintPaint();
  s.Run(0.5);
  s.painter->paintPaint();
  s.Run(3);
  s.painter->paintPaint();
  s.Run(10);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_EQ(PrefKeys::PaintValue.Get(), 1);
  EXPECT_EQ(s.text->text, "33  %");
}

TEST(Painter, AWholeBuildingCanBeSwappedForItsPaintedTwin) {
  PaintScene s(6, false, true);
  EXPECT_FLOAT_EQ(s.slider->maxValue, 7.0f);
  // No entry comes first: the button's handler does not check that the vehicle is in the zone.
  s.painter->paintPaint();
  s.Run(7.1);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_FALSE(s.oldHouse->activeSelf());
  EXPECT_TRUE(s.newHouse->activeSelf());
  // The wall materials were given too, but a swap leaves them alone.
  EXPECT_EQ(s.wallPaint(), s.plaster.get());
  EXPECT_EQ(s.text->text, "14  %");
}

TEST(Painter, ASiteOutsideTheTableKeepsTheScenesBarAndWritesNoPercentage) {
  PaintScene s(12);
  // Both values are written after the painter has started, as markers that a job must not
  // overwrite. The job is still reported.
  s.slider->maxValue = 5;
  s.text->text = "-";
  s.painter->paintPaint();
  s.Run(7.1);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_FLOAT_EQ(s.slider->maxValue, 5.0f);
  EXPECT_EQ(s.text->text, "-");
}

TEST(MoveTextureUV, TheBeltScrollsWithTheMachineInItsDirection) {
  TaskScene s;
  GameObject* belt = s.Make("Belt");
  belt->AddComponent<MeshRenderer>()->SetSharedMaterial(
      Material::Create(ShaderKind::Standard, Color::white()));
  GameManager& gm = GameManager::Instance();
  // Set before the component exists, so that the check after the first step can see its start
  // clear it.
  gm.textureMoveForward = true;
  auto* uv = belt->AddComponent<MoveTextureUV>();
  uv->x = 0.5f;
  uv->y = 0.25f;
  s.Run(0.02);
  EXPECT_FALSE(gm.textureMoveForward);  // cleared at the start
  gm.vehicleSpeed = 3;
  gm.textureMoveForward = true;
  s.Run(1);
  Vector2 o = belt->GetComponent<MeshRenderer>()->material()->mainTextureOffset;
  // The offset is the clock times the rate and not a sum of steps, so it can be compared with
  // Time::time(). Moving forward makes y negative; moving backward makes it positive.
  EXPECT_NEAR(o.x, Time::time() * 0.5f, 0.02f);
  EXPECT_NEAR(o.y, -Time::time() * 0.25f, 0.02f);
  // With a clock near zero the two checks above would pass even for a belt that stands still; this
  // one rules that out.
  EXPECT_GT(o.x, 0.4f);
  gm.textureMoveForward = false;
  gm.textureMoveBackWord = true;
  s.Run(0.5);
  o = belt->GetComponent<MeshRenderer>()->material()->mainTextureOffset;
  EXPECT_NEAR(o.y, Time::time() * 0.25f, 0.02f);
  // Standing still with no track button held, the directions are forgotten.
  gm.vehicleSpeed = 0;
  // A held button keeps the direction at zero speed. It is forgotten only when the speed is zero
  // and the button is released, which the next two runs check separately.
  gm.buttonPressedStatus = true;
  s.Run(0.1);
  EXPECT_TRUE(gm.textureMoveBackWord);
  gm.buttonPressedStatus = false;
  s.Run(0.1);
  EXPECT_FALSE(gm.textureMoveBackWord);
  Vector2 still = belt->GetComponent<MeshRenderer>()->material()->mainTextureOffset;
  s.Run(0.5);
  // The clock has moved on by 0.5 s, so a belt still scrolling would have shifted by about 0.25.
  // Exact equality holds because nothing writes the offset any more.
  EXPECT_EQ(belt->GetComponent<MeshRenderer>()->material()->mainTextureOffset.x, still.x);
}

}  // namespace
}  // namespace tasks_test
