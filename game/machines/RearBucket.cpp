#include "game/machines/RearBucket.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void RearBucket::Tick() {}

void RearBucket::Activate() {
  SetToolActive(true);
}
void RearBucket::DeActivate() {
  SetToolActive(false);
}

void RearBucket::Begin(const char* state) {
  hold_.Hold();
  ToolSequence::StartAnimation(rearArrowAnim.Get(), state);
  ToolSequence::ShowPanel(false);
  if (bs::Animator* a = rearArrowAnim.Get()) a->SetEnabled(true);
}

void RearBucket::End() {
  ToolSequence::ShowPanel(true);
  if (bs::Animator* a = rearArrowAnim.Get()) a->SetEnabled(false);
  hold_.Release();
}

bool RearBucket::CanStart() const {
  // A sequence runs on the tool's own object: a tool that is not on the arm cannot play one,
  // and must not hide the panel for a sequence that would never end.
  return gameObject()->activeInHierarchy();
}

void RearBucket::OnDisable() {
  // The tool was taken off (or the machine put away) in the middle of a sequence, which stops
  // with it: the panel and the machine must not stay held by it.
  if (!hold_.holding()) return;
  ToolSequence::ShowPanel(true);
  if (bs::Animator* a = rearArrowAnim.Get()) a->SetEnabled(false);
  hold_.ReleaseAll();
}

void RearBucket::StartPick(std::function<void()> scooped) {
  if (picked || !CanStart()) return;
  Begin("Pick");
  picked = true;
  StartCoroutine(PickRoutine(std::move(scooped)));
}

void RearBucket::RearBucketDrop() {
  if (!picked || !CanStart()) return;
  Begin("Drop");
  if (bs::ParticleSystem* d = dirt.Get()) d->Play();
  picked = false;
  StartCoroutine(DropRoutine());
}

bs::Routine RearBucket::PickRoutine(std::function<void()> scooped) {
  co_await ToolSequence::FollowAnimation(rearArrowAnim, [this] {
    if (bs::GameObject* load = DirtPile.Get()) load->SetActive(true);
  });
  OnBucketPick.Raise();
  End();
  if (scooped) scooped();
}

bs::Routine RearBucket::DropRoutine() {
  co_await ToolSequence::FollowAnimation(rearArrowAnim, [this] {
    if (bs::GameObject* load = DirtPile.Get()) load->SetActive(false);
  });
  OnBucketDrop.Raise();
  End();
}

BS_REGISTER_COMPONENT(RearBucket) {
  r.Base<game::RearMachine>();
  r.Field("DirtPile", &RearBucket::DirtPile)
      .Field("picked", &RearBucket::picked)
      .Field("dirt", &RearBucket::dirt);
  r.Op("RearBucketPick", static_cast<void (RearBucket::*)()>(&RearBucket::RearBucketPick))
      .Op("RearBucketDrop", &RearBucket::RearBucketDrop);
}

}  // namespace game
