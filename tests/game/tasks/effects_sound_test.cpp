/*
 * Checks how the effects and sound managers start, restart, move and stop what they are handed, on
 * a bare engine without the task fixture. An effect is passed as a handle that the manager may
 * replace: the first play puts a live copy in place of the template, and later plays reuse that
 * copy. The tests therefore compare pointers, count the particle systems in the scene and read the
 * playback time to tell a restart from a mere move. Both managers become reachable through
 * Instance() once a frame has run, but their own methods already work before that.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "game/tasks/EffectsManager.h"
#include "game/tasks/SoundManager.h"

using namespace game;

namespace {

using namespace bs;

// The engine is the first member because the initializers below it create game objects. Being
// first, it is also destroyed last.
struct EffectsScene {
  Engine engine;
  EffectsManager* effects = GameObject::Create("EffectsManager")->AddComponent<EffectsManager>();
  GameObject* dust = GameObject::Create("DrillDust");
  ParticleSystem* dustTemplate = dust->AddComponent<ParticleSystem>();
  EffectsScene() {
    Engine::Get().GetSystem<RenderSystem>();  // particles simulate with the null backend
    dustTemplate->loop = true;
    dustTemplate->playOnAwake = false;
    dust->SetActive(false);  // a template: not live in the scene
    effects->drillEffect = dustTemplate;
  }
  // Passing true counts inactive objects too. The hidden template alone gives 1, and template plus
  // live copy gives 2.
  int particleSystems() const {
    return static_cast<int>(FindObjectsOfType<ParticleSystem>(true).size());
  }
};

TEST(EffectsManager, RegistersItselfOnStart) {
  EffectsScene s;
  // Adding the component is not enough to register it; this happens in the first frame, so code
  // that runs earlier must expect null.
  EXPECT_EQ(EffectsManager::Instance(), nullptr);
  s.engine.RunFrames(1);
  EXPECT_EQ(EffectsManager::Instance(), s.effects);
}

TEST(EffectsManager, LoopingDustIsCopiedOnceThenFollowsThePointWithoutRestarting) {
  EffectsScene s;
  s.engine.RunFrames(1);
  EXPECT_EQ(s.particleSystems(), 1);
  // The manager's own handle goes in and comes back pointing at the copy. Passing a temporary
  // handle instead would lose the copy, and the next call would have only the template to start
  // from.
  s.effects->PlayEffectLoop(s.effects->drillEffect, {1, 2, 3});
  ParticleSystem* live = s.effects->drillEffect.Get();
  ASSERT_NE(live, nullptr);
  EXPECT_NE(live, s.dustTemplate);
  EXPECT_TRUE(live->gameObject()->activeInHierarchy());
  EXPECT_TRUE(live->isPlaying());
  EXPECT_EQ(live->transform()->position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(s.particleSystems(), 2);
  EXPECT_FALSE(s.dust->activeSelf());  // the template stays a template

  // Gives the effect a running time to compare with. The loop call must not set it back, while
  // PlayEffect further down must.
  s.engine.RunSeconds(0.5);
  float running = live->time();
  ASSERT_GT(running, 0.3f);
  s.effects->PlayEffectLoop(s.effects->drillEffect, {4, 5, 6});
  EXPECT_EQ(s.effects->drillEffect.Get(), live);
  EXPECT_EQ(s.particleSystems(), 2);
  EXPECT_EQ(live->transform()->position(), (Vector3{4, 5, 6}));
  EXPECT_GE(live->time(), running);  // moved, not restarted

  s.effects->PlayEffect(s.effects->drillEffect, {0, 0, 0});
  EXPECT_EQ(s.effects->drillEffect.Get(), live);
  EXPECT_LT(live->time(), running);  // restarted
  EXPECT_TRUE(live->isPlaying());
}

TEST(EffectsManager, TurnsTheEffectAlongTheGivenDirection) {
  EffectsScene s;
  // The third argument is the direction the effect faces. The call comes before any frame has run,
  // so the copy has to be made and turned right away.
  s.effects->PlayEffect(s.effects->drillEffect, {0, 1, 0}, {1, 0, 0});
  Vector3 f = s.effects->drillEffect->transform()->forward();
  EXPECT_NEAR(f.x, 1, 1e-4);
  EXPECT_NEAR(f.y, 0, 1e-4);
  EXPECT_NEAR(f.z, 0, 1e-4);
}

TEST(EffectsManager, StopStopsAPlayingEffectAndLeavesAStoppedOneAlone) {
  EffectsScene s;
  s.effects->PlayEffectLoop(s.effects->drillEffect, {0, 0, 0});
  ParticleSystem* live = s.effects->drillEffect.Get();
  s.effects->StopEffect(s.effects->drillEffect);
  // Stopping ends the emission at once, but isPlaying stays a separate question until the
  // particles already in the air have died.
  EXPECT_FALSE(live->isEmitting());
  s.engine.RunSeconds(6);  // the last particles die out
  EXPECT_FALSE(live->isPlaying());
  s.effects->StopEffect(s.effects->drillEffect);
  EXPECT_FALSE(live->isPlaying());
  // The stopped copy stays in the handle, ready for the next play, and is neither destroyed nor
  // replaced by a further one.
  EXPECT_EQ(s.effects->drillEffect.Get(), live);
  EXPECT_EQ(s.particleSystems(), 2);
}

TEST(EffectsManager, AnEmptyOrDestroyedEffectIsIgnoredAndLeavesTheOthersAlone) {
  EffectsScene s;
  s.engine.RunFrames(1);
  // A live dust that must play on whatever is asked of the other handles.
  s.effects->PlayEffectLoop(s.effects->drillEffect, {0, 0, 0});
  ParticleSystem* live = s.effects->drillEffect.Get();
  ASSERT_NE(live, nullptr);
  // A handle to an effect the level has destroyed reads empty, like one never set.
  EffectsManager::Effect gone = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
  Destroy(gone->gameObject());
  // Destroyed objects leave with the frame; after it the handle reads empty, which the loop below
  // relies on.
  s.engine.RunFrames(1);
  ASSERT_FALSE(gone);
  const int before = s.particleSystems();
  // Runs the same calls on a handle whose effect was destroyed and on one never set. The second is
  // allocated here and deleted at the end of its turn; the first lives on the stack.
  for (EffectsManager::Effect* e : {&gone, new EffectsManager::Effect()}) {
    s.effects->PlayEffect(*e, {0, 0, 0});
    s.effects->PlayEffect(*e, {0, 0, 0}, {1, 0, 0});
    s.effects->PlayEffectLoop(*e, {0, 0, 0});
    s.effects->PlayEffectLoop(*e, {0, 0, 0}, {0, 1, 0});
    s.effects->StopEffect(*e);
    EXPECT_FALSE(*e);  // nothing was made up for it
    if (e != &gone) delete e;
  }
  EXPECT_EQ(s.particleSystems(), before);
  EXPECT_EQ(s.effects->drillEffect.Get(), live);
  EXPECT_TRUE(live->isPlaying());
  EXPECT_TRUE(live->isEmitting());
}

struct SoundScene {
  Engine engine;
  SoundManager* sounds = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  AudioSource* blast = GameObject::Create("Blast")->AddComponent<AudioSource>();
  SoundScene() {
    blast->playOnAwake = false;
    // Two seconds of tone, so the source is still in the middle of its clip when the test plays it
    // again after one second.
    blast->SetClip(AudioClip::Tone(440, 2.0f));
    sounds->Blast = blast;
  }
};

TEST(SoundManager, PlayStartsFromTheBeginningEvenWhenPlaying) {
  SoundScene s;
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  s.engine.RunFrames(1);
  EXPECT_EQ(SoundManager::Instance(), s.sounds);
  s.sounds->PlayEffect(s.blast);
  EXPECT_TRUE(s.blast->isPlaying());
  s.engine.RunSeconds(1.0);
  ASSERT_GT(s.blast->time(), 0.8f);
  s.sounds->PlayEffect(s.blast);
  EXPECT_TRUE(s.blast->isPlaying());
  // The time has dropped from over 0.8 s to nearly 0 without a stop in between, so playing an
  // active source rewinds it.
  EXPECT_LT(s.blast->time(), 0.1f);
}

TEST(SoundManager, StopStopsAndAStoppedSourceStaysStopped) {
  SoundScene s;
  s.sounds->PlayEffect(s.blast);
  s.sounds->StopEffect(s.sounds->Blast);
  EXPECT_FALSE(s.blast->isPlaying());
  s.sounds->StopEffect(s.sounds->Blast);
  EXPECT_FALSE(s.blast->isPlaying());
  // Neither an empty handle nor a null source may bring the manager down. There is no result to
  // compare, so returning is the whole check.
  bs::Handle<AudioSource> none;
  s.sounds->StopEffect(none);
  s.sounds->PlayEffect(nullptr);
}

}  // namespace
