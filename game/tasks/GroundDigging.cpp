/*
 * Start settles how many cells the plot has, and each accepted touch changes the cell's look,
 * counts it and updates the displays. Two delayed calls follow from a touch: OnceEnable lets the
 * next cell count, and CountMax reports the objective after the last one.
 */
#include "game/tasks/GroundDigging.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Site.h"
#include "game/tasks/ProgressText.h"
#include "game/tasks/StagedTask.h"
#include "game/tasks/TaskSupport.h"

namespace game {

BS_REGISTER_COMPONENT(GroundDigging) {
  r.Field("textureCount", &GroundDigging::textureCount);
  r.Field("percentage", &GroundDigging::percentage);
  r.Field("maxNum", &GroundDigging::maxNum);
  r.Field("dirtPile", &GroundDigging::dirtPile);
  r.Field("digging", &GroundDigging::digging);
  r.Op("CountMax", &GroundDigging::CountMax);
  r.Op("OnceEnable", &GroundDigging::OnceEnable);
}

namespace {
// Sites whose dig plot is the same on every level, whatever the scene says.
int SiteDigCells(std::optional<Site> site, int sceneValue) {
  // With no site selected neither test matches, and the scene's number stands.
  if (site == Site::Hospital || site == Site::Castle) return 48;
  if (site == Site::AnimalFarm) return 90;
  return sceneValue;
}
}  // namespace

void GroundDigging::Start() {
  once_ = true;
  StagedTask::Show(textureCount, true);
  // Settled before the bar is scaled, so the bar, the percentage and the completion test share one
  // number: a scene value of 60 becomes 48 at the Castle.
  maxNum = SiteDigCells(SelectedSite(), maxNum);
  if (bs::Slider* bar = SliderOf(textureCount)) bar->maxValue = static_cast<float>(maxNum);
}

void GroundDigging::OnTriggerEnter(bs::Collider* other) {
  if (!other || !once_ || !other->CompareTag("Digged")) return;
  bs::GameObject* cell = other->gameObject();
  StagedTask::Show(dirtPile, true);
  // A cell counts once: its box goes, so passing it again finds nothing.
  if (auto* box = cell->GetComponent<bs::BoxCollider>()) box->SetEnabled(false);
  bs::Transform* t = cell->transform();
  // Index 2 is used below, hence three children; child 1 is left as it is. A cell with fewer still
  // counts and only misses its change of look.
  if (t->childCount() >= 3) {
    t->GetChild(0)->gameObject()->SetActive(true);   // the dug hole
    t->GetChild(2)->gameObject()->SetActive(false);  // the untouched ground
  } else {
    bs::Log::Warning(
        "Dig cell " + cell->path() +
        " needs a dug look (child 0) and an untouched look (child 2) in the inspector !");
  }
  // A cell entered during the rest returns at the top with its box still on, so it can count on a
  // later pass.
  once_ = false;
  ++count_;
  if (bs::Slider* bar = SliderOf(textureCount)) bar->SetValue(static_cast<float>(count_));
  if (bs::Text* text = percentage.Get()) text->text = ProgressText(count_, maxNum);
  // The count grows by one, so this holds once, at the last cell. A maxNum of 0 is never met,
  // since the count is already 1 at the first cell.
  if (count_ == maxNum) {
    Invoke("CountMax", kCompleteDelay);
  }
  Invoke("OnceEnable", kRearm);
  if (auto* source = GetComponent<bs::AudioSource>(); source && digging)
    source->PlayOneShot(digging);
  if (auto* mesh = cell->GetComponent<bs::MeshRenderer>()) mesh->SetEnabled(true);
}

void GroundDigging::CountMax() {
  // Clears a delayed call that is still pending, so calling this directly does not report the
  // objective a second time.
  CancelInvoke("CountMax");
  CompleteThroughCounter();
}

void GroundDigging::OnceEnable() {
  CancelInvoke("OnceEnable");
  once_ = true;
}

}  // namespace game
