// The excavator-loader's input routing: joystick flags, lift flags from the slider, tool
// switching, body colours and the smoothed drive values.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "game/core/Statics.h"
#include "tests/game/machines/loader_fixture.h"

namespace loader_test {
namespace {

// One stick position and the flags expected one frame later: the vertical axis works arrow2, the
// horizontal one arrow3.
struct StickCase {
  float vertical, horizontal;
  bool arrow2Up, arrow2Down, arrow3Up, arrow3Down;
};

// The limit itself does not count: 0.5 sets nothing, 0.51 does. All rows run on one Loader, so
// they also show flags being cleared: 0.51 raises arrow2Up and the next row, -0.51, expects it
// down again.
TEST(LoaderInput, JoystickFlagsNeedMoreThanHalfADeflection) {
  const StickCase cases[] = {
      {0.5f, 0.5f, false, false, false, false}, {-0.5f, -0.5f, false, false, false, false},
      {0.51f, 0.0f, true, false, false, false}, {-0.51f, 0.0f, false, true, false, false},
      {0.0f, 0.51f, false, false, true, false}, {0.0f, -0.51f, false, false, false, true},
      {0.8f, -0.9f, true, false, false, true},  {0.0f, 0.0f, false, false, false, false},
  };
  Loader l;
  for (const StickCase& c : cases) {
    VirtualInput::SetAxis(Statics::VerticalRearInput, c.vertical);
    VirtualInput::SetAxis(Statics::HorizontalRearInput, c.horizontal);
    l.Frame();
    SCOPED_TRACE(testing::Message() << "stick " << c.vertical << ", " << c.horizontal);
    EXPECT_EQ(l.input->arrow2UpInput, c.arrow2Up);
    EXPECT_EQ(l.input->arrow2DownInput, c.arrow2Down);
    EXPECT_EQ(l.input->arrow3UpInput, c.arrow3Up);
    EXPECT_EQ(l.input->arrow3DownInput, c.arrow3Down);
  }
}

// The front and rear flags move as pairs; a negative slider means up, a positive one down.
struct LiftCase {
  float slider;
  bool frontUp, frontDown, rearUp, rearDown;
};

// There is no half-way threshold as on the joystick: -0.2 is already enough. The closing 0 follows
// 0.3, so it checks that the down flags are cleared and not merely never set.
TEST(LoaderInput, SliderSetsTheLiftFlagsWhileTheLifterIsCurrent) {
  const LiftCase cases[] = {
      {0.0f, false, false, false, false},
      {-0.2f, true, false, true, false},
      {0.3f, false, true, false, true},
      {0.0f, false, false, false, false},
  };
  Loader l;
  auto* slider = GameObject::Create("FrontSlider")->AddComponent<Slider>();
  slider->minValue = -1;
  slider->maxValue = 1;
  l.input->frontSlider = slider;
  l.AddFrontTools({FrontMachineType::lifter, FrontMachineType::forks});
  l.Frame();
  // Needed before the loop, as the slider is not read until the lifter has been chosen.
  l.input->ChangeFrontMachine(0);
  for (const LiftCase& c : cases) {
    slider->value = c.slider;
    l.Frame();
    SCOPED_TRACE(testing::Message() << "slider " << c.slider);
    EXPECT_EQ(l.input->frontUpInput, c.frontUp);
    EXPECT_EQ(l.input->frontDownInput, c.frontDown);
    EXPECT_EQ(l.input->rearUpInput, c.rearUp);
    EXPECT_EQ(l.input->rearDownInput, c.rearDown);
  }
}

// The flags are held, not cleared, when the lifter is switched away. The 0.3 sets the down pair,
// -0.6 is then ignored for three frames under the forks, and one frame after switching back the up
// pair replaces it.
TEST(LoaderInput, LiftFlagsStayAsTheyWereWhileTheForksAreCurrent) {
  Loader l;
  auto* slider = GameObject::Create("FrontSlider")->AddComponent<Slider>();
  slider->minValue = -1;
  slider->maxValue = 1;
  l.input->frontSlider = slider;
  l.AddFrontTools({FrontMachineType::lifter, FrontMachineType::forks});
  l.Frame();
  l.input->ChangeFrontMachine(0);
  slider->value = 0.3f;
  l.Frame();
  l.input->ChangeFrontMachine(1);
  slider->value = -0.6f;
  l.Frames(3);
  EXPECT_TRUE(l.input->frontDownInput);
  EXPECT_TRUE(l.input->rearDownInput);
  EXPECT_FALSE(l.input->frontUpInput);
  EXPECT_FALSE(l.input->rearUpInput);

  l.input->ChangeFrontMachine(0);
  l.Frame();
  EXPECT_TRUE(l.input->frontUpInput) << "the lifter reads the slider again";
  EXPECT_FALSE(l.input->rearDownInput);
}

// With the lifter current, 0.7 would set both down flags. Being first in the list does not make a
// front tool current, as it does for a rear one.
TEST(LoaderInput, NoFrontToolYetLeavesTheLiftFlagsAlone) {
  Loader l;
  auto* slider = GameObject::Create("FrontSlider")->AddComponent<Slider>();
  slider->minValue = -1;
  slider->maxValue = 1;
  slider->value = 0.7f;
  l.input->frontSlider = slider;
  l.AddFrontTools({FrontMachineType::lifter});
  l.Frames(2);
  EXPECT_FALSE(l.input->frontDownInput) << "no front tool is current before the first button";
  EXPECT_FALSE(l.input->rearDownInput);
}

// The chosen tool is switched off with the rest before it is switched on; in the opposite order
// the sweep would leave it off.
TEST(LoaderInput, SwitchingRearToolsTurnsAllOffInOrderThenTheChosenOneOn) {
  Loader l;
  auto tools =
      l.AddRearTools({RearMachineType::bucket, RearMachineType::driller, RearMachineType::cutter});
  l.Frame();
  // The exact match also shows that the starting tool is ticked without an Activate call.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Tick 0"})) << "element 0 is current at start";
  EXPECT_EQ(l.input->curRearMachine, RearMachineType::bucket);

  Calls().clear();
  l.input->ChangeRearMachine(2);
  // No frame has run since the press, so the switch happens inside the call itself.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"DeActivate 0", "DeActivate 1", "DeActivate 2",
                                               "Activate 2"}));
  EXPECT_EQ(l.input->curRearMachine, RearMachineType::cutter);
  EXPECT_TRUE(tools[2]->isActive);
  EXPECT_TRUE(tools[2]->gameObject()->activeSelf());
  EXPECT_FALSE(tools[0]->isActive);
  EXPECT_FALSE(tools[0]->gameObject()->activeSelf());

  Calls().clear();
  l.Frame();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Tick 2"})) << "only the current tool is ticked";
}

// Elements 0 and 2 share a type, yet each gets its own call: the sweep goes by position in the
// list, not by type.
TEST(LoaderInput, SwitchingFrontToolsTurnsAllOffInOrderThenTheChosenOneOn) {
  Loader l;
  auto tools = l.AddFrontTools(
      {FrontMachineType::lifter, FrontMachineType::forks, FrontMachineType::lifter});
  l.Frame();
  Calls().clear();
  l.input->ChangeFrontMachine(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Front DeActivate 0", "Front DeActivate 1",
                                               "Front DeActivate 2", "Front Activate 1"}));
  EXPECT_EQ(l.input->currentFrontMachine(), tools[1]);
  EXPECT_TRUE(tools[1]->gameObject()->activeSelf());
  EXPECT_FALSE(tools[2]->gameObject()->activeSelf());
}

// Valid indices here are 0 and 1 for the rear tools and 0 for the front tools and the colours. The
// index has to be checked before the switching-off sweep, or a bad press would leave the machine
// with no tool.
TEST(LoaderInput, ButtonsWithAnIndexOutsideTheirListAreReportedAndChangeNothing) {
  Loader l;
  l.AddRearTools({RearMachineType::bucket, RearMachineType::driller});
  l.AddFrontTools({FrontMachineType::lifter});
  auto* cabin = Child(l.root, "Cabin")->AddComponent<MeshRenderer>();
  // Yellow is not among bodyMats, so a wrongly applied colour could not pass for the old one.
  auto yellow = Material::Create(ShaderKind::Standard, Color::yellow());
  cabin->SetSharedMaterial(yellow);
  l.input->cabinRenderer = cabin;
  l.input->bodyMats = {Material::Create(ShaderKind::Standard, Color::red())};
  l.Frame();
  Calls().clear();

  l.input->ChangeRearMachine(2);
  l.input->ChangeRearMachine(-1);
  l.input->ChangeFrontMachine(1);
  l.input->ChangeColor(1);
  EXPECT_TRUE(Calls().empty()) << "no tool was switched off by a bad press";
  EXPECT_EQ(l.input->currentRearMachine(), l.input->rearMachines[0].Get());
  EXPECT_EQ(cabin->sharedMaterial(), yellow);
  // Four bad presses, one report for each.
  EXPECT_EQ(l.log.Count("in the inspector !"), 4);
}

// ChangeColor works at once, without a frame, and the renderer holds the listed material itself,
// as the comparison with sharedMaterial shows.
TEST(LoaderInput, ColourButtonPutsTheChosenMaterialOnTheBody) {
  Loader l;
  auto* cabin = Child(l.root, "Cabin")->AddComponent<MeshRenderer>();
  auto red = Material::Create(ShaderKind::Standard, Color::red());
  auto blue = Material::Create(ShaderKind::Standard, Color::blue());
  l.input->cabinRenderer = cabin;
  l.input->bodyMats = {red, blue};
  l.input->ChangeColor(1);
  EXPECT_EQ(cabin->sharedMaterial(), blue);
  l.input->ChangeColor(0);
  EXPECT_EQ(cabin->sharedMaterial(), red);
}

// Calls Accel and Steer from inside a frame, as a held pedal does.
class Pedal : public Behaviour {
  BS_COMPONENT(Pedal)

 public:
  InputHandler* input = nullptr;
  float accel = 0, steer = 0;
  void Update() override {
    input->Accel(accel);
    input->Steer(steer);
  }
};

TEST(LoaderInput, DriveValuesMoveOneSmoothingStepPerCall) {
  Loader l;
  auto* pedal = GameObject::Create("Pedal")->AddComponent<Pedal>();
  pedal->input = l.input;

  // Zero cannot serve as a divisor for the frame time, so it stands for no smoothing.
  l.input->moveThreshold = 0;
  pedal->accel = 1;
  pedal->steer = -1;
  l.Frame();
  EXPECT_FLOAT_EQ(l.input->accel, 1.0f) << "no smoothing takes the value at once";
  EXPECT_FLOAT_EQ(l.input->steer, -1.0f);

  // Done while the threshold is still 0, so both values are back at exactly 0 before the smoothed
  // steps are measured.
  pedal->accel = 0;
  pedal->steer = 0;
  l.Frame();
  l.input->moveThreshold = 0.5f;
  pedal->accel = 1;
  pedal->steer = 1;
  l.Frame();
  EXPECT_NEAR(l.input->accel, 0.04f, 1e-6f) << "0.02 s of 0.5 s from 0 toward 1";
  EXPECT_NEAR(l.input->steer, 0.04f, 1e-6f);
  l.Frame();
  EXPECT_NEAR(l.input->accel, 0.04f + 0.96f * 0.04f, 1e-6f);

  // Let go: the pedal's 0 each frame brings it back the same way.
  pedal->accel = 0;
  // Shrinking by 0.96 a frame would still leave about 0.00002 after 200 frames, so the exact 0
  // shows that a value close to its target is set to it.
  l.Frames(200);
  EXPECT_EQ(l.input->accel, 0.0f) << "lands on the 0 itself, where the standing brake comes on";
  // The steer pedal stayed at 1 during the 200 frames above, so this run crosses the whole range
  // from 1 to -1.
  pedal->steer = -1;
  l.Frames(200);
  EXPECT_EQ(l.input->steer, -1.0f);
}

TEST(LoaderInput, InstanceFindsTheSceneHandlerAndSaysSoWhenThereIsNone) {
  {
    LogCapture log;
    Engine engine;
    EXPECT_EQ(InputHandler::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Instance"));
  }
  Loader first;
  // Asked while the first handler lives, so that Instance has had something to hold on to when
  // that handler is destroyed.
  EXPECT_EQ(InputHandler::Instance(), first.input);
  first.engine.Destroy(first.root);
  // Gives the removal a frame to finish before the second handler is made.
  first.Frame();
  auto* second = GameObject::Create("Excavator2")->AddComponent<InputHandler>();
  EXPECT_EQ(InputHandler::Instance(), second) << "a handler that has gone is not kept";
}

}  // namespace
}  // namespace loader_test
