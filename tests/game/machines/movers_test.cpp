/*
 * Small scenes built in code check the machine scripts one at a time, without loading a level.
 * Each test creates bare objects, adds the script under test, feeds it virtual buttons, keys,
 * mouse clicks or direct calls, and runs frames before it reads transforms, flags or active
 * states. Frames last 0.02 s, so frame counts stand for times and the expected angles and delays
 * follow from them. GameManager and the two input classes hold state shared by the whole program,
 * which is why the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ScreenFader.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/machines/Cabin.h"
#include "game/machines/FrontArrow.h"
#include "game/machines/MoveMachine.h"
#include "game/machines/MoveManager.h"
#include "game/machines/MoveObject.h"
#include "game/machines/Player.h"
#include "game/machines/Testing.h"
#include "game/machines/VehicleChainRotation.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace bs;
using game::GameManager;

// Resets the shared game and input state once the base fixture is up, and clears the inputs again
// before the base takes the engine down. A button left pressed by one test would otherwise drive
// the machine of the next.
class Movers : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    GameManager::ResetForTests();
    Input::ResetInputAxes();
    VirtualInput::Reset();
  }
  void TearDown() override {
    VirtualInput::Reset();
    Input::ResetInputAxes();
    test::EngineTest::TearDown();
  }
};

// --- MoveMachine ----------------------------------------------------------------------------

// The floor grinder on its pad: the model's front (where the driver looks) is its local -Z.
struct Grinder {
  // The initialisers run in declaration order, so go must stay first because the other two add
  // their components to it. The struct has no destructor: the object stays in the scene until a
  // test destroys it.
  GameObject* go = GameObject::Create("Floor_Grinder");
  Rigidbody* rb = go->AddComponent<Rigidbody>();
  game::MoveMachine* mover = go->AddComponent<game::MoveMachine>();
  Grinder() {
    // There is no ground under the grinder in these tests, so gravity would make it fall.
    rb->useGravity = false;
    mover->speed = 100;
  }
  Vector3 front() const { return -go->transform()->forward(); }
};

// The driver's left in our left-handed, Y-up frame: up x front points to the right.
Vector3 DriversLeft(const Vector3& front) {
  // With the front at (0, 0, 1), up x front is (1, 0, 0), the right-hand side; the minus sign
  // turns it into the left.
  return -Vector3::Cross(Vector3::up(), front);
}

// The two sides have different rates, 25 and 15 degrees a second, so a test of one direction would
// not cover the other.
TEST_F(Movers, LeftAndRightArrowsTurnTowardsTheDriversOwnSides) {
  struct Case {
    const char* button;
    float side;  // +1: the front swings to the driver's left
    float ratePerSecond;
  };
  for (Case c : {Case{"Left", 1, 25}, Case{"Right", -1, 15}}) {
    SCOPED_TRACE(c.button);
    Grinder g;
    // Starting at 40 degrees shows that the turn is judged against the machine's own heading and
    // not the world axes.
    g.go->transform()->SetRotation(Quaternion::Euler(0, 40, 0));
    const Vector3 front0 = g.front();
    VirtualInput::SetButtonDown(c.button);
    Frames(50);  // one second of turning
    VirtualInput::SetButtonUp(c.button);
    const Vector3 front1 = g.front();
    // The dot product is the sine of the turn towards the driver's left: about 0.42 for 25 degrees
    // and -0.26 for 15 degrees the other way. Multiplying by side makes both positive, so one
    // limit serves both cases.
    EXPECT_GT(c.side * Vector3::Dot(front1 - front0, DriversLeft(front0)), 0.1f);
    EXPECT_NEAR(Vector3::Angle(front0, front1), c.ratePerSecond, 0.5f);
    EXPECT_NEAR(g.front().y, 0, 1e-4) << "the machine stays level";
    Destroy(g.go);
    // Runs a frame after Destroy, before the next case builds a grinder of its own.
    Frame();
  }
}

TEST_F(Movers, ForwardWithLeftDrivesTheFrontWayWhileTurningLeft) {
  Grinder g;
  const Vector3 front0 = g.front();
  VirtualInput::SetButtonDown("Forward");
  VirtualInput::SetButtonDown("Left");
  Frames(30);
  // The grinder was created at the origin, so its position can be read directly as the distance
  // moved.
  const Vector3 moved = g.go->transform()->position();
  EXPECT_GT(Vector3::Dot(moved, front0), 0.01f) << "it drives towards its -Z front";
  EXPECT_GT(Vector3::Dot(g.front(), DriversLeft(front0)), 0.05f);
  VirtualInput::SetButtonUp("Forward");
  VirtualInput::SetButtonUp("Left");
  VirtualInput::SetButtonDown("Reverse");
  // Speed left over from driving forward would otherwise count against the short reverse run
  // measured next.
  g.rb->SetVelocity({});
  const Vector3 at = g.go->transform()->position();
  Frames(10);
  // Measured against the present front, since the machine has turned since front0 was taken.
  EXPECT_LT(Vector3::Dot(g.go->transform()->position() - at, g.front()), -0.001f);
}

// --- VehicleChainRotation -------------------------------------------------------------------

TEST_F(Movers, PedalsSetTheTrackFlagsAndReleaseKeepsTheSense) {
  GameObject* go = GameObject::Create("Tracks");
  auto* pedals = go->AddComponent<game::VehicleChainRotation>();
  GameManager& gm = GameManager::Instance();
  pedals->BackWardDown();
  EXPECT_TRUE(gm.buttonPressedStatus && gm.textureMoveBackWord && !gm.textureMoveForward);
  pedals->BackWardUp();
  EXPECT_FALSE(gm.buttonPressedStatus);
  // Releasing a pedal drops only the pressed flag. The direction flag stays until the opposite
  // pedal is pressed, so readers must check buttonPressedStatus to know whether a pedal is held.
  EXPECT_TRUE(gm.textureMoveBackWord);
  pedals->ForwardDown();
  EXPECT_TRUE(gm.buttonPressedStatus && gm.textureMoveForward && !gm.textureMoveBackWord);
  pedals->ForwardUp();
  EXPECT_FALSE(gm.buttonPressedStatus);
  EXPECT_TRUE(gm.textureMoveForward);
}

// --- Cabin ----------------------------------------------------------------------------------

TEST_F(Movers, CabinDoorPressedTwiceSwingsBackBeforeFinishing) {
  GameObject* cab = GameObject::Create("Cabin");
  GameObject* door = GameObject::Create("DoorLeft");
  door->transform()->SetParent(cab->transform());
  // The closed angle is 10 and not 0, which shows that the swing is added to the door's starting
  // pose: 10 + 80 gives the 90 expected when it is open.
  door->transform()->SetLocalRotation(Quaternion::Euler(0, 10, 0));
  auto* c = cab->AddComponent<game::Cabin>();
  c->Door_Left = door->transform();
  c->keyLeftDoor = KeyCode::Q;
  c->angelFB_LeftDoor = 80;
  Frame();
  auto press = [&] {
    // The key is down for one frame and then let go. Without the release the next call would not
    // be a new press, and the door would not be told to turn back.
    Input::SimulateKey(KeyCode::Q, true);
    Frame();
    Input::SimulateKey(KeyCode::Q, false);
  };
  press();
  Frames(4);
  const float part = door->transform()->localEulerAngles().y;
  EXPECT_GT(part, 20);
  EXPECT_LT(part, 85) << "still swinging open";
  press();
  // Three seconds, long enough for the swing to finish, so the angle is read at rest.
  Frames(150);
  EXPECT_NEAR(door->transform()->localEulerAngles().y, 10, 0.5f) << "back to where it began";
  press();
  Frames(150);
  EXPECT_NEAR(door->transform()->localEulerAngles().y, 90, 0.5f) << "third press opens again";
}

// --- FrontArrow -----------------------------------------------------------------------------

TEST_F(Movers, FrontPlateRefusesAStepThatWouldLeaveItsLimits) {
  GameObject* front = GameObject::Create("FrontArm");
  GameObject* plate = GameObject::Create("Plate");
  plate->transform()->SetLocalEulerAngles({5, 0, 0});
  auto* f = front->AddComponent<game::FrontArrow>();
  f->plate = plate->transform();
  f->KeyAB2 = KeyCode::LeftControl;
  f->KeyFOR2 = KeyCode::I;
  f->KeyBAK2 = KeyCode::K;
  f->plateSpeed = 100;    // 2 degrees a frame
  f->minPlateAngle = 10;  // given the wrong way round: swapped on the first frame
  f->maxPlateAngle = 0;
  Frame();
  Input::SimulateKey(KeyCode::LeftControl, true);
  Input::SimulateKey(KeyCode::I, true);
  Frames(10);
  EXPECT_NEAR(f->plateAngle(), 9, 1e-3) << "5, 7, 9; 11 would leave the limits";
  EXPECT_NEAR(plate->transform()->localEulerAngles().x, 9, 1e-3);
  Input::SimulateKey(KeyCode::I, false);
  Input::SimulateKey(KeyCode::K, true);
  Frames(10);
  // From 9 the steps are 7, 5, 3 and 1. The next would be -1, below the limit of 0, so it is
  // refused whole and the plate stops at 1 without being clamped to 0.
  EXPECT_NEAR(f->plateAngle(), 1, 1e-3);
  Input::SimulateKey(KeyCode::K, false);
  Input::SimulateKey(KeyCode::LeftControl, false);
  Frame();
}

TEST_F(Movers, FrontPistonsFaceEachOtherAfterTheFrame) {
  GameObject* front = GameObject::Create("FrontArm");
  GameObject* a = GameObject::Create("Pis1T");
  GameObject* b = GameObject::Create("Pis2T");
  a->transform()->SetPosition({0, 1, 0});
  // The two points differ on all three axes, by (2, 2, 1), so a correct aim needs both a turn and
  // a tilt.
  b->transform()->SetPosition({2, 3, 1});
  auto* f = front->AddComponent<game::FrontArrow>();
  f->Pis1T = a->transform();
  f->Pis2T = b->transform();
  Frame();
  const Vector3 ab = (b->transform()->position() - a->transform()->position()).normalized();
  // A dot product above 0.999 allows an error of about 2.5 degrees.
  EXPECT_GT(Vector3::Dot(a->transform()->forward(), ab), 0.999f);
  EXPECT_GT(Vector3::Dot(b->transform()->forward(), -ab), 0.999f);
}

// --- Player (guide chain) -------------------------------------------------------------------

struct Chain {
  // Builds a guide chain of n arrows, the main arrow and one parking trigger. Tests set
  // CurrentLevel and any extra fields first, then activate the car and run a frame so that Player
  // starts with everything in place.
  GameObject* car = GameObject::Create("RoadBuilder");
  GameObject* arrow = GameObject::Create("Arrow");
  std::vector<GameObject*> arrows;
  game::Player* player = nullptr;
  GameObject* spot = GameObject::Create("ParkingPoint");
  Collider* spotCollider = spot->AddComponent<BoxCollider>();
  explicit Chain(int n) {
    spotCollider->isTrigger = true;
    // The car is inactive while Player is added and its lists are filled, so the script does not
    // start with an empty chain.
    car->SetActive(false);
    player = car->AddComponent<game::Player>();
    for (int i = 0; i < n; ++i) {
      arrows.push_back(GameObject::Create("Guide" + std::to_string(i)));
      player->arrowPointing.push_back(arrows.back());
    }
    player->arrow = arrow;
  }
  // One digit for each guide in chain order, then the main arrow: "010+" means that only the
  // second guide is on and the main arrow is showing.
  std::string Shown() const {
    std::string s;
    for (GameObject* a : arrows) s += a->activeSelf() ? '1' : '0';
    return s + (arrow->activeSelf() ? "+" : "-");
  }
};

// Five guides in level 2. The first three contacts each pass the light on by one; the fourth hides
// the main arrow and leaves the fifth guide off. The index still goes up to 5 and then stays
// there, even after a sixth contact.
TEST_F(Movers, GuideChainMovesOneArrowPerParkingContact) {
  GameManager::Instance().CurrentLevel = 2;
  Chain c(5);
  c.car->SetActive(true);
  Frame();
  EXPECT_EQ(c.Shown(), "10000+");
  const char* after[] = {"01000+", "00100+", "00010+", "00000-", "00000-", "00000-"};
  for (const char* want : after) {
    c.player->OnTriggerEnter(c.spotCollider);
    EXPECT_EQ(c.Shown(), want);
  }
  EXPECT_EQ(c.player->arrowIndex, 5) << "a contact past the chain's end changes nothing";
}

TEST_F(Movers, GuideChainShowsItsLastArrowOnlyInLevelOne) {
  GameManager::Instance().CurrentLevel = 1;
  Chain c(3);
  c.car->SetActive(true);
  Frame();
  // Contacts are delivered by calling the handler directly, so no physics step is needed and the
  // result can be read at once.
  c.player->OnTriggerEnter(c.spotCollider);
  EXPECT_EQ(c.Shown(), "010+");
  c.player->OnTriggerEnter(c.spotCollider);
  EXPECT_EQ(c.Shown(), "001+") << "elsewhere the main arrow would hide and the last stay off";
}

TEST_F(Movers, GuideChainIgnoresATriggerTaggedParkingPointAndOtherNames) {
  Chain c(4);
  c.car->SetActive(true);
  Frame();
  // The object's name already matches, so the tag alone makes this contact be ignored. The second
  // contact has no such tag but the wrong name.
  c.spot->SetTag("ParkingPoint");
  c.player->OnTriggerEnter(c.spotCollider);
  GameObject* other = GameObject::Create("Checkpoint");
  c.player->OnTriggerEnter(other->AddComponent<BoxCollider>());
  EXPECT_EQ(c.player->arrowIndex, 0);
  EXPECT_EQ(c.Shown(), "1000+");
}

TEST_F(Movers, LevelSixUsesItsOwnChainHidden) {
  GameManager::Instance().CurrentLevel = 6;
  Chain c(2);
  GameObject* six = GameObject::Create("Six0");
  // One arrow here against two in the usual chain, so the size check below tells which list is in
  // use.
  c.player->arrowPointingLevelSix = {six};
  c.car->SetActive(true);
  Frame();
  EXPECT_TRUE(six->activeSelf());
  // Fatal on purpose: the next line indexes the list and needs it to have an element.
  ASSERT_EQ(c.player->arrowPointing.size(), 1u) << "the usual chain is not used in level 6";
  EXPECT_EQ(c.player->arrowPointing[0].Get(), six);
}

// --- Testing (the truck's tipper played backwards) ------------------------------------------

TEST_F(Movers, ReverseTipPlaysTheTruckBackStateFromItsEndBackwards) {
  GameObject* truck = GameObject::Create("Truck");
  GameObject* bed = GameObject::Create("Bed");
  bed->transform()->SetParent(truck->transform());
  auto* anim = truck->AddComponent<Animator>();
  AnimationClip tip;
  tip.length = 1;
  // The bed rises from 0 to 2 in one second. Played at speed -1 from the end, it is at 2 - 2 x 0.5
  // = 1 after the 25 frames run below.
  tip.Add("Bed", AnimProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {0, 2, 0}}});
  anim->AddState("Idle", AnimationClip{});
  anim->AddState("TruckBack", tip);
  // Switched off here so that finding it on after the first frame proves that the script did it.
  anim->SetEnabled(false);
  auto* t = truck->AddComponent<game::Testing>();
  t->truckAnimator = anim;
  Frame();
  EXPECT_TRUE(anim->enabled()) << "switched on at start";
  t->ReverseAnimattion();
  EXPECT_TRUE(log->Contains("Invoked"));
  EXPECT_EQ(anim->speed, -1);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("TruckBack"));
  Frames(25);
  EXPECT_NEAR(bed->transform()->localPosition().y, 1, 0.1f) << "half way back down";
}

// --- Tap to place ---------------------------------------------------------------------------

struct Slabs {
  // The scene for the tap tests. One index ties three objects together: child i of start is the
  // slab to take, child i of placed is the slab to show, and the tap target is named i. Creation
  // order therefore matters, because the children are looked up by position.
  GameObject* cam = GameObject::Create("BlockCamera");
  GameObject* start = GameObject::Create("Start");
  GameObject* placed = GameObject::Create("Placed");
  GameObject* mover = GameObject::Create("Mover");
  GameObject* manager = GameObject::Create("Taps");
  GameObject* copy = GameObject::Create("SlabTemplate");
  std::vector<GameObject*> tap;  // the tap targets, named by index
  game::MoveObject* move = mover->AddComponent<game::MoveObject>();
  Slabs() {
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    manager->AddComponent<game::MoveManager>();
    copy->AddComponent<MeshFilter>();  // what the moving copies are counted by
    // Far below the tap targets, so the template does not stand among them.
    copy->transform()->SetPosition({0, -50, 0});
    for (int i = 0; i < 2; ++i) {
      GameObject* s = GameObject::Create("Slab" + std::to_string(i));
      s->transform()->SetParent(start->transform());
      GameObject* p = GameObject::Create("Final" + std::to_string(i));
      p->transform()->SetParent(placed->transform());
      p->SetActive(false);
      GameObject* t = GameObject::Create(std::to_string(i));
      t->SetTag("Paste");
      t->AddComponent<BoxCollider>();
      // The two targets lie at x -1.5 and 1.5, well apart, so a click at the centre of one cannot
      // hit the other.
      t->transform()->SetPosition({i * 3.0f - 1.5f, 0, 0});
      tap.push_back(t);
    }
    move->currentObject = start->transform();
    move->desinatedPos = placed->transform();
    move->animatedObj = copy;
  }
  // Projects the target through the main camera and presses the mouse there. The button stays down
  // until Release, and a frame must run in between for the press to be noticed.
  void Tap(GameObject* t) {
    Vector3 p = Camera::main()->WorldToScreenPoint(t->transform()->position());
    Input::SimulateMouseMove({p.x, p.y});
    Input::SimulateMouseButton(0, true);
  }
  void Release() { Input::SimulateMouseButton(0, false); }
  bool PlacedShown(int i) const {
    return placed->transform()->GetChild(i)->gameObject()->activeSelf();
  }
  // Copies in the scene besides the template itself.
  static int MovingCopies() { return static_cast<int>(FindObjectsOfType<MeshFilter>().size()) - 1; }
};

TEST_F(Movers, TappedSlabHidesAtOnceAndIsPlacedAfterTheMoveAndFade) {
  GameManager::Instance().Objectives = 2;
  Slabs s;
  Frame();
  s.Tap(s.tap[1]);
  Frame();
  s.Release();
  EXPECT_FALSE(s.tap[1]->activeSelf());
  EXPECT_TRUE(s.tap[0]->activeSelf());
  EXPECT_FALSE(s.start->transform()->GetChild(1)->gameObject()->activeSelf());
  EXPECT_EQ(s.MovingCopies(), 1) << "a moving copy stands in for the slab";
  // With the frame of the tap this comes just short of the 2.75 s at which the slab is placed;
  // five more frames take it past.
  Frames(135);  // 2.7 s
  EXPECT_FALSE(s.PlacedShown(1));
  Frames(5);  // past 2.75 s: 1.75 s of move and 1 s of fade
  EXPECT_TRUE(s.PlacedShown(1));
  EXPECT_FALSE(s.PlacedShown(0));
  EXPECT_EQ(s.MovingCopies(), 0);
  // Placing the slab and reporting it are separate steps a second apart, so the count has not
  // dropped yet.
  EXPECT_EQ(GameManager::Instance().Objectives, 2);
  Frames(50);
  EXPECT_EQ(GameManager::Instance().Objectives, 1) << "reported 3.75 s after the tap";
}

TEST_F(Movers, TwoSlabsTappedDuringOneMoveBothArriveAndLeaveNoCopyBehind) {
  GameManager::Instance().Objectives = 2;
  Slabs s;
  Frame();
  s.Tap(s.tap[0]);
  Frame();
  s.Release();
  // Half a second after the first tap, well inside its 1.75 s move, so the two moves overlap and
  // must not share a copy.
  Frames(25);
  s.Tap(s.tap[1]);
  Frame();
  s.Release();
  Frames(250);
  EXPECT_TRUE(s.PlacedShown(0));
  EXPECT_TRUE(s.PlacedShown(1));
  EXPECT_EQ(s.MovingCopies(), 0) << "each move takes its own copy away";
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
}

TEST_F(Movers, ASlabNotNamedByItsIndexIsLeftAlone) {
  GameManager::Instance().Objectives = 1;
  Slabs s;
  // Renamed before the first frame, so the script never sees this target under a numeric name.
  s.tap[0]->SetName("Slab zero");
  Frame();
  s.Tap(s.tap[0]);
  Frame();
  s.Release();
  // Four seconds, longer than the 3.75 s a successful tap needs to report, so an unchanged count
  // means that nothing was started.
  Frames(200);
  EXPECT_TRUE(s.tap[0]->activeSelf());
  EXPECT_TRUE(s.start->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(GameManager::Instance().Objectives, 1);
  EXPECT_TRUE(log->Contains("not named by its index"));
}

}  // namespace
