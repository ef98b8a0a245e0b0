/*
 * Pins down how scale tweens behave over simulated time, from easing and delays to freezing,
 * replacement and cancelling. A fixture test starts a tween on one object, advances the engine
 * with RunSeconds or Step, and reads the object's local scale back. SetUp builds the engine before
 * the object and sets the scale to 1, so the expected numbers count from there. The time scale is
 * static state, so it has to be put back between tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/scene/Engine.h"

namespace bs {
namespace {

constexpr float kFrame = 1.0f / 60;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>();
    go_ = GameObject::Create("Star");
    go_->transform()->SetLocalScale({1, 1, 1});
  }
  // The time scale does not belong to engine_; without this, a test that sets it to 0 would leave
  // the next one frozen.
  void TearDown() override { Time::SetTimeScale(1); }
  Vector3 Scale() const { return go_->transform()->localScale(); }

  std::unique_ptr<Engine> engine_;
  GameObject* go_ = nullptr;
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enumerators by number, so an ease is covered only if its value lies between Linear
  // and OutBounce.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-3f);
  }
}

TEST_F(TweenTest, ScaleToFollowsItsEaseAndLandsExactlyOnTime) {
  struct Case {
    Ease ease;
    float halfway;  // eased progress at half the duration
  };
  for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
                 Case{Ease::InOutCubic, 0.5f}, Case{Ease::InCubic, 0.125f}}) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // The previous case ended at {3, 5, 1}; each one must start from 1 for the sums below to hold.
    go_->transform()->SetLocalScale({1, 1, 1});
    Tween::ScaleTo(go_, {3, 5, 1}, 1.0f, c.ease);
    engine_->RunSeconds(0.5);
    // With InQuad, x should be 1 + 2 * 0.25 = 1.5 and y 1 + 4 * 0.25 = 2. The y tolerance is
    // doubled because y travels twice as far.
    EXPECT_NEAR(Scale().x, 1 + 2 * c.halfway, 0.02f);
    EXPECT_NEAR(Scale().y, 1 + 4 * c.halfway, 0.04f);
    EXPECT_TRUE(Tween::IsTweening(go_));
    engine_->RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale().x, 3.0f);
    EXPECT_FLOAT_EQ(Scale().y, 5.0f);
    EXPECT_FALSE(Tween::IsTweening(go_));
  }
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartScaleIsReadWhenItEnds) {
  Tween::ScaleTo(go_, {0, 0, 0}, 1.0f, Ease::Linear, 0.5f);
  engine_->RunSeconds(0.4);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
  go_->transform()->SetLocalScale({2, 2, 2});  // changed during the delay
  // Now 1.0 s in: the delay took 0.5 s and half of the one-second tween has run.
  engine_->RunSeconds(0.6);
  EXPECT_NEAR(Scale().x, 1.0f, 0.05f);  // half-way from 2 to 0
  engine_->RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Scale().x, 0.0f);
}

TEST_F(TweenTest, ScaleFromJumpsAndComesBackToTheOwnScale) {
  go_->transform()->SetLocalScale({1, 1, 0.5f});
  Tween::ScaleFrom(go_, {6, 6, 0.5f}, 0.1f, Ease::Linear);
  // ScaleFrom writes its start scale at once, before a frame has run.
  EXPECT_FLOAT_EQ(Scale().x, 6.0f);
  // Three frames are 0.05 s, half of the duration, so x should be 6 - 2.5 = 3.5.
  for (int i = 0; i < 3; ++i) engine_->Step(kFrame);
  EXPECT_NEAR(Scale().x, 6 - 5 * 0.5f, 0.1f);
  engine_->RunSeconds(0.1);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
  EXPECT_FLOAT_EQ(Scale().y, 1.0f);
  EXPECT_FLOAT_EQ(Scale().z, 0.5f);
}

TEST_F(TweenTest, ScaleFromDuringAnotherTweenReturnsToThatTweensTarget) {
  Tween::ScaleTo(go_, {4, 4, 4}, 1.0f);
  engine_->RunSeconds(0.5);
  // The scale is somewhere between 1 and 4 here. Returning to that passing value instead of the
  // running tween's target would miss the 4 expected below.
  Tween::ScaleFrom(go_, {0, 0, 0}, 0.5f);
  engine_->RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Scale().x, 4.0f);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ScaledTweensStopWhileFrozenUnlessTheyIgnoreTheTimeScale) {
  GameObject* other = GameObject::Create("Panel");
  Tween::ScaleTo(go_, {2, 2, 2}, 1.0f);
  TweenOptions o;
  o.ignoreTimeScale = true;
  Tween::ScaleTo(other, {2, 2, 2}, 1.0f, Ease::Linear, o);
  Time::SetTimeScale(0);
  engine_->RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
  EXPECT_NEAR(other->transform()->localScale().x, 1.5f, 0.02f);
}

TEST_F(TweenTest, CompletionRunsOnceAtTheEnd) {
  int calls = 0;
  float at = -1;
  TweenOptions o;
  o.delay = 0.25f;
  o.onComplete = [&] {
    ++calls;
    at = Time::time();
  };
  Tween::ScaleTo(go_, {2, 2, 2}, 0.5f, Ease::OutBack, o);
  engine_->RunSeconds(2.0);
  EXPECT_EQ(calls, 1);
  // The delay of 0.25 plus the duration of 0.5 gives 0.75; completion falls on a frame, hence a
  // margin of one and a half frames.
  EXPECT_NEAR(at, 0.75f, 1.5f * kFrame);
}

TEST_F(TweenTest, InactiveObjectsHoldAndDestroyedOnesEndWithoutTheirCallback) {
  bool called = false;
  TweenOptions o;
  o.onComplete = [&] { called = true; };
  Tween::ScaleTo(go_, {3, 3, 3}, 1.0f, Ease::Linear, o);
  engine_->RunSeconds(0.5);
  go_->SetActive(false);
  engine_->RunSeconds(1.0);
  EXPECT_NEAR(Scale().x, 2.0f, 0.05f);
  go_->SetActive(true);
  // The inactive second does not count: 0.5 s and 0.25 s of progress give 1 + 2 * 0.75 = 2.5.
  engine_->RunSeconds(0.25);
  EXPECT_NEAR(Scale().x, 2.5f, 0.05f);
  Destroy(go_);
  engine_->RunSeconds(1.0);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ANewTweenOnTheObjectReplacesTheOldOne) {
  bool firstDone = false;
  TweenOptions o;
  o.onComplete = [&] { firstDone = true; };
  Tween::ScaleTo(go_, {10, 10, 10}, 1.0f, Ease::Linear, o);
  engine_->RunSeconds(0.5);
  Tween::ScaleTo(go_, {0, 0, 0}, 0.5f);
  engine_->RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Scale().x, 0.0f);
  EXPECT_FALSE(firstDone);
  Tween::Id id = Tween::ScaleTo(go_, {1, 1, 1}, 1.0f);
  engine_->RunSeconds(0.5);
  // Cancel leaves the scale where it stands, halfway from 0 to 1, instead of jumping to the
  // target.
  Tween::Cancel(id);
  engine_->RunSeconds(1.0);
  EXPECT_NEAR(Scale().x, 0.5f, 0.02f);
}

}  // namespace
}  // namespace bs
