/*
 * Drives an animator on a small two-object scene and checks its state machine and the pose it
 * writes. Tests add states made from a straight-line slide, step the engine by frames, then
 * compare the arm's x with the value worked out for that moment. Normalized time, which is seconds
 * played divided by clip length, is checked beside the pose because it runs on where the pose
 * stops. Later tests load the same setup from scene text and cover the simpler Animation
 * component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace bs {
namespace {

// The length of one engine step. Tolerances are written as multiples of it, since a state may
// start or end a frame away from the exact time.
constexpr float kFrame = 1.0f / 60;

// A clip that slides child "Arm" along x from `x0` to `x1` over `length` seconds.
AnimationClip Slide(float x0, float x1, float length, bool loop = false) {
  // Two keys make a straight line, so the expected x is x0 + (x1 - x0) * time / length. Slide(0,
  // 10, 2) is at 5 after one second. Equal ends give a constant pose that shows which state is in
  // charge.
  AnimationClip c;
  c.length = length;
  c.loop = loop;
  c.Add("Arm", AnimProperty::LocalPosition, {{0, {x0, 0, 0}}, {length, {x1, 0, 0}}});
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>();
    root_ = GameObject::Create("Bucket");
    arm_ = GameObject::Create("Arm");
    // Curves name their target by a path from the animator's object, so the arm has to be a child
    // of it for "Arm" to be found.
    arm_->transform()->SetParent(root_->transform(), false);
    animator_ = root_->AddComponent<Animator>();
  }
  float ArmX() const { return arm_->transform()->localPosition().x; }
  // While a blend is running this still reads the state being left, not the one being entered.
  float Normalized() const { return animator_->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  std::unique_ptr<Engine> engine_;
  // Plain pointers to scene objects; the fixture does not delete them.
  GameObject* root_ = nullptr;
  GameObject* arm_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, NormalizedTimeRunsOnPastTheEndWhilePoseHoldsTheLastKey) {
  animator_->AddState("Idle", Slide(0, 0, 1));
  animator_->AddState("Pick", Slide(0, 10, 2));
  // Idle was added first and would play by itself, so Pick has to be asked for.
  animator_->Play("Pick");
  engine_->RunSeconds(1.0);
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Pick");
  EXPECT_NEAR(Normalized(), 0.5f, kFrame);
  EXPECT_NEAR(ArmX(), 5.0f, 10 * kFrame);
  engine_->RunSeconds(2.0);
  // Three seconds of a 2 s clip give 1.5, while the arm stays on its last key at 10.
  EXPECT_NEAR(Normalized(), 1.5f, kFrame);
  EXPECT_FLOAT_EQ(ArmX(), 10.0f);
}

TEST_F(AnimatorTest, LoopingStateWrapsThePoseAndCountsLoops) {
  animator_->AddState("Spin", Slide(0, 4, 1, true));
  engine_->RunSeconds(2.25);  // the first state plays by itself
  // Two full loops and a quarter. The pose uses just the quarter, a quarter of the way from 0 to
  // 4, so x is 1.
  EXPECT_NEAR(Normalized(), 2.25f, 2 * kFrame);
  EXPECT_NEAR(ArmX(), 1.0f, 4 * 2 * kFrame);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndAStateAskedForMeanwhileStartsOnEnable) {
  // The bucket routines: cross-fade with no blend while disabled, enable, wait for 0.9.
  animator_->AddState("Idle", Slide(0, 0, 1));
  animator_->AddState("Pick", Slide(0, 10, 1));
  animator_->SetEnabled(false);
  engine_->RunSeconds(0.5);
  // Asked for while the animator is off. It must start from zero at the moment of enabling, or the
  // wait measured below would not come out at 0.9 s.
  animator_->CrossFade("Pick", 0);
  animator_->SetEnabled(true);
  float waited = 0;
  // The cap of 5 s ends the loop if the state never advances, so a fault shows up as a failed
  // check and not as a hang.
  while (Normalized() < 0.9f && waited < 5) {
    engine_->Step(kFrame);
    waited += kFrame;
  }
  EXPECT_NEAR(waited, 0.9f, 1.5f * kFrame);
  animator_->SetEnabled(false);
  // Stopped near 0.9. A second of engine time must move neither the state's time nor the arm.
  float at = Normalized();
  float x = ArmX();
  engine_->RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Normalized(), at);
  EXPECT_FLOAT_EQ(ArmX(), x);
  // A second pick starts from the beginning again.
  animator_->CrossFade("Pick", 0);
  animator_->SetEnabled(true);
  engine_->Step(kFrame);
  // Pick lasts 1 s, so one step equals one frame of normalized time. Carrying on from the earlier
  // pick would give about 0.9 instead.
  EXPECT_NEAR(Normalized(), kFrame, 1e-4f);
}

TEST_F(AnimatorTest, ObjectSwitchedOffRewindsToTheSceneStateUnlessAskedToKeepIt) {
  animator_->AddState("Closed", Slide(0, 0, 1, true));
  animator_->AddState("Open", Slide(10, 10, 1, true));
  animator_->parameters.push_back({"Open", false});
  // The values are the state left, the state entered, the blend in seconds, the exit time and the
  // conditions. A blend of zero switches at once.
  animator_->AddTransition({"Closed", "Open", 0.0f, -1, {{"Open", true}}});
  animator_->SetBool("Open", true);
  engine_->RunSeconds(0.5);
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Open");

  root_->SetActive(false);
  // No step is run between switching back on and the checks, so the rewind must already be done
  // when SetActive returns.
  root_->SetActive(true);
  EXPECT_FALSE(animator_->GetBool("Open"));
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Closed");
  EXPECT_NEAR(Normalized(), 0.0f, 1e-6f);

  // The same off and on again, now with the flag set: both the parameter and the state have to
  // survive.
  animator_->keepStateOnDisable = true;
  animator_->SetBool("Open", true);
  engine_->RunSeconds(0.5);
  root_->SetActive(false);
  root_->SetActive(true);
  EXPECT_TRUE(animator_->GetBool("Open"));
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Open");
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPoseToTheNew) {
  animator_->AddState("Down", Slide(0, 0, 2));
  animator_->AddState("Up", Slide(10, 10, 2));
  animator_->Play("Down");
  engine_->Step(kFrame);
  // The second argument is a share of the new state's length, not a number of seconds.
  animator_->CrossFade("Up", 0.5f);  // half of Up's 2 s: a 1 s blend
  engine_->RunSeconds(0.5);
  EXPECT_TRUE(animator_->IsInTransition(0));
  // Half-way through the blend the old state still counts as current and the new one as next. The
  // pose is the mean of 0 and 10.
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Down");
  EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).name, "Up");
  EXPECT_NEAR(ArmX(), 5.0f, 10 * kFrame);
  engine_->RunSeconds(0.6);
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Up");
  // The new state's time runs from the start of the blend, not from its end: 1.1 s of a 2 s clip
  // is 0.55.
  EXPECT_NEAR(Normalized(), 1.1f / 2, 2 * kFrame);
  EXPECT_FLOAT_EQ(ArmX(), 10.0f);

  // Here the blend is given in seconds, so the 2 s length of Down does not matter: 0.125 s is
  // half-way.
  animator_->CrossFadeInFixedTime("Down", 0.25f);
  engine_->RunSeconds(0.125);
  // The blend covers 10 units in 0.25 s, so a single frame moves the arm by about 0.67; two frames
  // are allowed.
  EXPECT_NEAR(ArmX(), 5.0f, 10 * 2 * kFrame / 0.25f);
  engine_->RunSeconds(0.2);
  EXPECT_FLOAT_EQ(ArmX(), 0.0f);
}

TEST_F(AnimatorTest, NegativeSpeedPlaysTheClipBackwardsFromItsEnd) {
  animator_->AddState("Idle", Slide(0, 0, 1));
  animator_->AddState("TruckBack", Slide(0, 10, 2));
  // Set before Play, because the direction decides at which end the state starts.
  animator_->SetSpeed(-1);
  animator_->Play("TruckBack");
  EXPECT_NEAR(Normalized(), 1.0f, 1e-6f);
  engine_->RunSeconds(0.5);
  // Half a second is a quarter of the 2 s clip, so time falls from 1 to 0.75 and x from 10 to 7.5.
  EXPECT_NEAR(Normalized(), 0.75f, kFrame);
  EXPECT_NEAR(ArmX(), 7.5f, 10 * kFrame);
  engine_->RunSeconds(2.0);
  // Two more seconds bring the time to about -0.25. It is not held at zero, but the pose stays on
  // the first key.
  EXPECT_LT(Normalized(), 0.0f);
  EXPECT_FLOAT_EQ(ArmX(), 0.0f);

  // Turning the speed round mid-play reverses from where it is.
  animator_->SetSpeed(1);
  // Starts at 0.5 and reaches 0.75 after half a second. At speed -2, a quarter of a second takes
  // off 0.5 s of clip, which is 0.25, so it is back at 0.5.
  animator_->Play("TruckBack", 0, 0.5f);
  engine_->RunSeconds(0.5);
  animator_->SetSpeed(-2);
  engine_->RunSeconds(0.25);
  EXPECT_NEAR(Normalized(), 0.5f, 2 * kFrame);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTheAnimator) {
  animator_->AddState("Pick", Slide(0, 10, 2));
  engine_->RunSeconds(0.5);
  // Engine steps go on at scale zero, but they carry no game time for the animator to use.
  Time::SetTimeScale(0);
  float at = Normalized();
  engine_->RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Normalized(), at);
  // The scale is static state and this fixture has no TearDown that restores it.
  Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, BoolParametersDriveTheTransitions) {
  animator_->AddState("Closed", Slide(0, 0, 0.5f));
  animator_->AddState("Open", Slide(10, 10, 0.5f));
  animator_->parameters.push_back({"Open", false});
  animator_->AddTransition({"Closed", "Open", 0.0f, -1, {{"Open", true}}});
  animator_->AddTransition({"Open", "Closed", 0.2f, -1, {{"Open", false}}});
  engine_->RunSeconds(0.5);
  // The 0.5 s clip has played out, yet the state stays: reaching the end does not trigger a
  // transition whose condition is not met.
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Closed");

  animator_->SetBool("Open", true);
  EXPECT_TRUE(animator_->GetBool("Open"));
  engine_->Step(kFrame);
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Open");
  EXPECT_FLOAT_EQ(ArmX(), 10.0f);
  engine_->RunSeconds(1.0);  // the condition still holds: no restart
  // One second of a 0.5 s clip is about 2. A state re-entered on every frame would stay near zero.
  EXPECT_GT(Normalized(), 1.5f);

  animator_->SetBool("Open", false);
  engine_->RunSeconds(0.1);
  EXPECT_TRUE(animator_->IsInTransition(0));
  // This transition blends for 0.2 s, so 0.1 s is half-way between 10 and 0. The margin is one
  // frame of that fast blend, about 0.83.
  EXPECT_NEAR(ArmX(), 5.0f, 10 * kFrame / 0.2f);
  engine_->RunSeconds(0.2);
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Closed");
  EXPECT_FLOAT_EQ(ArmX(), 0.0f);

  // Captures from here on, so it has to exist before the call that warns.
  LogCapture log;
  animator_->SetBool("Paint", true);
  // Setting a name that was never declared does not create the parameter, and reading it gives
  // false.
  EXPECT_FALSE(animator_->GetBool("Paint"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no parameter \"Paint\""));
}

TEST_F(AnimatorTest, TransitionWithoutConditionsWaitsForItsExitTime) {
  animator_->AddState("Drop", Slide(0, 10, 1));
  animator_->AddState("Idle", Slide(0, 0, 1, true));
  // With no conditions and -1 as exit time, the transition waits for the end of the clip: still
  // Drop at 0.9 s, Idle at 1.1 s.
  animator_->AddTransition({"Drop", "Idle", 0.0f, -1, {}});
  engine_->RunSeconds(0.9);
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Drop");
  engine_->RunSeconds(0.2);
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryOtherState) {
  animator_->AddState("A", Slide(0, 0, 1, true));
  animator_->AddState("B", Slide(0, 0, 1, true));
  animator_->AddState("Hit", Slide(5, 5, 1, true));
  animator_->parameters.push_back({"Hit", false});
  // "Any" stands for the source state and is not itself added as a state.
  animator_->AddTransition({"Any", "Hit", 0.0f, -1, {{"Hit", true}}});
  // B is neither the first state nor the target, so leaving it shows that the source really is
  // open.
  animator_->Play("B");
  engine_->Step(kFrame);
  animator_->SetBool("Hit", true);
  engine_->RunSeconds(0.5);
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Hit");
  // The condition stays true for the whole half second. If Hit could enter itself, its time would
  // keep falling back to zero.
  EXPECT_NEAR(Normalized(), 0.5f, 2 * kFrame);  // entered once, not restarted every frame
}

TEST_F(AnimatorTest, UnknownStateWarnsAndKeepsPlaying) {
  animator_->AddState("Pick", Slide(0, 10, 2));
  engine_->RunSeconds(0.5);
  LogCapture log;
  animator_->Play("Cutter");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state \"Cutter\""));
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Pick");
  // The refused Play leaves time untouched: 0.5 s of a 2 s clip is 0.25.
  EXPECT_NEAR(Normalized(), 0.25f, kFrame);
}

TEST_F(AnimatorTest, RotationKeysTurnThroughTheWholeAngleAndScaleKeysApply) {
  AnimationClip c;
  c.length = 1;
  c.Add("Arm", AnimProperty::LocalRotation, {{0, {0, 0, 0}}, {1, {0, 270, 0}}});
  // An empty path means the animator's own object, so the scale lands on the root and not on the
  // arm.
  c.Add("", AnimProperty::LocalScale, {{0, {1, 1, 1}}, {1, {3, 3, 3}}});
  animator_->AddState("Swing", c);
  // The short way from 0 to 270 degrees would pass through 315 at this point, far outside the
  // margin.
  engine_->RunSeconds(0.5);
  // Half-way through 0..270 is 135, not the short way round.
  EXPECT_NEAR(arm_->transform()->localEulerAngles().y, 135.0f, 2.0f);
  EXPECT_NEAR(root_->transform()->localScale().x, 2.0f, 0.05f);
}

TEST_F(AnimatorTest, SceneFileDefinesStatesParametersAndTransitions) {
  // Property names appear here with a capital and with a small first letter, and both have to be
  // accepted.
  const char* text = R"({"objects": [{"name": "Panel", "children": [{"name": "Arm"}],
    "components": [{"type": "Animator", "defaultState": "Closed",
      "states": [
        {"name": "Closed", "clip": {"length": 0.5, "curves": [{"path": "Arm",
           "property": "LocalPosition", "keys": [{"time": 0, "value": [0, 0, 0]}]}]}},
        {"name": "Open", "clip": {"length": 0.5, "curves": [{"path": "Arm",
           "property": "localScale", "keys": [{"time": 0.5, "value": [2, 2, 2]},
                                               {"time": 0, "value": [0, 0, 0]}]}]}}],
      "parameters": [{"name": "Open", "value": false}],
      "transitions": [{"from": "Closed", "to": "Open",
                       "conditions": [{"parameter": "Open", "value": true}]}]}]}]})";
  SceneLoadResult r = LoadSceneText(text, "panel.json", engine_->activeScene());
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  // Loading builds the objects; this call completes them, and it comes before the engine runs any
  // frame.
  engine_->FinishBuilding(r.roots);
  auto* a = r.roots[0]->GetComponent<Animator>();
  ASSERT_TRUE(a);
  engine_->RunSeconds(0.2);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Closed");
  a->SetBool("Open", true);
  // Scale goes from 0 to 2 in 0.5 s, so 0.25 s gives 1. The file lists the later key first.
  engine_->RunSeconds(0.25);
  Transform* arm = r.roots[0]->transform()->Find("Arm");
  // Keys written out of order still play in time order.
  EXPECT_NEAR(arm->localScale().x, 1.0f, 0.1f);

  const char* bad = R"({"objects": [{"name": "P", "components": [{"type": "Animator",
      "states": [{"name": "S", "clip": {"curves": [{"property": "Sideways"}]}}]}]}]})";
  SceneLoadResult rb = LoadSceneText(bad, "bad.json", engine_->activeScene());
  // A property name that is not known fails the load; it is not skipped.
  EXPECT_FALSE(rb.ok);
}

TEST_F(AnimatorTest, LegacyAnimationPlaysOnceAndStops) {
  auto* anim = arm_->AddComponent<Animation>();
  AnimationClip c = Slide(0, 10, 1);
  // Slide aims its curve at a child called "Arm", but this component sits on the arm itself, so
  // the path is emptied.
  c.curves[0].path = "";
  c.name = "Raise";
  anim->clips.push_back(c);
  // Turned off so that the check before Play sees a component at rest.
  anim->playAutomatically = false;
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(anim->Play("Raise"));
  engine_->RunSeconds(0.5);
  EXPECT_TRUE(anim->IsPlaying("Raise"));
  EXPECT_NEAR(ArmX(), 5.0f, 10 * kFrame);
  engine_->RunSeconds(0.6);
  EXPECT_FALSE(anim->isPlaying());
  // The clip ended at 1 s. Stopping leaves the arm on the last key and does not put it back where
  // it began.
  EXPECT_FLOAT_EQ(ArmX(), 10.0f);
}

}  // namespace
}  // namespace bs
