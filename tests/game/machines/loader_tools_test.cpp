// The loader's tools: the arm's bucket scooping and tipping, the tree grab's cut and the loader
// bucket, each held to its animation, with the machine held and the panel hidden meanwhile.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/PlayerCanvas.h"
#include "game/machines/FrontBucket.h"
#include "game/machines/RearBucket.h"
#include "game/machines/Ticks.h"
#include "tests/game/machines/loader_fixture.h"

namespace loader_test {
namespace {

// A stand-in for a dirt pile: all the bucket needs is its scoop count.
class StandInPile : public Behaviour {
  // Attached to a scene object like a real pile, because the scoop calls take a component and not
  // a bare counter.
  BS_COMPONENT(StandInPile)

 public:
  // Goes up by one when a rear scoop finishes, not when it starts. The loader bucket leaves it at
  // 0.
  int pickedPile = 0;
};

// Counts how often each tool event is raised while it lives.
struct EventCounts {
  // The handlers hold the address of this object, so it must not be copied or moved while they are
  // registered.
  int picks = 0, drops = 0, trees = 0;
  StaticEvent::Token a, b, c;
  EventCounts() {
    a = RearBucket::OnBucketPick.Add([this] { ++picks; });
    b = RearBucket::OnBucketDrop.Add([this] { ++drops; });
    c = Ticks::OnTreePick.Add([this] { ++trees; });
  }
  // The events are static and outlive the test. A handler left behind would write into a destroyed
  // object when the next test raises the event.
  ~EventCounts() {
    RearBucket::OnBucketPick.Remove(a);
    RearBucket::OnBucketDrop.Remove(b);
    Ticks::OnTreePick.Remove(c);
  }
};

// The loader, free to roll, with an arm animator whose states last one second, and the
// player's panel.
struct Tools : Loader {
  // As the last member, events is destroyed before the base fixture, so nothing raised while the
  // scene is torn down is counted.
  Animator* anim = nullptr;
  CanvasGroup* panel = nullptr;
  EventCounts events;

  Tools() {
    // The body starts free, so a test that finds it kinematic knows the tool did it.
    body->isKinematic = false;
    anim = Child(root, "Arm")->AddComponent<Animator>();
    // The names must match the states the tools play. With clips of length 1, seconds equal the
    // share of the animation done: 0.6 s is 60 percent, past the half way point where loads appear
    // or vanish.
    for (const char* s : {"Idle", "Pick", "Drop", "Cutter"}) {
      AnimationClip clip;
      clip.length = 1;
      anim->AddState(s, clip);
    }
    // Switched off at the start so the tests can see a tool turn it on for its animation and off
    // again afterwards.
    anim->SetEnabled(false);
    GameObject* canvas = GameObject::Create("PlayerCanvas");
    panel = Child(canvas, "Controls")->AddComponent<CanvasGroup>();
    canvas->AddComponent<PlayerCanvas>()->playerUICanvasGroup = panel;
  }
  // Not simply the opposite of panelHidden: a panel that is half faded, or visible but dead to
  // touch, satisfies neither, so a half-done change fails both checks.
  bool panelShown() const { return panel->alpha == 1 && panel->interactable; }
  bool panelHidden() const { return panel->alpha == 0 && !panel->interactable; }
  std::string state() const { return anim->GetCurrentAnimatorStateInfo(0).name; }
};

struct BucketTools : Tools {
  RearBucket* bucket = nullptr;
  GameObject* load = nullptr;
  ParticleSystem* dirt = nullptr;
  StandInPile* pile = nullptr;

  // The first frame runs only after every reference is set, so whatever the components read on it
  // is already in place. The load starts hidden, so seeing it later is the scoop's doing.
  BucketTools() {
    GameObject* tool = Child(root, "Bucket");
    bucket = tool->AddComponent<RearBucket>();
    bucket->rearArrowAnim = anim;
    load = Child(tool, "Load");
    load->SetActive(false);
    bucket->DirtPile = load;
    dirt = Child(tool, "Dirt")->AddComponent<ParticleSystem>();
    // Neither starting by itself nor looping, so the effect found playing later can only have been
    // started by the tip.
    dirt->playOnAwake = false;
    dirt->loop = false;
    bucket->dirt = dirt;
    input->rearMachines.push_back(bucket);
    pile = GameObject::Create("Pile")->AddComponent<StandInPile>();
    Frame();
  }
};

TEST(LoaderTools, ARearScoopThenTipFollowTheirAnimationsWithTheMachineHeld) {
  BucketTools t;
  // Given a speed first, so that the zero velocity below proves the scoop stopped the machine.
  t.body->SetVelocity({2, 0, 0});
  t.bucket->RearBucketPick(t.pile);
  EXPECT_TRUE(t.bucket->picked) << "full from the start of the scoop";
  EXPECT_EQ(t.body->velocity(), Vector3::zero());
  EXPECT_TRUE(t.body->isKinematic) << "held still while the arm works";
  EXPECT_TRUE(t.panelHidden());
  EXPECT_TRUE(t.anim->enabled());
  EXPECT_EQ(t.state(), "Pick");

  // The three runs of 0.4, 0.2 and 0.4 s look at the clip at 40, 60 and 100 percent: before the
  // load shows, after it shows, and when the count, the event and the release are due together.
  t.engine.RunSeconds(0.4, 50);
  EXPECT_FALSE(t.load->activeSelf()) << "the load shows only past half way";
  t.engine.RunSeconds(0.2, 50);
  EXPECT_TRUE(t.load->activeSelf());
  EXPECT_EQ(t.events.picks, 0);
  EXPECT_EQ(t.pile->pickedPile, 0);
  EXPECT_TRUE(t.panelHidden());

  t.engine.RunSeconds(0.4, 50);
  EXPECT_EQ(t.events.picks, 1);
  EXPECT_EQ(t.pile->pickedPile, 1);
  EXPECT_TRUE(t.panelShown());
  EXPECT_FALSE(t.anim->enabled());
  EXPECT_FALSE(t.body->isKinematic) << "let go when the scoop is done";

  // Full: a second scoop is ignored.
  t.bucket->RearBucketPick(t.pile);
  // Longer than the one-second clip, so a scoop wrongly started would have finished and raised the
  // count to 2 by now.
  t.engine.RunSeconds(1.2, 50);
  EXPECT_EQ(t.events.picks, 1);
  EXPECT_EQ(t.pile->pickedPile, 1);
  EXPECT_TRUE(t.panelShown());

  t.body->SetVelocity({0, 0, 3});
  // The two signs of a full bucket part here: picked clears as the tip starts, while the load
  // stays visible until half way.
  t.bucket->RearBucketDrop();
  EXPECT_FALSE(t.bucket->picked);
  EXPECT_TRUE(t.dirt->isPlaying()) << "earth falls as the tip starts";
  EXPECT_EQ(t.body->velocity(), Vector3::zero());
  EXPECT_EQ(t.state(), "Drop");
  EXPECT_TRUE(t.panelHidden());
  t.engine.RunSeconds(0.4, 50);
  EXPECT_TRUE(t.load->activeSelf());
  t.engine.RunSeconds(0.2, 50);
  EXPECT_FALSE(t.load->activeSelf());
  EXPECT_EQ(t.events.drops, 0);
  t.engine.RunSeconds(0.4, 50);
  EXPECT_EQ(t.events.drops, 1);
  EXPECT_TRUE(t.panelShown());
  EXPECT_FALSE(t.body->isKinematic);

  // Empty: a second tip is ignored.
  t.bucket->RearBucketDrop();
  t.engine.RunSeconds(1.2, 50);
  EXPECT_EQ(t.events.drops, 1);
  EXPECT_EQ(t.events.picks, 1);
}

// Letting go after a scoop has to restore the state found at its start; simply clearing
// isKinematic would set a parked machine rolling. The scoop is also made without a pile, and its
// event must still come.
TEST(LoaderTools, AMachineThatWasAlreadyHeldStaysHeldAfterAScoop) {
  BucketTools t;
  t.body->isKinematic = true;  // parked for good by a parking point
  t.bucket->RearBucketPick();
  t.engine.RunSeconds(1.2, 50);
  EXPECT_EQ(t.events.picks, 1);
  EXPECT_TRUE(t.body->isKinematic);
}

TEST(LoaderTools, TakingTheBucketOffMidScoopGivesThePanelAndTheMachineBack) {
  BucketTools t;
  t.bucket->RearBucketPick(t.pile);
  // Stopped at 30 percent, with the panel hidden and the machine held. Switching the tool off must
  // undo both, because the sequence will not reach its own end.
  t.engine.RunSeconds(0.3, 50);
  ASSERT_TRUE(t.panelHidden());
  t.bucket->DeActivate();
  t.Frame();
  EXPECT_TRUE(t.panelShown());
  EXPECT_FALSE(t.body->isKinematic);
  EXPECT_FALSE(t.anim->enabled());
  // A tool that is not on the arm starts nothing.
  t.bucket->RearBucketDrop();
  // A tip that did start would hide the panel and clear picked at once, so these two checks show
  // it was refused. The bucket still counts as full, since picked is set at the start of a scoop.
  EXPECT_TRUE(t.panelShown());
  EXPECT_TRUE(t.bucket->picked);
}

struct CutterTools : Tools {
  Ticks* cutter = nullptr;
  GameObject* tree = nullptr;
  GameObject* felled = nullptr;

  CutterTools() {
    GameObject* tool = Child(root, "Cutter", {0, 2, -5});
    cutter = tool->AddComponent<Ticks>();
    cutter->rearArrowAnim = anim;
    // Set by hand because no button selects the tool here; without it the cutter's tick ignores
    // Jump.
    cutter->isActive = true;
    tree = Child(tool, "GrabbedTree");
    cutter->tree = tree;
    felled = GameObject::Create("FelledTree");
    // The template lies on its side so that the cut test can tell whether a copy keeps this
    // rotation.
    felled->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    felled->SetActive(false);
    cutter->treeTemplate = felled;
    input->rearMachines.push_back(cutter);
    Frame();
  }
  // Counts by name prefix, so a copy whose name has something added still counts. The template
  // itself is left out, and "GrabbedTree" does not match.
  int FelledCopies() const {
    int n = 0;
    for (GameObject* go : engine.AllGameObjects(true))
      if (go != felled && go->name().rfind("FelledTree", 0) == 0) ++n;
    return n;
  }
  // The button is down for exactly one frame. It is released after that frame, so some time must
  // run before the next call for it to count as a new press.
  void Jump() {
    VirtualInput::SetButtonDown("Jump");
    Frame();
    VirtualInput::SetButtonUp("Jump");
  }
};

TEST(LoaderTools, ACutFellsTheTreeWhereTheGrabIs) {
  CutterTools t;
  // The machine is moved away from the origin to show that the tree lands in world space: root
  // (10, 0, 0) plus the tool's offset (0, 2, -5) gives (10, 2, -5).
  t.root->transform()->SetPosition({10, 0, 0});
  t.cutter->RearTreePick();
  EXPECT_TRUE(t.panelHidden());
  EXPECT_EQ(t.state(), "Cutter");
  EXPECT_FALSE(t.body->isKinematic) << "a cut does not hold the machine";
  t.engine.RunSeconds(0.6, 50);
  EXPECT_TRUE(t.cutter->picked) << "grabbed in the second half";
  EXPECT_TRUE(t.tree->activeSelf());
  t.engine.RunSeconds(0.4, 50);
  EXPECT_FALSE(t.cutter->picked);
  EXPECT_FALSE(t.tree->activeSelf());
  EXPECT_TRUE(t.panelShown());
  EXPECT_EQ(t.events.trees, 1);
  ASSERT_EQ(t.FelledCopies(), 1);
  for (GameObject* go : t.engine.AllGameObjects(true)) {
    if (go == t.felled || go->name().rfind("FelledTree", 0) != 0) continue;
    EXPECT_LT(Vector3::Distance(go->transform()->position(), {10, 2, -5}), 1e-4f);
    EXPECT_LT(Quaternion::Angle(go->transform()->rotation(), Quaternion::Euler(0, 0, 90)), 0.01f);
  }
}

TEST(LoaderTools, EveryCutShowsItsTreeInTheJawsNotOnlyTheFirst) {
  CutterTools t;
  for (int cut = 1; cut <= 2; ++cut) {
    t.cutter->RearTreePick();
    t.engine.RunSeconds(0.6, 50);
    EXPECT_TRUE(t.tree->activeSelf()) << "cut " << cut << " holds its tree";
    // Together with the 0.6 s above this makes 1.8 s, well past the clip's end, so each cut is
    // over before the next begins.
    t.engine.RunSeconds(1.2, 50);
    EXPECT_FALSE(t.tree->activeSelf()) << "cut " << cut << " lays its tree down";
  }
  EXPECT_EQ(t.FelledCopies(), 2);
}

TEST(LoaderTools, JumpInTheFirstHalfOfACutStartsASecondOneAndInTheSecondHalfNothing) {
  {
    // Each block builds its own scene and event counts, and drops them before the next block
    // starts.
    CutterTools t;
    t.Jump();
    t.engine.RunSeconds(0.3, 50);
    t.Jump();  // still in the first half: a second cut runs beside the first
    t.engine.RunSeconds(1.5, 50);
    EXPECT_EQ(t.events.trees, 2);
    EXPECT_EQ(t.FelledCopies(), 2);
    EXPECT_TRUE(t.panelShown());
  }
  {
    CutterTools t;
    t.Jump();
    // At 60 percent picked is already true, and that is what turns the second press away; in the
    // block above the press came at about 30 percent, while it was still false.
    t.engine.RunSeconds(0.6, 50);
    ASSERT_TRUE(t.cutter->picked);
    t.Jump();
    t.engine.RunSeconds(1.5, 50);
    EXPECT_EQ(t.events.trees, 1);
    EXPECT_EQ(t.FelledCopies(), 1);
  }
  {
    CutterTools t;
    t.cutter->isActive = false;  // not the current tool: its tick does nothing
    t.Jump();
    t.engine.RunSeconds(1.5, 50);
    EXPECT_EQ(t.events.trees, 0);
  }
}

TEST(LoaderTools, TheGrabsJawTurnsOnItsKeyPairInsideItsLimits) {
  CutterTools t;
  GameObject* jaw = Child(t.cutter->gameObject(), "Jaw");
  t.cutter->target_Ticks = jaw->transform();
  t.cutter->myRotAxis = ArmAxis::ZAxis;
  t.cutter->speed = 50;
  t.cutter->minValue = 0;
  t.cutter->maxValue = 30;
  t.cutter->KeyAB = KeyCode::LeftAlt;
  t.cutter->KeyFOR = KeyCode::N;
  t.cutter->KeyBAK = KeyCode::M;
  t.Frame();
  t.cutter->Tick();  // the handler ticks the current tool; here it is ticked directly
  Input::SimulateKey(KeyCode::LeftAlt, true);
  Input::SimulateKey(KeyCode::N, true);
  t.engine.RunSeconds(1.0, 50);
  // 50 degrees a second for one second would give 50, so the upper limit must stop it at 30.
  EXPECT_FLOAT_EQ(t.cutter->storedAngles().z, 30.0f);
  EXPECT_NEAR(jaw->transform()->localEulerAngles().z, 30.0f, 1e-3f);
  Input::SimulateKey(KeyCode::N, false);
  Input::SimulateKey(KeyCode::M, true);
  t.engine.RunSeconds(0.2, 50);
  // 0.2 s back at 50 degrees a second is 10, so 30 becomes 20. Had the stored angle run on to 50
  // behind the limit, it would read 40 here.
  EXPECT_NEAR(t.cutter->storedAngles().z, 20.0f, 1e-3f);
}

struct LoaderBucketTools : Tools {
  FrontBucket* front = nullptr;
  GameObject* load = nullptr;
  RearArron* arm = nullptr;

  LoaderBucketTools() {
    // The arm is part of this setup only because the loader bucket sounds its hydraulic note
    // through it.
    arm = root->AddComponent<RearArron>();
    GameObject* tool = Child(root, "LoaderBucket", {0, 0.5f, 2});
    front = tool->AddComponent<FrontBucket>();
    front->frontAnim = anim;
    front->soundT = arm;
    load = Child(tool, "Load");
    load->SetActive(false);
    front->DirtPile = load;
    input->fronMachines.push_back(front);
    Frame();
  }
};

TEST(LoaderTools, TheLoaderBucketIsFullOnlyFromHalfWayThroughItsScoop) {
  LoaderBucketTools t;
  StandInPile* pile = GameObject::Create("Pile")->AddComponent<StandInPile>();
  t.body->SetVelocity({0, 0, 2});
  t.front->RearBucketPick(pile);
  // Unlike the rear bucket, this one is not full at the start of the scoop, which is why a second
  // call is still accepted below.
  EXPECT_FALSE(t.front->picked);
  EXPECT_TRUE(t.body->isKinematic);
  EXPECT_EQ(t.state(), "Pick");
  EXPECT_TRUE(t.panelHidden());
  t.engine.RunSeconds(0.3, 50);
  // Still empty in the first half, so another scoop is taken: it restarts the animation and a
  // second sequence follows it.
  t.front->RearBucketPick(pile);
  // 0.6 s have passed since the first call but only 0.3 s since the restart, and the load is still
  // hidden: it follows the animation, not the time since the first call. The next 0.3 s bring the
  // animation to 60 percent.
  t.engine.RunSeconds(0.3, 50);
  EXPECT_FALSE(t.load->activeSelf());
  t.engine.RunSeconds(0.3, 50);
  EXPECT_TRUE(t.front->picked);
  EXPECT_TRUE(t.load->activeSelf());
  t.engine.RunSeconds(0.5, 50);
  EXPECT_TRUE(t.panelShown());
  EXPECT_FALSE(t.body->isKinematic) << "let go once both sequences are over";
  EXPECT_EQ(pile->pickedPile, 0) << "the loader bucket does not count scoops";

  t.front->RearBucketDrop();
  EXPECT_TRUE(t.front->picked) << "still full until half way through the tip";
  t.engine.RunSeconds(0.7, 50);
  EXPECT_FALSE(t.front->picked);
  EXPECT_FALSE(t.load->activeSelf());
  t.engine.RunSeconds(0.5, 50);
  EXPECT_TRUE(t.panelShown());
  EXPECT_FALSE(t.anim->enabled());
}

TEST(LoaderTools, TiltingTheLoaderBucketRaisesTheArmsHydraulicNote) {
  LoaderBucketTools t;
  GameObject* tilt = Child(t.front->gameObject(), "Tilt");
  t.front->target = tilt->transform();
  t.front->speed = 45;
  t.front->minValue = -45;
  t.front->maxValue = 45;
  t.front->KeyAB = KeyCode::RightShift;
  t.front->KeyFOR = KeyCode::Y;
  t.front->KeyBAK = KeyCode::H;
  t.hydraulics->SetPitch(0.9f);
  t.Frame();
  t.arm->Start();  // takes the sound now the test has set it up
  Input::SimulateKey(KeyCode::RightShift, true);
  Input::SimulateKey(KeyCode::H, true);
  // At 45 degrees a second the tilt reaches its limit of -45 after one second, and the key is held
  // for another. The note must still be high then, so it follows the held key, not the movement.
  t.engine.RunSeconds(2.0, 50);
  EXPECT_FLOAT_EQ(t.front->storedAngles().x, -45.0f);
  EXPECT_FLOAT_EQ(t.hydraulics->pitch, 1.14f);
  Input::SimulateKey(KeyCode::H, false);
  t.Frame();
  // Let go, the note settles at 1.0, which is neither the raised pitch nor the 0.9 set before the
  // start.
  EXPECT_FLOAT_EQ(t.hydraulics->pitch, 1.0f);
}

}  // namespace
}  // namespace loader_test
