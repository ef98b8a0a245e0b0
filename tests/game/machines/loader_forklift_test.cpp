// The loader's lift and forks, and the fork points that hand loads over.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "game/machines/ForkLiftObject.h"
#include "game/machines/Forks.h"
#include "game/machines/FrontLift.h"
#include "tests/game/machines/loader_fixture.h"
#include "tests/game/machines/loader_yard.h"

namespace loader_test {
namespace {

// At speed 2 an arm moves 2 × 0.02 = 0.04 a frame. The arms start at y 0, between the forward end
// at -1 and the rear end at 1.
TEST(LoaderForklift, TheSliderRunsBothLiftArmsToTheirEndsAndOnlyTheWayBackSounds) {
  Loader l;
  // The arm only lends its hydraulic sound here; switched off, its legs do not answer the
  // slider (they would raise the note themselves).
  auto* arm = l.root->AddComponent<RearArron>();
  arm->audioF = l.hydraulics;
  arm->SetEnabled(false);
  auto* slider = GameObject::Create("FrontSlider")->AddComponent<Slider>();
  slider->minValue = -1;
  slider->maxValue = 1;
  l.input->frontSlider = slider;
  GameObject* tool = Child(l.root, "Lifter");
  auto* lift = tool->AddComponent<FrontLift>();
  lift->machineType = FrontMachineType::lifter;
  GameObject* left = Child(tool, "ArmL", {-1, 0, 0});
  GameObject* right = Child(tool, "ArmR", {1, 0, 0});
  lift->targetA_L = left->transform();
  lift->targetB_R = right->transform();
  lift->speed = 2;
  lift->forwardPos_L = {-1, -1, 0};
  lift->rearPos_L = {-1, 1, 0};
  lift->forwardPos_R = {1, -1, 0};
  lift->rearPos_R = {1, 1, 0};
  // The lift is given no audio source of its own; it reaches the hydraulic one through the arm's
  // audioF.
  lift->soundG = arm;
  lift->KeyAB_R = KeyCode::Alpha8;
  lift->KeyBAK_R = KeyCode::Q;
  l.input->fronMachines.push_back(lift);
  // Neither the working pitch 1.14 nor the resting 1.0, so a write of either one would show in the
  // check after the forward run.
  l.hydraulics->SetPitch(0.9f);
  l.Frame();
  l.input->ChangeFrontMachine(0);

  // A positive slider sends the arms to forwardPos. Sixty frames could cover 2.4 units where 1 is
  // needed, and the exact comparison shows that the last step is cut to land on the end.
  slider->value = 0.5f;
  l.Frames(60);
  EXPECT_EQ(left->transform()->localPosition(), (Vector3{-1, -1, 0}));
  EXPECT_EQ(right->transform()->localPosition(), (Vector3{1, -1, 0}));
  EXPECT_FLOAT_EQ(l.hydraulics->pitch, 0.9f) << "going forward leaves the note alone";

  slider->value = -0.5f;
  // Ten frames climb from -1 to -0.6, well short of the end at 1, so the arms are still moving
  // when the pitch is read.
  l.Frames(10);
  EXPECT_NEAR(left->transform()->localPosition().y, -1 + 10 * 0.04f, 1e-4f);
  EXPECT_FLOAT_EQ(l.hydraulics->pitch, 1.14f);
  // Zero clears the lift flags, which leaves the movement that follows to the keys alone.
  slider->value = 0;
  l.Frames(2);
  Input::SimulateKey(KeyCode::Alpha8, true);
  Input::SimulateKey(KeyCode::Q, true);
  l.Frames(2);
  // Alpha8 stays down: letting go of the direction key is enough to rest the note.
  Input::SimulateKey(KeyCode::Q, false);
  l.Frame();
  EXPECT_FLOAT_EQ(l.hydraulics->pitch, 1.0f) << "the right arm's back key rests the note";

  // Switched to another tool, the lift polls nothing.
  l.input->fronMachines.push_back(Child(l.root, "Forks")->AddComponent<Forks>());
  l.input->fronMachines[1]->machineType = FrontMachineType::forks;
  l.input->ChangeFrontMachine(1);
  // Taken after the switch. The left arm stands near -0.6, between its ends, so even a single step
  // toward -1 would break the equality below.
  Vector3 at = left->transform()->localPosition();
  slider->value = 1;
  l.Frames(10);
  EXPECT_EQ(left->transform()->localPosition(), at);
}

// Counts the forks' events while it lives.
struct ForkEvents {
  int picks = 0, drops = 0;
  StaticEvent::Token a, b;
  ForkEvents() {
    // The callbacks hold `this`, so the object has to stay where it was built, and a copy would
    // remove the same tokens a second time.
    a = Forks::OnForkPick.Add([this] { ++picks; });
    b = Forks::OnForkDrop.Add([this] { ++drops; });
  }
  // The events are static and outlive the test; a callback left behind would write to counters
  // that no longer exist.
  ~ForkEvents() {
    Forks::OnForkPick.Remove(a);
    Forks::OnForkDrop.Remove(b);
  }
};

struct ForkCase {
  const char* what;
  // Also decides how the point starts: a pick point shows its load, a drop point hides it.
  ForkLiftType point;
  bool forksLoaded;   // before the entry
  bool entrantForks;  // false: a collider without forks (the body, the bucket)
  // After: the point is gone; the point's load is still in the level (a pick point's goes with
  // it) and shown; the forks show their load.
  bool pointGone, pointLoadLeft, forksLoadShown;
  int picks, drops;
};

// The forks' own state does not gate the hand-over. Loaded forks still use up a second pick point
// and go on showing one load, and empty forks still make a drop point show its load and count a
// drop.
TEST(LoaderForklift, AForkPointHandsOverOnceToTheFirstForksThatTouchIt) {
  const ForkCase cases[] = {
      {"empty forks at a pick point", ForkLiftType::pick, false, true, true, false, true, 1, 0},
      {"loaded forks at a second pick point", ForkLiftType::pick, true, true, true, false, true, 1,
       0},
      {"loaded forks at a drop point", ForkLiftType::drop, true, true, true, true, false, 0, 1},
      {"empty forks at a drop point", ForkLiftType::drop, false, true, true, true, false, 0, 1},
      {"the body at a pick point", ForkLiftType::pick, false, false, false, true, false, 0, 0},
  };
  for (const ForkCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh scene, since a hand-over destroys the point and may destroy its load.
    Loader l;
    ForkEvents events;
    // Three units ahead of the hull, so that either part can be put on the point while the other
    // stays clear of it.
    GameObject* forksObject = Child(l.root, "Forks", {0, 0, 3});
    auto* forks = forksObject->AddComponent<Forks>();
    GameObject* carried = Child(forksObject, "Pallet");
    carried->SetActive(c.forksLoaded);
    forks->forkObject = carried;
    auto* tines = forksObject->AddComponent<BoxCollider>();
    tines->isTrigger = true;
    auto* hull = l.root->AddComponent<BoxCollider>();

    GameObject* point = GameObject::Create("ForkPoint");
    // Far from the machine during the first frame, so that the overlap begins with the move below.
    point->transform()->SetPosition({0, 0, 20});
    point->AddComponent<BoxCollider>()->isTrigger = true;
    auto* fp = point->AddComponent<ForkLiftObject>();
    fp->liftType = c.point;
    GameObject* load = Child(point, "Load", {0, 0.5f, 0});
    load->SetActive(c.point == ForkLiftType::pick);
    fp->forkObject = load;
    // Handles turn false once their object is destroyed, where a plain pointer would dangle after
    // a pick. That is why the check below tests `standing` before it asks activeSelf.
    Handle<GameObject> standing(load);
    Handle<GameObject> pointHandle(point);
    l.Frame();

    // The machine is placed so that the part overlaps the point.
    Collider* entrant = c.entrantForks ? static_cast<Collider*>(tines) : hull;
    // How far the chosen part sits from the root. For the tines it is 3 along Z, so the root goes
    // to z 17 and the forks to 20; for the hull it is 0 and the root itself goes to 20.
    Vector3 offset =
        entrant->gameObject()->transform()->position() - l.root->transform()->position();
    l.root->transform()->SetPosition(Vector3{0, 0, 20} - offset);
    // The parts go on overlapping for several frames, so counts that stay at 1 show that the point
    // hands over once.
    l.Frames(3);

    EXPECT_EQ(!pointHandle, c.pointGone);
    EXPECT_EQ(standing && standing->activeSelf(), c.pointLoadLeft);
    EXPECT_EQ(carried->activeSelf(), c.forksLoadShown);
    EXPECT_EQ(events.picks, c.picks);
    EXPECT_EQ(events.drops, c.drops);
    // After a pick `standing` is empty, so it may be dereferenced for drop points alone.
    if (c.point == ForkLiftType::drop && c.entrantForks) {
      EXPECT_EQ(standing->transform()->parent(), nullptr) << "the set-down load stays in the level";
      EXPECT_LT(Vector3::Distance(standing->transform()->position(), {0, 0.5f, 20}), 1e-4f);
    }
  }
}

TEST(LoaderForklift, TheForksCarryThePalletFromItsPickPointToTheTower) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  y.Tap(Panel("FrontTools/Front1"));
  GameObject* carried = y.Find("Excavator/Loader/Forks/Pallet");
  Handle<GameObject> standing(y.Find("PalletPick/Load"));
  ASSERT_TRUE(carried && standing);
  Handle<GameObject> pick(y.Find("PalletPick"));
  ForkEvents events;

  // Drive up to the pallet until it is on the forks.
  Vector2 pedal = y.Centre(Panel("Forward"));
  Input::SimulateTouch(2, TouchPhase::Began, pedal);
  // The cap of 400 steps, 8 s, makes a machine that misses the pallet fail the checks below
  // instead of looping for ever.
  for (int i = 0; i < 400 && !carried->activeSelf(); ++i) y.engine->Step(0.02);
  Input::SimulateTouch(2, TouchPhase::Ended, pedal);
  y.Run(0.5);
  EXPECT_TRUE(carried->activeSelf());
  EXPECT_FALSE(standing) << "the standing pallet went with its point";
  EXPECT_FALSE(pick) << "the pick point is used up";
  EXPECT_EQ(events.picks, 1);

  // Set the machine down so the forks reach into the drop point by the tower.
  GameObject* drop = y.Find("PalletDrop");
  // Looked up before the drop, because the load then leaves its parent and this path no longer
  // leads to it. A plain pointer will do: the load outlives its point.
  GameObject* placed = y.Find("PalletDrop/Load");
  Transform* forks = y.Find("Excavator/Loader/Forks")->transform();
  Vector3 reach = forks->position() - y.vehicle->transform()->position();
  // Subtracting `reach` would put the forks exactly on the point; the further 1.5 back along Z
  // leaves them short of it, so they enter by driving.
  y.vehicle->transform()->SetPosition(drop->transform()->position() - reach + Vector3{0, 0, -1.5f});
  Input::SimulateTouch(2, TouchPhase::Began, pedal);
  for (int i = 0; i < 300 && carried->activeSelf(); ++i) y.engine->Step(0.02);
  Input::SimulateTouch(2, TouchPhase::Ended, pedal);
  y.Run(0.2);
  EXPECT_FALSE(carried->activeSelf());
  EXPECT_TRUE(placed->activeSelf());
  EXPECT_EQ(placed->transform()->parent(), nullptr);
  EXPECT_EQ(events.drops, 1);
  // This is where the drop point's own load stood from the start, not where the forks happened to
  // be when they touched the point.
  EXPECT_LT(Vector3::Distance(placed->transform()->position(), {7, 0.6f, 9}), 1e-3f);
}

}  // namespace
}  // namespace loader_test
