// The shipped excavator-loader: what the levels rely on in its file, and its control panel
// driving it, bending its arm, switching its tools and colours.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/machines/Baffle.h"
#include "game/machines/CarControllerEX.h"
#include "game/machines/ForkLiftObject.h"
#include "game/machines/Forks.h"
#include "game/machines/FrontBucket.h"
#include "game/machines/FrontLift.h"
#include "game/machines/RearBucket.h"
#include "game/machines/Ticks.h"
#include "game/tasks/Pipe.h"
#include "tests/game/machines/loader_yard.h"

namespace loader_test {
namespace {

// Path of the joint that carries the rear tools; tests append "/Bucket", "/Bucket/Lip" or
// "/Cutter" to it. It is wrapped in std::string before the first +, because two plain character
// pointers cannot be added. Renaming one link of the chain in the prefab breaks each lookup built
// on it.
const char* kJoint4 = "Excavator/RearArm/Carriage/Swing/Boom/Dipper/Extension/BucketJoint";

// Pins down the list orders and starting states that the other tests here lean on: they address
// tools by index and tap buttons by number. ASSERT is used where later lines dereference the
// pointer or index the list, EXPECT where the test can go on.
TEST(LoaderPrefab, LoadsWithItsToolsAndLayersAsTheLevelsNeedThem) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  ASSERT_NE(y.input, nullptr);
  EXPECT_FALSE(y.log->Contains(LogLevel::Error, "")) << "no errors while loading or starting";

  EXPECT_EQ(y.vehicle->tag(), "Player");
  EXPECT_EQ(y.vehicle->layer(), LayerMask::NameToLayer("Vehicle"));
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u) << "one Player collider";
  ASSERT_NE(y.vehicle->GetComponent<BoxCollider>(), nullptr);
  CarControllerEX* car = y.vehicle->GetComponent<CarControllerEX>();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->mobileInput);
  EXPECT_EQ(car->inp.Get(), y.input);
  // Both sides must be the very same component, not just the same type: the arm gets at the input
  // handler through this drive, whose inp was matched with the panel's handler just above.
  EXPECT_EQ(y.arm->controller.Get(), car) << "the arm reaches the handler through the drive";

  // Rear tools: bucket, drill, grab in that order; only the bucket is on.
  ASSERT_EQ(y.input->rearMachines.size(), 3u);
  // The casts check the kind of tool at each index. The order matters because button Rear1
  // switches on entry 1 and Rear2 entry 2, so swapping two entries in the prefab would make the
  // buttons bring out the wrong tool.
  EXPECT_NE(dynamic_cast<RearBucket*>(y.input->rearMachines[0].Get()), nullptr);
  EXPECT_NE(dynamic_cast<Baffle*>(y.input->rearMachines[1].Get()), nullptr);
  EXPECT_NE(dynamic_cast<Ticks*>(y.input->rearMachines[2].Get()), nullptr);
  EXPECT_TRUE(y.input->rearMachines[0]->gameObject()->activeSelf());
  EXPECT_FALSE(y.input->rearMachines[1]->gameObject()->activeSelf());
  EXPECT_FALSE(y.input->rearMachines[2]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(static_cast<Baffle*>(y.input->rearMachines[1].Get())->drillDistance, 1.5f);
  // Front tools: lift, forks, loader bucket; only the loader bucket is on.
  ASSERT_EQ(y.input->fronMachines.size(), 3u);
  EXPECT_NE(dynamic_cast<FrontLift*>(y.input->fronMachines[0].Get()), nullptr);
  EXPECT_NE(dynamic_cast<Forks*>(y.input->fronMachines[1].Get()), nullptr);
  EXPECT_NE(dynamic_cast<FrontBucket*>(y.input->fronMachines[2].Get()), nullptr);
  EXPECT_TRUE(y.input->fronMachines[2]->gameObject()->activeSelf());
  EXPECT_NE(y.input->fronMachines[2]->machineType, FrontMachineType::lifter)
      << "the slider moves nothing while the loader bucket is on";

  // Work parts on Tool, the bucket's lip alone on Bucket.
  const int tool = LayerMask::NameToLayer("Tool"), bucket = LayerMask::NameToLayer("Bucket");
  // The lip needs its own layer and a trigger collider because piles and beds pick it out by that
  // layer; any other part of the bucket on it would set them off too.
  GameObject* lip = y.Find(std::string(kJoint4) + "/Bucket/Lip");
  ASSERT_NE(lip, nullptr);
  EXPECT_EQ(lip->layer(), bucket);
  ASSERT_NE(lip->GetComponent<BoxCollider>(), nullptr);
  EXPECT_TRUE(lip->GetComponent<BoxCollider>()->isTrigger);
  // The two tools have different classes, so they are cast to their common base to sit in one
  // braced list.
  for (Component* c : {static_cast<Component*>(y.input->rearMachines[2].Get()),
                       static_cast<Component*>(y.input->fronMachines[1].Get())}) {
    EXPECT_EQ(c->gameObject()->layer(), tool) << c->gameObject()->name();
    EXPECT_NE(c->GetComponent<BoxCollider>(), nullptr) << "its own collider";
  }
  EXPECT_EQ(y.input->fronMachines[1]->gameObject()->tag(), "Nob");
  EXPECT_EQ(y.input->bodyMats.size(), 5u);
  EXPECT_NE(y.input->frontSlider.Get(), nullptr) << "the scene wires the panel's slider";
}

// The cutter's carrier takes the wood of a felled tree at its pick zone and shows it in the
// grab: its children are the carrier's loads in the carrier's own order, the grab after them.
TEST(LoaderPrefab, TheCuttersCarrierShowsTheWoodItTakes) {
  // The load test finds the third rear tool switched off at the start, so its button is tapped
  // before anything is expected of the carrier.
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  y.Tap(Panel("RearTools/Rear2"));
  const std::string cutter = std::string(kJoint4) + "/Cutter";
  GameObject* carrier = y.Find(cutter + "/Carrier");
  ASSERT_TRUE(carrier);
  EXPECT_EQ(carrier->tag(), "Pipe");
  ASSERT_TRUE(carrier->GetComponent<game::Pipe>());
  Transform* t = carrier->transform();
  const char* loads[] = {"Rods", "Wood", "SteelFence", "WoodFence", "Pipe", "Walls", "Roof"};
  // Indices 0 to 6 are the loads and 7 is the grab. The count is asserted first because the
  // GetChild calls below rely on all eight being there.
  ASSERT_EQ(t->childCount(), 8);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(t->GetChild(i)->name(), loads[i]);
    EXPECT_FALSE(t->GetChild(i)->gameObject()->activeSelf()) << loads[i] << ": the grab is empty";
  }
  EXPECT_EQ(t->GetChild(7)->name(), "Grab");
  EXPECT_EQ(t->GetChild(7)->gameObject()->tag(), "Nob");

  // A stump log with its pick zone, put where the grab is.
  GameObject* stump = GameObject::Create("StumpLog");
  // The tag and the trigger sit on the child zone, while the object expected to vanish is its
  // parent, the stump. Only the zone is moved to the carrier, and it gets its world position after
  // being parented, so the parenting cannot shift it afterwards.
  GameObject* zone = GameObject::Create("WoodPick");
  zone->transform()->SetParent(stump->transform(), false);
  zone->SetTag("PickWood");
  zone->AddComponent<BoxCollider>()->isTrigger = true;
  zone->transform()->SetPosition(t->position());
  // Starting from 2 makes the count telling: one pick leaves 1, while a pick counted twice would
  // leave 0. The manager is a shared instance, so the test sets the value itself instead of
  // trusting what is there.
  game::GameManager::Instance().Objectives = 2;
  y.Run(0.1);
  // Index 1 is "Wood" in the list above. Index 0 is checked as well, to show that the tag chose
  // the load and the carrier did not just show its first child.
  EXPECT_TRUE(t->GetChild(1)->gameObject()->activeSelf()) << "the wood hangs in the grab";
  EXPECT_FALSE(t->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(stump->activeSelf()) << "the log left its stump";
  EXPECT_EQ(game::GameManager::Instance().Objectives, 1);
}

TEST(LoaderPrefab, ThePedalsDriveItAndLettingGoStopsIt) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  y.Run(1.0);  // settle on the springs
  Vector3 start = y.vehicle->transform()->position();
  y.Hold(Panel("Forward"), 3.0);
  Vector3 moved = y.vehicle->transform()->position() - start;
  EXPECT_GT(moved.z, 3.0f) << "forward is the way the cab faces";
  EXPECT_LT(std::fabs(moved.x), 0.5f);
  // The machine is given time to roll out before its speed is read. The pedal value must be
  // exactly 0, but the body may still creep a little, hence the 0.3 margin.
  y.Run(2.5);
  EXPECT_EQ(y.input->accel, 0.0f) << "the relay hands it the 0 of the let-go pedal";
  EXPECT_LT(y.vehicle->GetComponent<Rigidbody>()->velocity().magnitude(), 0.3f);

  // Steering while driving turns it to the right.
  y.Hold(Panel("Right"), 0.3, 5);
  // Two controls held together need two touches with different ids, so they are sent by hand here.
  // Each is ended with its own id, or the pedal would stay down.
  Vector2 fwd = y.Centre(Panel("Forward"));
  Vector2 right = y.Centre(Panel("Right"));
  Input::SimulateTouch(6, TouchPhase::Began, fwd);
  Input::SimulateTouch(7, TouchPhase::Began, right);
  y.Run(3.0);
  Input::SimulateTouch(6, TouchPhase::Ended, fwd);
  Input::SimulateTouch(7, TouchPhase::Ended, right);
  y.Run(0.1);
  // DeltaAngle gives a signed turn, so a small turn to the left, say a heading of 350, counts as
  // -10 and fails instead of passing as a large angle.
  EXPECT_GT(Mathf::DeltaAngle(0, y.vehicle->transform()->eulerAngles().y), 15.0f);
}

TEST(LoaderPrefab, TheJoystickRaisesTheBoomAndTheBucketGoesUpWithIt) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  GameObject* bucket = y.Find(std::string(kJoint4) + "/Bucket");
  ASSERT_NE(bucket, nullptr);
  float low = bucket->transform()->position().y;
  y.Drag(Panel("RearJoystick"), {0, 120}, 1.5);
  // At about 22 degrees a second, 1.5 s gives some 33 degrees; the limit of 25 leaves room for the
  // stick to take hold and let go.
  EXPECT_GT(y.arm->storedAngles(2).x, 25.0f) << "about 22 degrees a second for 1.5 s";
  EXPECT_GT(bucket->transform()->position().y, low + 0.8f);
  float high = bucket->transform()->position().y;
  // Pistons follow: the boom ram points at its rod end.
  Transform* ram = y.Find("Excavator/RearArm/Carriage/Swing/BoomRam")->transform();
  Transform* end = y.Find("Excavator/RearArm/Carriage/Swing/Boom/RamEnd")->transform();
  // Both vectors have length one, so the dot product is the cosine of the angle between them:
  // 0.999 allows the ram to be about 2.6 degrees off its rod end.
  EXPECT_GT(Vector3::Dot(ram->forward(), (end->position() - ram->position()).normalized()), 0.999f);

  // Left on the stick brings the dipper in.
  float dipperBefore = y.arm->storedAngles(3).x;
  // The dipper angle is read after the boom drag, so the change measured here comes from this drag
  // alone. Inward is the negative direction.
  y.Drag(Panel("RearJoystick"), {-120, 0}, 0.5);
  EXPECT_LT(y.arm->storedAngles(3).x, dipperBefore - 10.0f);
  EXPECT_NE(bucket->transform()->position().y, high);
}

TEST(LoaderPrefab, ToolAndColourButtonsSwitchWhatTheyShow) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  // Button numbers count from zero like the lists, so Rear1 brings out the second rear tool. The
  // old tool must go off as the new one comes on, since both hang on the same joint.
  y.Tap(Panel("RearTools/Rear1"));
  EXPECT_EQ(y.input->curRearMachine, RearMachineType::driller);
  EXPECT_TRUE(y.input->rearMachines[1]->gameObject()->activeSelf());
  EXPECT_FALSE(y.input->rearMachines[0]->gameObject()->activeSelf());
  y.Tap(Panel("RearTools/Rear2"));
  EXPECT_EQ(y.input->curRearMachine, RearMachineType::cutter);
  y.Tap(Panel("FrontTools/Front1"));
  EXPECT_TRUE(y.input->fronMachines[1]->gameObject()->activeSelf());
  EXPECT_FALSE(y.input->fronMachines[2]->gameObject()->activeSelf());

  auto* body = y.Find("Excavator/Body/Chassis")->GetComponent<MeshRenderer>();
  y.Tap(Panel("Colours/Colour3"));
  // The material is compared by identity with the entry in bodyMats, which has five entries, so
  // the button number is the index. Going to 3 and then to 0 shows the paint follows each tap.
  EXPECT_EQ(body->sharedMaterial(), y.input->bodyMats[3]);
  y.Tap(Panel("Colours/Colour0"));
  EXPECT_EQ(body->sharedMaterial(), y.input->bodyMats[0]);
}

TEST(LoaderPrefab, ShoulderButtonsStepThroughTheToolsUnlessThePanelIsLocked) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  // One frame down and one frame up make a full press. Without the released frame, two presses of
  // the same button in a row would look like one long hold.
  auto press = [&](KeyCode k) {
    Input::SimulateKey(k, true);
    y.engine->RunFrames(1, 50);
    Input::SimulateKey(k, false);
    y.engine->RunFrames(1, 50);
  };
  press(KeyCode::JoystickButton5);
  EXPECT_EQ(y.input->curRearMachine, RearMachineType::driller);
  // The first press went from entry 0 to 1; these two go to 2 and then wrap round to 0.
  press(KeyCode::JoystickButton5);
  press(KeyCode::JoystickButton5);
  EXPECT_EQ(y.input->curRearMachine, RearMachineType::bucket) << "round to the first again";
  press(KeyCode::JoystickButton4);
  EXPECT_EQ(y.input->currentFrontMachine(), y.input->fronMachines[0].Get())
      << "the first front tool before any is chosen";

  // While the bucket scoops, the panel is locked and so are the buttons.
  static_cast<RearBucket*>(y.input->rearMachines[0].Get())->RearBucketPick();
  // This press must be swallowed, not kept for later. After the scoop has ended, one new press
  // moves one step, to the driller; a remembered press would have taken it further.
  press(KeyCode::JoystickButton5);
  EXPECT_EQ(y.input->curRearMachine, RearMachineType::bucket);
  y.Run(2.0);
  press(KeyCode::JoystickButton5);
  EXPECT_EQ(y.input->curRearMachine, RearMachineType::driller);
}

TEST(LoaderPrefab, TheGamepadsRightStickAndTheKeysWorkTheArmLikeTheOnScreenStick) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  Input::SetAxisOverride("Right Stick Y", 1);
  y.Run(0.5);
  Input::ClearAxisOverride("Right Stick Y");
  y.Run(0.1);
  // Read after the stick is let go and has had time to settle, so the last line can demand the
  // very same angle: working the dipper with J must leave the boom alone. Half a second at about
  // 22 degrees a second gives 11, hence the limit of 8.
  float boom = y.arm->storedAngles(2).x;
  EXPECT_GT(boom, 8.0f) << "boom up";
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical1"), 0.0f) << "let go, the stick reads 0";
  Input::SimulateKey(KeyCode::J, true);
  y.Run(0.5);
  Input::SimulateKey(KeyCode::J, false);
  y.Run(0.1);
  // This limit is an absolute angle, not a change, so it depends on where the dipper stands when
  // the prefab loads as well as on its speed.
  EXPECT_LT(y.arm->storedAngles(3).x, -10.0f) << "J brings the dipper in";
  EXPECT_FLOAT_EQ(y.arm->storedAngles(2).x, boom);
}

TEST(LoaderPrefab, TheSliderLowersTheLegsOnlyWithTheLiftOn) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  Transform* leg = y.Find("Excavator/StabiliserL")->transform();
  float rest = leg->localPosition().y;
  // The same drag is made twice, first with the loader bucket on and then with the lift, so the
  // chosen tool is what makes the difference.
  y.Drag(Panel("FrontSlider"), {140, 0}, 0.5);
  EXPECT_FLOAT_EQ(leg->localPosition().y, rest) << "the loader bucket is on";
  y.Tap(Panel("FrontTools/Front0"));
  y.Drag(Panel("FrontSlider"), {140, 0}, 1.0);
  EXPECT_LT(leg->localPosition().y, rest - 0.4f);
  // The lift is checked too because slider, legs and rails must move as one; the rail is held
  // against local height 0, the legs against their height at rest.
  Transform* rail = y.Find("Excavator/Loader/Lifter/RailL")->transform();
  EXPECT_LT(rail->localPosition().y, 0.0f) << "the lift arms come down with them";
}

TEST(LoaderPrefab, TheTriggersRaiseAndLowerTheFrontToolLikeTheSlider) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  y.Tap(Panel("FrontTools/Front0"));
  Transform* leg = y.Find("Excavator/StabiliserL")->transform();
  const float rest = leg->localPosition().y;
  // Sends a gamepad axis event through the platform layer, so the whole path from device to slider
  // is tested. An event reports a change, so a pulled trigger has to be let go with a second event
  // of value 0.
  auto trigger = [&](int code, float value) {
    PlatformEvent e = PlatformEvent::Of(PlatformEvent::Type::GamepadAxis);
    e.code = code;
    e.value = value;
    y.engine->GetSystem<PlatformSystem>().Inject(e);
  };
  auto* slider = y.Find(Panel("FrontSlider"))->GetComponent<Slider>();
  trigger(4, 1.0f);  // the left trigger lowers
  y.Run(1.0);
  // Positive slider values lower the legs, as dragging the slider to the right does.
  EXPECT_GT(slider->value, 0.5f);
  EXPECT_LT(leg->localPosition().y, rest - 0.4f) << "the legs came down";
  trigger(4, 0.0f);
  y.Run(0.1);
  EXPECT_FLOAT_EQ(slider->value, 0.0f) << "letting go lets the slider back to the middle";
  // Taken after the slider is back at 0, so the rise measured below starts from legs that are no
  // longer being driven down.
  const float down = leg->localPosition().y;
  trigger(5, 1.0f);  // the right trigger raises
  y.Run(1.0);
  trigger(5, 0.0f);
  y.Run(0.1);
  EXPECT_GT(leg->localPosition().y, down + 0.2f) << "and went up again";
}

}  // namespace
}  // namespace loader_test
