/*
 * Drives the crane's controller and its belt on small hand-built rigs, without loading a scene.
 * One fixture wires an arm, a rope and a hum source to the controller; its tests call the button
 * and slider handlers directly, run frames and read back positions, scales and sounds. The other
 * gives a rigid body a set speed and measures how far the belt's texture moves in one frame. Held
 * buttons and the last pedal stay in force between frames, so the order of calls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/machines/CraneChainMovement.h"
#include "game/machines/CraneController.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace bs;
using game::CraneChainMovement;
using game::CraneController;

class Crane : public test::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because the objects below need its engine.
    test::EngineTest::SetUp();
    body = GameObject::Create("Crane");
    body->AddComponent<AudioSource>()->playOnAwake = false;
    crane = body->AddComponent<CraneController>();
    extender = GameObject::Create("Extender");
    extender->transform()->SetParent(body->transform());
    rope = GameObject::Create("Rope");
    // The rope's length is kept as a negative y scale. The differing x and z values let a test see
    // that a length change leaves both alone.
    rope->transform()->SetLocalScale({0.2f, -1, 0.3f});
    hum = GameObject::Create("ButtonHum");
    auto* humSource = hum->AddComponent<AudioSource>();
    humSource->playOnAwake = false;
    // A looping source never ends by itself, so when a test finds the hum silent, something has
    // stopped it.
    humSource->loop = true;
    humSource->clip = AudioClip::Tone(220, 1);
    crane->extenderArm = extender->transform();
    crane->mainArm = rope->transform();
    crane->craneButtonPressed = hum;
    crane->extensionSound = AudioClip::Tone(440, 0.1f);
  }
  // Only x is the arm's travel. The fixed y and z are checked after each move to show that they
  // are left untouched.
  void PlaceExtender(float x) { extender->transform()->SetLocalPosition({x, 1.5f, 2}); }
  float ExtenderX() const { return extender->transform()->localPosition().x; }
  bool Humming() const { return hum->GetComponent<AudioSource>()->isPlaying(); }

  GameObject *body, *extender, *rope, *hum;
  CraneController* crane;
};

// At 50 frames a second one step is 2 x 0.02 = 0.04 local units.
TEST_F(Crane, ExtenderStopsAtTheFirstFrameThatStartsPastItsEnd) {
  struct Case {
    const char* what;
    bool extend;
    float from;
    int frames;
    float expected;
  };
  // The limit is tested before a step is taken, so the arm can end up to one step beyond it. From
  // -12.5, twelve steps reach -12.02, which is still short of -12, and the thirteenth ends at
  // -11.98. From -94.9 the arm passes -94.94 and -94.98 and stops at -95.02. The ends differ when
  // hit exactly: extending does nothing at -12, while retracting still steps at -95.
  for (Case c : {Case{"extend from -12.5 ends one step past -12", true, -12.5f, 40, -11.98f},
                 Case{"extend at -12 takes no step", true, -12.0f, 5, -12.0f},
                 Case{"retract at -95 takes one more step", false, -95.0f, 5, -95.04f},
                 Case{"retract from -94.9 stops below -95", false, -94.9f, 10, -95.02f}}) {
    SCOPED_TRACE(c.what);
    PlaceExtender(c.from);
    c.extend ? crane->OnExtenderUp(true) : crane->OnExtenderDown(true);
    Frames(c.frames);
    EXPECT_NEAR(ExtenderX(), c.expected, 1e-3);
    EXPECT_EQ(extender->transform()->localPosition().y, 1.5f);
    EXPECT_EQ(extender->transform()->localPosition().z, 2.0f);
    // Releases the button so that the next case doesn't start with both directions held.
    c.extend ? crane->OnExtenderUp(false) : crane->OnExtenderDown(false);
  }
}

TEST_F(Crane, ExtenderMovesOnlyWhileItsButtonIsHeldAndSounds) {
  PlaceExtender(-50);
  crane->OnExtenderUp(true);
  Frames(25);  // half a second: one local unit
  EXPECT_NEAR(ExtenderX(), -49, 1e-3);
  EXPECT_TRUE(body->GetComponent<AudioSource>()->isPlaying());
  crane->OnExtenderUp(false);
  Frames(25);
  EXPECT_NEAR(ExtenderX(), -49, 1e-3);
  crane->OnExtenderDown(true);
  Frames(50);
  // Fifty frames of 0.04 make two units, from -49 to -51.
  EXPECT_NEAR(ExtenderX(), -51, 1e-3);
}

TEST_F(Crane, ExtensionSoundPlaysOnWhileMovingWithoutPilingUpVoices) {
  auto& audio = engine->GetSystem<AudioSystem>();
  // The half-second clip replaces the fixture's short one so that the starts are easy to count:
  // two seconds hold four of them, where a start on every frame would give 100. The arm only gets
  // from -50 to -46 in that time, so it never reaches its end.
  crane->extensionSound = AudioClip::Tone(440, 0.5f);
  PlaceExtender(-50);
  crane->OnExtenderUp(true);
  Frames(100);  // two seconds of movement: four half-second sounds back to back
  EXPECT_EQ(audio.PlayCount(crane->extensionSound), 4);
  EXPECT_LE(audio.activeVoiceCount(), 2);
  crane->OnExtenderUp(false);
  PlaceExtender(-11);  // past the far end: holding extend moves nothing and stays quiet
  crane->OnExtenderUp(true);
  Frames(50);
  EXPECT_EQ(audio.PlayCount(crane->extensionSound), 4);
}

TEST_F(Crane, RopeLengthFollowsTheSliderAsANegativeScale) {
  GameObject* ui = GameObject::Create("RopeSlider");
  auto* slider = ui->AddComponent<Slider>();
  slider->minValue = 1;
  slider->maxValue = 6;
  crane->ropeLength = slider;
  slider->value = 3;
  // The handler is called by hand after each change, as nothing in this rig connects it to the
  // slider.
  crane->RopeLengthChange();
  EXPECT_EQ(rope->transform()->localScale(), (Vector3{0.2f, -3, 0.3f}));
  slider->value = 5.5f;
  crane->RopeLengthChange();
  EXPECT_EQ(rope->transform()->localScale(), (Vector3{0.2f, -5.5f, 0.3f}));
}

// Both down buttons share one hum source and no count is kept of how many are held, so the first
// release silences it. The held flags are separate from the sound: retract still reads as held
// after the hum has gone.
TEST_F(Crane, ReleasingEitherHumButtonStopsTheHum) {
  crane->OnExtenderDown(true);
  EXPECT_TRUE(Humming());
  crane->OnArmControllDown(true);  // already humming: not restarted, still on
  EXPECT_TRUE(Humming());
  crane->OnArmControllDown(false);
  EXPECT_FALSE(Humming()) << "the arm button's release stops it although retract is held";
  EXPECT_TRUE(crane->minusExtend());
  EXPECT_FALSE(crane->downArm());
  crane->OnExtenderDown(false);
  EXPECT_FALSE(crane->minusExtend());

  // The up buttons record their state and make no sound.
  crane->OnExtenderUp(true);
  crane->OnArmControllUp(true);
  EXPECT_FALSE(Humming());
  EXPECT_TRUE(crane->isUpArm);
}

class Belt : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    body = GameObject::Create("Crane");
    rb = body->AddComponent<Rigidbody>();
    // Without gravity the velocity stays as Scroll sets it, so the expected squares hold.
    rb->useGravity = false;
    chain = body->AddComponent<CraneChainMovement>();
    GameObject* belt = GameObject::Create("Belt");
    belt->AddComponent<MeshFilter>();
    renderer = belt->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>());
    // The y offset starts away from zero so that a test can see scrolling set it to 0.
    renderer->material()->mainTextureOffset = {0.5f, 0.7f};
    chain->beltMesh = renderer;
    chain->textureChangeSpeed = 0.01f;
  }
  // Sets the body's speed and runs one frame; returns how far the texture moved.
  float Scroll(float speed) {
    // Returns the difference over one frame, so a check doesn't depend on how far earlier calls
    // have scrolled the texture.
    rb->SetVelocity({0, 0, speed});
    float before = renderer->material()->mainTextureOffset.x;
    Frame();
    return renderer->material()->mainTextureOffset.x - before;
  }
  GameObject* body;
  Rigidbody* rb;
  CraneChainMovement* chain;
  MeshRenderer* renderer;
};

TEST_F(Belt, ScrollsInTheSenseOfTheLastPedalAtASpeedFromTheSquaredSpeed) {
  // Has to come before any pedal call, because a pressed pedal's sense is kept from then on.
  EXPECT_EQ(Scroll(3), 0.0f) << "no pedal pressed yet";
  chain->AccelatorDown();
  // Reverse pedal, but rolling forward: still the reverse sense, 0.01 x 9 per frame.
  EXPECT_NEAR(Scroll(3), 0.09f, 1e-4);
  EXPECT_EQ(renderer->material()->mainTextureOffset.y, 0.0f);
  chain->AccelatorOff();
  EXPECT_NEAR(Scroll(2), 0.04f, 1e-4) << "letting go keeps the last sense";
  chain->AccelatorUp();
  // The size is 0.01 x 2 x 2 = 0.04, and the sign comes from the pedal alone, since the body's
  // velocity is the same as in the check before.
  EXPECT_NEAR(Scroll(2), -0.04f, 1e-4);
  EXPECT_EQ(Scroll(0.7f), 0.0f) << "0.49 is below the squared-speed threshold";
}

}  // namespace
