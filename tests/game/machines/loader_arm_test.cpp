// The excavator arm: slides to their ends, joints turning inside their limits, keyboard pairs,
// the joystick and slider flags, the hydraulic pitch and the pistons that follow the joints.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/core/Statics.h"
#include "tests/game/machines/loader_fixture.h"

namespace loader_test {
namespace {

// The loader with an arm of two legs, a sliding segment and four joints, each joint turning
// about X at 40 degrees a second; the legs slide 1 unit a second.
struct Arm : Loader {
  RearArron* arm = nullptr;
  GameObject* legL = nullptr;
  GameObject* legR = nullptr;
  GameObject* joints[5] = {};

  Arm() {
    arm = root->AddComponent<RearArron>();
    legL = Child(root, "LegL", {-1, 0, 0});
    legR = Child(root, "LegR", {1, 0, 0});
    arm->targetA_L = legL->transform();
    arm->targetB_R = legR->transform();
    arm->speed = 1;
    arm->forwardPos_L = {-1, -1, 0};
    arm->rearPos_L = {-1, 0, 0};
    arm->forwardPos_R = {1, -1, 0};
    arm->rearPos_R = {1, 0, 0};
    GameObject* parent = root;
    for (int j = 1; j <= 4; ++j) {
      joints[j] = Child(parent, "Arrow" + std::to_string(j), {0, 0, -1});
      parent = joints[j];
    }
    arm->Arrow1 = joints[1]->transform();
    arm->Arrow2 = joints[2]->transform();
    arm->Arrow3 = joints[3]->transform();
    arm->Arrow4 = joints[4]->transform();
    for (float* rate : {&arm->speedRear_Arrow1, &arm->speedRear_Arrow2, &arm->speedRear_Arrow3,
                        &arm->speedRear_Arrow4})
      *rate = 40;
    SetLimits(1, -40, 40);
    SetLimits(2, -40, 40);
    SetLimits(3, -40, 40);
    SetLimits(4, -40, 40);
  }
  void SetLimits(int joint, float lo, float hi) {
    float* los[] = {nullptr, &arm->minValue_Arrow1, &arm->minValue_Arrow2, &arm->minValue_Arrow3,
                    &arm->minValue_Arrow4};
    float* his[] = {nullptr, &arm->maxValue_Arrow1, &arm->maxValue_Arrow2, &arm->maxValue_Arrow3,
                    &arm->maxValue_Arrow4};
    *los[joint] = lo;
    *his[joint] = hi;
  }
  float Angle(int joint, int axis = 0) const { return arm->storedAngles(joint)[axis]; }
  void Key(KeyCode k, bool down) { Input::SimulateKey(k, down); }
};

TEST(LoaderArm, JoystickTurnsTheBoomAndTheDipperInOneFrame) {
  Arm a;
  a.Frame();
  VirtualInput::SetAxis(Statics::VerticalRearInput, 0.8f);
  VirtualInput::SetAxis(Statics::HorizontalRearInput, -0.9f);
  a.Frame();
  // The flags of this frame are read by the arm in the same frame or the next, depending on
  // the order of the two components; either way one step of 40 × 0.02 has happened by now.
  a.Frame();
  EXPECT_GT(a.Angle(2), 0.0f) << "boom up";
  EXPECT_LT(Mathf::DeltaAngle(0, a.Angle(3)), 0.0f) << "dipper down";
  EXPECT_FLOAT_EQ(a.Angle(1), 0.0f) << "the swing has no touch control";
  EXPECT_FLOAT_EQ(a.Angle(4), 0.0f);
  EXPECT_FLOAT_EQ(a.hydraulics->pitch, 1.14f);
}

TEST(LoaderArm, AJointStopsAtItsLimitAndKeepsTheWorkingPitchWhileHeld) {
  Arm a;
  a.arm->KeyAB_Arrow2 = KeyCode::LeftControl;
  a.arm->KeyFOR_Arrow2 = KeyCode::I;
  a.Frame();
  a.Key(KeyCode::LeftControl, true);
  a.Key(KeyCode::I, true);
  a.Frames(75);  // 1.5 s at 40 degrees a second passes the 40 degree limit
  EXPECT_FLOAT_EQ(a.Angle(2), 40.0f);
  EXPECT_NEAR(a.joints[2]->transform()->localEulerAngles().x, 40.0f, 1e-3f);
  a.hydraulics->SetPitch(0.5f);
  a.Frame();
  EXPECT_FLOAT_EQ(a.Angle(2), 40.0f);
  EXPECT_FLOAT_EQ(a.hydraulics->pitch, 1.14f) << "set again every frame the control is held";

  a.Key(KeyCode::I, false);
  a.Frame();
  EXPECT_FLOAT_EQ(a.hydraulics->pitch, 1.0f) << "releasing the direction key rests the sound";
}

TEST(LoaderArm, AKeyPairNeedsBothKeys) {
  Arm a;
  a.arm->KeyAB_Arrow1 = KeyCode::LeftControl;
  a.arm->KeyFOR_Arrow1 = KeyCode::J;
  a.arm->KeyBAK_Arrow1 = KeyCode::L;
  a.Frame();
  a.Key(KeyCode::J, true);
  a.Frames(5);
  EXPECT_FLOAT_EQ(a.Angle(1), 0.0f) << "direction key alone";
  a.Key(KeyCode::J, false);
  a.Key(KeyCode::LeftControl, true);
  a.Frames(5);
  EXPECT_FLOAT_EQ(a.Angle(1), 0.0f) << "enabling key alone";
  a.Key(KeyCode::L, true);
  a.Frames(5);
  EXPECT_NEAR(a.Angle(1), -4.0f, 1e-4f) << "five frames back at 40 degrees a second";
}

TEST(LoaderArm, BothDirectionsHeldRunBothSteps) {
  Arm a;
  a.SetLimits(4, 0, 10);  // a range that starts at its floor shows the up step ran first
  a.arm->KeyAB_Arrow4 = KeyCode::LeftControl;
  a.arm->KeyFOR_Arrow4 = KeyCode::U;
  a.arm->KeyBAK_Arrow4 = KeyCode::O;
  a.Frame();
  a.Key(KeyCode::LeftControl, true);
  a.Key(KeyCode::U, true);
  a.Key(KeyCode::O, true);
  a.Frame();
  EXPECT_FLOAT_EQ(a.Angle(4), 0.0f) << "up 0.8 then down 0.8, clamped at 0 only at the end";
  a.Key(KeyCode::O, false);
  a.Frame();
  EXPECT_NEAR(a.Angle(4), 0.8f, 1e-4f);
}

TEST(LoaderArm, AStartAngleOutsideTheLimitsSnapsToTheNearerOneOnTheFirstStep) {
  Arm a;
  a.joints[3]->transform()->SetLocalEulerAngles({350, 0, 0});  // read back as 350, not -10
  a.arm->KeyAB_Arrow3 = KeyCode::LeftControl;
  a.arm->KeyBAK_Arrow3 = KeyCode::K;
  a.Frame();
  EXPECT_NEAR(a.Angle(3), 350.0f, 1e-3f);
  a.Key(KeyCode::LeftControl, true);
  a.Key(KeyCode::K, true);
  a.Frame();
  EXPECT_FLOAT_EQ(a.Angle(3), 40.0f) << "a down step from 350 clamps to the top of -40..40";
}

TEST(LoaderArm, AJointWithAnUnknownAxisKeepsItsAnglesButTakesItsStoredPose) {
  Arm a;
  a.joints[1]->transform()->SetLocalEulerAngles({10, 0, 0});
  a.arm->myRotAxis_Arrow1 = static_cast<ArmAxis>(7);
  a.arm->KeyAB_Arrow1 = KeyCode::LeftControl;
  a.arm->KeyFOR_Arrow1 = KeyCode::J;
  a.Frame();
  a.joints[1]->transform()->SetLocalEulerAngles({0, 30, 0});  // moved by something else
  a.Key(KeyCode::LeftControl, true);
  a.Key(KeyCode::J, true);
  a.Frames(3);
  EXPECT_NEAR(a.Angle(1, 0), 10.0f, 1e-3f);
  Vector3 e = a.joints[1]->transform()->localEulerAngles();
  EXPECT_NEAR(e.x, 10.0f, 1e-3f);
  EXPECT_NEAR(Mathf::DeltaAngle(0, e.y), 0.0f, 1e-3f);
}

TEST(LoaderArm, TheSliderRunsBothLegsToTheirEndsAndThePitchStaysUp) {
  Arm a;
  auto* slider = GameObject::Create("FrontSlider")->AddComponent<Slider>();
  slider->minValue = -1;
  slider->maxValue = 1;
  a.input->frontSlider = slider;
  a.AddFrontTools({FrontMachineType::lifter});
  a.Frame();
  a.input->ChangeFrontMachine(0);
  slider->value = 0.4f;
  a.Frames(26);
  // 0.5 s at 1 unit a second: half way down.
  EXPECT_NEAR(a.legL->transform()->localPosition().y, -0.5f, 0.03f);
  EXPECT_NEAR(a.legR->transform()->localPosition().y, -0.5f, 0.03f);
  a.Frames(50);
  EXPECT_EQ(a.legL->transform()->localPosition(), (Vector3{-1, -1, 0})) << "stops on its end";
  EXPECT_EQ(a.legR->transform()->localPosition(), (Vector3{1, -1, 0}));
  slider->value = 0;
  a.Frames(3);
  EXPECT_FLOAT_EQ(a.hydraulics->pitch, 1.14f) << "only a key release rests the sound";
  slider->value = -1;
  a.Frames(120);
  EXPECT_EQ(a.legL->transform()->localPosition(), (Vector3{-1, 0, 0}));
}

TEST(LoaderArm, PistonsFaceEachOtherAfterTheJointMoves) {
  Arm a;
  // The cylinder sits on the body, its rod on the boom: when the boom turns the rod swings.
  GameObject* cylinder = Child(a.root, "Cylinder", {0, 1, 0});
  GameObject* rod = Child(a.joints[2], "Rod", {0, 1, -1});
  a.arm->Piston1B = cylinder->transform();
  a.arm->Piston2B = rod->transform();
  a.arm->Piston1F = Child(a.root, "Loose", {0, 0, 3})->transform();  // its partner is missing
  a.arm->KeyAB_Arrow2 = KeyCode::LeftControl;
  a.arm->KeyFOR_Arrow2 = KeyCode::I;
  a.Frame();
  a.Key(KeyCode::LeftControl, true);
  a.Key(KeyCode::I, true);
  a.Frames(20);
  Vector3 c = cylinder->transform()->position(), r = rod->transform()->position();
  EXPECT_GT(Vector3::Dot(cylinder->transform()->forward(), (r - c).normalized()), 0.9999f);
  EXPECT_GT(Vector3::Dot(rod->transform()->forward(), (c - r).normalized()), 0.9999f);
  EXPECT_EQ(a.arm->Piston1F->localRotation(), Quaternion::identity()) << "a half pair is skipped";
}

}  // namespace
}  // namespace loader_test
