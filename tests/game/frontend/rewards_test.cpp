// The small reward pieces: a completion star pops in each time it is switched on, and an
// interior choice inside a level completes its objective once the child confirms a design.
#include "engine/anim/Tween.h"
#include "game/frontend/CompletionStar.h"
#include "game/frontend/InteriorSelection.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

using leveltest::LevelTest;

// Checks two reward components on objects built by hand in the level fixture's engine. Objects
// whose component reacts to being switched on are made inactive, given their component and
// settings, and only then activated, so the component finds everything in place. After that the
// tests step time in short runs and look at scale, active flags and the objective counter on both
// sides of the expected moment.
class RewardsTest : public LevelTest {
 protected:
  bs::GameObject* Make(const std::string& name, bool active = true) {
    bs::GameObject* go = engine().CreateGameObject(name);
    go->SetActive(active);
    return go;
  }
};

TEST_F(RewardsTest, StarPopsInFromSixTimesItsSizeEachTimeItIsSwitchedOn) {
  bs::GameObject* star = Make("Star", false);
  // The depth of 0.5 differs from the other two axes to show that the pop scales x and y and
  // leaves z alone.
  star->transform()->SetLocalScale({1, 1, 0.5f});
  star->AddComponent<game::CompletionStar>();
  // The second round proves that the animation restarts from 6 on a later activation, not just on
  // the first.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    star->SetActive(true);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 6.0f);
    EXPECT_FLOAT_EQ(star->transform()->localScale().y, 6.0f);
    EXPECT_FLOAT_EQ(star->transform()->localScale().z, 0.5f);
    // At 0.05 seconds the star must be between the two sizes. After 0.1 more, 0.15 in all, it must
    // have settled at exactly 1.
    Run(0.05);
    EXPECT_LT(star->transform()->localScale().x, 6.0f);
    EXPECT_GT(star->transform()->localScale().x, 1.0f);
    Run(0.1);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(star->transform()->localScale().y, 1.0f);
    star->SetActive(false);
  }
}

TEST_F(RewardsTest, PickedInteriorIsTheOneShownAndDoneCompletesTheObjectiveASecondLater) {
  game::GSF_GameController* c = StartLevel(0, 3);
  ASSERT_NE(c, nullptr);
  // The controller's instruction line and camera that the choice uses.
  bs::GameObject* line = Make("InteriorLine");
  line->AddComponent<bs::Text>();
  bs::GameObject* cam = Make("MainCam");
  // The choice reaches the line and the camera through the controller, so both must be set before
  // the root is activated.
  c->interiorObjectText = line;
  c->mainCam = cam;

  bs::GameObject* root = Make("Interior", false);
  auto* sel = root->AddComponent<game::InteriorSelection>();
  sel->interiorText = "Choose one you like!";
  sel->rewardText = "What a cosy room!";
  for (int i = 0; i < 3; ++i) {
    bs::GameObject* b = Make("Choice" + std::to_string(i), false);
    sel->selctionBtns.push_back(b);
    // Design 0 starts visible, as a room would with its default piece; the buttons start hidden
    // and must be switched on by the component.
    bs::GameObject* design = Make("Sofa" + std::to_string(i), i == 0);
    sel->interiorObjects.push_back(design);
  }
  bs::GameObject* done = Make("Done", false);
  sel->doneBtn = done;
  bs::GameObject* pose = Make("Pose");
  // The side camera is made elsewhere and must take over this pose; x = 3 is the value checked
  // below.
  pose->transform()->SetPosition({3, 2, 1});
  bs::GameObject* side = Make("SideCam");
  sel->sideCameraPos = true;
  sel->sideCameraa = pose->transform();
  sel->sideCamera = side;

  root->SetActive(true);
  Run(0.05);
  for (const auto& b : sel->selctionBtns) EXPECT_TRUE(b->activeSelf());
  EXPECT_TRUE(line->activeSelf());
  EXPECT_EQ(line->GetComponent<bs::Text>()->text, "Choose one you like!");
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_FLOAT_EQ(side->transform()->position().x, 3.0f);
  EXPECT_FALSE(done->activeSelf());

  sel->SelectObject(2);
  // Picking 2 and then 0 shows that a later choice hides the earlier one, and that the child may
  // change their mind before confirming.
  sel->SelectObject(0);
  EXPECT_TRUE(sel->interiorObjects[0]->activeSelf());
  EXPECT_FALSE(sel->interiorObjects[1]->activeSelf());
  EXPECT_FALSE(sel->interiorObjects[2]->activeSelf());
  EXPECT_FALSE(line->activeSelf());
  EXPECT_TRUE(done->activeSelf());

  // Objectives counts down, so completing one is seen as before - 1.
  const int before = GameManager::Instance().Objectives;
  sel->Done();
  for (const auto& b : sel->selctionBtns) EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(done->activeSelf());
  EXPECT_TRUE(line->activeSelf());
  EXPECT_EQ(line->GetComponent<bs::Text>()->text, "What a cosy room!");
  // The waits bracket the one-second delay: nothing has changed at 0.9 seconds, and the counter
  // has dropped once by 1.1.
  Run(0.9);
  EXPECT_EQ(GameManager::Instance().Objectives, before);
  Run(0.2);
  EXPECT_EQ(GameManager::Instance().Objectives, before - 1);
  // The camera stays for the objectives that follow to decide.
  EXPECT_FALSE(cam->activeSelf());
}

}  // namespace
