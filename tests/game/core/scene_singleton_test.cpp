/*
 * Checks how SceneSingleton finds, caches and replaces the one component of a type in a scene,
 * using an empty behaviour as the subject. Find searches the scene, while Claim, Set and Cached
 * work on the remembered instance.
 */
#include "game/core/SceneSingleton.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace game;

namespace {

class Lone : public bs::Behaviour {
  BS_COMPONENT(Lone)
};

using SceneSingletonTest = bs::test::EngineTest;

Lone* Make(const char* name, bool active = true) {
  bs::GameObject* go = bs::GameObject::Create(name);
  // The object is switched off before the component is added, so the component never sees it
  // active.
  go->SetActive(active);
  return go->AddComponent<Lone>();
}

TEST_F(SceneSingletonTest, FindsTheSceneOneAndKeepsItUntilItGoes) {
  EXPECT_EQ(SceneSingleton<Lone>::Find(), nullptr);
  Lone* first = Make("First");
  Lone* second = Make("Second");
  EXPECT_EQ(SceneSingleton<Lone>::Find(), first);
  // A destruction under way counts as gone at once, before the object is collected.
  bs::Destroy(first->gameObject());
  EXPECT_EQ(SceneSingleton<Lone>::Find(), second);
  Frames(1);
  EXPECT_EQ(SceneSingleton<Lone>::Find(), second);
}

TEST_F(SceneSingletonTest, SwitchedOffOnesAreFoundOnlyWhenAskedFor) {
  Lone* off = Make("Off", false);
  EXPECT_EQ(SceneSingleton<Lone>::Find(false), nullptr);
  EXPECT_EQ(SceneSingleton<Lone>::Find(), off);
}

TEST_F(SceneSingletonTest, ClaimKeepsTheFirstLiveOneAndCachedNeverSearches) {
  Lone* a = Make("A");
  Lone* b = Make("B");
  // A and B are both alive, so the null result below shows that Cached does not search. B is then
  // claimed first although A is older, which separates claim order from creation order.
  SceneSingleton<Lone>::Set(nullptr);
  EXPECT_EQ(SceneSingleton<Lone>::Cached(), nullptr);
  SceneSingleton<Lone>::Claim(b);
  SceneSingleton<Lone>::Claim(a);
  EXPECT_EQ(SceneSingleton<Lone>::Cached(), b);
  bs::Destroy(b->gameObject());
  SceneSingleton<Lone>::Claim(a);
  EXPECT_EQ(SceneSingleton<Lone>::Cached(), a);
}

}  // namespace
